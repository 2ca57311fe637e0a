// The catalogue's steps at their places in the administration jobs.
#include "database/Verwaltung.h"
#include "catalogues/Schutz_Hilfen.h"
#include "app/Schutz_Register.h"

namespace {

// Registers the catalogue's steps into an emptied registry, checks in four jobs that the one
// registered step stands between its expected neighbours, then runs two of the steps. Their order
// matters: the export reports 10 rows because the convert step has written them just before.
class SchutzRegister : public SchutzTest {};

TEST_F(SchutzRegister, SchritteStehenZwischenIhrenNachbarn)
{
    using Verwaltung::Auftrag;
    Verwaltung::Registrierung_Sicherung sicherung;
    sicherung.leeren();
    ASSERT_TRUE(Schutz_Register::Schritte_registrieren());
    struct Fall {
        Auftrag auftrag;
        const char* vorher;
        const char* nachher;
    };
    const Fall faelle[] = {
        {Auftrag::Erstellen, "Pruefer", "Lagerbehaelter"},
        {Auftrag::Konvertieren, "Strassen", "WSG"},
        {Auftrag::Exportieren, "Strassen", "WSG"},
        {Auftrag::Importieren, "Strassen", "WSG"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.auftrag));
        const auto& orte = Verwaltung::Reihenfolge(f.auftrag);
        size_t platz = 0;
        int registriert = 0;
        for (size_t i = 0; i < orte.size(); ++i) {
            if (orte[i].schritt) ++registriert;
            if (orte[i].modul == QLatin1String("Schutz")) platz = i;
        }
        // Places list their module name even without a step, so the neighbours can be checked by
        // name although this is the one place filled.
        EXPECT_EQ(registriert, 1);
        // Zero also means not found; stopping here keeps platz - 1 from wrapping round, as size_t
        // has no negative values.
        ASSERT_GT(platz, 0u);
        ASSERT_LT(platz + 1, orte.size());
        EXPECT_TRUE(orte[platz].schritt);
        EXPECT_EQ(orte[platz - 1].modul, QString::fromUtf8(f.vorher));
        EXPECT_EQ(orte[platz + 1].modul, QString::fromUtf8(f.nachher));
    }

    // The convert job's step writes the built-in rows; the export step writes the file.
    const auto schritt = [](Auftrag a) {
        for (const auto& p : Verwaltung::Reihenfolge(a))
            if (p.modul == QLatin1String("Schutz")) p.schritt();
    };
    schritt(Auftrag::Konvertieren);
    EXPECT_EQ(alles().size(), 10);
    schritt(Auftrag::Exportieren);
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Schutzvorkehrungen exportiert (10 Sätze geschrieben)"));
}

} // namespace
