// The program's composition: every table module has its step at every place of the
// administration jobs, so no job skips a table in silence.
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

namespace {

using Verwaltung::Auftrag;

class VerwaltungRegister : public Umgebung {};

TEST_F(VerwaltungRegister, JederPlatzJedesAuftragsHatSeinenSchritt)
{
    // The jobs whose every place names a module; of the update's 50 steps only those that
    // create a module's table, and of them only WSZ and JGSStoffe write built-in rows.
    const struct {
        Auftrag auftrag;
        const char* name;
        size_t plaetze;
    } auftraege[] = {
        {Auftrag::Erstellen, "Erstellen", 24},       {Auftrag::Konvertieren, "Konvertieren", 23},
        {Auftrag::Exportieren, "Exportieren", 22},   {Auftrag::Importieren, "Importieren", 22},
        {Auftrag::Standardsaetze, "Standardsaetze", 7}, {Auftrag::Update_Erstellen, "Update_Erstellen", 50},
    };
    for (const auto& a : auftraege) {
        const auto& reihenfolge = Verwaltung::Reihenfolge(a.auftrag);
        EXPECT_EQ(reihenfolge.size(), a.plaetze) << a.name;
        int module = 0;
        for (size_t i = 0; i < reihenfolge.size(); ++i) {
            const Verwaltung::Platz& p = reihenfolge[i];
            if (a.auftrag == Auftrag::Update_Erstellen && p.modul.isEmpty()) continue;
            ++module;
            EXPECT_FALSE(p.modul.isEmpty()) << a.name << " Platz " << i + 1;
            EXPECT_TRUE(p.schritt) << a.name << " Platz " << i + 1 << ": " << p.modul.toStdString();
        }
        EXPECT_EQ(module, a.auftrag == Auftrag::Update_Erstellen ? 6 : static_cast<int>(a.plaetze)) << a.name;
    }
    const auto& standard = Verwaltung::Reihenfolge(Auftrag::Update_Standardsaetze);
    ASSERT_EQ(standard.size(), 50u);
    for (size_t i = 0; i < standard.size(); ++i) {
        const bool erwartet = i + 1 == 33 || i + 1 == 49;
        EXPECT_EQ(static_cast<bool>(standard[i].schritt), erwartet) << "Update_Standardsaetze Platz " << i + 1;
    }
    EXPECT_EQ(standard[32].modul, QStringLiteral("WSZ"));
    EXPECT_EQ(standard[48].modul, QStringLiteral("JGSStoffe"));
}

// The schema update counts each of its 21 counted steps, the statistics office's options table
// among them: a module whose registration is dropped shows as a count one short.
TEST_F(VerwaltungRegister, UpdateZaehltAlleEinundzwanzigSchritte)
{
    erststart();
    meldungen.clear();
    Datenbank::Datenbank_updaten();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("21 DB Tabellen upgedatet ! \r"));
    EXPECT_TRUE(Verwaltung::Modul_vorhanden(QStringLiteral("LDS")));
}

} // namespace
