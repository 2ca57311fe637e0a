// Two clerks, each with the program on one register, change the same inspection of tank 1: each
// save writes the findings its clerk changed since the load and no other, so the other clerk's
// fields stay; on one field the later save stands. A correction posting writes the texts only.
#include "frmPruefung_Test.h"
#include "support/Tastatur.h"
#include "support/Zwei_Programme.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

constexpr const char* Variable = "VELTRANA_PRUEFUNG_ZWEITES_PROGRAMM";

// What a clerk types, by field (5 and 8 are the multi-line texts).
using Eingaben = std::vector<std::pair<int, const char*>>;

struct ZweiProgramme {
    const char* name;
    Eingaben a;            // clerk A, whose window is open first
    bool a_korrektur;      // A saves as a correction posting
    Eingaben b;            // clerk B, who opens the inspection after A
    bool b_zuerst;         // B saves before A
    const char* pruefung;  // then stored: Prüfer|Mängelzuordnung|Mängeltext|Empfehlung|NächstePrüfungDat
    const char* folge;     // and the tank's WiedervorlageTyp|WiedervorlageDat
};

void PrintTo(const ZweiProgramme& f, std::ostream* os) { *os << f.name; }

class PruefungZweiProgramme : public frmPruefungTest, public ::testing::WithParamInterface<ZweiProgramme> {
protected:
    void SetUp() override
    {
        frmPruefungTest::SetUp();
        if (!qEnvironmentVariableIsEmpty(Variable)) return;
        tank(1, 12, [](auto& s) {
            s.WiedervorlageTyp = QStringLiteral("Mahnung");
            s.WiedervorlageDat = QStringLiteral("01.11.2026");
        });
        pruefung(QStringLiteral("L"), 1, QStringLiteral("01.06.2025"), [](auto& s) {
            s.NaechstePruefungDat = QStringLiteral("01.06.2026");
            s.Pruefer = QStringLiteral("Alt");
            s.Maengeltext = QStringLiteral("altM");
            s.Empfehlung = QStringLiteral("altE");
        });
    }

    // The clerk clicks into each field, selects its text and types over it where the keyboard
    // types; F8 then goes to the last of them.
    static QWidget* eintippen(frmPruefung* p, const Eingaben& eingaben)
    {
        QWidget* zuletzt = p->TextPruef(2);
        for (const auto& [feld, text] : eingaben) {
            QWidget* w = feld == 5 || feld == 8 ? static_cast<QWidget*>(p->TextBereich(feld)) : p->TextPruef(feld);
            QTest::mouseClick(w->focusProxy() ? w->focusProxy() : w, Qt::LeftButton);
            EXPECT_EQ(QApplication::focusWidget(), w) << "field " << feld;
            EXPECT_TRUE(Tastatur::Taste(Qt::Key_A, Qt::ControlModifier));
            EXPECT_TRUE(Tastatur::Tippen(QString::fromUtf8(text)));
            zuletzt = w;
        }
        return zuletzt;
    }
};

// Clerk B: run only as the second program of ZweiFensterEinePruefung.
TEST_P(PruefungZweiProgramme, Zweites)
{
    if (!Zwei_Programme::Kind_verbinden(Variable)) {
        if (!HasFailure()) GTEST_SKIP() << "only as the second program of ZweiFensterEinePruefung";
        return;
    }
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Feld(2), QStringLiteral("Alt"));
    QWidget* feld = eintippen(p, GetParam().b);
    ASSERT_TRUE(Zwei_Programme::Start_abwarten());
    speichern(feld, QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !"));
}

TEST_P(PruefungZweiProgramme, ZweiFensterEinePruefung)
{
    if (!qEnvironmentVariableIsEmpty(Variable)) GTEST_SKIP() << "the first program only";
    const ZweiProgramme& fall = GetParam();
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->ComboPruef()->currentText(), QStringLiteral("01.06.2025"));
    QWidget* feld = eintippen(p, fall.a);
    if (fall.a_korrektur) {
        QTest::mouseClick(p->Korrekturbuchung(), Qt::LeftButton, {}, QPoint(5, p->Korrekturbuchung()->height() / 2));
        ASSERT_TRUE(p->Korrekturbuchung()->isChecked());
    }
    const QString ergebnis = fall.a_korrektur ? QStringLiteral("Korrekturbuchung  für Behälter Nr.: 1 durchgeführt !")
                                              : QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !");

    // B opens the same inspection and types; then the two saves in the case's order.
    const auto b = Zwei_Programme::Kind_starten(Variable, Module1::DB_Name,
                                                QStringLiteral("Faelle/PruefungZweiProgramme.Zweites/") + QString::fromUtf8(fall.name));
    ASSERT_NE(b, nullptr);
    if (fall.b_zuerst) {
        Zwei_Programme::Start_geben(Module1::DB_Name);
        Zwei_Programme::Ende_abwarten(*b);
        speichern(feld, ergebnis);
    } else {
        speichern(feld, ergebnis);
        Zwei_Programme::Start_geben(Module1::DB_Name);
        Zwei_Programme::Ende_abwarten(*b);
    }
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("Prüfer, Mängelzuordnung, Mängeltext, Empfehlung, NächstePrüfungDat")),
              QStringList{QString::fromUtf8(fall.pruefung)});
    EXPECT_EQ(werte(QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat FROM Lagerbehälter WHERE MediumNr = 1")),
              QStringList{QString::fromUtf8(fall.folge)});
    // Saved last, A's window shows what is stored now, B's fields with its own.
    if (fall.b_zuerst) {
        const QStringList teile = QString::fromUtf8(fall.pruefung).split(QLatin1Char('|'));
        EXPECT_EQ(p->Feld(2), teile[0]);
        EXPECT_EQ(p->Feld(7), teile[1]);
        EXPECT_EQ(p->Feld(8), teile[3]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PruefungZweiProgramme,
    ::testing::Values(
        // A changes only the follow-up date after B stored inspector, recommendation and class.
        ZweiProgramme{"verschiedene_Felder_B_zuerst", {{4, "01.02.2027"}}, false, {{2, "B"}, {8, "vonB"}, {7, "schwer"}}, true,
                      "B|schwer|altM|vonB|2026-06-01", "Mahnung|2027-02-01"},
        ZweiProgramme{"verschiedene_Felder_A_zuerst", {{2, "A"}}, false, {{8, "vonB"}}, false, "A||altM|vonB|2026-06-01", "Mahnung|2026-11-01"},
        ZweiProgramme{"ein_Feld_A_zuletzt", {{8, "vonA"}}, false, {{8, "vonB"}}, true, "Alt||altM|vonA|2026-06-01", "Mahnung|2026-11-01"},
        ZweiProgramme{"ein_Feld_B_zuletzt", {{8, "vonA"}}, false, {{8, "vonB"}}, false, "Alt||altM|vonB|2026-06-01", "Mahnung|2026-11-01"},
        // A's correction posting of the defect text after B stored inspector and class.
        ZweiProgramme{"Korrekturbuchung", {{5, "Riss"}}, true, {{2, "B"}, {7, "schwer"}}, true, "B|schwer|Riss|altE|2026-06-01",
                      "Mahnung|2026-11-01"}),
    [](const ::testing::TestParamInfo<ZweiProgramme>& i) { return std::string(i.param.name); });

} // namespace
