/*
 * Reads old databases in two ways: straight through the row source, and through SQL on
 * Recordset_Alt. For the second way DB2_Datei has to be set before DB_verbinden(2) is called, and
 * DB2_verbunden tells whether the file could be opened. An Access file, an SQLite file and a file
 * of plain text are tried, covering values, order, search and errors.
 */
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Datenbank;

namespace {

// The macro has to be a string literal, as it is joined with the path at compile time.
const QString DateTest = QStringLiteral(VELTRANA_TESTDATA "/access/DateTest.mdb");

class Altbestand : public Umgebung {};

// Midnight in UTC, so the comparisons do not depend on the time zone of the machine.
QDateTime tag(int j, int m, int t) { return QDateTime(QDate(j, m, t), QTime(0, 0), Qt::UTC); }

TEST_F(Altbestand, AccessTabelleMitZahlenDatenUndMemos)
{
    auto q = Zeilenquelle_oeffnen(DateTest);
    ASSERT_FALSE(q->fehler().isValid()) << q->fehler().text().toStdString();
    EXPECT_TRUE(q->tabellen().contains(QStringLiteral("DateTest")));
    ASSERT_TRUE(q->tabelle(QStringLiteral("DateTest")));
    ASSERT_EQ(q->spalten(), 6);
    EXPECT_EQ(q->spaltenname(0), QStringLiteral("IDCol"));
    EXPECT_EQ(q->spaltenname(4), QStringLiteral("LongTextCol"));

    // The members follow the column order of the table: wert(0) is the id, wert(1) to wert(3) are
    // the dates, wert(4) is the memo and wert(5) the short text.
    struct Zeile {
        int id;
        QDateTime datum_zeit, datum, zeit;
        QString memo, text;
    };
    // Rows 3 and 4 hold a different year in each date column, so mixed-up columns would be
    // noticed. Row 5 contains backslashes as ordinary characters, while row 6 contains a real line
    // break.
    const Zeile erwartet[] = {
        {1, tag(2021, 12, 2), tag(2021, 12, 2), tag(2021, 12, 2), "Hello", "Hello"},
        {2, tag(9999, 1, 1), tag(9999, 1, 1), tag(9999, 1, 1), "Year 9999", "Year 1999"},
        {3, tag(1898, 1, 1), tag(1899, 1, 1), tag(1900, 1, 1), "Pre-1900 years", "Pre-1900 years"},
        {4, tag(632, 1, 1), tag(633, 1, 1), tag(634, 1, 1), "Pre-1000 years", "Pre-1000 years"},
        {5, tag(2021, 12, 2), tag(2021, 12, 2), tag(2021, 12, 2), "Escaped new line \\r\\n in field", "Escaped new line \\r\\n in field"},
        {6, tag(2021, 12, 2), tag(2021, 12, 2), tag(2021, 12, 2), "New line\r\nin field", "No new line"},
    };
    int n = 0;
    for (const Zeile& e : erwartet) {
        SCOPED_TRACE(e.id);
        ASSERT_TRUE(q->naechste());
        ++n;
        // The type is checked apart from the value, because a number delivered as text would also
        // pass toInt.
        EXPECT_EQ(q->wert(0).metaType().id(), QMetaType::Int);
        EXPECT_EQ(q->wert(0).toInt(), e.id);
        EXPECT_EQ(q->wert(1).toDateTime(), e.datum_zeit);
        EXPECT_EQ(q->wert(2).toDateTime(), e.datum);
        EXPECT_EQ(q->wert(3).toDateTime(), e.zeit);
        EXPECT_EQ(q->wert(4).toString(), e.memo);
        EXPECT_EQ(q->wert(5).toString(), e.text);
        // Counting in the middle keeps the position.
        if (n == 2) EXPECT_EQ(q->anzahl(), 6);
    }
    // Reaching the end returns false just as a failure would; fehler() is what tells the two
    // apart.
    EXPECT_FALSE(q->naechste());
    EXPECT_FALSE(q->fehler().isValid());

    EXPECT_FALSE(q->tabelle(QStringLiteral("Fehlt")));
    EXPECT_TRUE(q->fehler().databaseText().contains(QStringLiteral("Fehlt")));
}

TEST_F(Altbestand, AbfrageUeberDasErgebnisAlt)
{
    Module1::DB2_Datei = DateTest;
    DB_verbinden(2);
    ASSERT_TRUE(DB2_verbunden);
    // Without row 5 five rows remain. ORDER BY 2 DESC, 1 sorts by DateCol and puts equal dates in
    // the order of their id, which is why row 1 comes before row 6.
    SQL_Text = QStringLiteral("SELECT IDCol, DateCol, ShortTextCol FROM DateTest WHERE IDCol IS NOT NULL  AND IDCol <> 5 ORDER BY 2 DESC, 1");
    ASSERT_TRUE(Recordset_Alt.oeffnen());
    EXPECT_EQ(Recordset_Alt.anzahl(), 5);
    QList<int> folge;
    // The record set already stands on its first row after opening, so the loop reads before it
    // moves on. The field is found although its name is written in lower case.
    for (; !Recordset_Alt.ende(); Recordset_Alt.weiter()) folge << Recordset_Alt.wert(QStringLiteral("idcol")).toInt();
    // Dates order as dates, the year 633 last.
    EXPECT_EQ(folge, QList<int>({2, 1, 6, 3, 4}));
    EXPECT_FALSE(Recordset_Alt.fehler().isValid());

    ASSERT_TRUE(Recordset_Alt.oeffnen(QStringLiteral("SELECT COUNT(*) FROM DateTest WHERE DateCol < '1900-01-01'")));
    // Rows 3 and 4 lie before 1900, with the years 1899 and 633.
    EXPECT_EQ(Recordset_Alt.wert(0).toInt(), 2);

    // A failing query reaches the error collector.
    EXPECT_FALSE(Recordset_Alt.oeffnen(QStringLiteral("SELECT * FROM tblFehlt")));
    // After a failed opening the set stands at its end, so a loop like the one above would not run
    // at all.
    EXPECT_TRUE(Recordset_Alt.ende());
    Module1::DB_Fehler_melden(0);
    EXPECT_TRUE(Module1::DB_Fehlertext.contains(QStringLiteral("no such table: tblFehlt")));
}

TEST_F(Altbestand, SqliteKopieDerAltenDatenbank)
{
    const QString datei = ordner() + QStringLiteral("/alt.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kopie"));
        db.setDatabaseName(datei);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE tblStrassentabelle (ID INTEGER, Name TEXT, Datum DATETIME, Betrag REAL)")));
        // The two dates are written with a blank and with a T before the time; both forms must be
        // read as a date and time.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO tblStrassentabelle VALUES (1, 'Müllerweg', '1850-06-15 00:00:00', 2.5), "
                                          "(2, 'Amselweg', NULL, NULL), (3, 'MÜHLENSTRASSE', '2024-03-05T10:30:00', 1)")));
        db.close();
    }
    // Qt wants no database or query object of the connection left when it is removed, hence the
    // inner block above.
    QSqlDatabase::removeDatabase(QStringLiteral("kopie"));

    Module1::DB2_Datei = datei;
    DB_verbinden(2);
    ASSERT_TRUE(DB2_verbunden);
    // The pattern is in lower case and must find both Müllerweg and MÜHLENSTRASSE, so Ü and ü have
    // to count as equal. SQLite's built-in LIKE folds ASCII letters only.
    ASSERT_TRUE(Recordset_Alt.oeffnen(QStringLiteral("SELECT * FROM tblStrassentabelle WHERE UPPER(Name) LIKE 'mü%' ORDER BY ID")));
    EXPECT_EQ(Recordset_Alt.anzahl(), 2);
    EXPECT_EQ(Recordset_Alt.wert(QStringLiteral("Datum")).toDateTime(), tag(1850, 6, 15));
    EXPECT_EQ(Recordset_Alt.wert(QStringLiteral("Betrag")).toDouble(), 2.5);
    ASSERT_TRUE(Recordset_Alt.weiter());
    EXPECT_EQ(Recordset_Alt.wert(QStringLiteral("Datum")).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 30), Qt::UTC));
    EXPECT_FALSE(Recordset_Alt.weiter());

    // A table name alone reads the table.
    ASSERT_TRUE(Recordset_Alt.oeffnen(QStringLiteral("tblStrassentabelle")));
    EXPECT_EQ(Recordset_Alt.anzahl(), 3);
    ASSERT_TRUE(Recordset_Alt.weiter());
    // The second row has no date, and its NULL must arrive as a null value, not as some default
    // date.
    EXPECT_TRUE(Recordset_Alt.wert(2).isNull());
}

TEST_F(Altbestand, KeineDatenbankDatei)
{
    const QString datei = ordner() + QStringLiteral("/text.mdb");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    // Closing writes out the buffered bytes before the file is opened as a database.
    f.close();
    Module1::DB2_Datei = datei;
    DB_verbinden(2);
    EXPECT_FALSE(DB2_verbunden);
    // The failed connection shows no message box; the reason is left in DB_Fehlertext, with the
    // file name in it.
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(Module1::DB_Fehlertext.contains(QStringLiteral("text.mdb")));
}

} // namespace
