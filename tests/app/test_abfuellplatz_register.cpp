// The filling-station and media steps at their places in the administration jobs.
#include "app/Abfuellplatz_Register.h"
#include "database/Verwaltung.h"
#include "filling_stations/Abfuell_Hilfen.h"

#include <QDir>
#include <QFileInfo>

namespace {

using Abfuellregister = AbfuellTest;

// Looks up Abfuellplatz in the order of each of the four jobs and checks its neighbours:
// LagerBKammern directly before, AbfuellplatzMedien directly after. Then it runs the two export
// steps to show that the registered functions do the work.
TEST_F(Abfuellregister, SchritteFolgenDenTankkammern)
{
    using Verwaltung::Auftrag;
    Verwaltung::Registrierung_Sicherung sicherung;
    // Emptied first, so that the steps found below come from the registration that follows.
    sicherung.leeren();
    ASSERT_TRUE(Abfuellplatz_Register::Schritte_registrieren());
    for (const Auftrag a : {Auftrag::Erstellen, Auftrag::Konvertieren, Auftrag::Exportieren, Auftrag::Importieren}) {
        const auto& orte = Verwaltung::Reihenfolge(a);
        // The size stands for "not found": the ASSERT_LT below then fails before any index is
        // used.
        size_t platz = orte.size();
        for (size_t i = 0; i < orte.size(); ++i)
            if (orte[i].modul == QLatin1String("Abfuellplatz")) platz = i;
        ASSERT_LT(platz + 1, orte.size());
        // platz is unsigned, so platz - 1 would wrap round at 0.
        ASSERT_GT(platz, 0u);
        EXPECT_EQ(orte[platz - 1].modul, QStringLiteral("LagerBKammern"));
        EXPECT_TRUE(orte[platz].schritt);
        EXPECT_EQ(orte[platz + 1].modul, QStringLiteral("AbfuellplatzMedien"));
        EXPECT_TRUE(orte[platz + 1].schritt);
    }
    // The registered export steps are the modules': they write the two files.
    station(QStringLiteral("00000001"), 1, 1);
    // The dummy name "x" makes absolutePath yield the folder the export files go into.
    QDir().mkpath(QFileInfo(Module1::Pfad_Export + QStringLiteral("x")).absolutePath());
    for (const auto& p : Verwaltung::Reihenfolge(Auftrag::Exportieren))
        if (p.modul == QLatin1String("Abfuellplatz") || p.modul == QLatin1String("AbfuellplatzMedien")) p.schritt();
    const QStringList p = protokoll();
    // The one station stored above gives the count 1; no medium was stored with it, hence 0.
    EXPECT_TRUE(p.contains(QStringLiteral("Tabelle Abfüllplätze exportiert (1 Sätze geschrieben)")));
    EXPECT_TRUE(p.contains(QStringLiteral("Tabelle AbfüllplätzeMedien exportiert (0 Sätze geschrieben)")));
}

} // namespace
