/*
 * Drives the connection layer through its global state: a test sets the connection fields of
 * Module1, calls DB_verbinden and reads back DB_verbunden, DB_Verbindungstext, SQL_Text and the
 * dialect texts. Types 0 to 2 go through ODBC, with the SQLite driver standing behind the data
 * source where a real connection is needed; type 3 opens a SQLite file itself. Mode 1 connects the
 * working database, mode 2 the earlier one in DB2_Datei. Since all of this is global, the fields
 * must be set before connecting, and SQL_Text after it.
 */
#include "OdbcTestquelle.h"
#include "database/Datenbank.h"
#include "database/Seitenspeicher.h"
#include "database/Sqliteanweisung.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <sqlite3.h>

using namespace Datenbank;

namespace {

class DBVerbindung : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        Module1::DB_Server = QStringLiteral("srv");
        Module1::DB_Benutzer = QStringLiteral("zel");
        Module1::DB_Passwort = QStringLiteral("geheim");
        // The blanks belong to the test: the dialect of type 2 must still give the prefix "zel.",
        // so the schema has to be trimmed.
        Module1::DB_Schema = QStringLiteral(" zel ");
    }

    // Connects type typ through a data source on the SQLite ODBC driver.
    void odbc_verbinden(int typ)
    {
        ASSERT_TRUE(OdbcTestquelle::Treiber_vorhanden());
        // Resetting first matters: a plain assignment would build the new source before destroying
        // the old one, whose destructor would then put ODBCINI back under the new source.
        odbc_.reset();   // its destructor restores ODBCINI
        odbc_ = std::make_unique<OdbcTestquelle>(ordner(), ordner() + QStringLiteral("/odbc.db"));
        Module1::DB_Typ = static_cast<int16_t>(typ);
        Module1::DB_Name = ordner() + QStringLiteral("/odbc.db");
        Module1::DB_DSN = odbc_->name();
        DB_verbinden(1);
        ASSERT_TRUE(DB_verbunden) << Module1::DB_Fehlertext.toStdString();
    }

    // Held by the fixture so that the data source outlives the helper and lasts as long as the
    // connection made through it.
    std::unique_ptr<OdbcTestquelle> odbc_;
};

// One case of the connection text; erste_Form chooses between the text with user, password and DSN
// (true) and the trusted one (false).
struct Textfall {
    int typ;
    const char* dsn;
    bool vertraut;
    bool erste_Form;
};

TEST_F(DBVerbindung, VerbindungstextJeTypUndAnmeldung)
{
    // Types 0 to 2 take the first form when a DSN is given and trusted mode is off; an empty DSN
    // or trusted mode leads to the second. Type 3 keeps the first form even with an empty DSN and
    // trusted mode on.
    const Textfall faelle[] = {
        {0, "ZELDSN", false, true},  {1, "ZELDSN", false, true}, {2, "ZELDSN", false, true},
        {1, "", false, false},       {1, "ZELDSN", true, false}, {2, "ZELDSN", true, false},
        {0, "", true, false},        {3, "", true, true},        {3, "ZELDSN", false, true},
    };
    for (const Textfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Typ " << f.typ << " DSN '" << f.dsn << "' vertraut " << f.vertraut);
        Module1::DB_Typ = static_cast<int16_t>(f.typ);
        Module1::DB_DSN = QString::fromUtf8(f.dsn);
        Module1::Trusted_Modus = f.vertraut;
        // The ODBC types meet no server here; the embedded type gets a file in the data folder.
        Module1::DB_Name = f.typ == 3 ? ordner() + QStringLiteral("/ZEL.db") : QStringLiteral("ZEL");
        DB_verbinden(1);
        const QString erwartet = f.erste_Form
                                     ? QStringLiteral("ODBC;DATABASE=") + Module1::DB_Name + QStringLiteral(";SERVER=srv;UID=zel;PWD=geheim;DSN=")
                                           + Module1::DB_DSN
                                     : QStringLiteral("Driver={SQL Server};Server=srv;Database=ZEL;Trusted_Connection=yes");
        EXPECT_EQ(DB_Verbindungstext, erwartet);
        // The text above is compared for failed attempts too, so it has to be set before the open
        // and stay in place when that fails.
        EXPECT_EQ(DB_verbunden, f.typ == 3);
        DB_trennen();
    }
    // A failed open shows nothing and writes no line, so the password reaches neither.
    EXPECT_TRUE(meldungen.empty());
    // This holds for the type 3 cases as well, the first of which makes ZEL.db: DB_verbinden by
    // itself writes no protocol line about a new file.
    EXPECT_TRUE(protokoll().isEmpty());
}

TEST_F(DBVerbindung, OdbcTextOhnePraefixUndMitKlammernWoNoetig)
{
    Module1::DB_Name = QStringLiteral("ZEL");
    Module1::DB_DSN = QStringLiteral("ZELDSN");
    EXPECT_EQ(Odbc_Verbindungstext(), QStringLiteral("DATABASE=ZEL;SERVER=srv;UID=zel;PWD=geheim;DSN=ZELDSN"));
    // A value with ";" or braces cannot add attributes of its own.
    Module1::DB_Passwort = QStringLiteral("ge;DSN=X}");
    Module1::DB_Benutzer = QStringLiteral(" a");
    // The leading blank puts " a" in braces. In the password the closing brace is doubled and then
    // the outer one follows, so "ge;DSN=X}" becomes "{ge;DSN=X}}}".
    EXPECT_EQ(Odbc_Verbindungstext(), QStringLiteral("DATABASE=ZEL;SERVER=srv;UID={ a};PWD={ge;DSN=X}}};DSN=ZELDSN"));
    Module1::DB_DSN.clear();
    EXPECT_EQ(Odbc_Verbindungstext(), QStringLiteral("Driver={SQL Server};Server=srv;Database=ZEL;Trusted_Connection=yes"));
}

// Expected dialect of one type. The padding counts: a text has the same width for all types, such
// as 7 characters for "LEN    " and "LENGTH ", or 17 for "CONVERT(CHAR(10)," and the bracket with
// 16 blanks.
struct Dialektfall {
    int typ;
    QString verkettung, konvertierung, datum, laenge, memo, spalte_aendern, praefix, sql_text;
};

TEST_F(DBVerbindung, DialektJeTypAufEchterVerbindung)
{
    // A marker: type 3 runs no set-up statement and must leave it in SQL_Text, while the other
    // types leave their last set-up statement there.
    const QString vorher = QStringLiteral("SELECT 1");
    const Dialektfall faelle[] = {
        {0, "+ ", "CONVERT(CHAR(10),", "DATETIME ", "LEN    ", "NTEXT", " ALTER COLUMN ", "", "SET Language German"},
        {1, "+ ", "CONVERT(CHAR(10),", "DATETIME ", "LEN    ", "NTEXT", " ALTER COLUMN ", "", "SET Language German"},
        {2, "||", "(" + QString(16, ' '), "DATE     ", "LENGTH ", "CLOB ", " MODIFY       ", "zel.",
         "ALTER SESSION SET NLS_DATE_FORMAT = 'dd.mm.yyyy'"},
        {3, "||", "(" + QString(16, ' '), "TEXT     ", "LENGTH ", "TEXT ", QString(14, ' '), "", vorher},
    };
    for (const Dialektfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Typ " << f.typ);
        SQL_Text = vorher;
        if (f.typ == 3) datenbank_oeffnen();
        else odbc_verbinden(f.typ);
        EXPECT_EQ(SQL_Verkettung.text(), f.verkettung);
        EXPECT_EQ(SQL_Konvertierung.text(), f.konvertierung);
        EXPECT_EQ(SQL_Typ_Datum.text(), f.datum);
        EXPECT_EQ(SQL_Laenge.text(), f.laenge);
        EXPECT_EQ(SQL_Typ_Memo.text(), f.memo);
        EXPECT_EQ(SQL_Spalte_aendern.text(), f.spalte_aendern);
        EXPECT_EQ(DB_Praefix, f.praefix);
        EXPECT_EQ(SQL_Text, f.sql_text);
        // The set-up statements fail on this driver; that passes silently and leaves no error behind.
        Module1::DB_Fehler_melden(0);
        EXPECT_TRUE(Module1::DB_Fehlertext.isEmpty()) << Module1::DB_Fehlertext.toStdString();
        EXPECT_TRUE(meldungen.empty());
        DB_trennen();
    }
}

TEST_F(DBVerbindung, OdbcVerbindungFuehrtAnweisungenUndLeser)
{
    odbc_verbinden(1);
    SQL_Text = QStringLiteral("CREATE TABLE T (Nr INT, Name CHAR(10))");
    ASSERT_TRUE(SQL_ausfuehren());
    for (int i = 1; i <= 3; ++i) {
        // The names carry a quote, as in n'1, so the insert succeeds and reads back unchanged only
        // if Literal_Text escapes it.
        SQL_Text = QStringLiteral("INSERT INTO T VALUES (") + Literal_Zahl(i) + QLatin1Char(',') + Literal_Text(QStringLiteral("n'%1").arg(i)) + QLatin1Char(')');
        ASSERT_TRUE(SQL_ausfuehren());
    }
    // The caller sets the counter to 1 and advances it after each row. Zeile_holen opens the
    // recordset from SQL_Text itself, as nothing here does so beforehand.
    Zeilen_Zaehler = 1;
    SQL_Text = QStringLiteral("SELECT Nr, Name FROM T ORDER BY Nr DESC");
    QStringList namen;
    while (Zeile_holen(Recordset_Haupt)) {
        namen << Recordset_Haupt.text(1);
        ++Zeilen_Zaehler;
    }
    EXPECT_EQ(Zeilen_Anzahl, 3);
    EXPECT_EQ(namen, QStringList({"n'3", "n'2", "n'1"}));
}

TEST_F(DBVerbindung, LeererNameMeldetUndTrenntOhneVersuch)
{
    // Opened first so that there is a connection to lose, and a text and dialect that must survive
    // the refusal.
    datenbank_oeffnen();
    const QString text = DB_Verbindungstext;
    Module1::DB_Name = QStringLiteral("   ");
    DB_verbinden(1);
    EXPECT_FALSE(DB_verbunden);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("DB-Name nicht vorhanden !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Lagerbehälter"));
    EXPECT_EQ(meldungen[0].stil, 64);
    EXPECT_EQ(DB_Verbindungstext, text);
    EXPECT_EQ(SQL_Verkettung.text(), QStringLiteral("||"));
}

TEST_F(DBVerbindung, FehlgeschlagenesOeffnenBehaeltDenAltenDialekt)
{
    odbc_verbinden(2);
    DB_trennen();
    // Set by hand, since DB_trennen has just cleared it: the first attempt must take it back
    // itself.
    DB_verbunden = true;
    // An unknown data source, a folder that does not exist, a file that is no database.
    QFile text(ordner() + QStringLiteral("/kein.db"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // SQLite reads a file's header only at the first access, so opening this one may succeed;
    // DB_verbinden has to touch the content to notice.
    text.write(QByteArray(4096, 'x'));
    text.close();
    const std::pair<int, QString> versuche[] = {
        {1, QStringLiteral("ZEL")},
        {3, ordner() + QStringLiteral("/fehlt/ZEL.db")},
        {3, ordner() + QStringLiteral("/kein.db")},
    };
    for (const auto& [typ, name] : versuche) {
        SCOPED_TRACE(name.toStdString());
        Module1::DB_Typ = static_cast<int16_t>(typ);
        Module1::DB_Name = name;
        Module1::DB_DSN = QStringLiteral("GibtEsNicht");
        Module1::DB_Fehlertext.clear();
        DB_verbinden(1);
        EXPECT_FALSE(DB_verbunden);
        EXPECT_FALSE(Module1::DB_Fehlertext.isEmpty());
        EXPECT_EQ(SQL_Verkettung.text(), QStringLiteral("||"));
        // Type 3 shares "||" with type 2, so the date type and the prefix are what show that its
        // dialect was not taken over.
        EXPECT_EQ(SQL_Typ_Datum.text(), QStringLiteral("DATE     "));
        EXPECT_EQ(DB_Praefix, QStringLiteral("zel."));
    }
    EXPECT_TRUE(meldungen.empty());
    // SQLite makes a new file but not its folder, and DB_verbinden must not make the folder
    // either.
    EXPECT_FALSE(QFile::exists(ordner() + QStringLiteral("/fehlt/ZEL.db")));
}

TEST_F(DBVerbindung, EingebetteteDateiEntstehtLeerUndTypUeberDreiOeffnetNichts)
{
    const QString datei = ordner() + QStringLiteral("/neu.db");
    ASSERT_FALSE(QFile::exists(datei));
    Module1::DB_Typ = 3;
    Module1::DB_Name = datei;
    DB_verbinden(1);
    EXPECT_TRUE(DB_verbunden);
    EXPECT_TRUE(QFile::exists(datei));

    Module1::DB_Typ = 4;
    const QString text = DB_Verbindungstext;
    DB_verbinden(1);
    EXPECT_FALSE(DB_verbunden);
    // An unknown type still drops the old connection, but it builds no text and shows no message.
    EXPECT_EQ(DB_Verbindungstext, text);
    EXPECT_TRUE(meldungen.empty());
}

// The pages a second connection held are freed when it closes, between the pages the program's
// connection still holds in its cache: giving their memory back must leave those intact and
// the slots usable again.
TEST_F(DBVerbindung, SeitenspeicherGibtFreiePlaetzeZurueckUndLaesstBelegteGanz)
{
    Module1::DB_Typ = 3;
    Module1::DB_Name = ordner() + QStringLiteral("/seiten.db");
    DB_verbinden(1);
    ASSERT_TRUE(DB_verbunden);
    QSqlQuery q(Verbindung());
    const auto zahl = [&q](const QString& sql) {
        EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
        return q.value(0).toLongLong();
    };
    // Rows of ~1 KB whose text follows from their key: a page that came back as zeros shows.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, b TEXT)")));
    // The key is padded with zeros to 999 characters, so row 7 holds 998 zeros and a 7; 3000 rows
    // come to about 3 MB.
    ASSERT_TRUE(q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                      "INSERT INTO t SELECT i, printf('%0999d', i) FROM n")));
    // Gives back what the filling left over, so that the amount measured later comes from the
    // reading below.
    Seitenspeicher_zurueckgeben();

    sqlite3* zweite = nullptr;
    ASSERT_EQ(sqlite3_open_v2(Module1::DB_Name.toUtf8().constData(), &zweite, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Both connections read the table in turns, so that their pages lie mixed in the region.
    for (int von = 1; von <= 3000; von += 100) {
        // For von = 101 this covers the keys 101 to 200, 100 rows of 999 characters, hence the sum
        // 99900.
        const QString teil = QStringLiteral("SELECT sum(length(b)) FROM t WHERE id BETWEEN %1 AND %2").arg(von).arg(von + 99);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(zweite, teil.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
        sqlite3_finalize(st);
        EXPECT_EQ(zahl(teil), 100 * 999);
    }
    // sqlite3_close refuses while a statement is still open, which is why each one is finalized
    // inside the loop; otherwise the pages would stay taken.
    sqlite3_close(zweite);

    EXPECT_GT(Seitenspeicher_zurueckgeben(), 1024u * 1024u);
    // Read from the cache the program's connection kept, then written into slots given back.
    EXPECT_EQ(zahl(QStringLiteral("SELECT count(*) FROM t WHERE b = printf('%0999d', id)")), 3000);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
    // Changes every row, so that the pages are written anew: row 5 now holds the padded 6.
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE t SET b = printf('%0999d', id + 1)")));
    EXPECT_EQ(zahl(QStringLiteral("SELECT count(*) FROM t WHERE b = printf('%0999d', id + 1)")), 3000);
    // Ends the reading before the connection it runs on is closed.
    q.finish();
    DB_trennen();
}

TEST_F(DBVerbindung, AlteDateiModusZwei)
{
    Module1::DB2_Datei = QStringLiteral("  ");
    DB_verbinden(2);
    EXPECT_FALSE(DB2_verbunden);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("ACCESS-DB-Name nicht vorhanden !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Lagerbehälter"));
    EXPECT_EQ(meldungen[0].stil, 64);

    // A missing file: collected, not shown.
    Module1::DB2_Datei = ordner() + QStringLiteral("/fehlt.mdb");
    DB_verbinden(2);
    EXPECT_FALSE(DB2_verbunden);
    EXPECT_FALSE(Module1::DB_Fehlertext.isEmpty());
    EXPECT_EQ(meldungen.size(), 1u);

    // After mode 2 the statement text holds the type's last set-up statement.
    odbc_verbinden(2);
    Module1::DB2_Datei = QStringLiteral(VELTRANA_TESTDATA "/access/DateTest.mdb");
    // Overwritten by the next call, so a caller must set its statement after connecting in mode 2.
    SQL_Text = QStringLiteral("SELECT * FROM tblStrassentabelle");
    DB_verbinden(2);
    EXPECT_TRUE(DB2_verbunden);
    EXPECT_EQ(SQL_Text, QStringLiteral("ALTER SESSION SET NLS_DATE_FORMAT = 'dd.mm.yyyy'"));
    EXPECT_TRUE(DB_verbunden);
}

TEST_F(DBVerbindung, TrennenUndZuruecksetzen)
{
    datenbank_oeffnen();
    SQL_Text = QStringLiteral("SELECT 1");
    // Left open on purpose: DB_trennen has to close the reader along with the connection.
    ASSERT_TRUE(Recordset_Haupt.oeffnen());
    DB_trennen();
    EXPECT_FALSE(DB_verbunden);
    EXPECT_FALSE(Recordset_Haupt.offen());
    EXPECT_FALSE(Datenbank::Verbindung().isValid());
    EXPECT_FALSE(SQL_ausfuehren());

    Zeilen_Zaehler = 5;
    Tabellen_Zaehler = 3;
    Werte_zuruecksetzen();
    EXPECT_EQ(Zeilen_Zaehler, 0);
    EXPECT_EQ(Tabellen_Zaehler, 0);
    EXPECT_TRUE(SQL_Text.isEmpty());
    // The dialect is blanked to its width of two, not emptied, so SQL can be built again only
    // after a new connection.
    EXPECT_EQ(SQL_Verkettung.text(), QStringLiteral("  "));
}

} // namespace
