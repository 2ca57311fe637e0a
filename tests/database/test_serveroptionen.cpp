/*
 * Tests the ServerOptionen table from its creation through searching, changing, converting, export
 * and import to the options read at program start. The functions hand back much of their outcome
 * in globals: SQL_Text holds the last statement, Daten_Ende is 0 after a hit and -1 after a miss,
 * and counters and the log record tables and failures. An expectation on them must therefore
 * directly follow the call it belongs to. Row number 0 carries the general option, and rows with
 * number 1 carry one user each. The database opened by the fixture has no ServerOptionen table
 * until a test creates it.
 */
#include "OdbcTestquelle.h"
#include "database/Datenbank.h"
#include "database/ServerOptionen.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Datenbank;
using namespace ServerOptionen;

namespace {

class Serveroptionen : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_oeffnen();
        // Some import tests write their file directly, and QFile creates no folders.
        QDir().mkpath(QFileInfo(datei()).absolutePath());
    }

    // The name is appended directly, so Pfad_Export has to end with a separator. Built anew at
    // each call, it follows the path the fixture has set.
    static QString datei() { return Module1::Pfad_Export + QStringLiteral("ServerOptionen.txt"); }

    static Satz_ServerOptionen satz(int nr, const QString& bezeichnung, const QString& wert)
    {
        // The two texts are fixed-width fields: a shorter text is filled with blanks to 250
        // characters, so comparisons use getrimmt() or a padded text.
        Satz_ServerOptionen s;
        s.Nr = nr;
        s.Bezeichnung = bezeichnung;
        s.Wert = wert;
        return s;
    }

    void einfuegen(int nr, const QString& bezeichnung, const QString& wert)
    {
        // A failed ASSERT ends this helper but lets the calling test run on. The statement is
        // printed with it, as SQL_Text still holds the insert.
        Satz_ServerOptionen s = satz(nr, bezeichnung, wert);
        ASSERT_TRUE(Satz_einfuegen(s)) << SQL_Text.toStdString();
    }

    // Rows as "Nr|Bezeichnung|Wert", in the order of Nr and Bezeichnung.
    QStringList zeilen()
    {
        QStringList z;
        QSqlQuery q(Datenbank::Verbindung());
        // Reads through a query of its own, independent of the functions under test. A failed
        // query gives the single line "Fehler", so a missing table cannot pass for an empty one.
        if (!q.exec(QStringLiteral("SELECT Nr, Bezeichnung, Wert FROM ServerOptionen ORDER BY Nr, Bezeichnung"))) return {QStringLiteral("Fehler")};
        while (q.next()) z << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|') + q.value(2).toString();
        return z;
    }
};

TEST_F(Serveroptionen, ErstellenEinfuegenUndSuchen)
{
    Tabelle_erstellen();
    // COLLATE RTRIM makes SQLite ignore blanks at the end when comparing, so a text stored without
    // padding is still found by a padded one.
    EXPECT_EQ(SQL_Text, QStringLiteral("CREATE TABLE ServerOptionen (Nr INT NULL, Bezeichnung CHAR(250) COLLATE RTRIM NULL, "
                                       "Wert CHAR(250) COLLATE RTRIM NULL) "));
    EXPECT_EQ(Tabellen_Zaehler, 1);
    EXPECT_TRUE(protokoll().isEmpty());

    einfuegen(0, QStringLiteral("lfdNr. je Stadt erhöhen"), QStringLiteral("1"));
    // The values go in without their padding, although the record holds them 250 characters wide.
    EXPECT_EQ(SQL_Text, QStringLiteral("INSERT INTO ServerOptionen  (Nr,Bezeichnung,Wert) VALUES (0,'lfdNr. je Stadt erhöhen','1')"));
    einfuegen(1, QStringLiteral("anna"), QStringLiteral("1"));
    einfuegen(1, QStringLiteral("O'Brien"), QStringLiteral("0"));

    // The search uses the number alone; the empty name in the record plays no part in the
    // statement.
    Satz_ServerOptionen s = satz(0, QString(), QString());
    Satz_suchen(s);
    EXPECT_EQ(SQL_Text, QStringLiteral("SELECT *  FROM ServerOptionen  WHERE NR = 0"));
    EXPECT_EQ(Daten_Ende, 0);
    EXPECT_EQ(s.Bezeichnung.getrimmt(), QStringLiteral("lfdNr. je Stadt erhöhen"));
    EXPECT_EQ(s.Wert.text(), QStringLiteral("1").leftJustified(250));
    // The search must close the shared record set again, since an open one would keep its read on
    // the table.
    EXPECT_FALSE(Recordset_Haupt.offen());

    // A miss by number clears the whole record: 5, "x" and "y" become 0 and two empty texts, so no
    // old value can be mistaken for a stored one.
    s = satz(5, QStringLiteral("x"), QStringLiteral("y"));
    Satz_suchen(s);
    EXPECT_EQ(Daten_Ende, -1);
    EXPECT_EQ(s.Nr, 0);
    EXPECT_TRUE(s.Bezeichnung.leer());
    EXPECT_TRUE(s.Wert.leer());

    // A user name with an apostrophe is a text like any other.
    s = satz(1, QStringLiteral("O'Brien"), QStringLiteral("9"));
    Satz_suchen_Bezeichnung(s);
    // The apostrophe is doubled. The blank before the closing quote does no harm, because the
    // column's RTRIM comparison skips it.
    EXPECT_EQ(SQL_Text, QStringLiteral("SELECT * FROM ServerOptionen WHERE NR = 1 AND Bezeichnung = 'O''Brien '"));
    EXPECT_EQ(Daten_Ende, 0);
    EXPECT_EQ(s.Wert.getrimmt(), QStringLiteral("0"));
    EXPECT_TRUE(Satz_vorhanden_Bezeichnung(s));
    EXPECT_TRUE(Satz_vorhanden(s));

    // Unlike the search by number, a miss by name keeps the number and name that were looked for
    // and empties just the value. The caller can go on to insert the same record.
    s = satz(1, QStringLiteral("bert"), QStringLiteral("9"));
    Satz_suchen_Bezeichnung(s);
    EXPECT_EQ(Daten_Ende, -1);
    EXPECT_EQ(s.Nr, 1);
    EXPECT_EQ(s.Bezeichnung.getrimmt(), QStringLiteral("bert"));
    EXPECT_TRUE(s.Wert.leer());
    EXPECT_FALSE(Satz_vorhanden_Bezeichnung(s));
    // This check goes by number alone: with 1 it would find the rows of the other users, with 2
    // there is none.
    s.Nr = 2;
    EXPECT_FALSE(Satz_vorhanden(s));
    EXPECT_EQ(Daten_Ende, -1);
    EXPECT_TRUE(meldungen.empty());
}

// The condition depends on the number. For 0 it names the number alone, for 1 it adds the user's
// name, without which the change would reach the rows of all users.
TEST_F(Serveroptionen, AendernTrifftNurDenEinenBenutzer)
{
    Tabelle_erstellen();
    einfuegen(0, QStringLiteral("lfdNr. je Stadt erhöhen"), QStringLiteral("0"));
    einfuegen(1, QStringLiteral("A"), QStringLiteral("1"));
    einfuegen(1, QStringLiteral("B'"), QStringLiteral("1"));

    Satz_ServerOptionen b = satz(1, QStringLiteral("B'"), QStringLiteral("0"));
    EXPECT_TRUE(Satz_aendern(b));
    EXPECT_EQ(SQL_Text, QStringLiteral("UPDATE ServerOptionen SET Wert ='0' WHERE NR = 1 AND Bezeichnung = 'B'' '"));
    Satz_ServerOptionen o = satz(0, QStringLiteral("lfdNr. je Stadt erhöhen"), QStringLiteral("1"));
    EXPECT_TRUE(Satz_aendern(o));
    EXPECT_EQ(SQL_Text, QStringLiteral("UPDATE ServerOptionen SET Wert ='1' WHERE NR = 0"));
    // Row "A" has kept its 1, while "B'" and the general option have changed.
    EXPECT_EQ(zeilen(), QStringList({"0|lfdNr. je Stadt erhöhen|1", "1|A|1", "1|B'|0"}));

    // A change that meets no row is not a change.
    Satz_ServerOptionen c = satz(1, QStringLiteral("C"), QStringLiteral("1"));
    // An UPDATE that matches no row is still a successful statement in SQL, so the result has to
    // depend on the rows changed.
    EXPECT_FALSE(Satz_aendern(c));
}

TEST_F(Serveroptionen, ErstellenScheitertStillImProtokoll)
{
    Tabelle_erstellen();
    // The second creation fails because the table exists. Tabellen_Zaehler still rises to 2, so it
    // counts the attempt, while the failure goes to the error counter and the log without a
    // message box.
    Tabelle_erstellen();
    EXPECT_EQ(Tabellen_Zaehler, 2);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(meldungen.empty());
    ASSERT_EQ(protokoll().size(), 1);
    EXPECT_TRUE(protokoll()[0].startsWith(QStringLiteral("- DBAction 1: Tabelle ServerOptionen erstellen Nummer: 1\n Fehler: table ServerOptionen already exists")))
        << protokoll()[0].toStdString();
}

TEST_F(Serveroptionen, KonvertierenOhneTabelleMeldetDasLeeren)
{
    // With no table the first step, emptying, already fails. Here the clerk does get a message,
    // and the table is not counted as converted.
    Tabelle_konvertieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(Tabellen_Zaehler, 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Die Datensätze der Tabelle ServerOptionen konnten nicht gelöscht werden !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Server Optionen konvertieren"));
    ASSERT_EQ(protokoll().size(), 1);
    EXPECT_TRUE(protokoll()[0].startsWith(QStringLiteral("DBAction 1: ")));
}

TEST_F(Serveroptionen, ErstellenMitSchemaUndGrantAufOracle)
{
    // The fixture has already connected to its own database. That connection must go before type,
    // name and source are changed for the next one.
    DB_trennen();
    ASSERT_TRUE(OdbcTestquelle::Treiber_vorhanden());
    OdbcTestquelle quelle(ordner(), ordner() + QStringLiteral("/oracle.db"));
    // Selects the Oracle form of the statements, while an SQLite file reached through ODBC does
    // the work.
    Module1::DB_Typ = 2;
    Module1::DB_Name = ordner() + QStringLiteral("/oracle.db");
    Module1::DB_DSN = quelle.name();
    // SQLite knows the schema "main", so CREATE TABLE with the prefix succeeds and GRANT fails.
    Module1::DB_Schema = QStringLiteral(" main ");
    DB_verbinden(1);
    ASSERT_TRUE(DB_verbunden);
    // Runs two statements, CREATE TABLE and then GRANT. SQLite has no GRANT, so that one fails and
    // stays in SQL_Text; the schema " main " appears in it without its blanks.
    Tabelle_erstellen();
    EXPECT_EQ(SQL_Text, QStringLiteral("GRANT SELECT,DELETE,INSERT,UPDATE on main.ServerOptionen to public "));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(protokoll().size(), 1);
    EXPECT_TRUE(protokoll()[0].startsWith(QStringLiteral("- DBAction 1: Tabelle ServerOptionen erstellen Nummer: ")));
    QSqlQuery q(Datenbank::Verbindung());
    // The failed GRANT must not undo the creation: the table can be queried afterwards.
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM ServerOptionen")));
    EXPECT_EQ(Leeren_Text(QStringLiteral("ServerOptionen")), QStringLiteral("TRUNCATE TABLE main.ServerOptionen"));
}

TEST_F(Serveroptionen, KonvertierenExportierenImportieren)
{
    Tabelle_erstellen();
    einfuegen(1, QStringLiteral("anna"), QStringLiteral("1"));
    // Converting empties the table and writes the general option with its default 0, so the row
    // for "anna" is gone.
    Tabelle_konvertieren();
    EXPECT_EQ(zeilen(), QStringList({"0|lfdNr. je Stadt erhöhen|0"}));
    EXPECT_EQ(Module1::Meldung_Titel, QStringLiteral("Server Optionen konvertieren"));
    EXPECT_EQ(protokoll(), QStringList({"+ Tabelleninhalt von ServerOptionen gelöscht", "+ Tabelle ServerOptionen konvertiert"}));

    Tabelle_exportieren();
    QFile f(datei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is Latin-1, where "ö" is the single byte F6. The name is written trimmed but the
    // last field keeps its padding: "0" and 249 blanks make 250 characters.
    EXPECT_EQ(f.readAll(), QByteArray("0;lfdNr. je Stadt erh\xF6hen;0") + QByteArray(249, ' ') + QByteArray("\r\n"));
    f.close();
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle ServerOptionen exportiert (1 Sätze geschrieben)"));

    // Added after the export, so this row is not in the file. It must disappear, because an import
    // replaces the contents and does not merge.
    einfuegen(1, QStringLiteral("bert"), QStringLiteral("1"));
    Tabelle_importieren();
    EXPECT_EQ(zeilen(), QStringList({"0|lfdNr. je Stadt erhöhen|0"}));
    EXPECT_EQ(Module1::Meldung_Titel, QStringLiteral("ServerOptionen importieren"));
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle ServerOptionen importiert (1 Sätze geschrieben)"));
    // One each for creating, converting, exporting and importing.
    EXPECT_EQ(Tabellen_Zaehler, 4);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Serveroptionen, ImportRandfaelle)
{
    Tabelle_erstellen();
    einfuegen(0, QStringLiteral("lfdNr. je Stadt erhöhen"), QStringLiteral("1"));

    // Missing file: only the existence check's line and one failure; the table stays.
    Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(protokoll(), QStringList({datei() + QStringLiteral(" nicht vorhanden ! ")}));
    EXPECT_EQ(zeilen().size(), 1);

    // A number that is none refuses the file and keeps the table.
    QFile f(datei());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // "7abc" must not be read as 7. Since the old row survives, the file has to be refused before
    // the table is emptied.
    f.write(QByteArray("7abc;x;Wert\r\n"));
    f.close();
    Tabelle_importieren();
    EXPECT_EQ(zeilen().size(), 1);

    // An empty number is 0, texts cut to their width, further fields ignored.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The first line has 300 characters for a column of 250 and a fourth field too many; the
    // second has no number. The rows come back in the order of Nr, so the second line, stored as
    // 0, stands first.
    f.write(QByteArray("7;") + QByteArray(300, 'x') + QByteArray(";Wert;mehr\r\n;O'Brien;1\r\n"));
    f.close();
    Tabelle_importieren();
    EXPECT_EQ(zeilen(), QStringList({"0|O'Brien|1", QStringLiteral("7|") + QString(250, QLatin1Char('x')) + QStringLiteral("|Wert")}));

    // An empty file differs from a missing one: it is a valid import of no rows and leaves the
    // table empty.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    Tabelle_importieren();
    EXPECT_TRUE(zeilen().isEmpty());
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle ServerOptionen importiert (0 Sätze geschrieben)"));
}

TEST_F(Serveroptionen, ExportAbbruchNachDerErstenZeile)
{
    Tabelle_erstellen();
    einfuegen(0, QStringLiteral("lfdNr. je Stadt erhöhen"), QStringLiteral("0"));
    einfuegen(1, QStringLiteral("anna"), QStringLiteral("1"));
    // The wish to cancel and the answer to the question are both set beforehand, because the
    // question comes up inside Tabelle_exportieren(). The export then stops after one of the two
    // rows.
    Module1::Abbruch = -1;
    antworten({6});
    Tabelle_exportieren();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("ServerOptionen exportieren abbrechen ?"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("ServerOptionen exportieren"));
    // No earlier file: none is left, rather than one cut after its first row.
    EXPECT_FALSE(QFileInfo::exists(datei()));
    EXPECT_EQ(protokoll().last(),
              QStringLiteral("Tabelle ServerOptionen exportieren abgebrochen (1 Sätze gelesen, keiner geschrieben; die Datei ist unverändert)"));
}

TEST_F(Serveroptionen, StartLiestOptionenUndLesezugriff)
{
    Satz_ServerOptionen s;
    // Without the table every option reads as 0, and nothing is shown.
    Module1::lfdNr_je_Stadt = 5;
    Module1::Nur_Lesen = 5;
    Optionen_lesen(s);
    EXPECT_EQ(Module1::lfdNr_je_Stadt, 0);
    EXPECT_EQ(Module1::Nur_Lesen, 0);
    EXPECT_TRUE(meldungen.empty());

    Tabelle_erstellen();
    // Each case gives the general option, the clerk's own entry and the two numbers expected. A
    // text that is no number counts as 0, and " 1.6" is read past its blank and rounded to 2. The
    // 2 in the clerk's entry is taken over as it is, not reduced to 1.
    const std::tuple<QString, QString, int, int> faelle[] = {
        {QStringLiteral("1"), QStringLiteral("1"), 1, 1},
        {QStringLiteral("abc"), QStringLiteral("0"), 0, 0},
        {QStringLiteral(" 1.6"), QStringLiteral("2"), 2, 2},
    };
    for (const auto& [option0, lesen, stadt, nur_lesen] : faelle) {
        SCOPED_TRACE(option0.toStdString());
        SQL_Text = QStringLiteral("DELETE FROM ServerOptionen");
        ASSERT_TRUE(SQL_ausfuehren());
        einfuegen(0, QStringLiteral("lfdNr. je Stadt erhöhen"), option0);
        // Another user's entry with 1 stands before the clerk's own. In the second case it would
        // wrongly give 1 if the reading went by number alone.
        einfuegen(1, QStringLiteral("jemand"), QStringLiteral("1"));
        einfuegen(1, Plattform::Benutzername(), lesen);
        Optionen_lesen(s);
        EXPECT_EQ(Module1::lfdNr_je_Stadt, stadt);
        EXPECT_EQ(Module1::Nur_Lesen, nur_lesen);
        // The clerk's entry is read last, so the record still holds it after the call.
        EXPECT_EQ(s.Bezeichnung.getrimmt(), Plattform::Benutzername());
    }

    // A listed user is told so when writing is asked for.
    Module1::Nur_Lesen = 0;
    SQL_Text = QStringLiteral("DELETE FROM ServerOptionen");
    ASSERT_TRUE(SQL_ausfuehren());
    einfuegen(1, Plattform::Benutzername(), QStringLiteral("1"));
    Optionen_lesen(s);
    EXPECT_TRUE(Datenbank::Nur_Lesezugriff());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sie haben nur lesenden Zugriff !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("kein Schreibzugriff"));
}

TEST_F(Serveroptionen, ZeileMitUnlesbarerNummerWirdNichtGezaehlt)
{
    Tabelle_erstellen();
    // SQLite lets a text that is no number stand in an INT column, which makes such a row possible
    // at all.
    SQL_Text = QStringLiteral("INSERT INTO ServerOptionen VALUES ('abc', 'x', '1')");
    ASSERT_TRUE(SQL_ausfuehren());
    ASSERT_TRUE(Recordset_Haupt.oeffnen(QStringLiteral("SELECT * FROM ServerOptionen")));
    // Preset to 1, so that a failed read which raised the counter, or set it back to 0, would
    // show.
    Zeilen_Zaehler = 1;
    Satz_ServerOptionen s;
    EXPECT_FALSE(Satz_lesen(s, Recordset_Haupt));
    EXPECT_EQ(Zeilen_Zaehler, 1);
    // Named once the reading has ended, not while it holds the database file.
    EXPECT_TRUE(meldungen.empty());
    // Closing the record set brings out the message held back until now.
    Recordset_Haupt.schliessen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Tabelle ServerOptionen, Nr abc konnte nicht gelesen werden: Die Spalte Nr")
                                     + Datenbank::Tabellentext::Lesegrund_Text(Datenbank::Tabellentext::Lesegrund::Keine_Zahl, QStringLiteral("abc")));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Error"));
    EXPECT_EQ(meldungen[0].stil, 16);
}

// The database is locked at start for longer than the wait: whether this clerk may write is
// unknown, so the session only reads, and says why. Once the lock is gone the stored option holds.
TEST_F(Serveroptionen, GesperrterStartLiestNurLesend)
{
    erststart(QStringLiteral("Start.db"));
    // The clerk's stored entry allows writing. The 1 expected after the locked start can therefore
    // come only from the failed reading.
    einfuegen(1, Plattform::Benutzername(), QStringLiteral("0"));
    meldungen.clear();
    Satz_ServerOptionen s;
    {
        // A second connection needs a name of its own, as addDatabase() would otherwise replace an
        // existing one. It stands for another program that uses the same file.
        QSqlDatabase zweiter = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zweites Programm"));
        zweiter.setDatabaseName(Module1::DB_Name);
        ASSERT_TRUE(zweiter.open());
        QSqlQuery sperre(zweiter);
        // EXCLUSIVE takes the lock at once and not at the first write, and it lasts until the
        // ROLLBACK, longer than Optionen_lesen() waits.
        ASSERT_TRUE(sperre.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        Module1::Nur_Lesen = 0;
        Optionen_lesen(s);
        ASSERT_TRUE(sperre.exec(QStringLiteral("ROLLBACK")));
        sperre.finish();
        zweiter.close();
    }
    // Must follow the block, when sperre and zweiter no longer exist; Qt would otherwise warn of a
    // connection in use.
    QSqlDatabase::removeDatabase(QStringLiteral("zweites Programm"));
    EXPECT_EQ(Module1::Nur_Lesen, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Die Server-Optionen konnten nicht gelesen werden.\nBis zum nächsten Start haben Sie nur lesenden Zugriff !")))
        << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Die Datenbank ist gesperrt"))) << meldungen[0].text.toStdString();
    EXPECT_TRUE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("- Die Server-Optionen konnten nicht gelesen werden.")));
    meldungen.clear();
    // The session stays read-only after the lock has gone, since the options have not been read
    // again yet.
    EXPECT_TRUE(Datenbank::Nur_Lesezugriff());

    // The second reading finds the stored 0 and lifts the restriction.
    Optionen_lesen(s);
    EXPECT_EQ(Module1::Nur_Lesen, 0);
}

// A ";" inside a value survives the text file.
TEST_F(Serveroptionen, SemikolonImWertUeberstehtDieDatei)
{
    Tabelle_erstellen();
    einfuegen(0, QStringLiteral("lfdNr. je Stadt erhöhen"), QStringLiteral("0"));
    // Both the name and the value contain the character that separates the fields. Written
    // plainly, the line would split into five fields instead of three.
    einfuegen(1, QStringLiteral("a;b"), QStringLiteral("1;2"));
    const QStringList vorher = zeilen();
    Tabelle_exportieren();
    // Emptied in between because a refused import keeps the old rows, and the comparison would
    // then succeed without the file having been read.
    SQL_Text = QStringLiteral("DELETE FROM ServerOptionen");
    ASSERT_TRUE(SQL_ausfuehren());
    Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(zeilen(), vorher);
}

} // namespace
