// The separator and separator-media steps at their places in the administration jobs.
#include "app/Abscheider_Register.h"
#include "database/Verwaltung.h"
#include "separators_jgs/Abscheider_Hilfen.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Adds nothing to AbscheiderTest but gives this suite a fixture type and name of its own.
class Abscheiderregister : public AbscheiderTest {};

// Checks in all four jobs that Abscheider comes directly after Rohrleitung and directly before
// AbscheiderMedien, and that both separator entries hold a callable step. The export at the end
// proves that the media step is the real one.
TEST_F(Abscheiderregister, SchritteStehenZwischenRohrleitungenUndDenFolgendenTabellen)
{
    using Verwaltung::Auftrag;
    Verwaltung::Registrierung_Sicherung sicherung;
    // Starts from an empty registration, so a step found below was put there by
    // Schritte_registrieren.
    sicherung.leeren();
    ASSERT_TRUE(Abscheider_Register::Schritte_registrieren());
    for (const Auftrag a : {Auftrag::Erstellen, Auftrag::Konvertieren, Auftrag::Exportieren, Auftrag::Importieren}) {
        const auto& orte = Verwaltung::Reihenfolge(a);
        size_t platz = orte.size();
        for (size_t i = 0; i < orte.size(); ++i)
            if (orte[i].modul == QLatin1String("Abscheider")) platz = i;
        // Also fails when Abscheider is not in the order, since platz then still equals the size.
        ASSERT_LT(platz + 1, orte.size());
        EXPECT_EQ(orte[platz - 1].modul, QStringLiteral("Rohrleitung"));
        EXPECT_TRUE(orte[platz].schritt);
        EXPECT_EQ(orte[platz + 1].modul, QStringLiteral("AbscheiderMedien"));
        EXPECT_TRUE(orte[platz + 1].schritt);
    }
    // The registered export step is the module's: it writes the media file.
    medium(QStringLiteral("00000001"), 1, 1, 1, QStringLiteral("Benzin"));
    QDir().mkpath(QFileInfo(Module1::Pfad_Export + QStringLiteral("x")).absolutePath());
    for (const auto& p : Verwaltung::Reihenfolge(Auftrag::Exportieren))
        if (p.modul == QLatin1String("AbscheiderMedien")) p.schritt();
    // Only the media step is run, so its line is the last in the protocol; the count 1 is the
    // single medium stored above.
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle AbscheiderMedien exportiert (1 Sätze geschrieben)"));
}

} // namespace
