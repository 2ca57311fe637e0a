// The inspection window stays open while another window stores the installation's follow-up:
// its save writes the follow-up fields the clerk changed since they were loaded and no other,
// so the follow-up run's raise is never written back as the window loaded it.
#include "frmPruefung_Test.h"
#include "catalogues/WVLTyp.h"
#include "follow_up/Wiedervorlage.h"
#include "platform/Tabelle.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// What the clerk types into the inspection window's follow-up fields after the run, by field;
// and what the tank then holds: type|follow-up date|notice date|hearing date.
struct NachLauf {
    const char* name;
    std::vector<std::pair<int, const char*>> felder;
    const char* gespeichert;
};

void PrintTo(const NachLauf& f, std::ostream* os) { *os << f.name; }

class PruefungNachLauf : public frmPruefungTest, public ::testing::WithParamInterface<NachLauf> {
protected:
    void SetUp() override
    {
        frmPruefungTest::SetUp();
        WVLTyp::Stufen_laden();
    }
    void TearDown() override
    {
        wv.reset();
        frmPruefungTest::TearDown();
    }

    // The follow-up run as a clerk starts it: tanks ticked, "Mahnung" due by 16.12.2026, raised
    // with a deadline of 4 weeks, run on 16.12.2026.
    void lauf()
    {
        wv = std::make_unique<Wiedervorlage>();
        wv->Uhr = [] { return QDate(2026, 12, 16); };
        wv->Maske_loeschen();
        wv->show();
        wv->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wv.get()));
        QTest::mouseClick(wv->Check1(1), Qt::LeftButton, {}, QPoint(5, wv->Check1(1)->height() / 2));
        tippen(wv->TextPruef(4), QStringLiteral("Mahnung"));
        tippen(wv->TextPruef(5), QStringLiteral("16.12.2026"));
        tippen(wv->TextPruef(6), QStringLiteral("4"));
        wv->TextPruef(4)->setFocus();
        QTest::mouseClick(wv->Command1(0), Qt::LeftButton);
        QApplication::processEvents();
    }

    static QString folge()
    {
        return werte(QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat, BenachrichtigungDat, AnhörungDat FROM Lagerbehälter WHERE MediumNr = 1"))
            .value(0);
    }

    std::unique_ptr<Wiedervorlage> wv;
};

TEST_P(PruefungNachLauf, SpeichernSchreibtNurWasDerSachbearbeiterAenderte)
{
    const NachLauf& fall = GetParam();
    tank(1, 12, [](auto& s) {
        s.Pruefpflichtig = 1;
        s.WiedervorlageTyp = QStringLiteral("Mahnung");
        s.WiedervorlageDat = QStringLiteral("01.11.2026");
        s.AnhoerungDat = QStringLiteral("01.10.2026");
    });
    // The run lists a tank by its first chamber.
    sql(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, Rauminhalt, Batterie) "
                       "VALUES ('") + AZ + QStringLiteral("', 1, 'L', 1, 1, 'Heizöl', 12.5, 0)"));
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.06.2025"));
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Feld(3), QStringLiteral("Mahnung"));
    ASSERT_EQ(p->Feld(4), QStringLiteral("01.11.2026"));

    // The run raises the tank while the inspection window still shows what it loaded.
    lauf();
    ASSERT_EQ(wv->Grid()->zeilen(), 1) << gezeigt().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(wv->Grid()->text(1, 4), QStringLiteral("L1"));
    EXPECT_EQ(wv->Grid()->text(1, 5), QStringLiteral("Anhörung"));
    EXPECT_EQ(wv->Grid()->text(1, 6), QStringLiteral("13.01.2027"));
    ASSERT_EQ(folge(), QStringLiteral("Anhörung|2027-01-13|2026-12-16|2026-10-01"));
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Anlageart || WVL_MediumNr, WVL_Typ, WVL_Datum FROM SB_WVL")),
              QStringList{QStringLiteral("L1|Anhörung|13.01.2027")});
    ASSERT_EQ(p->Feld(3), QStringLiteral("Mahnung"));
    ASSERT_TRUE(frmPruefung::Instanz() == p && p->isVisible());

    // Back in the inspection window: a new inspection, and the follow-up fields of the case.
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    neues_datum(p, QStringLiteral("16.12.2026"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    for (const auto& [feld, text] : fall.felder) tippen(p->TextPruef(feld), QString::fromUtf8(text));
    meldungen.clear();
    antworten({6});
    taste(p->TextPruef(2), Qt::Key_F8);
    const QStringList texte = gezeigt();
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte.back(), QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !")) << texte.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, Prüfer")),
              (QStringList{QStringLiteral("2025-06-01|"), QStringLiteral("2026-12-16|Schmidt")}));
    EXPECT_EQ(folge(), QString::fromUtf8(fall.gespeichert));
    // The window shows what the tank now holds.
    const QStringList teile = QString::fromUtf8(fall.gespeichert).split(QLatin1Char('|'));
    EXPECT_EQ(p->Feld(3), teile[0]);
    const QDate datum = QDate::fromString(teile[1], Qt::ISODate);
    EXPECT_EQ(p->Feld(4), datum == QDate(1900, 1, 1) ? QString() : datum.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(p->Pruefung_geaendert);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PruefungNachLauf,
    ::testing::Values(NachLauf{"unberuehrt", {}, "Anhörung|2027-01-13|2026-12-16|2026-10-01"},
                      // The clerk's own date for the follow-up: the run's type stays beside it.
                      NachLauf{"Datum", {{4, "01.02.2027"}}, "Anhörung|2027-02-01|2026-12-16|2026-10-01"},
                      NachLauf{"Anhoerung", {{10, "20.01.2027"}}, "Anhörung|2027-01-13|2026-12-16|2027-01-20"},
                      // Emptied by the clerk: the follow-up is over, whatever the run raised.
                      NachLauf{"Geleert", {{3, ""}, {4, ""}}, "|1900-01-01|2026-12-16|2026-10-01"}),
    [](const ::testing::TestParamInfo<NachLauf>& i) { return std::string(i.param.name); });

// "alle" over tanks 1, 2 and 3, tank 3's row unreadable (an interval beyond its column): tanks 1
// and 2 are stored and tank 3 is named in the end message, whether it is the tank shown or not;
// nothing is written over tank 3's row.
class PruefungAlleUnlesbar : public frmPruefungTest, public ::testing::WithParamInterface<int> {};

TEST_P(PruefungAlleUnlesbar, SpeichertDieLesbarenUndNenntDieAnderen)
{
    const int gezeigt_nr = GetParam();
    for (int16_t m = 1; m <= 3; ++m)
        tank(m, 12, [](auto& s) {
            s.WiedervorlageTyp = QStringLiteral("Mahnung");
            s.WiedervorlageDat = QStringLiteral("01.11.2026");
        });
    sql(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = 40000 WHERE MediumNr = 3"));
    const QString tank3 = QStringLiteral("SELECT * FROM Lagerbehälter WHERE MediumNr = 3");
    const QStringList vorher = werte(tank3);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    // The tank clicked last is the one shown.
    const QStringList reihe = gezeigt_nr == 3 ? QStringList{"1", "2", "3", "alle"} : QStringList{"3", "2", "1", "alle"};
    for (const QString& eintrag : reihe) klicken(p->List1(), eintrag);
    ASSERT_EQ(p->List1()->selectedItems().size(), 4);
    EXPECT_EQ(p->Feld(3), gezeigt_nr == 3 ? QString() : QStringLiteral("Mahnung"));
    neues_datum(p, QStringLiteral("16.12.2026"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    meldungen.clear();
    antworten({6});
    taste(p->TextPruef(2), Qt::Key_F8);

    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Prüftermine speichern für alle markierten Behälter Nr.: nicht vollständig durchgeführt !\r"
                                                    "Gespeichert für 2 Anlagen, nicht gespeichert für 1 Anlage (Nr. 3).\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen.back().stil, 16);
    for (int m : {1, 2}) EXPECT_EQ(gespeichert(QStringLiteral("L"), m, QStringLiteral("PrüfungDat, Prüfer")), QStringList{QStringLiteral("2026-12-16|Schmidt")}) << m;
    EXPECT_TRUE(gespeichert(QStringLiteral("L"), 3).isEmpty());
    EXPECT_EQ(werte(tank3), vorher);
    // The follow-up fields nobody changed stay as stored.
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr, WiedervorlageTyp, WiedervorlageDat FROM Lagerbehälter WHERE MediumNr < 3 ORDER BY MediumNr")),
              (QStringList{QStringLiteral("1|Mahnung|2026-11-01"), QStringLiteral("2|Mahnung|2026-11-01")}));
    EXPECT_EQ(protokoll().filter(QStringLiteral("- Behälter Nr.: 3 nicht gespeichert, da nicht gelesen")).size(), 1)
        << protokoll().join(QLatin1Char('\n')).toStdString();
    // The window goes on with the first tank.
    EXPECT_EQ(p->List1()->currentItem()->text(), QStringLiteral("1"));
    EXPECT_FALSE(p->Pruefung_geaendert);
}

INSTANTIATE_TEST_SUITE_P(Gezeigt, PruefungAlleUnlesbar, ::testing::Values(3, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return "Tank" + std::to_string(i.param); });

} // namespace
