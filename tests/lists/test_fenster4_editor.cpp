// The selection window as catalogue editor, on test catalogue tables plugged in as the
// catalogue modules plug in theirs.
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Hilfen.h"
#include "lists/Fenster4_Katalog.h"
#include "frame/Module1.h"
#include "support/Commitzaehler.h"
#include "support/Schreibsperre.h"
#include "support/Tastatur.h"
#include "support/Umgebung.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

using namespace Fenster4_Hilfen;

namespace {

// A catalogue module in miniature: number plus the given columns, built the safe way.
struct Testkatalog {
    // Spliced into each statement as it stands, with no quoting, so it must be a plain SQL
    // identifier. lesen also passes it to the window as its heading.
    QString tabelle;
    // The order matters twice: entry i takes werte[i] on writing, and lesen reads it from result
    // column i + 1 of a SELECT *. It must therefore match the CREATE TABLE order after NR. The
    // name "Stufe" marks a column written as a number; other names are written as text.
    QStringList spalten;
    // Needs one heading for each entry of spalten, in the same order, since lesen sets headings
    // and contents in two separate loops over the same grid columns.
    QStringList koepfe;
    // Raised by lesen when its query cannot be opened, so a test can tell that a list stayed shut
    // because of its own read and not because of an older error count.
    int fehlgeschlagene_lesungen = 0;

    // Runs whatever Datenbank::SQL_Text holds at that moment, so the caller must set that shared
    // text directly before. With a pointer given, the number of rows met is passed back through
    // it.
    bool ausfuehren(int* betroffen = nullptr) const { return Datenbank::SQL_ausfuehren(betroffen); }

    // The four callbacks capture this and read tabelle, spalten and koepfe when they are called,
    // not when they are made. The Testkatalog must stay at its address for as long as its
    // callbacks may run; a copy or a temporary would not do.
    Katalog_Editor::Anbindung anbindung()
    {
        Katalog_Editor::Anbindung a;
        // Takes the highest number plus one and hands it back through nr: with 4 stored, two new
        // rows become 5 and 6, because the second query already sees the first insert. An empty
        // table gives 1. nr is set even when the insert then fails, so a caller may use it only
        // after true.
        a.einfuegen = [this](const QStringList& werte, int32_t& nr) {
            Datenbank::Ergebnismenge rs;
            nr = 1;
            if (rs.oeffnen(QStringLiteral("SELECT MAX(NR) FROM ") + tabelle) && !rs.ende()) nr = static_cast<int32_t>(rs.zahl(0)) + 1;
            rs.schliessen();
            QString sql = QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (NR");
            for (const QString& s : spalten) sql += QStringLiteral(", ") + s;
            sql += QStringLiteral(") VALUES (") + Datenbank::Literal_Zahl(nr);
            // Each value becomes a literal of its column's kind. toInt() gives 0 for text such as
            // "2x" or "1.6", so a level has to arrive here already turned into a whole number.
            // Text is passed on at full length and unpadded; any cutting or filling up happens
            // before this call.
            for (int i = 0; i < spalten.size(); ++i)
                sql += QStringLiteral(", ") + (spalten[i] == QLatin1String("Stufe") ? Datenbank::Literal_Zahl(werte[i].toInt())
                                                                                    : Datenbank::Literal_Text(werte[i]));
            Datenbank::SQL_Text = sql + QLatin1Char(')');
            if (ausfuehren()) return true;
            // A failed insert is counted and logged here but brings up no message box of this
            // callback's own; the false result leaves the telling to the editor.
            Datenbank::DB_Fehler_zaehlen(0, QStringLiteral("Fehler beim schreiben der Tabelle ") + tabelle + QStringLiteral(" ! "));
            return false;
        };
        // Gives the number of rows met, 0 when no row has this number, or -1 when the statement
        // itself failed. The three must be kept apart: 0 is a statement that ran and changed
        // nothing. The WHERE names the number alone, so two rows numbered 4 would both be
        // overwritten by one call.
        a.aendern = [this](int32_t nr, const QStringList& werte) {
            QString sql = QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET ");
            // The comma goes before each column but the first, which keeps the SET list valid for
            // one column as well as for several. Unlike the insert, this trims the text before
            // writing it.
            for (int i = 0; i < spalten.size(); ++i)
                sql += (i ? QStringLiteral(", ") : QString()) + spalten[i] + QStringLiteral(" = ")
                       + (spalten[i] == QLatin1String("Stufe") ? Datenbank::Literal_Zahl(werte[i].toInt())
                                                               : Datenbank::Literal_Text(werte[i].trimmed()));
            Datenbank::SQL_Text = sql + QStringLiteral(" WHERE NR = ") + Datenbank::Literal_Zahl(nr);
            int n = 0;
            if (ausfuehren(&n)) return n;
            // Here the callback counts the failure and shows the message itself, before it returns
            // -1.
            ++Module1::Fehler_Zaehler;
            Module1::Meldung_anzeigen(QStringLiteral("Der Datensatz konnte nicht geändert werden !"), 64, Module1::Meldung_Titel);
            return -1;
        };
        // Same results as aendern: rows removed, 0 for a number that is gone, -1 after a failure
        // it has already counted and reported. It too goes by the number alone and would remove
        // each row that shares it.
        a.loeschen = [this](int32_t nr) {
            Datenbank::SQL_Text = QStringLiteral("DELETE FROM ") + tabelle + QStringLiteral(" WHERE NR = ") + Datenbank::Literal_Zahl(nr);
            int n = 0;
            if (ausfuehren(&n)) return n;
            ++Module1::Fehler_Zaehler;
            Module1::Meldung_anzeigen(QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"), 64, Module1::Meldung_Titel);
            return -1;
        };
        // Fills the one shared Fenster4 and does not show it. Heading and column titles are set
        // before the query runs, so after a false result the window exists but has no rows from
        // this call.
        a.lesen = [this](QWidget* aufrufer) {
            Fenster4* f = Fenster4::Instanz();
            f->FensterUeberSchrift(aufrufer, tabelle);
            f->FensterBeschriftung(0, QStringLiteral("Nr"), 4);
            // Grid column 0 belongs to the number, so heading i goes to column i + 1, as the
            // contents do below.
            for (int i = 0; i < koepfe.size(); ++i) f->FensterBeschriftung(i + 1, koepfe[i], 20);
            f->SuchePos(1);
            Datenbank::Ergebnismenge rs;
            if (!rs.oeffnen(QStringLiteral("SELECT * FROM ") + tabelle + QStringLiteral(" ORDER BY NR"))) {
                ++fehlgeschlagene_lesungen;
                return false;
            }
            // The loop uses the first record before any weiter(), as oeffnen leaves the set on it,
            // or at its end if the table is empty. An empty table is a successful read and gives
            // true.
            for (; !rs.ende(); rs.weiter()) {
                f->FensterInhalt(0, rs.text(0));
                for (int i = 0; i < spalten.size(); ++i) f->FensterInhalt(i + 1, rs.text(i + 1).trimmed());
                // Moves on to the next grid row, so it must come after all columns of this record
                // are set; earlier, the rest of the record would land one row down.
                f->PosPlus();
            }
            return true;
        };
        return a;
    }
};

// Gives each test a fresh set of four catalogue tables, bound to the kinds 7, 13, 5 and 9. The
// Testkatalog members live as long as the fixture, so the callbacks that point to them stay valid
// until TearDown has removed them.
class Fenster4EditorTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        // The database must be open before the first sql() call, which works on
        // Datenbank::Verbindung().
        datenbank_oeffnen();
        sql(QStringLiteral("CREATE TABLE Testkatalog (NR INTEGER, Bezeichnung CHAR(100))"));
        sql(QStringLiteral("CREATE TABLE Teststaedte (NR INTEGER, Stadt CHAR(25), AZ CHAR(8))"));
        sql(QStringLiteral("CREATE TABLE Testwvl (NR INTEGER, Stufe INTEGER, WVLTyp CHAR(100))"));
        sql(QStringLiteral("CREATE TABLE Testtitel (NR INTEGER, Titel CHAR(50))"));
        // The kind number selects more than the table: the tests below expect file number rules
        // for 5, protected types for 9 and a shorter stored text for 13, while 7 serves as the
        // plain case.
        Katalog_Editor::Anbindung_setzen(7, katalog.anbindung());
        Katalog_Editor::Anbindung_setzen(13, titel.anbindung());
        Katalog_Editor::Anbindung_setzen(5, staedte.anbindung());
        Katalog_Editor::Anbindung_setzen(9, wvl.anbindung());
    }
    void TearDown() override
    {
        // The list goes first and pending events run while its callbacks are still bound; after
        // that the bindings can be removed and the base class can clean up.
        Katalog_Editor::Liste_beenden();
        QApplication::processEvents();
        Katalog_Editor::Anbindungen_entfernen();
        Umgebung::TearDown();
    }

    // Runs a statement past the editor and past Datenbank::SQL_Text, so it can change data behind
    // an open list without touching the shared statement. It returns void because ASSERT_TRUE
    // needs that; a failure ends this helper, not the calling test.
    static void sql(const QString& s)
    {
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(s)) << s.toStdString();
    }

    // Gives one string for each row with its trimmed fields joined by "|", for example
    // "4|Talsperre". A failing query yields the single entry "<Fehler>", so a missing table cannot
    // pass for an empty one.
    static QStringList werte(const QString& abfrage)
    {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        if (!q.exec(abfrage)) return {QStringLiteral("<Fehler>")};
        while (q.next()) {
            QStringList zeile;
            for (int i = 0; i < q.record().count(); ++i) zeile << q.value(i).toString().trimmed();
            l << zeile.join(QLatin1Char('|'));
        }
        return l;
    }

    // Opens the catalogue's list in the editor role and shows it (not modal).
    Fenster4* oeffnen(int16_t art)
    {
        // The kind must be set before lesen fills the window, as the editor's behaviour depends on
        // it. Calling lesen directly and then show() leaves the test in control, whereas
        // Liste_zeigen returns only once the list is done.
        Module1::Auswahl_Katalogart = art;
        EXPECT_TRUE(Katalog_Editor::Anbindung_holen(art)->lesen(fenster.get()));
        Fenster4* f = Fenster4::Instanz();
        f->show();
        return f;
    }

    // Reads one grid column from top to bottom as shown, which after a sort or a new row need not
    // be the order of the numbers. Grid rows count from 1; row 0 is the heading.
    QStringList spalte(Fenster4* f, int s) const
    {
        QStringList l;
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z) l << f->Grid1()->text(z, s);
        return l;
    }

    // Braces fill tabelle, spalten and koepfe in the order they are declared; the failure counter
    // keeps its 0.
    Testkatalog katalog{QStringLiteral("Testkatalog"), {QStringLiteral("Bezeichnung")}, {QStringLiteral("Wasserschutzgebiet")}};
    Testkatalog staedte{QStringLiteral("Teststaedte"), {QStringLiteral("Stadt"), QStringLiteral("AZ")},
                        {QStringLiteral("Stadt"), QStringLiteral("AZ")}};
    // The column name "Stufe" makes the callbacks write this field as a number, which matches its
    // INTEGER column.
    Testkatalog wvl{QStringLiteral("Testwvl"), {QStringLiteral("Stufe"), QStringLiteral("WVLTyp")},
                    {QStringLiteral("Stufe"), QStringLiteral("WVL-Typ")}};
    Testkatalog titel{QStringLiteral("Testtitel"), {QStringLiteral("Titel")}, {QStringLiteral("Titel")}};
};

TEST_F(Fenster4EditorTest, NewRowsAreSavedOnOkWithTheirNumbers)
{
    sql(QStringLiteral("INSERT INTO Testkatalog VALUES (4, 'Talsperre')"));
    Fenster4* f = oeffnen(7);
    EXPECT_TRUE(f->Command4()->isVisible());
    // Each click appends a row whose number cell reads "neu". No number is given out yet; that
    // happens in einfuegen once Ok is confirmed.
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    EXPECT_EQ(spalte(f, 0), (QStringList{"4", "neu", "neu"}));
    EXPECT_EQ(f->Grid1()->aktive_zeile(), 3);
    EXPECT_EQ(f->Grid1()->max_laenge(2, 1), 100);
    zelle_tippen(f, 2, 1, QStringLiteral("Quellgebiet"));
    zelle_tippen(f, 3, 1, QStringLiteral("O'Hara-Brunnen"));

    // Created after the table setup and directly before the click, so that the count covers the
    // save and not the earlier statements.
    Commitzaehler commits;
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    EXPECT_EQ(commits.anzahl(), 1);   // both rows in one transaction
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sollen die neu eingefügten Datensätze gespeichert werden ?"));
    EXPECT_EQ(meldungen[0].stil, 32);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Datensätze speichern"));
    EXPECT_EQ(meldungen[1].text, QStringLiteral("2 von 2 Datensätze gespeichert"));   // shown trimmed
    EXPECT_EQ(meldungen[1].stil, 64);
    // The marker "neu" has given way to the numbers handed back by einfuegen: 4 is the highest
    // stored, so 5 and 6 follow in grid order.
    EXPECT_EQ(spalte(f, 0), (QStringList{"4", "5", "6"}));
    // The apostrophe is stored as "´", while the grid goes on showing the one typed, as the last
    // check of this test confirms.
    EXPECT_EQ(werte(QStringLiteral("SELECT NR, Bezeichnung FROM Testkatalog ORDER BY NR")),
              (QStringList{"4|Talsperre", "5|Quellgebiet", "6|O´Hara-Brunnen"}));
    // Ok went on and took the active row.
    EXPECT_EQ(Module1::Auswahl_Status, 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->CursorPos(1), QStringLiteral("O'Hara-Brunnen"));
}

// A new title takes 100 typed characters in its cell; the title record holds 50, and the row
// stores those.
TEST_F(Fenster4EditorTest, ANewTitleTakesAHundredCharacters)
{
    QString lang;
    // The phrase has 22 characters, so i % 22 repeats it until 100 are reached: four times in full
    // and then 12 more, ending in a letter and not in a blank that trimming would remove.
    for (int i = 0; lang.size() < 100; ++i) lang += QStringLiteral("Prof. Dr.-Ing. habil. ").at(i % 22);
    Fenster4* f = oeffnen(13);
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    EXPECT_EQ(f->Grid1()->max_laenge(1, 1), 100);
    // 103 characters are typed and the cell must drop the last three, so the comparison with lang
    // fails if the limit is off in either direction.
    zelle_tippen(f, 1, 1, lang + QStringLiteral("xyz"));
    EXPECT_EQ(f->Grid1()->text(1, 1), lang);
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("1 von 1 Datensatz gespeichert"));
    // The first 50 characters are the phrase twice, 44, plus "Prof. ", which ends in a blank.
    // Hence the trimmed() on the expected side: werte() trims as well and 49 characters remain.
    EXPECT_EQ(werte(QStringLiteral("SELECT Titel FROM Testtitel")), QStringList{lang.left(50).trimmed()});
}

TEST_F(Fenster4EditorTest, OneNewRowIsCountedInTheSingular)
{
    // An empty table: the new row takes the list's one empty row and gets number 1.
    Fenster4* f = oeffnen(7);
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    EXPECT_EQ(spalte(f, 0), QStringList{"neu"});
    // A text longer than the empty list's column is shown whole once typed, not elided until
    // the list is opened again.
    const QString lang = QStringLiteral("Heilquelle am Sauerbrunnen");
    // The model counts rows from 0 and the grid's own methods from 1, so this index is the cell
    // that zelle_tippen addresses as row 1, column 1.
    const QModelIndex zelle = f->Grid1()->modell()->index(0, 1);
    // A precondition of the check that follows: if the text already fitted the empty column, a
    // wider column afterwards would prove nothing.
    ASSERT_LT(f->Grid1()->visualRect(zelle).width(), f->Grid1()->fontMetrics().horizontalAdvance(lang));
    zelle_tippen(f, 1, 1, lang);
    EXPECT_GT(f->Grid1()->visualRect(zelle).width(), f->Grid1()->fontMetrics().horizontalAdvance(lang));
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("1 von 1 Datensatz gespeichert"));
    EXPECT_EQ(spalte(f, 0), QStringList{"1"});
    // Ends the list so that the next oeffnen reads the stored row from the table and does not go
    // on with the old grid.
    Katalog_Editor::Liste_beenden();

    // The next one, in the list opened again, gets number 2.
    f = oeffnen(7);
    // The list now holds one stored row, so the new one is appended as row 2 and does not take
    // over an empty row as it did before.
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    zelle_tippen(f, 2, 1, QStringLiteral("Moorquelle"));
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    EXPECT_EQ(spalte(f, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT NR, Bezeichnung FROM Testkatalog ORDER BY NR")),
              (QStringList{"1|Heilquelle am Sauerbrunnen", "2|Moorquelle"}));
}

TEST_F(Fenster4EditorTest, BlankNewRowIsRefusedAndKeepsTheWindowOpen)
{
    Fenster4* f = oeffnen(7);
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    // Only the second of the two new rows gets a text. The blank one is passed over and uses up no
    // number, which is why "Uferzone" receives 1 although it stands below.
    zelle_tippen(f, 2, 1, QStringLiteral("Uferzone"));
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("1 von 2 Datensätze gespeichert \rBitte Eingabe überprüfen !"));
    EXPECT_EQ(meldungen[1].stil, 16);
    EXPECT_EQ(spalte(f, 0), (QStringList{"neu", "1"}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Module1::Auswahl_Status, 0);

    // Filled in, the next Ok saves it under the next free number and closes.
    zelle_tippen(f, 1, 1, QStringLiteral("Moor"));
    // The messages pile up over the whole test, so they are cleared before a step whose messages
    // are then checked by index from 0.
    meldungen.clear();
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    // Counts the rows still marked "neu". "Uferzone" was stored by the first Ok and is neither
    // offered nor inserted again.
    EXPECT_EQ(meldungen[1].text, QStringLiteral("1 von 1 Datensatz gespeichert"));
    EXPECT_FALSE(f->isVisible());
    // Saving leaves the rows where they stand: the upper one has the later number 2. The query
    // below sorts by number and so gives the opposite order.
    EXPECT_EQ(spalte(f, 0), (QStringList{"2", "1"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Bezeichnung FROM Testkatalog ORDER BY NR")), (QStringList{"Uferzone", "Moor"}));
}

TEST_F(Fenster4EditorTest, DecliningTheSaveQuestionKeepsEverything)
{
    Fenster4* f = oeffnen(7);
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    zelle_tippen(f, 1, 1, QStringLiteral("Heide"));
    // Sets 7 as the reply to the next question, which the editor takes as a refusal. Tests that
    // set no reply have their questions accepted.
    antworten({7});
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Grid1()->text(1, 0), QStringLiteral("neu"));
    EXPECT_TRUE(werte(QStringLiteral("SELECT * FROM Testkatalog")).isEmpty());
}

TEST_F(Fenster4EditorTest, ChangeAsksThenWritesTheTextSafely)
{
    sql(QStringLiteral("INSERT INTO Testkatalog VALUES (1, 'Alt'), (3, 'Drei')"));
    Fenster4* f = oeffnen(7);
    // The text closes the quotation and adds statements of its own. It has to end up in the column
    // as plain text, with its apostrophes replaced as Hochkomma_ersetzen does.
    const QString boese = QStringLiteral("x', Bezeichnung = 'y'); DELETE FROM Testkatalog; --");
    // Grid row 2 holds number 3, so the messages below show whether the editor goes by the number
    // in the row or by its position.
    zelle_tippen(f, 2, 1, boese);
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Soll der Datensatz Nr.3 geändert werden ?"));
    EXPECT_EQ(meldungen[0].stil, 32);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Datensätze ändern"));
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Datensatz Nr.3 wurde geändert"));
    EXPECT_EQ(meldungen[1].stil, 64);
    // That both rows are still there and row 1 still reads "Alt" shows that neither the second
    // assignment nor the DELETE inside the text took effect.
    EXPECT_EQ(werte(QStringLiteral("SELECT NR, Bezeichnung FROM Testkatalog ORDER BY NR")),
              (QStringList{"1|Alt", "3|" + Module1::Hochkomma_ersetzen(boese)}));

    // Declined: nothing is stored.
    meldungen.clear();
    zelle_tippen(f, 1, 1, QStringLiteral("Neu"));
    antworten({7});
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(werte(QStringLiteral("SELECT Bezeichnung FROM Testkatalog WHERE NR = 1")), QStringList{"Alt"});
}

TEST_F(Fenster4EditorTest, DeleteAsksRemovesTheRowAndCountsTheGrid)
{
    sql(QStringLiteral("INSERT INTO Testkatalog VALUES (1, 'Eins'), (2, 'Zwei'), (3, 'Drei')"));
    Fenster4* f = oeffnen(7);
    // Delete works on the active row, so the click decides which record is named and removed.
    zelle_klicken(f, 2, 1);
    QTest::mouseClick(f->Command8(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Soll der Datensatz Nr.2 gelöscht werden ?"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Datensätze löschen"));
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Datensatz Nr.2 wurde gelöscht"));
    EXPECT_EQ(spalte(f, 1), (QStringList{"Eins", "Drei"}));
    // The shared row count has to follow the grid from 3 down to 2, or code that relies on it
    // would count a row that is gone.
    EXPECT_EQ(Module1::Ausgabe_Zeile_max, 2);
    EXPECT_EQ(werte(QStringLiteral("SELECT NR FROM Testkatalog ORDER BY NR")), (QStringList{"1", "3"}));
}

TEST_F(Fenster4EditorTest, ChangeOrDeleteOnANewOrEmptyRowDoesNothing)
{
    Fenster4* f = oeffnen(7);   // empty table: one empty row, which shows no number
    EXPECT_EQ(f->Grid1()->zeilen(), 1);
    EXPECT_EQ(f->Grid1()->modell()->index(0, 0).data().toString(), QString());
    // The first pass meets the empty row of an empty list, the second the same row after it has
    // become "neu". Neither has a number a statement could use, so not even a question may come
    // up.
    for (bool neu : {false, true}) {
        if (neu) QTest::mouseClick(f->Command4(), Qt::LeftButton);
        zelle_klicken(f, 1, 1);
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
        QTest::mouseClick(f->Command8(), Qt::LeftButton);
    }
    EXPECT_EQ(spalte(f, 0), QStringList{"neu"});
    EXPECT_TRUE(meldungen.empty());
    // Still set because no change question was put; a question that is put clears this flag even
    // when it is declined, and Ok would then no longer offer to save the new row.
    EXPECT_TRUE(f->Neue_Zeilen);
}

TEST_F(Fenster4EditorTest, ChangeOrDeleteThatMeetsNoRowIsNotReportedAsDone)
{
    sql(QStringLiteral("INSERT INTO Testkatalog VALUES (1, 'Eins'), (2, 'Zwei')"));
    Fenster4* f = oeffnen(7);
    // Removed behind the open list, so the callbacks run without error and return 0. They show no
    // message of their own in that case; the editor has to treat 0 as not done.
    sql(QStringLiteral("DELETE FROM Testkatalog WHERE NR = 2"));   // gone meanwhile
    zelle_klicken(f, 2, 1);
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    QTest::mouseClick(f->Command8(), Qt::LeftButton);
    // Two steps with a question and a result each: the results stand at 1 and 3.
    ASSERT_EQ(meldungen.size(), 4u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Der Datensatz konnte nicht geändert werden !"));
    EXPECT_EQ(meldungen[3].text, QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
    EXPECT_EQ(f->Grid1()->zeilen(), 2);   // the row stays in the list
}

TEST_F(Fenster4EditorTest, EachStepIsJudgedByItsOwnResultNotByAnEarlierFailure)
{
    sql(QStringLiteral("INSERT INTO Testkatalog VALUES (1, 'Eins'), (2, 'Zwei')"));
    // Set to a value other than 0 so that a step which looked at the global counter, and not at
    // its own result, would take itself for failed.
    Module1::Fehler_Zaehler = 3;   // an earlier, unrelated failure

    // The list still opens, and change and delete report what they did.
    Fenster4* f = nullptr;
    // Has to be queued before Liste_zeigen, which does not return until the list is closed; the
    // clicks run from the event loop inside that call. The captured f is still alive then, since
    // the test function is waiting.
    QTimer::singleShot(0, [&] {
        f = Fenster4::geladen();
        ASSERT_NE(f, nullptr);
        zelle_tippen(f, 1, 1, QStringLiteral("Eins neu"));
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
        zelle_klicken(f, 2, 1);
        QTest::mouseClick(f->Command8(), Qt::LeftButton);
        // Ok closes the list and lets the waiting Liste_zeigen return. Without it the test would
        // hang.
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    EXPECT_TRUE(Katalog_Editor::Liste_zeigen(7, fenster.get()));
    ASSERT_EQ(meldungen.size(), 4u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Datensatz Nr.1 wurde geändert"));
    EXPECT_EQ(meldungen[3].text, QStringLiteral("Datensatz Nr.2 wurde gelöscht"));
    // Ok only hides the window, so the chosen row can still be read from it until Liste_beenden
    // discards it and sets the kind back to 0.
    EXPECT_EQ(Fenster4::geladen()->CursorPos(1), QStringLiteral("Eins neu"));
    Katalog_Editor::Liste_beenden();
    EXPECT_EQ(Module1::Auswahl_Katalogart, 0);
    EXPECT_EQ(Fenster4::geladen(), nullptr);

    // A failing read keeps its own list shut.
    sql(QStringLiteral("DROP TABLE Testkatalog"));
    // Back to 0, so that the refusal to open can come only from the failed read and not from an
    // old count.
    Module1::Fehler_Zaehler = 0;
    EXPECT_FALSE(Katalog_Editor::Liste_zeigen(7, fenster.get()));
    EXPECT_EQ(katalog.fehlgeschlagene_lesungen, 1);
    // Both outcomes are accepted, because lesen creates the window before its query fails: it may
    // have been discarded already or merely not be shown.
    EXPECT_TRUE(Fenster4::geladen() == nullptr || !Fenster4::geladen()->isVisible());
}

TEST_F(Fenster4EditorTest, FailedInsertIsReportedAndItsRowStaysNew)
{
    Fenster4* f = oeffnen(7);
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    zelle_tippen(f, 1, 1, QStringLiteral("Aue"));
    // Dropped after the typing and before Ok, so the list is in order and the insert is what
    // fails.
    sql(QStringLiteral("DROP TABLE Testkatalog"));
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Fehler beim abspeichern der Daten ! \r(siehe Protokoll)"));
    EXPECT_EQ(meldungen[1].stil, 16);
    // einfuegen had put 1 into nr before it returned false. The cell must not take over that
    // number, or the row would look stored and would be left out of the next save.
    EXPECT_EQ(f->Grid1()->text(1, 0), QStringLiteral("neu"));
    EXPECT_TRUE(f->isVisible());
    // One failed insert counts once, although the query for the highest number meets the missing
    // table as well.
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_FALSE(protokoll().isEmpty());
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: "))) << protokoll().last().toStdString();
}

TEST_F(Fenster4EditorTest, TownFileNumberPartIsRequiredCheckedAndPaddedOnInsertButStoredAsTypedOnChange)
{
    const QString ziffern = QStringLiteral("Kein gültiger numerischer Wert !");
    const QString fehlt = QStringLiteral("Eingabe für Feld Aktenzeichen erforderlich !");
    // One town entered in a new row, with what must be stored and what must be reported. stadt and
    // az may be empty strings but not null, because the loop looks at their first character.
    struct Fall {
        const char* stadt;
        const char* az;
        const char* gespeichert;   // nullptr: passed over
        QString meldung;           // under "Eingabe Aktenzeichen"; empty: none
    };
    // "4711" is filled up with zeros to eight digits, "00004711". Of "123456789" the cell takes
    // eight characters, so "12345678" is stored without a message. Three blanks count as no entry,
    // not as a wrong number.
    const std::vector<Fall> faelle = {
        {"Kleinstadt", "4711", "00004711", {}},
        {"Buchstabenstadt", "47a1", nullptr, ziffern},
        {"Ohnenummer", "", nullptr, fehlt},
        {"Leerzeichen", "   ", nullptr, fehlt},
        {"Langstadt", "123456789", "12345678", {}},
        {"", "12x", nullptr, ziffern},   // the digit check runs even for a blank town
    };
    for (const Fall& fall : faelle) {
        // Each case starts from an empty table, so whatever werte() finds afterwards was stored by
        // this case.
        sql(QStringLiteral("DELETE FROM Teststaedte"));
        meldungen.clear();
        Fenster4* f = oeffnen(5);
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        EXPECT_EQ(f->Grid1()->max_laenge(1, 2), 8);
        // An empty entry is not typed at all, which leaves the cell as the new row was given it.
        if (*fall.stadt) zelle_tippen(f, 1, 1, QString::fromUtf8(fall.stadt));
        if (*fall.az) zelle_tippen(f, 1, 2, QString::fromUtf8(fall.az));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
        QStringList az_meldungen;
        // Picks out the messages by title, because the save question and the result message appear
        // as well and are not what is checked here.
        for (const Meldung& m : meldungen)
            if (m.titel == QStringLiteral("Eingabe Aktenzeichen")) az_meldungen << m.text;
        EXPECT_EQ(az_meldungen, fall.meldung.isEmpty() ? QStringList() : QStringList{fall.meldung}) << fall.az;
        if (fall.gespeichert)
            EXPECT_EQ(werte(QStringLiteral("SELECT AZ FROM Teststaedte")), QStringList{QString::fromUtf8(fall.gespeichert)}) << fall.az;
        else
            EXPECT_TRUE(werte(QStringLiteral("SELECT AZ FROM Teststaedte")).isEmpty()) << fall.az;
        // Throws away a row that was refused and still reads "neu"; otherwise the next case would
        // start with it in the list.
        Katalog_Editor::Liste_beenden();
    }

    sql(QStringLiteral("DELETE FROM Teststaedte"));
    sql(QStringLiteral("INSERT INTO Teststaedte VALUES (1, 'Bonn', '05314000')"));
    Fenster4* f = oeffnen(5);
    // On a change the digits go through as typed: the stored "05314000" becomes "4711", with no
    // zeros in front.
    zelle_tippen(f, 1, 2, QStringLiteral("4711"));
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    EXPECT_EQ(werte(QStringLiteral("SELECT Stadt, AZ FROM Teststaedte")), QStringList{"Bonn|4711"});
}

TEST_F(Fenster4EditorTest, ProtectedFollowUpTypesAreRestoredAndRefused)
{
    // Stored out of order on purpose; lesen sorts by NR, so type 8 is row 3 and type 1 is row 1 in
    // the cases below.
    sql(QStringLiteral("INSERT INTO Testwvl VALUES (8, 0, 'alle Wiedervorlagen'), (1, 1, 'Regelmäßige Überprüfungen'), (2, 3, 'Mahnung')"));
    struct Fall {
        int zeile;
        bool loeschen;
        QString meldung;
        // The texts expected after the refusal. The blank in " 0" and " 1" is meant: the restored
        // level is written with it, while lesen shows levels trimmed.
        QString stufe, name;
    };
    const std::vector<Fall> faelle = {
        // The list is ordered by number: 1, 2, 8.
        {3, false, "Der WVL-Typ 'alle Wiedervorlagen' darf nicht geändert werden !", " 0", "alle Wiedervorlagen"},
        {3, true, "Der WVL-Typ 'alle Wiedervorlagen' darf nicht gelöscht werden !", " 0", "alle Wiedervorlagen"},
        {1, false, "Der WVL-Typ 'Regelmäßige Überprüfungen' darf nicht geändert werden !", " 1", "Regelmäßige Überprüfungen"},
        {1, true, "Der WVL-Typ 'Regelmäßige Überprüfungen' darf nicht gelöscht werden !", " 1", "Regelmäßige Überprüfungen"},
    };
    for (const Fall& fall : faelle) {
        Fenster4* f = oeffnen(9);
        // Set by hand, since no new row was added. The check at the end of the loop can then tell
        // a refused step, which leaves the flag alone, from an accepted question, which would
        // clear it.
        f->Neue_Zeilen = true;
        // An unsaved renaming that the refusal has to take back, on delete as well as on change,
        // so that the list shows the protected name again.
        zelle_tippen(f, fall.zeile, 2, QStringLiteral("Umbenannt"));
        meldungen.clear();
        QTest::mouseClick(fall.loeschen ? f->Command8() : f->Command10(), Qt::LeftButton);
        // The question still comes first; the protection takes effect after it has been accepted.
        ASSERT_EQ(meldungen.size(), 2u);
        EXPECT_EQ(meldungen[1].text, fall.meldung);
        EXPECT_EQ(meldungen[1].stil, 64);
        EXPECT_EQ(meldungen[1].titel, fall.loeschen ? QStringLiteral("Datensätze löschen") : QStringLiteral("Datensätze ändern"));
        EXPECT_EQ(f->Grid1()->text(fall.zeile, 1), fall.stufe);
        EXPECT_EQ(f->Grid1()->text(fall.zeile, 2), fall.name);
        EXPECT_TRUE(f->Neue_Zeilen);   // unchanged by a refused step
        Katalog_Editor::Liste_beenden();
    }
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Testwvl")), QStringList{"3"});

    // Type 2 can be changed; a level "2x" reads as 2, "1.6" rounds to 2.
    Fenster4* f = oeffnen(9);
    // The change callback would turn "1.6" into 0 with toInt(), so the stored 2 shows that the
    // editor has rounded the cell first.
    zelle_tippen(f, 2, 1, QStringLiteral("1.6"));
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    EXPECT_EQ(werte(QStringLiteral("SELECT Stufe FROM Testwvl WHERE NR = 2")), QStringList{"2"});
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    EXPECT_EQ(f->Grid1()->text(4, 1), QStringLiteral("0"));   // the level is preset
    zelle_tippen(f, 4, 1, QStringLiteral("2x"));
    zelle_tippen(f, 4, 2, QStringLiteral("Nachkontrolle"));
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    // The highest number is 8 and not the row count of 3, so the new type becomes number 9.
    EXPECT_EQ(werte(QStringLiteral("SELECT NR, Stufe, WVLTyp FROM Testwvl WHERE WVLTyp = 'Nachkontrolle'")),
              QStringList{"9|2|Nachkontrolle"});
}

TEST_F(Fenster4EditorTest, ChangeQuestionTurnsTheSaveOfferOffUntilTheNextNew)
{
    sql(QStringLiteral("INSERT INTO Testkatalog VALUES (1, 'Eins')"));
    Fenster4* f = oeffnen(7);
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    zelle_tippen(f, 2, 1, QStringLiteral("Zwei"));
    // Moves the cursor off the new row onto a stored one; on a row marked "neu" the change button
    // would do nothing and ask nothing.
    zelle_klicken(f, 1, 1);
    antworten({7});
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    // Putting the question is enough to clear the flag, although the answer was no and the new row
    // is still unsaved.
    EXPECT_FALSE(f->Neue_Zeilen);
    meldungen.clear();
    zelle_klicken(f, 2, 1);
    QTest::mouseClick(f->Command1(), Qt::LeftButton);   // no save question: Ok takes the row
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Module1::Auswahl_Status, 1);
    // Taken as the selection but not stored: the row keeps its marker, and the next save can still
    // pick it up.
    EXPECT_EQ(f->Grid1()->text(2, 0), QStringLiteral("neu"));

    // Ok has hidden the window but kept its rows, so showing it again goes on with the same grid.
    f->show();
    QTest::mouseClick(f->Command4(), Qt::LeftButton);
    zelle_tippen(f, 3, 1, QStringLiteral("Drei"));
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    // The new click switches the offer on again, and the save covers both rows marked "neu":
    // "Zwei", left over from before, and "Drei".
    EXPECT_EQ(meldungen[1].text, QStringLiteral("2 von 2 Datensätze gespeichert"));
    EXPECT_EQ(werte(QStringLiteral("SELECT Bezeichnung FROM Testkatalog ORDER BY NR")), (QStringList{"Eins", "Zwei", "Drei"}));
}

// Every catalogue kind the editor serves, each with a table of its columns: a stored row edited
// and the edit confirmed by Enter, by Tab or by a click on another row, then "&Ändern" stores the
// row edited (not the one the cursor moved to) and names it; two edited rows are stored and
// named together, and a change one of them cannot take stores neither.
TEST_F(Fenster4EditorTest, ChangeStoresEveryEditedRowHoweverTheEditWasConfirmed)
{
    enum class Ende { Enter, Tab, Klick };
    const std::pair<Ende, const char*> enden[] = {{Ende::Enter, "Enter"}, {Ende::Tab, "Tab"}, {Ende::Klick, "Klick"}};
    const auto arten = Katalog_Editor::Arten();
    // Without this check an empty list of kinds would let the loop run zero times and the test
    // pass without testing anything.
    ASSERT_FALSE(arten.empty());
    for (const auto& [art, spalten] : arten) {
        // The follow-up type's level comes first; the kinds keep numbers 1 and 8 for types that
        // cannot change, so the rows are numbered 2, 3 and 5.
        const bool stufe = art == 9;
        const QString tabelle = QStringLiteral("Art%1").arg(art);
        // Lives for one pass of the loop. The callbacks bound below point to it, so the list that
        // uses them is ended before the pass is over.
        Testkatalog k{tabelle, {}, {}};
        QString create = QStringLiteral("CREATE TABLE ") + tabelle + QStringLiteral(" (NR INTEGER");
        for (int i = 1; i <= spalten; ++i) {
            const QString name = stufe && i == 1 ? QStringLiteral("Stufe") : QStringLiteral("S%1").arg(i);
            k.spalten << name;
            k.koepfe << name;
            create += QStringLiteral(", ") + name + (stufe && i == 1 ? QStringLiteral(" INTEGER") : QStringLiteral(" CHAR(100)"));
        }
        sql(create + QLatin1Char(')'));
        // Takes the place of the fixture's own binding for the kinds that have one, so all kinds
        // run on tables built the same way.
        Katalog_Editor::Anbindung_setzen(art, k.anbindung());
        // The first text column of the grid, which also hides the fixture's spalte() inside this
        // loop. As column 0 is the number, the matching name is k.spalten[spalte - 1].
        const int spalte = stufe ? 2 : 1;
        // Reads the edited column of one record directly from the table. value(0) gives an empty
        // string when the record is gone and does not fail.
        const auto inhalt = [&](int nr) {
            return werte(QStringLiteral("SELECT %1 FROM %2 WHERE NR = %3").arg(k.spalten[spalte - 1], tabelle).arg(nr)).value(0);
        };
        for (const auto& [ende, ende_name] : enden) {
            SCOPED_TRACE(QStringLiteral("Art %1, %2").arg(art).arg(QString::fromLatin1(ende_name)).toStdString());
            sql(QStringLiteral("DELETE FROM ") + tabelle);
            // Rows 1, 2 and 3 carry the numbers 2, 3 and 5. No row number equals its record
            // number, so mixing up the two shows in the messages.
            for (int nr : {2, 3, 5}) {
                QString zeile = QStringLiteral("INSERT INTO %1 VALUES (%2").arg(tabelle).arg(nr);
                for (int i = 1; i <= spalten; ++i) zeile += stufe && i == 1 ? QStringLiteral(", 0") : QStringLiteral(", 'Wert %1'").arg(nr);
                sql(zeile + QLatin1Char(')'));
            }
            Katalog_Editor::Liste_beenden();
            QApplication::processEvents();
            Fenster4* f = oeffnen(art);
            // The keys are sent to whatever has the focus and not to a given cell, so the window
            // must be active before the typing starts.
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            meldungen.clear();

            // Row 1 (Nr 2) typed over where the clerk types: the cursor then stands elsewhere.
            zelle_klicken(f, 1, spalte);
            // Key by key where the keyboard sends it: the first opens the cell's editor.
            for (QChar c : QStringLiteral("Station Nord-West")) ASSERT_TRUE(Tastatur::Tippen(QString(c)));
            // Three ways to finish the edit, each of which must leave row 1 marked as changed. The
            // click goes to row 3, so a change button that followed the cursor would name Nr.5.
            switch (ende) {
            case Ende::Enter: ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return)); break;
            case Ende::Tab: ASSERT_TRUE(Tastatur::Taste(Qt::Key_Tab)); break;
            case Ende::Klick: zelle_klicken(f, 3, spalte); break;
            }
            QTest::mouseClick(f->Command10(), Qt::LeftButton);
            ASSERT_EQ(meldungen.size(), 2u);
            EXPECT_EQ(meldungen[0].text, QStringLiteral("Soll der Datensatz Nr.2 geändert werden ?"));
            EXPECT_EQ(meldungen[1].text, QStringLiteral("Datensatz Nr.2 wurde geändert"));
            EXPECT_EQ(inhalt(2), QStringLiteral("Station Nord-West"));
            // The untouched neighbours show that the typed text did not reach the row the cursor
            // moved to.
            EXPECT_EQ(inhalt(3), QStringLiteral("Wert 3"));
            EXPECT_EQ(inhalt(5), QStringLiteral("Wert 5"));
        }

        // Two rows edited: one question and one message name both, and both are stored.
        SCOPED_TRACE(QStringLiteral("Art %1, zwei Zeilen").arg(art).toStdString());
        // The list of the last pass is still open, since the loop ends a list just before opening
        // the next one.
        Fenster4* f = Fenster4::geladen();
        ASSERT_NE(f, nullptr);
        zelle_tippen(f, 1, spalte, QStringLiteral("Eins neu"));
        zelle_tippen(f, 3, spalte, QStringLiteral("Drei neu"));
        // Puts the cursor on a row that was not edited; it must not appear in the question, which
        // names Nr.2 and Nr.5 alone.
        zelle_klicken(f, 2, spalte);
        meldungen.clear();
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
        ASSERT_EQ(meldungen.size(), 2u);
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Sollen die Datensätze Nr.2, Nr.5 geändert werden ?"));
        EXPECT_EQ(meldungen[1].text, QStringLiteral("Datensätze Nr.2, Nr.5 wurden geändert"));
        EXPECT_EQ(inhalt(2), QStringLiteral("Eins neu"));
        EXPECT_EQ(inhalt(3), QStringLiteral("Wert 3"));
        EXPECT_EQ(inhalt(5), QStringLiteral("Drei neu"));

        // Stored, they are no longer changes: the next edit is the only row named. One of two
        // rows gone meanwhile stores neither, and the message names it.
        zelle_tippen(f, 1, spalte, QStringLiteral("Eins spaeter"));
        zelle_tippen(f, 2, spalte, QStringLiteral("Zwei spaeter"));
        // Removed after the typing, so the list still shows Nr.3 as an edited row while its update
        // will meet nothing.
        sql(QStringLiteral("DELETE FROM %1 WHERE NR = 3").arg(tabelle));
        meldungen.clear();
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
        ASSERT_EQ(meldungen.size(), 2u);
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Sollen die Datensätze Nr.2, Nr.3 geändert werden ?"));
        EXPECT_EQ(meldungen[1].text, QStringLiteral("Der Datensatz Nr.3 konnte nicht geändert werden: keiner der Datensätze Nr.2, Nr.3 wurde geändert !"));
        // Nr.2 could have been stored by itself but keeps its earlier text: the rows named in one
        // question are stored together or not at all.
        EXPECT_EQ(inhalt(2), QStringLiteral("Eins neu"));
        Katalog_Editor::Liste_beenden();
        QApplication::processEvents();
    }
}

// An imported catalogue may give two rows one number. Each shown row is judged against what it
// loaded itself, wherever a sort moved it: only the touched row is asked about and stored, and a
// change that would write one row's text over another row of its number is refused by name.
TEST_F(Fenster4EditorTest, RowsSharingANumberAreEachTheirOwn)
{
    sql(QStringLiteral("INSERT INTO Testkatalog VALUES (1, 'Bau'), (4, 'Handel'), (4, 'Industrie'), (7, 'Verkehr')"));
    // Sorted by the text as well as the number, as the two rows of 4 would otherwise come back in
    // no fixed order.
    const auto tabelle = [] { return werte(QStringLiteral("SELECT NR, Bezeichnung FROM Testkatalog ORDER BY NR, Bezeichnung")); };
    // Finds a row by its shown text, since sorting moves the rows and the number 4 does not tell
    // its two rows apart. Gives 0, the heading row, if the text is not there.
    const auto zeile_von = [](Fenster4* f, const QString& text) {
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
            if (f->Grid1()->text(z, 1) == text) return z;
        return 0;
    };
    Fenster4* f = oeffnen(7);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));

    // Only "Bau" edited, confirmed with Enter: the question names Nr.1 alone, both rows of 4 stay.
    zelle_klicken(f, 1, 1);
    for (QChar c : QStringLiteral("Bauwesen")) ASSERT_TRUE(Tastatur::Tippen(QString(c)));
    ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
    meldungen.clear();
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Soll der Datensatz Nr.1 geändert werden ?"));
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Datensatz Nr.1 wurde geändert"));
    EXPECT_EQ(tabelle(), QStringList({"1|Bauwesen", "4|Handel", "4|Industrie", "7|Verkehr"}));

    // Sorted by the text, the rows keep what they loaded: one edit is one row named.
    zelle_klicken(f, 0, 1, true);   // descending: Verkehr, Industrie, Handel, Bauwesen
    // The names in later questions follow this order from top to bottom, so the test stops here if
    // the sort did not take place.
    ASSERT_EQ(spalte(f, 1), QStringList({"Verkehr", "Industrie", "Handel", "Bauwesen"}));
    zelle_tippen(f, zeile_von(f, QStringLiteral("Verkehr")), 1, QStringLiteral("Verkehrswesen"));
    meldungen.clear();
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Soll der Datensatz Nr.7 geändert werden ?"));
    EXPECT_EQ(tabelle(), QStringList({"1|Bauwesen", "4|Handel", "4|Industrie", "7|Verkehrswesen"}));

    // One of the two rows of 4 edited, the other unchanged: the change would meet both, so the
    // row is refused by name and nothing is written; the typing stays shown.
    const int handel = zeile_von(f, QStringLiteral("Handel"));
    zelle_tippen(f, handel, 1, QStringLiteral("Großhandel"));
    zelle_tippen(f, zeile_von(f, QStringLiteral("Bauwesen")), 1, QStringLiteral("Bau"));
    meldungen.clear();
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    // Nr.4 comes before Nr.1 because "Handel" stands above "Bauwesen" in the descending sort; the
    // order is that of the grid, not of the numbers or of the typing.
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sollen die Datensätze Nr.4, Nr.1 geändert werden ?"));
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Der Datensatz Nr.4 \"Großhandel\" kann nicht geändert werden: 2 Datensätze tragen die Nr.4, "
                                                "die Änderung träfe sie alle !\nKeiner der Datensätze Nr.4, Nr.1 wurde geändert !"));
    EXPECT_EQ(tabelle(), QStringList({"1|Bauwesen", "4|Handel", "4|Industrie", "7|Verkehrswesen"}));
    EXPECT_EQ(f->Grid1()->text(handel, 1), QStringLiteral("Großhandel"));

    // "&Ändern" on the untouched other row of 4 as it stands would write it over "Handel": refused.
    zelle_tippen(f, handel, 1, QStringLiteral("Handel"));
    // "Handel" has its loaded text back and no longer counts as changed, but "Bau" is still
    // waiting from the refused attempt. The first click therefore names Nr.1, although the cursor
    // is on "Industrie".
    zelle_klicken(f, zeile_von(f, QStringLiteral("Industrie")), 1);
    meldungen.clear();
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Soll der Datensatz Nr.1 geändert werden ?"));
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Datensatz Nr.1 wurde geändert"));
    meldungen.clear();
    // No edited row is left now, so the button falls back on the row under the cursor, one of the
    // two numbered 4.
    QTest::mouseClick(f->Command10(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Soll der Datensatz Nr.4 geändert werden ?"));
    EXPECT_TRUE(meldungen[1].text.startsWith(QStringLiteral("Der Datensatz Nr.4 \"Industrie\" kann nicht geändert werden"))) << meldungen[1].text.toStdString();
    EXPECT_EQ(tabelle(), QStringList({"1|Bau", "4|Handel", "4|Industrie", "7|Verkehrswesen"}));

    // Under another program's lock the refusal names every row it could not store.
    zelle_tippen(f, zeile_von(f, QStringLiteral("Bau")), 1, QStringLiteral("Tiefbau"));
    zelle_tippen(f, zeile_von(f, QStringLiteral("Verkehrswesen")), 1, QStringLiteral("Verkehr"));
    meldungen.clear();
    // The lock is held just for this click, so the question and the failed attempt both happen
    // under it.
    gesperrt([&] { QTest::mouseClick(f->Command10(), Qt::LeftButton); });
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sollen die Datensätze Nr.7, Nr.1 geändert werden ?"));
    EXPECT_TRUE(meldungen[1].text.startsWith(QStringLiteral("Die Datensätze Nr.7, Nr.1 konnten nicht geändert werden !"))) << meldungen[1].text.toStdString();
    // A lock can fail the step as a whole, with no single row to blame; the message must then not
    // name a record number 0.
    EXPECT_FALSE(meldungen[1].text.contains(QStringLiteral("Nr.0")));
    // Neither edit reached the table, so it still equals the state before the lock.
    EXPECT_EQ(tabelle(), QStringList({"1|Bau", "4|Handel", "4|Industrie", "7|Verkehrswesen"}));
}

} // namespace
