// The follow-up types at their places in the program's administration jobs: every text-file
// place is filled, and the summaries count them.
#include "case_window/Vorgaenge_Test.h"
#include "database/Verwaltung.h"

namespace {

class WVLRegister : public VorgaengeTest {};

TEST_F(WVLRegister, AlleTextdateiplaetzeUndDasUpdateZaehlen)
{
    using Verwaltung::Auftrag;
    for (const Auftrag a : {Auftrag::Exportieren, Auftrag::Importieren}) {
        for (const auto& p : Verwaltung::Reihenfolge(a)) EXPECT_TRUE(p.schritt) << p.modul.toStdString();
    }
    for (const auto& p : Verwaltung::Reihenfolge(Auftrag::Erstellen))
        if (p.modul == QLatin1String("WVLTyp")) EXPECT_TRUE(p.schritt);

    // Import-all without any file changes nothing and counts every table.
    meldungen.clear();
    Datenbank::Datenbank_importieren();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("0 DB Tabellen importiert !\r\r22 Fehler aufgetreten"));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM WVLTyp")), QStringList({"9"}));

    // The schema update counts every step, the drop of the follow-up letter table among them.
    meldungen.clear();
    Datenbank::Datenbank_updaten();
    ASSERT_EQ(meldungen.size(), 1u);
    // Every counted step of the update has its module in the program, the statistics office's
    // options table among them.
    EXPECT_EQ(meldungen[0].text, QStringLiteral("21 DB Tabellen upgedatet ! \r"));
    // On the embedded database a letter table that is not there counts as dropped, quietly.
    EXPECT_FALSE(protokoll().contains(QStringLiteral("- Tabelle SB_WVL löschen")));
}

} // namespace
