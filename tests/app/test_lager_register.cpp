// The tank and chamber steps at their places in the administration jobs.
#include "database/Verwaltung.h"
#include "tanks/Lager_Hilfen.h"
#include "app/Lager_Register.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Checks that registration puts the tank step and, right after it, the chamber step into the order
// of four administration jobs, then runs the export job's tank step and reads its result from the
// protocol.
class Lagerregister : public LagerTest {};

TEST_F(Lagerregister, SchritteStehenDirektHintereinander)
{
    using Verwaltung::Auftrag;
    Verwaltung::Registrierung_Sicherung sicherung;
    sicherung.leeren();
    ASSERT_TRUE(Lager_Register::Schritte_registrieren());
    for (const Auftrag a : {Auftrag::Erstellen, Auftrag::Konvertieren, Auftrag::Exportieren, Auftrag::Importieren}) {
        const auto& orte = Verwaltung::Reihenfolge(a);
        // The list's size stands for "not found". With 5 entries, a missing module leaves 5, and 6
        // < 5 fails below; a tank step in last place gives 5 < 5 and fails too, so platz + 1 is
        // never read past the end.
        size_t platz = orte.size();
        for (size_t i = 0; i < orte.size(); ++i)
            if (orte[i].modul == QLatin1String("Lagerbehaelter")) platz = i;
        ASSERT_LT(platz + 1, orte.size());
        EXPECT_TRUE(orte[platz].schritt);
        EXPECT_EQ(orte[platz + 1].modul, QStringLiteral("LagerBKammern"));
        EXPECT_TRUE(orte[platz + 1].schritt);
    }
    // The registered export step is the module's: it writes the tank file.
    tank(QStringLiteral("00000001"), 1, 1);
    // The added x stands in for a file name, so absolutePath() yields the folder part of the
    // export prefix.
    QDir().mkpath(QFileInfo(Module1::Pfad_Export + QStringLiteral("x")).absolutePath());
    const auto& export_orte = Verwaltung::Reihenfolge(Auftrag::Exportieren);
    // Only the tank step runs, so the protocol's last line is its own.
    for (const auto& p : export_orte)
        if (p.modul == QLatin1String("Lagerbehaelter")) p.schritt();
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Lagerbehälter exportiert (1 Sätze geschrieben)"));
}

} // namespace
