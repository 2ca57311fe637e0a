/*
 * Runs the database layer against an SQLite connection and checks reading, counting, dates, text
 * comparison, literals, transactions and logging. The fixture opens the database after the base
 * setup; statements then travel through the shared SQL_Text to SQL_ausfuehren(), while abfragen()
 * goes straight to the connection and leaves that state alone. Row loops share Zeilen_Zaehler,
 * Zeilen_Anzahl and Daten_Ende: the counter must be 1 before the first read, and reading goes on
 * until Daten_Ende is no longer 0. The test of Wie() needs no connection and runs without the
 * fixture.
 */
#include "database/Datenbank.h"
#include "database/SqliteFunktionen.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QSqlQuery>

using namespace Datenbank;

namespace {

class SqliteDatei : public Umgebung {
protected:
    void SetUp() override
    {
        // The base setup comes first, so the database is opened in an environment that is already
        // in place.
        Umgebung::SetUp();
        datenbank_oeffnen();
    }

    void ausfuehren(const QString& sql)
    {
        SQL_Text = sql;
        // ASSERT_TRUE leaves only this helper when it fails. The calling test is marked as failed
        // but runs on with its next line.
        ASSERT_TRUE(SQL_ausfuehren()) << sql.toStdString();
    }

    // One value of a query on the working connection.
    QVariant abfragen(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        // A failed statement and an empty result both give an invalid QVariant, for which isNull()
        // is true and toInt() is 0.
        if (!q.exec(sql) || !q.next()) return QVariant();
        return q.value(0);
    }
};

// Readers written as the table modules write them: the parent on Recordset_Haupt,
// its children on Recordset_Neben.
struct Eltern {
    int nr = 0;
    QString name;
};
struct Kind {
    int nr = 0;
    QString text;
};

// Reads one parent per call. The statement is set only at counter 1; later calls leave SQL_Text
// alone and move on in the open recordset. Without a row, e and the counter stay as they were.
void eltern_lesen(Eltern& e)
{
    if (Zeilen_Zaehler == 1) SQL_Text = QStringLiteral("SELECT Nr, Name FROM Eltern ORDER BY Nr");
    if (!Zeile_holen(Recordset_Haupt)) return;
    e.nr = Recordset_Haupt.wert(0).toInt();
    e.name = Recordset_Haupt.text(1);
    // Counting up after a successful read is what keeps the next call from setting the statement
    // again and starting over.
    ++Zeilen_Zaehler;
}

// Follows the same protocol on the second recordset, so the parent's position survives the child
// loop. eltern_nr takes effect only at counter 1; changing it in the middle of a loop has no
// influence on the rows.
void kinder_lesen(int eltern_nr, Kind& k)
{
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT Nr, Text FROM Kinder WHERE Eltern = ") + Literal_Zahl(eltern_nr) + QStringLiteral(" ORDER BY Nr");
    if (!Zeile_holen(Recordset_Neben)) return;
    k.nr = Recordset_Neben.wert(QStringLiteral("Nr")).toInt();
    k.text = Recordset_Neben.text(1);
    ++Zeilen_Zaehler;
}

TEST_F(SqliteDatei, ElternUndKinderschleifeNachDemLeseprotokoll)
{
    ausfuehren(QStringLiteral("CREATE TABLE Eltern (Nr INT, Name ") + Typ_Text(20) + QLatin1Char(')'));
    ausfuehren(QStringLiteral("CREATE TABLE Kinder (Eltern INT, Nr INT, Text ") + Typ_Text(20) + QLatin1Char(')'));
    for (int e = 1; e <= 3; ++e) {
        ausfuehren(QStringLiteral("INSERT INTO Eltern VALUES (") + Literal_Zahl(e) + QLatin1Char(',') + Literal_Text(QStringLiteral("E%1").arg(e)) + QLatin1Char(')'));
        // The second parent has no children: its loop ends at once.
        for (int k = 1; e != 2 && k <= e; ++k)
            ausfuehren(QStringLiteral("INSERT INTO Kinder VALUES (") + Literal_Zahl(e) + QLatin1Char(',') + Literal_Zahl(k) + QLatin1Char(',')
                       + Literal_Text(QStringLiteral("K%1.%2").arg(e).arg(k)) + QLatin1Char(')'));
    }

    QStringList gelesen;
    // Takes Zeilen_Anzahl after the first parent read and after the first child read of each
    // parent, which makes four entries for three parents.
    std::vector<int> anzahlen;
    Eltern e;
    Zeilen_Zaehler = 1;
    eltern_lesen(e);
    anzahlen.push_back(Zeilen_Anzahl);
    while (!Daten_Ende) {
        gelesen << e.name;
        Kind k;
        // Parent and child readers share this one counter. It has to go back to 1 here, or
        // kinder_lesen() would not set its statement for the new parent.
        Zeilen_Zaehler = 1;
        kinder_lesen(e.nr, k);
        anzahlen.push_back(Zeilen_Anzahl);
        while (!Daten_Ende) {
            gelesen << k.text;
            kinder_lesen(e.nr, k);
        }
        // Reaching the end closes the child recordset, also for E2, where the first read already
        // finds nothing.
        EXPECT_FALSE(Recordset_Neben.offen());
        // The child loop leaves the counter at 1 or more; one more makes the parent move on.
        Zeilen_Zaehler += 1;
        // After E2 the counter is 1 + 1 = 2, so the parent reader fetches E3. At 1 it would set
        // its statement again and the list would begin anew with E1.
        eltern_lesen(e);
    }
    EXPECT_EQ(gelesen, QStringList({"E1", "K1.1", "E2", "E3", "K3.1", "K3.2", "K3.3"}));
    // The parent without children leaves the count of the reader before it.
    EXPECT_EQ(anzahlen, std::vector<int>({3, 1, 1, 3}));
    EXPECT_FALSE(Recordset_Haupt.offen());
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(SqliteDatei, FehlerDesLesersKommtMitTreiberTextInMeldungUndProtokoll)
{
    Zeilen_Zaehler = 1;
    SQL_Text = QStringLiteral("SELECT * FROM Fehlt");
    EXPECT_FALSE(Zeile_holen(Recordset_Haupt));
    // A failing query ends a read loop just as an empty result does. What tells them apart is the
    // error counter and the message.
    EXPECT_EQ(Daten_Ende, -1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    // ASSERT instead of EXPECT, because the lines below index the first element.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Nummer: 1\n Fehler: no such table: Fehlt\n Source: "))) << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.endsWith(QStringLiteral("(siehe Protokoll)")));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Error"));
    EXPECT_EQ(meldungen[0].stil, 16);
    ASSERT_EQ(protokoll().size(), 1);
    EXPECT_TRUE(protokoll()[0].startsWith(QStringLiteral("- DBAction 1: Nummer: 1\n Fehler: no such table: Fehlt")));

    // A statement without rows hands its error to the collector the same way.
    SQL_Text = QStringLiteral("INSERT INTO Fehlt VALUES (1)");
    EXPECT_FALSE(SQL_ausfuehren());
    Module1::DB_Fehler_melden(0);
    EXPECT_TRUE(Module1::DB_Fehlertext.contains(QStringLiteral("no such table: Fehlt")));
}

TEST_F(SqliteDatei, ZeilenzahlUndLeeren)
{
    ausfuehren(QStringLiteral("CREATE TABLE Strassen (Nr INT, Ort ") + Typ_Text(30) + QLatin1Char(')'));
    for (int i = 0; i < 25; ++i) ausfuehren(QStringLiteral("INSERT INTO Strassen VALUES (") + Literal_Zahl(i) + QStringLiteral(",'Ort')"));
    // The rows run from 0 to 24, so Nr >= 5 leaves 20 of them, 24 first. oeffnen() already stands
    // on the first row; weiter() is needed only for the second.
    ASSERT_TRUE(Recordset_Haupt.oeffnen(QStringLiteral("SELECT * FROM Strassen WHERE Nr >= 5 ORDER BY Nr DESC")));
    EXPECT_EQ(Recordset_Haupt.anzahl(), 20);
    // Counting leaves the reader where it stood.
    EXPECT_EQ(Recordset_Haupt.wert(0).toInt(), 24);
    ASSERT_TRUE(Recordset_Haupt.weiter());
    EXPECT_EQ(Recordset_Haupt.wert(0).toInt(), 23);
    // The count leaves out a closing ORDER BY, but not one that a LIMIT follows or one inside a text.
    const std::pair<QString, int> zaehlungen[] = {
        {QStringLiteral("SELECT * FROM Strassen ORDER BY Nr LIMIT 5"), 5},
        {QStringLiteral("SELECT * FROM Strassen WHERE Ort <> ') ORDER BY (' ORDER BY Nr"), 25},
        {QStringLiteral("SELECT Ort, COUNT(*) FROM Strassen GROUP BY Ort ORDER BY 2 DESC"), 1},
    };
    // The LIMIT case must give 5 and not 25. In the second case the words ORDER BY also occur
    // inside a quoted text, which has to stay whole; all 25 rows differ from it. In the third, all
    // rows share one Ort, so a single group is counted and not its 25 members.
    for (const auto& [sql, anzahl] : zaehlungen) {
        // Opens over the previous result without schliessen() in between.
        ASSERT_TRUE(Recordset_Haupt.oeffnen(sql)) << sql.toStdString();
        EXPECT_EQ(Recordset_Haupt.anzahl(), anzahl) << sql.toStdString();
    }
    Recordset_Haupt.schliessen();

    EXPECT_TRUE(Tabelle_leeren(QStringLiteral("Strassen")));
    // Tabelle_leeren() builds its statement in the shared SQL_Text, so a statement the caller had
    // put there is lost.
    EXPECT_EQ(SQL_Text, QStringLiteral("DELETE FROM Strassen"));
    EXPECT_EQ(abfragen(QStringLiteral("SELECT COUNT(*) FROM Strassen")).toInt(), 0);
    // A success is logged with a leading "+", an error of the reader with "-".
    EXPECT_EQ(protokoll(), QStringList({"+ Tabelleninhalt von Strassen gelöscht"}));

    Zeilen_Zaehler = 1;
    Zeilen_Anzahl = 7;
    SQL_Text = QStringLiteral("SELECT * FROM Strassen");
    EXPECT_FALSE(Zeile_holen(Recordset_Haupt));
    EXPECT_EQ(Daten_Ende, -1);
    // A reader that finds no rows leaves the count as it was.
    EXPECT_EQ(Zeilen_Anzahl, 7);
}

TEST_F(SqliteDatei, DatumHinUndZurueck)
{
    ausfuehren(QStringLiteral("CREATE TABLE Pruefung (Nr INT, Datum ") + SQL_Typ_Datum + QLatin1Char(')'));
    // Pairs of the date as entered and as datum() gives it back. A two-digit year 01 becomes 2001.
    // 01.01.1900 stands for no date and reads back empty, as do an empty entry and one from 1850.
    const std::pair<const char*, const char*> faelle[] = {
        {"05.03.2024", "05.03.2024"}, {"31.12.1999", "31.12.1999"}, {"1.2.01", "01.02.2001"},
        {"01.01.1900", ""},           {"", ""},                     {"15.06.1850", ""},
    };
    int nr = 0;
    for (const auto& [ein, aus] : faelle) {
        // Numbers the rows 1 to 6 in the order of the table above; the loop further down reads by
        // Nr and relies on this to pair each row with its case.
        ausfuehren(QStringLiteral("INSERT INTO Pruefung VALUES (") + Literal_Zahl(++nr) + QLatin1Char(',')
                   + Literal_Datum(QString::fromUtf8(ein)) + QLatin1Char(')'));
    }
    // Stored as ISO text, so that text order is date order.
    EXPECT_EQ(abfragen(QStringLiteral("SELECT Datum FROM Pruefung WHERE Nr = 1")).toString(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(abfragen(QStringLiteral("SELECT Datum FROM Pruefung WHERE Nr = 4")).toString(), QStringLiteral("1900-01-01"));

    ASSERT_TRUE(Recordset_Haupt.oeffnen(QStringLiteral("SELECT Datum FROM Pruefung ORDER BY Nr")));
    for (const auto& [ein, aus] : faelle) {
        SCOPED_TRACE(ein);
        ASSERT_FALSE(Recordset_Haupt.ende());
        EXPECT_EQ(Recordset_Haupt.datum(0), QString::fromUtf8(aus));
        Recordset_Haupt.weiter();
    }
    Recordset_Haupt.schliessen();

    // BETWEEN includes both ends. 2024-03-05 and 2001-02-01 lie inside, 1999-12-31 misses the
    // lower bound by one day.
    const QString bereich = QStringLiteral("SELECT COUNT(*) FROM Pruefung WHERE Datum BETWEEN ") + Literal_Datum(QStringLiteral("01.01.2000"))
                            + QStringLiteral(" AND ") + Literal_Datum(QStringLiteral("31.12.2024"));
    EXPECT_EQ(abfragen(bereich).toInt(), 2);
    EXPECT_EQ(abfragen(QStringLiteral("SELECT COUNT(*) FROM Pruefung WHERE Datum > ") + Literal_Datum(QStringLiteral("01.01.1900"))).toInt(), 3);
    // SQLite reports no declared type for an expression such as MAX(), so this covers datum() on a
    // column that does not announce itself as a date.
    ASSERT_TRUE(Recordset_Haupt.oeffnen(QStringLiteral("SELECT MAX(Datum) FROM Pruefung")));
    EXPECT_EQ(Recordset_Haupt.datum(0), QStringLiteral("05.03.2024"));
    ASSERT_TRUE(Recordset_Haupt.oeffnen(QStringLiteral("SELECT Nr FROM Pruefung WHERE Datum > ") + Literal_Datum(QStringLiteral("01.01.1900")) + QStringLiteral(" ORDER BY Datum DESC")));
    QList<int> folge;
    for (; !Recordset_Haupt.ende(); Recordset_Haupt.weiter()) folge << Recordset_Haupt.wert(0).toInt();
    // Newest first: 2024, 2001, 1999. Rows 4 to 6 drop out because they are not later than
    // 01.01.1900.
    EXPECT_EQ(folge, QList<int>({1, 3, 2}));
}

TEST_F(SqliteDatei, FesteTexteVergleichenOhneFuellzeichen)
{
    ausfuehren(QStringLiteral("CREATE TABLE SB (Name ") + Typ_Text(25) + QLatin1Char(')'));
    ausfuehren(QStringLiteral("INSERT INTO SB VALUES ('Meier')"));
    // leftJustified(25) appends 19 blanks to the six letters, while Meier above goes in without
    // any. Both directions of the comparison are covered this way.
    ausfuehren(QStringLiteral("INSERT INTO SB VALUES (") + Literal_Text(QStringLiteral("Schulz").leftJustified(25)) + QLatin1Char(')'));
    EXPECT_EQ(abfragen(QStringLiteral("SELECT COUNT(*) FROM SB WHERE Name = ") + Literal_Text(QStringLiteral("Meier").leftJustified(25))).toInt(), 1);
    EXPECT_EQ(abfragen(QStringLiteral("SELECT COUNT(*) FROM SB WHERE Name = 'Schulz'")).toInt(), 1);
    EXPECT_EQ(abfragen(QStringLiteral("SELECT COUNT(*) FROM SB WHERE Name = 'Schulz '")).toInt(), 1);
    // The RTRIM collation of the column ignores trailing blanks only; a missing letter still makes
    // the texts differ.
    EXPECT_EQ(abfragen(QStringLiteral("SELECT COUNT(*) FROM SB WHERE Name = 'Schul'")).toInt(), 0);
}

TEST_F(SqliteDatei, GrossschreibungUndLikeFaltenUmlaute)
{
    // SQLite's built-in UPPER folds ASCII letters only, so an Ü here needs the connection to have
    // its own function.
    EXPECT_EQ(abfragen(QStringLiteral("SELECT UPPER('ü')")).toString(), QStringLiteral("Ü"));
    // ß stays one letter; full Unicode upper case would make SS of it and lengthen the text.
    EXPECT_EQ(abfragen(QStringLiteral("SELECT UPPER('Straße in Köln')")).toString(), QStringLiteral("STRAßE IN KÖLN"));
    EXPECT_TRUE(abfragen(QStringLiteral("SELECT UPPER(NULL)")).isNull());
    // Case is folded for umlauts too, but u and ü remain different letters. After the escape
    // character, % stands for itself: '50!%' matches 50% and not 500.
    const std::pair<const char*, int> like[] = {
        {"'MÜLLER' LIKE 'mül%'", 1},     {"'Müller' LIKE '%ÜLL_R'", 1}, {"'Muller' LIKE 'Mü%'", 0},
        {"'50%' LIKE '50!%' ESCAPE '!'", 1}, {"'500' LIKE '50!%' ESCAPE '!'", 0},
    };
    for (const auto& [ausdruck, erwartet] : like)
        EXPECT_EQ(abfragen(QStringLiteral("SELECT ") + QString::fromUtf8(ausdruck)).toInt(), erwartet) << ausdruck;
    EXPECT_TRUE(abfragen(QStringLiteral("SELECT NULL LIKE 'a'")).isNull());
}

TEST(SqliteWie, PlatzhalterMitRueckgriff)
{
    // "%ab_" on "abcabd" needs the step back: with the first ab, "_" would have to cover "cabd",
    // so % must stretch to the second ab and leave d for "_". The pattern has to cover the whole
    // text, hence "ab" does not match "abc".
    const std::tuple<const char*, const char*, bool> faelle[] = {
        {"abcabd", "%ab_", true}, {"aXbXc", "a%b%c", true}, {"ab", "a%b%c", false}, {"", "%", true},
        {"", "_", false},         {"abc", "abc", true},     {"abc", "ab", false},    {"ÄBC", "äb%", true},
    };
    for (const auto& [text, muster, erwartet] : faelle)
        EXPECT_EQ(Wie(QString::fromUtf8(text), QString::fromUtf8(muster)), erwartet) << text << " LIKE " << muster;
}

TEST_F(SqliteDatei, LiteraleHaltenJedenWertInDerAnweisung)
{
    ausfuehren(QStringLiteral("CREATE TABLE T (Name ") + Typ_Text(40) + QStringLiteral(", Zahl FLOAT)"));
    const QString boese = QStringLiteral("O'Brien'); DROP TABLE T; --");
    EXPECT_EQ(Literal_Text(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    // If the quote after O were not doubled, it would end the literal and the rest would be read
    // as SQL.
    ausfuehren(QStringLiteral("INSERT INTO T VALUES (") + Literal_Text(boese) + QLatin1Char(',') + Literal_Zahl(2.5) + QLatin1Char(')'));
    EXPECT_EQ(abfragen(QStringLiteral("SELECT Name FROM T")).toString(), boese);
    EXPECT_EQ(abfragen(QStringLiteral("SELECT Zahl FROM T")).toDouble(), 2.5);
    // Half a surrogate pair is no character: dropped, it cannot take the closing quote with it.
    const QString halb = QString(QChar(0xD83D)) + QStringLiteral("'); DROP TABLE T; --");
    EXPECT_EQ(Literal_Text(halb), QStringLiteral("'''); DROP TABLE T; --'"));
    // Empties the table, since the query below has no WHERE and takes the first row it gets.
    ausfuehren(QStringLiteral("DELETE FROM T"));
    ausfuehren(QStringLiteral("INSERT INTO T VALUES (") + Literal_Text(halb) + QStringLiteral(", 1)"));
    EXPECT_EQ(abfragen(QStringLiteral("SELECT Name FROM T")).toString(), halb.mid(1));
    // A complete surrogate pair is kept as it is; only the quote behind it is doubled.
    const QString ganz = QString::fromUtf8("a\xF0\x9F\x98\x80'");
    EXPECT_EQ(Literal_Text(ganz), QString::fromUtf8("'a\xF0\x9F\x98\x80'''"));
    // NaN cannot be written as an SQL number, so 0 takes its place.
    EXPECT_EQ(Literal_Zahl(std::nan("")), QStringLiteral("0"));
    EXPECT_EQ(Literal_Zahl(-1234567890123LL), QStringLiteral("-1234567890123"));
}

TEST_F(SqliteDatei, TransaktionNimmtZurueckWasNichtBestaetigtWurde)
{
    ausfuehren(QStringLiteral("CREATE TABLE T (Nr INT)"));
    ausfuehren(QStringLiteral("INSERT INTO T VALUES (1)"));
    {
        // Without bestaetigen() the end of the scope rolls back, here the DELETE and both INSERTs.
        Transaktion t;
        EXPECT_TRUE(Transaktion::laeuft());
        ausfuehren(QStringLiteral("DELETE FROM T"));
        ausfuehren(QStringLiteral("INSERT INTO T VALUES (2)"));
        {
            Transaktion innen;   // joins the outer one
            ausfuehren(QStringLiteral("INSERT INTO T VALUES (3)"));
            // Confirming the inner guard does not commit. Had it done so, the sum below would be 2
            // + 3 = 5 instead of 1.
            EXPECT_TRUE(innen.bestaetigen());
        }
        EXPECT_TRUE(Transaktion::laeuft());
    }
    EXPECT_FALSE(Transaktion::laeuft());
    EXPECT_EQ(abfragen(QStringLiteral("SELECT SUM(Nr) FROM T")).toInt(), 1);
    {
        Transaktion t;
        ausfuehren(QStringLiteral("INSERT INTO T VALUES (5)"));
        EXPECT_TRUE(t.bestaetigen());
    }
    EXPECT_EQ(abfragen(QStringLiteral("SELECT SUM(Nr) FROM T")).toInt(), 6);
}

// A guard whose transaction cannot begin lets nothing change: every statement is refused with
// the reason, instead of committing one by one.
TEST_F(SqliteDatei, TransaktionDieNichtBeginntAendertNichts)
{
    ausfuehren(QStringLiteral("CREATE TABLE T (Nr INT)"));
    ausfuehren(QStringLiteral("INSERT INTO T VALUES (1)"));
    // A query of its own on the same connection starts a transaction the guard knows nothing of,
    // and SQLite does not nest BEGIN.
    QSqlQuery fremd(Verbindung());
    // A transaction opened past the guard makes its BEGIN fail at once.
    ASSERT_TRUE(fremd.exec(QStringLiteral("BEGIN")));
    {
        Transaktion t;
        EXPECT_FALSE(t.begonnen());
        EXPECT_FALSE(t.bereit());
        SQL_Text = QStringLiteral("DELETE FROM T");
        EXPECT_FALSE(SQL_ausfuehren());
        EXPECT_FALSE(Tabelle_leeren(QStringLiteral("T")));
        EXPECT_TRUE(Module1::DB_Fehlertext.contains(QStringLiteral("transaction"))) << Module1::DB_Fehlertext.toStdString();
        // abfragen() does not pass through SQL_ausfuehren(), so it can still read while statements
        // are refused.
        EXPECT_EQ(abfragen(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 1);
    }
    // The outside transaction has to end first, or the next guard's BEGIN would fail too.
    ASSERT_TRUE(fremd.exec(QStringLiteral("ROLLBACK")));
    // The next guard begins and works as before.
    {
        Transaktion t;
        EXPECT_TRUE(t.bereit());
        ausfuehren(QStringLiteral("DELETE FROM T"));
        EXPECT_TRUE(t.bestaetigen());
    }
    EXPECT_EQ(abfragen(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
    meldungen.clear();
}

TEST_F(SqliteDatei, DialektFuerSpaltenUndLeeren)
{
    EXPECT_EQ(Typ_Text(25), QStringLiteral("CHAR(25) COLLATE RTRIM"));
    EXPECT_FALSE(Grant_moeglich());
    EXPECT_FALSE(Spalte_aendern_moeglich());
    // Switches only the dialect. The connection is still SQLite, so nothing may be executed from
    // here on that needs the other one.
    Module1::DB_Typ = 1;
    EXPECT_EQ(Typ_Text(25), QStringLiteral("CHAR(25)"));
    EXPECT_TRUE(Grant_moeglich());
    EXPECT_TRUE(Spalte_aendern_moeglich());
}

TEST_F(SqliteDatei, AnweisungImDebugModusImProtokoll)
{
    // The table does not exist in this test, which does no harm: SQL_protokollieren() writes the
    // text and does not run it.
    SQL_Text = QStringLiteral("SELECT * FROM Strassen");
    SQL_protokollieren();
    EXPECT_TRUE(protokoll().isEmpty());
    Module1::Debug_Modus = -1;
    SQL_protokollieren();
    EXPECT_EQ(protokoll(), QStringList({"SELECT * FROM Strassen"}));
}

} // namespace
