// The town in the head of the follow-up and statistics windows narrows the run however the clerk
// gave it: typed in small or capital letters without type-ahead, completed by type-ahead, picked
// from the list, or typed over a picked one; a town the catalogue does not hold is refused by
// name and nothing runs. Checked on the follow-up run (raised rows, letter rows, list) and on
// every statistics road (counts by kind, town and year, the list) with its criteria header.
#include "follow_up/WVL_Test.h"
#include "follow_up/Wiedervorlage.h"
#include "lists/Fenster4_Hilfen.h"
#include "platform/Tabelle.h"
#include "printing/Druckfenster.h"
#include "statistics/Statistik.h"
#include "support/Tastatur.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <tuple>

namespace {

// Contains the name the last entry of Wege types, so the two must change together.
const QString Unbekannt = QStringLiteral("Die Stadt Nirgendwo ist unbekannt: bitte eine Stadt aus dem Städte-Katalog wählen !");

// How the clerk gives the town; ziel: the town the run must be narrowed to ("" refused).
struct Weg {
    const char* name;
    std::function<void(Kopffenster*)> geben;
    // Also selects the expected rows in both tests: "Neustadt" takes one set, any other name that
    // is not empty takes Altdorf's.
    const char* ziel;
};

void aktivieren(QWidget* w)
{
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

// Typed where the keyboard types, then Tab out of the field.
void tippen_tab(Kopffenster* k, const QString& text, int type_ahead)
{
    // Set before the typing, because completion happens while the keys arrive.
    Module1::Auto_Texteingabe = static_cast<int16_t>(type_ahead);
    k->Text0(0)->setFocus();
    // Typing must replace a town already in the field; the way that overwrites a picked town
    // depends on it.
    k->Text0(0)->selectAll();
    ASSERT_TRUE(Tastatur::Tippen(text));
    // Moves the focus out of the town field, so finding it there after a refusal shows that the
    // program gave it back.
    ASSERT_TRUE(Tastatur::Taste(Qt::Key_Tab));
}

void waehlen(Kopffenster* k, const QString& stadt)
{
    Module1::Auto_Texteingabe = 0;
    k->Text0(0)->setFocus();
    // Must exist before F4 is pressed: the list is served while the key is being handled, and
    // gezeigt is checked straight afterwards.
    Im_Fenster liste([stadt](Fenster4* f) { zeile_nehmen(f, 1, stadt); });
    ASSERT_TRUE(Tastatur::Taste(Qt::Key_F4));
    ASSERT_TRUE(liste.gezeigt);
    // The closed list does not hand the keyboard back on the test platform, so the window is made
    // active again for the steps that follow.
    aktivieren(k);
}

const Weg Wege[] = {
    {"klein getippt", [](Kopffenster* k) { tippen_tab(k, QStringLiteral("neustadt"), 0); }, "Neustadt"},
    {"groß getippt", [](Kopffenster* k) { tippen_tab(k, QStringLiteral("NEUSTADT"), 0); }, "Neustadt"},
    {"ergänzt", [](Kopffenster* k) { tippen_tab(k, QStringLiteral("Neu"), 1); }, "Neustadt"},
    {"gewählt", [](Kopffenster* k) { waehlen(k, QStringLiteral("Neustadt")); }, "Neustadt"},
    {"gewählt und überschrieben",
     [](Kopffenster* k) {
         // The one way that ends in Altdorf. If the picked town were kept beside the typed text,
         // the run would still cover Neustadt.
         waehlen(k, QStringLiteral("Neustadt"));
         tippen_tab(k, QStringLiteral("altdorf"), 0);
     },
     "Altdorf"},
    {"unbekannt", [](Kopffenster* k) { tippen_tab(k, QStringLiteral("Nirgendwo"), 0); }, ""},
};

class KopfStadt : public WVLTest {
protected:
    void SetUp() override
    {
        WVLTest::SetUp();
        Module1::SB_Vorgabe = QString();
    }
    void TearDown() override
    {
        // The windows go before the base tears down the set-up they work on; left to the
        // destructor, they would outlive it.
        wv.reset();
        st.reset();
        if (Druckfenster::geladen()) Druckfenster::Entladen();
        WVLTest::TearDown();
    }

    // Tanks of Neustadt's case (set up 1995 and 2001) and one of Altdorf's (2001), all due.
    static void tanks()
    {
        // Clears the tanks first because the follow-up test calls this for each way, after a run
        // that has raised some of them.
        sql(QStringLiteral("DELETE FROM Lagerbehälter"));
        sql(QStringLiteral("DELETE FROM LagerBKammern"));
        anlage(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        anlage(QLatin1Char('L'), AZ, 1, 2, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        anlage(QLatin1Char('L'), AZ2, 2, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        sql(QStringLiteral("UPDATE Lagerbehälter SET AufstellungDat = '1995-05-01' WHERE AZ = '%1' AND MediumNr = 1").arg(AZ));
        // Reaches Neustadt's tank 2 and Altdorf's tank. The latter also has MediumNr 1, so the
        // condition needs the file number as well.
        sql(QStringLiteral("UPDATE Lagerbehälter SET AufstellungDat = '2001-03-03' WHERE NOT (AZ = '%1' AND MediumNr = 1)").arg(AZ));
    }

    std::unique_ptr<Wiedervorlage> wv;
    std::unique_ptr<Statistik_Fenster> st;
};

TEST_F(KopfStadt, WiedervorlageLaeuftNurFuerDieGenannteStadt)
{
    for (const Weg& weg : Wege) {
        SCOPED_TRACE(weg.name);
        tanks();
        // Removes the previous way's letter rows. It also lets the refused case prove that nothing
        // ran: the table must still be absent.
        sql(QStringLiteral("DROP TABLE IF EXISTS SB_WVL"));
        wv = std::make_unique<Wiedervorlage>();
        // A fixed day keeps the result independent of the real date. The tanks' 01.12.2026 lies
        // before it, and the 31.12.2026 typed below after it.
        wv->Uhr = [] { return QDate(2026, 12, 14); };
        wv->Maske_loeschen();
        wv->show();
        aktivieren(wv.get());
        // Clicks near the left edge, on the box itself, since the centre of a wide check box can
        // lie outside the part that reacts.
        QTest::mouseClick(wv->Check1(1), Qt::LeftButton, {}, QPoint(5, wv->Check1(1)->height() / 2));
        for (auto [feld, text] : {std::pair{4, "Mahnung"}, std::pair{5, "31.12.2026"}, std::pair{6, "2"}}) {
            wv->TextPruef(feld)->setFocus();
            ASSERT_TRUE(Tastatur::Tippen(QString::fromUtf8(text)));
        }
        weg.geben(wv.get());
        // Cleared after the town is given, so the counts below cover only what the click on the
        // button brings up.
        meldungen.clear();
        QTest::mouseClick(wv->Command1(0), Qt::LeftButton);

        const QString ziel = QString::fromUtf8(weg.ziel);
        if (ziel.isEmpty()) {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0].text, Unbekannt);
            EXPECT_EQ(meldungen[0].stil, 16);
            EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe Wiedervorlage"));
            EXPECT_EQ(QApplication::focusWidget(), wv->Text0(0));
            EXPECT_EQ(wv->Grid()->zeilen(), 0);
            // All three tanks keep their type and date, Neustadt's as well as Altdorf's.
            for (auto [az, nr, m] : {std::tuple{AZ, 1, 1}, std::tuple{AZ, 1, 2}, std::tuple{AZ2, 2, 1}})
                EXPECT_EQ(folge(QLatin1Char('L'), az, nr, m), QStringLiteral("Mahnung|01.12.2026|"));
            EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'SB_WVL'")), QStringList({"0"}));
            continue;
        }
        // The deadline question, then the run over the town's tanks only.
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Bei Eingabe einer Frist")));
        // The field shows the catalogue's spelling, so "neustadt" and "NEUSTADT" both end as
        // "Neustadt".
        EXPECT_EQ(wv->Text0(0)->text(), ziel);
        const QString az = ziel == QLatin1String("Neustadt") ? AZ : AZ2;
        const int erwartet = az == AZ ? 2 : 1;
        // One comparison checks both town and count: Neustadt must give the single row
        // "00001234|2", and a letter for the other town would add a second row.
        EXPECT_EQ(werte(QStringLiteral("SELECT WVL_AZ, COUNT(*) FROM SB_WVL GROUP BY WVL_AZ")),
                  QStringList({az + QLatin1Char('|') + QString::number(erwartet)}));
        EXPECT_EQ(wv->Grid()->zeilen(), erwartet);
        for (auto [anlage_az, nr, m] : {std::tuple{AZ, 1, 1}, std::tuple{AZ, 1, 2}, std::tuple{AZ2, 2, 1}}) {
            const QString typ = folge(QLatin1Char('L'), anlage_az, nr, m).section(QLatin1Char('|'), 0, 0);
            // The run raises the chosen town's tanks from Mahnung to Anhörung; the other town's
            // must stay at Mahnung.
            EXPECT_EQ(typ, anlage_az == az ? QStringLiteral("Anhörung") : QStringLiteral("Mahnung")) << anlage_az.toStdString() << " " << m;
        }
    }
}

TEST_F(KopfStadt, StatistikZaehltUndListetNurDieGenannteStadt)
{
    struct Strasse {
        const char* name;
        int anzeige;     // 0 counts, 1 list
        int gruppe;      // 0 by kind, 1 by town, 2 by year
        // Rows of the report (without the total) for Neustadt and for Altdorf.
        QStringList neustadt, altdorf;
    };
    // Neustadt's two tanks belong to the same case, so the list shows the same text twice. Its
    // years split the two into 1995 and 2001.
    const Strasse strassen[] = {
        {"Arten", 0, 0, {"Lagerbehälter|2"}, {"Lagerbehälter|1"}},
        {"Städte", 0, 1, {"Neustadt|2"}, {"Altdorf|1"}},
        {"Jahre", 0, 2, {"1995|1", "2001|1"}, {"2001|1"}},
        {"Liste", 1, 0, {"00001234 / 1", "00001234 / 1"}, {"00005678 / 2"}},
    };
    // Once is enough here: the reports are expected to give the same figures in each pass, whereas
    // the follow-up run changes the tanks.
    tanks();
    for (const Strasse& strasse : strassen) {
        for (const Weg& weg : Wege) {
            SCOPED_TRACE(std::string(strasse.name) + ", " + weg.name);
            // Without this, a print window left by the previous pass would satisfy the geladen()
            // check further down.
            if (Druckfenster::geladen()) Druckfenster::Entladen();
            st = std::make_unique<Statistik_Fenster>();
            st->show();
            aktivieren(st.get());
            st->Combo()->setCurrentIndex(strasse.anzeige);
            // Qt sends activated only for a choice by the user, not for setCurrentIndex, so the
            // signal is sent by hand.
            emit st->Combo()->activated(strasse.anzeige);
            QTest::mouseClick(st->Check1(1), Qt::LeftButton, {}, QPoint(6, st->Check1(1)->height() / 2));
            if (strasse.gruppe > 0) {
                QCheckBox* g = st->CheckGroup(strasse.gruppe);
                QTest::mouseClick(g, Qt::LeftButton, {}, QPoint(6, g->height() / 2));
            }
            weg.geben(st.get());
            meldungen.clear();
            QTest::mouseClick(st->Command1(), Qt::LeftButton);

            const QString ziel = QString::fromUtf8(weg.ziel);
            if (ziel.isEmpty()) {
                ASSERT_EQ(meldungen.size(), 1u);
                EXPECT_EQ(meldungen[0].text, Unbekannt);
                EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe Statistik"));
                // A refused run may leave the print window loaded, but it must not be visible.
                EXPECT_FALSE(Druckfenster::geladen() && Druckfenster::Instanz()->isVisible());
                EXPECT_EQ(QApplication::focusWidget(), st->Text0(0));
                continue;
            }
            // Unlike the follow-up run, which asks about the deadline, an accepted statistics run
            // shows no message.
            EXPECT_TRUE(meldungen.empty());
            ASSERT_TRUE(Druckfenster::geladen());
            const Plattform::Tabelle* g = Druckfenster::Instanz()->Grid();
            QStringList zeilen;
            for (int z = 1; z <= g->zeilen(); ++z) {
                // The list is compared by its first column alone, a count row by group and count,
                // as in "Lagerbehälter|2".
                const QString zeile = strasse.anzeige == 1 ? g->text(z, 1).trimmed()
                                                           : g->text(z, 1).trimmed() + QLatin1Char('|') + g->text(z, 2).trimmed();
                // Leaves out the total, which only the count rows can match, since list rows are
                // built without the bar.
                if (!zeile.startsWith(QStringLiteral("Gesamt|"))) zeilen << zeile;
            }
            // The order of the rows counts too, so 1995 must come before 2001.
            EXPECT_EQ(zeilen, ziel == QLatin1String("Neustadt") ? strasse.neustadt : strasse.altdorf);
            // The header names the town the run was narrowed to.
            const auto kriterien = Druckfenster::Instanz()->Kriterien();
            bool genannt = false;
            for (const auto& [bezeichnung, wert] : kriterien)
                genannt = genannt || (bezeichnung.trimmed() == QLatin1String("Stadt:") && wert.trimmed() == ziel);
            EXPECT_TRUE(genannt);
            // The list's letter rows are the town's.
            if (strasse.anzeige == 1)
                EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB_STA")), QStringList({ziel == QLatin1String("Neustadt") ? "2" : "1"}));
        }
    }
}

} // namespace
