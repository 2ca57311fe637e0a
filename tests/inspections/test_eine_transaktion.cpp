// Each clerk's action that writes is one transaction: counted with the engine's commit hook on
// the program's own connection. A failure that ends the action leaves nothing half written, and
// an action whose transaction cannot begin writes nothing.
#include "frmPruefung_Test.h"
#include "support/Commitzaehler.h"
#include "support/Schreibsperre.h"
#include "support/Tastatur.h"

#include <QFile>
#include <sqlite3.h>

namespace {

// Fixture for counting commits per action. Every test starts from case 1234/1 with tanks 1 to 3,
// chambers 1 and 2 in each, and one inspection per tank; the numbers expected in the tests below
// (six chambers, tanks "2,3" left after a deletion, tank 4 as the new one) all follow from this
// stock.
class EineTransaktion : public frmPruefungTest {
protected:
    void SetUp() override
    {
        frmPruefungTest::SetUp();
        // Three tanks with two chambers and an inspection each.
        for (int16_t nr : {1, 2, 3}) {
            // The interval of 12 is what later turns an inspection of 31.01.2024 into a next date
            // of 31.01.2025.
            tank(nr, 12);
            for (int16_t k : {1, 2}) {
                LagerBKammern::Satz_LagerBKammern s;
                LagerBKammern::Satz_leeren(s);
                s.AZ = AZ;
                s.Nr = 1;
                s.Anlageart = QStringLiteral("L");
                s.MediumNr = nr;
                s.MedienNr = k;
                ASSERT_TRUE(LagerBKammern::Satz_einfuegen(s));
            }
            // Older than the date the inspection actions enter, so it sorts first and shows
            // whether a save leaves existing inspections alone.
            pruefung(QStringLiteral("L"), nr, QStringLiteral("01.02.2020"));
        }
        meldungen.clear();
    }

    // The case window on the page (tab) with case 1234/1 loaded, in edit mode.
    void fall(int tab)
    {
        // The page is chosen before the case is loaded, and edit mode comes last, on the loaded
        // case. The messages are cleared at the end so that a test sees just those of its own
        // action. The inspection actions do without this, because oeffnen_von opens the case
        // window itself.
        oeffnen();
        w->SSTab1()->Tab_setzen(tab);
        w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
        w->Maske_bearbeiten(-1);
        QApplication::processEvents();
        meldungen.clear();
    }
    // Puts the rows of a query into one string, so a whole column compares as "1,2,3".
    static QString eins(const QString& abfrage) { return werte(abfrage).join(QLatin1Char(',')); }
};

// One clerk's action in two stages. Preparing is kept apart from writing so that the commit
// counter can be set up between them, and the check afterwards proves that the single commit held
// everything.
struct Aktion {
    const char* name;
    // Prepares the window; returns the last step, the one that writes.
    std::function<std::function<void()>(EineTransaktion&)> vorbereiten;
    // What the action must have written.
    std::function<void(EineTransaktion&)> pruefen;
};

// GoogleTest finds this by argument-dependent lookup and prints the action's name instead of the
// raw bytes of the struct.
void PrintTo(const Aktion& a, std::ostream* os) { *os << a.name; }

// Friend-free access to the fixture's protected helpers for the table below.
class Aktionen : public EineTransaktion, public ::testing::WithParamInterface<Aktion> {
public:
    // A public static member: the instantiation below calls it from outside the class, while the
    // lambdas inside it still reach the protected helpers.
    static std::vector<Aktion> alle();
};

std::vector<Aktion> Aktionen::alle()
{
    using A = Aktionen;
    // Protected members can be reached here through an Aktionen, not through a plain
    // EineTransaktion. The cast holds because the table is run by TEST_P(Aktionen) alone, which
    // passes itself.
    auto a = [](EineTransaktion& t) -> A& { return static_cast<A&>(t); };
    return {
        {"Betreiber_speichern",
         [a](EineTransaktion& t) -> std::function<void()> {
             A& f = a(t);
             f.fall(0);
             tippen(f.w->Text1(4), QStringLiteral("Hanna"));
             // f refers to the fixture object, not to a local copy, so the returned step stays
             // valid after the preparation has ended.
             return [&f] { QTest::keyClick(f.w->Text1(4), Qt::Key_F8); };
         },
         [](EineTransaktion&) { EXPECT_EQ(eins(QStringLiteral("SELECT Vorname FROM Betriebsdaten")), QStringLiteral("Hanna")); }},
        {"Lagerbehaelter_mit_Kammer_speichern",
         [a](EineTransaktion& t) -> std::function<void()> {
             A& f = a(t);
             f.fall(2);
             // Index 1 is the second entry, chamber 2. The text typed below belongs to the tank
             // and to this chamber, so one F8 has to write two tables in one commit.
             f.w->Combo3(1)->setCurrentIndex(1);
             tippen(f.w->Text3(2), QStringLiteral("Tankbau Nord"));
             tippen(f.w->Text3(15), QStringLiteral("Diesel"));
             return [&f] { QTest::keyClick(f.w->Text3(2), Qt::Key_F8); };
         },
         [](EineTransaktion&) {
             EXPECT_EQ(eins(QStringLiteral("SELECT Hersteller FROM Lagerbehälter WHERE MediumNr = 1")), QStringLiteral("Tankbau Nord"));
             EXPECT_EQ(eins(QStringLiteral("SELECT MedienInhalt FROM LagerBKammern WHERE MediumNr = 1 AND MedienNr = 2")),
                       QStringLiteral("Diesel"));
         }},
        {"Lagerbehaelter_neu_mit_erster_Kammer",
         [a](EineTransaktion& t) -> std::function<void()> {
             A& f = a(t);
             f.fall(2);
             return [&f] { f.w->Medium1_neu(3)->click(); };
         },
         [](EineTransaktion& t) {
             EXPECT_EQ(eins(QStringLiteral("SELECT MediumNr FROM Lagerbehälter ORDER BY 1")), QStringLiteral("1,2,3,4"));
             EXPECT_EQ(eins(QStringLiteral("SELECT MedienNr FROM LagerBKammern WHERE MediumNr = 4")), QStringLiteral("1"));
             EXPECT_EQ(static_cast<Aktionen&>(t).w->Combo3(1)->currentText(), QStringLiteral("1"));
         }},
        {"Lagerbehaelter_loeschen",
         [a](EineTransaktion& t) -> std::function<void()> {
             A& f = a(t);
             f.fall(2);
             return [&f] { f.w->Medium1_del(3)->click(); };
         },
         [](EineTransaktion&) {
             EXPECT_EQ(eins(QStringLiteral("SELECT MediumNr FROM Lagerbehälter ORDER BY 1")), QStringLiteral("2,3"));
             EXPECT_EQ(eins(QStringLiteral("SELECT DISTINCT MediumNr FROM LagerBKammern ORDER BY 1")), QStringLiteral("2,3"));
             // Inspections keep the tank's number in MedienNr, whereas in LagerBKammern that
             // column is the chamber and MediumNr the tank.
             EXPECT_EQ(eins(QStringLiteral("SELECT MedienNr FROM Überprüfung ORDER BY 1")), QStringLiteral("2,3"));
         }},
        {"Kammer_loeschen",
         [a](EineTransaktion& t) -> std::function<void()> {
             A& f = a(t);
             f.fall(2);
             return [&f] { f.w->Medium2_del(3)->click(); };
         },
         [](EineTransaktion&) {
             EXPECT_EQ(eins(QStringLiteral("SELECT COUNT(*) FROM LagerBKammern WHERE MediumNr = 1")), QStringLiteral("1"));
         }},
        {"Vorgang_loeschen",
         [a](EineTransaktion& t) -> std::function<void()> {
             A& f = a(t);
             f.fall(1);
             return [&f] { QTest::keyClick(f.w->Text1(3), Qt::Key_F9); };
         },
         [](EineTransaktion&) {
             for (const char* tabelle : {"Betriebsdaten", "Lagerbehälter", "LagerBKammern", "Überprüfung"})
                 EXPECT_EQ(eins(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromUtf8(tabelle)), QStringLiteral("0")) << tabelle;
         }},
        {"Pruefung_speichern",
         [a](EineTransaktion& t) -> std::function<void()> {
             A& f = a(t);
             frmPruefung* p = f.oeffnen_von(2, 1);
             neues_datum(p, QStringLiteral("31.01.2024"));
             tippen(p->TextPruef(3), QStringLiteral("Nachweis"));
             // The follow-up kind typed above goes to the tank's own row, so this save too covers
             // two tables: Überprüfung and Lagerbehälter.
             tippen(p->TextPruef(4), QStringLiteral("01.04.2024"));
             return [p] { taste(p->TextPruef(2), Qt::Key_F8); };
         },
         [](EineTransaktion&) {
             // 31.01.2024 plus 12 months gives 2025-01-31; the inspection of 2020 keeps its
             // placeholder 1900-01-01.
             EXPECT_EQ(gespeichert(QStringLiteral("L"), 1).join(QLatin1Char(',')), QStringLiteral("2020-02-01|1900-01-01,2024-01-31|2025-01-31"));
             EXPECT_EQ(eins(QStringLiteral("SELECT WiedervorlageTyp FROM Lagerbehälter WHERE MediumNr = 1")), QStringLiteral("Nachweis"));
         }},
        {"Pruefung_fuer_alle_markierten",
         [a](EineTransaktion& t) -> std::function<void()> {
             A& f = a(t);
             frmPruefung* p = f.oeffnen_von(2, 1);
             // Each click toggles a mark and moves the current entry. After the sequence the save
             // must reach tanks 2 and 3 but not tank 1, for which the window was opened.
             klicken(p->List1(), QStringLiteral("alle"));
             klicken(p->List1(), QStringLiteral("alle"));
             klicken(p->List1(), QStringLiteral("2"));
             klicken(p->List1(), QStringLiteral("3"));
             klicken(p->List1(), QStringLiteral("alle"));
             neues_datum(p, QStringLiteral("31.01.2024"));
             return [p] { taste(p->TextPruef(2), Qt::Key_F8); };
         },
         [](EineTransaktion&) {
             EXPECT_EQ(eins(QStringLiteral("SELECT MedienNr FROM Überprüfung WHERE PrüfungDat = '2024-01-31' ORDER BY 1")), QStringLiteral("2,3"));
         }},
    };
}

TEST_P(Aktionen, IstEinCommit)
{
    const Aktion& aktion = GetParam();
    const std::function<void()> schreiben = aktion.vorbereiten(*this);
    // A failed ASSERT in a helper leaves just that helper, so the test has to stop here itself.
    if (HasFatalFailure()) return;
    meldungen.clear();
    // Created after the preparation, so commits made while opening and loading do not count.
    Commitzaehler commits;
    ASSERT_TRUE(commits.bereit());
    schreiben();
    // Work the action has queued runs before the count is read.
    QApplication::processEvents();
    EXPECT_EQ(commits.anzahl(), 1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    aktion.pruefen(*this);
}

// The action's name becomes part of the test name, so it must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Aktionen, Aktionen, ::testing::ValuesIn(Aktionen::alle()),
                         [](const ::testing::TestParamInfo<Aktion>& i) { return std::string(i.param.name); });

// The tank's inspections cannot be deleted: the tank and its chambers stay as they were.
TEST_F(EineTransaktion, GescheitertesLoeschenNimmtNichtsWeg)
{
    // ABORT undoes the refused statement but leaves the transaction open; whatever the action
    // deleted before it comes back only if the action rolls back.
    sql(QStringLiteral("CREATE TRIGGER sperre BEFORE DELETE ON Überprüfung BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    fall(2);
    Commitzaehler commits;
    w->Medium1_del(3)->click();
    EXPECT_EQ(commits.anzahl(), 0);
    EXPECT_EQ(eins(QStringLiteral("SELECT MediumNr FROM Lagerbehälter ORDER BY 1")), QStringLiteral("1,2,3"));
    EXPECT_EQ(eins(QStringLiteral("SELECT COUNT(*) FROM LagerBKammern")), QStringLiteral("6"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);   // the window's count is reset after its report
    EXPECT_TRUE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("gesperrt")));
}

// The first chamber is refused: the new tank stands on its own (one commit), the refusal is said,
// and no chamber is listed that was not stored.
TEST_F(EineTransaktion, NeuerTankOhneKammerBleibt)
{
    // Set after SetUp has stored its six chambers, so the trigger meets just the new tank's
    // chamber.
    sql(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON LagerBKammern BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    fall(2);
    Commitzaehler commits;
    w->Medium1_neu(3)->click();
    EXPECT_EQ(commits.anzahl(), 1);
    EXPECT_EQ(eins(QStringLiteral("SELECT MediumNr FROM Lagerbehälter ORDER BY 1")), QStringLiteral("1,2,3,4"));
    EXPECT_EQ(eins(QStringLiteral("SELECT COUNT(*) FROM LagerBKammern WHERE MediumNr = 4")), QStringLiteral("0"));
    EXPECT_EQ(w->Combo3(0)->currentText(), QStringLiteral("4"));
    EXPECT_EQ(w->Combo3(1)->count(), 0);
    const QStringList texte = gezeigt();
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_TRUE(texte.back().startsWith(QStringLiteral("Behälter-Kammer konnte nicht angelegt werden !"))) << texte.back().toStdString();
}

// Another program holds the write lock past the waiting time: the save stops before it writes,
// says why, and the page keeps its changes for a later save.
TEST_F(EineTransaktion, OhneTransaktionWirdNichtsGeschrieben)
{
    fall(2);
    tippen(w->Text3(2), QStringLiteral("Tankbau Nord"));
    // The text is typed before the lock is taken; inside, F8 is the one step that needs to write.
    // An ASSERT in the lambda ends the lambda, and the checks below still run.
    gesperrt([&] {
        meldungen.clear();
        Commitzaehler commits;
        // F8 where the clerk's keyboard sends it: the field typed into has the focus.
        EXPECT_EQ(QApplication::focusWidget(), w->Text3(2));
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_F8));
        EXPECT_EQ(commits.anzahl(), 0);
    });
    const QStringList texte = gezeigt();
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_EQ(texte.back(), QStringLiteral("Lagerbehälter 1 konnte nicht gespeichert werden !\r(siehe Protokoll)"));
    // Searched in all messages together, since the reason may be shown before the closing one.
    EXPECT_TRUE(texte.join(QLatin1Char('\n')).contains(QStringLiteral("Die Datenbank ist gesperrt"))) << texte.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(eins(QStringLiteral("SELECT Hersteller FROM Lagerbehälter WHERE MediumNr = 1")), QString());
    // Still set, so the page counts as unsaved and the typed manufacturer can be saved later.
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
}

} // namespace
