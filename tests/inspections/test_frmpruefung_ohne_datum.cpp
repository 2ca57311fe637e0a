// No save of the inspection window stores an inspection without a date: every road (a normal
// save, a correction, a carried-out re-inspection, each for the installation shown and for all
// marked ones) on installations with and without stored inspections.
#include "frmPruefung_Test.h"

namespace {

enum class Weg { Normal, Korrektur, Nachpruefung };

struct Fall {
    Weg weg;
    bool alle;   // every marked installation
    bool mit;    // the installations have a stored inspection
};

std::string benennen(const Fall& f)
{
    static const char* const wege[] = {"Normal", "Korrektur", "Nachpruefung"};
    return std::string(wege[static_cast<int>(f.weg)]) + (f.alle ? "_alle" : "_eine") + (f.mit ? "_mitPruefung" : "_ohnePruefung");
}

std::string name(const testing::TestParamInfo<Fall>& i) { return benennen(i.param); }

void PrintTo(const Fall& f, std::ostream* os) { *os << benennen(f); }

class frmPruefungOhneDatum : public frmPruefungTest, public testing::WithParamInterface<Fall> {};

TEST_P(frmPruefungOhneDatum, SpeichertKeineZeileOhneDatum)
{
    const Fall f = GetParam();
    tank(1, 12);
    tank(2, 12);
    if (f.mit)
        for (int16_t nr : {1, 2}) pruefung(QStringLiteral("L"), nr, QStringLiteral("10.06.2024"));
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    if (f.alle) {
        klicken(p->List1(), QStringLiteral("2"));
        klicken(p->List1(), QStringLiteral("1"));
        klicken(p->List1(), QStringLiteral("alle"));
    }
    // What a clerk types for each road; the date combo is left as the window shows it.
    p->TextBereich(5)->setFocus();
    p->TextBereich(5)->selectAll();
    tasten(p->TextBereich(5), QStringLiteral("Riss am Domschacht"));
    if (f.weg == Weg::Nachpruefung) {
        p->CheckNachPruef()->setChecked(true);
        tippen(p->TextPruef(6), QStringLiteral("01.09.2024"));
    }
    if (f.weg == Weg::Korrektur) {
        QTest::mouseClick(p->Korrekturbuchung(), Qt::LeftButton, {}, QPoint(5, p->Korrekturbuchung()->height() / 2));
        ASSERT_TRUE(p->Korrekturbuchung()->isChecked());
    }
    meldungen.clear();
    // Every question answered "OK".
    taste(p->TextPruef(2), Qt::Key_F8);
    const QStringList texte = gezeigt();
    SCOPED_TRACE(texte.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(werte(QStringLiteral("SELECT MedienNr, PrüfungDat FROM Überprüfung WHERE PrüfungDat IS NULL OR PrüfungDat <= '1900-01-01'")),
              QStringList());
    const bool durchgefuehrt = !texte.filter(QStringLiteral("durchgeführt !")).isEmpty();
    if (f.mit) {
        // A stored inspection is there to be changed: the road stores under its date.
        EXPECT_TRUE(durchgefuehrt);
        EXPECT_EQ(werte(QStringLiteral("SELECT DISTINCT PrüfungDat FROM Überprüfung")), QStringList({"2024-06-10"}));
    } else {
        // Nothing to store under a date: the save says why and stores no inspection.
        EXPECT_FALSE(durchgefuehrt);
        EXPECT_EQ(werte(QStringLiteral("SELECT MedienNr FROM Überprüfung")), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Wege, frmPruefungOhneDatum,
                         testing::Values(Fall{Weg::Normal, false, false}, Fall{Weg::Normal, false, true}, Fall{Weg::Normal, true, false},
                                         Fall{Weg::Normal, true, true}, Fall{Weg::Korrektur, false, false}, Fall{Weg::Korrektur, false, true},
                                         Fall{Weg::Korrektur, true, false}, Fall{Weg::Korrektur, true, true},
                                         Fall{Weg::Nachpruefung, false, false}, Fall{Weg::Nachpruefung, false, true},
                                         Fall{Weg::Nachpruefung, true, false}, Fall{Weg::Nachpruefung, true, true}),
                         name);

} // namespace
