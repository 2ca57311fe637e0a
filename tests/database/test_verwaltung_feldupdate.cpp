// The field update and its window: whole numbers only, one change per kind and field,
// a protocol started anew for each change.
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "settings/frmUpdate.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Datenbank;
using Verwaltung::Auftrag;

namespace {

// Drives Feld_updaten and the frmUpdate window against a small database whose rows are known, and
// compares what was written. Each test begins with two tables and two registered kinds, then
// checks a change through shared traces: SQL_Text for the statement, meldungen for the message
// boxes, protokoll() for the log and zeilen() for the rows left behind. The traces carry over
// between calls within a test, so the tests clear meldungen or SQL_Text wherever a count or an
// empty text matters. The window test reaches the same update through clicks and typed text.
class FeldupdateTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_oeffnen();
        // The guard has to exist before leeren() empties the registrations. Starting from none, a
        // kind counts as present only if the test registers it, which the check with Rohrleitungen
        // at the end of FehlendeTabelleUndFehlendesModul relies on.
        sicherung = std::make_unique<Verwaltung::Registrierung_Sicherung>();
        sicherung->leeren();
        const auto nichts = [] {};
        // The steps do nothing when run: an update needs the kind to be registered, while its
        // table comes from the SQL below.
        Verwaltung::Schritt_registrieren(Auftrag::Erstellen, 13, QStringLiteral("Lagerbehaelter"), nichts);
        Verwaltung::Schritt_registrieren(Auftrag::Erstellen, 17, QStringLiteral("HBV"), nichts);
        // The rows are chosen so that a change hits some and spares others: in Lagerbehälter, 1990
        // meets rows 1 and 2 and an interval of 12 meets rows 1 and 3. SQLite enforces neither
        // CHAR(4) nor a 16 bit range, so refusals of such values in the tests come from the update
        // code, not from the database.
        for (const char* sql : {"CREATE TABLE \"Lagerbehälter\" (Nr INT, Baujahr CHAR(4), Prüffrist INT)",
                                "INSERT INTO \"Lagerbehälter\" VALUES (1, '1990', 12), (2, '1990', 60), (3, '1991', 12)",
                                "CREATE TABLE HBVAnlagen (Nr INT, Baujahr CHAR(4), Prüffrist INT)",
                                "INSERT INTO HBVAnlagen VALUES (1, '1990', 12), (2, '2000', 24)"}) {
            QSqlQuery q(Verbindung());
            // A fatal failure here keeps the test body from running, so no test works on half a
            // set of tables.
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
        }
    }
    void TearDown() override
    {
        // The window was built with a pointer to fenster, which this class does not own, so it is
        // destroyed before the base fixture is torn down.
        fenster_.reset();
        sicherung.reset();
        Umgebung::TearDown();
    }

    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
    // calling test goes on.
    static void ausfuehren_sql(const QString& sql)
    {
        QSqlQuery q(Verbindung());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    // Gives each row as one text such as "1|1990|12", sorted by Nr so that comparisons do not
    // depend on storage order. The result of exec is not checked, so a table that cannot be read
    // yields an empty list. An empty year shows as nothing between the bars, as in "5||12".
    static QStringList zeilen(const QString& tabelle)
    {
        QSqlQuery q(Verbindung());
        q.exec(QStringLiteral("SELECT Nr, Baujahr, Prüffrist FROM \"") + tabelle + QStringLiteral("\" ORDER BY Nr"));
        QStringList z;
        while (q.next()) z << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|') + q.value(2).toString();
        return z;
    }

    std::unique_ptr<Verwaltung::Registrierung_Sicherung> sicherung;
    // Stays empty except in the window test. Keeping it in the fixture lets TearDown destroy the
    // window even when an ASSERT ends that test early.
    std::unique_ptr<frmUpdate> fenster_;
};

TEST_F(FeldupdateTest, BaujahrAlsTextPrueffristAlsZahl)
{
    // A value other than zero makes both a reset and an increment visible in the check further
    // down.
    Module1::Fehler_Zaehler = 4;
    Feld_updaten(QStringLiteral("Lagerbehälter"), QStringLiteral("Baujahr"), QStringLiteral(" 1990 "), QStringLiteral("1991"));
    // The blanks typed around 1990 are gone, and the year stands in quotes because its column is
    // text. The interval below goes in as a bare number.
    EXPECT_EQ(SQL_Text, QStringLiteral("Update Lagerbehälter SET Baujahr = '1991' WHERE Baujahr = '1990'"));
    EXPECT_EQ(zeilen(QStringLiteral("Lagerbehälter")), QStringList({"1|1991|12", "2|1991|60", "3|1991|12"}));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Tabelle Lagerbehälter Feld Baujahr von '1990' auf '1991' upgedatet \r"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Veltrana DB Update"));
    // Where these tests check the style, 64 goes with a change carried out and 16 with a refused
    // one.
    EXPECT_EQ(meldungen[0].stil, 64);
    EXPECT_TRUE(DB_verbunden);

    Feld_updaten(QStringLiteral("HBVAnlagen"), QStringLiteral("Prüffrist"), QStringLiteral("12"), QStringLiteral("24"));
    EXPECT_EQ(SQL_Text, QStringLiteral("Update HBVAnlagen SET Prüffrist = 24 WHERE Prüffrist = 12"));
    EXPECT_EQ(zeilen(QStringLiteral("HBVAnlagen")), QStringList({"1|1990|24", "2|2000|24"}));
    // Each change starts the protocol anew.
    const QStringList p = protokoll();
    // Six lines of heading and eight lines for this one change make 14. Had the lines of the
    // Baujahr change been kept, there would be more.
    ASSERT_EQ(p.size(), 14);
    EXPECT_EQ(p[2], QStringLiteral("Veltrana Datenbank Update"));
    EXPECT_EQ(p.mid(6), QStringList({QString(31, QLatin1Char('-')), "DB Update", QString(31, QLatin1Char('-')),
                                     " Tabelle HBVAnlagen Feld Prüffrist von 12 auf 24 updaten", "", QString(62, QLatin1Char('-')),
                                     " Tabelle HBVAnlagen Feld Prüffrist von 12 auf 24 upgedatet \r", QString(62, QLatin1Char('-'))}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 4);

    // A change that meets no row is a change all the same.
    Feld_updaten(QStringLiteral("HBVAnlagen"), QStringLiteral("Prüffrist"), QStringLiteral("99"), QStringLiteral("1"));
    EXPECT_EQ(meldungen.back().stil, 64);
}

TEST_F(FeldupdateTest, PrueffristNurGanzeZahlen)
{
    Module1::Fehler_Zaehler = 4;
    const QStringList vorher = zeilen(QStringLiteral("Lagerbehälter"));
    struct Fall {
        const char* alt;
        const char* neu;
    };
    // The interval stands unquoted in the statement, so other text would become part of the SQL:
    // "0 OR 1=1" would be evaluated and store 1 in the rows that had 12. An empty text is refused
    // on either side, unlike an empty year, and so are a decimal comma, an exponent and a blank
    // after the sign.
    for (const Fall f : {Fall{"12", "0 OR 1=1"}, Fall{"", "24"}, Fall{"12", ""}, Fall{"12,5", "24"}, Fall{"12", "1e3"}, Fall{"12", "- 1"}}) {
        SQL_Text.clear();
        meldungen.clear();
        Feld_updaten(QStringLiteral("Lagerbehälter"), QStringLiteral("Prüffrist"), QString::fromUtf8(f.alt), QString::fromUtf8(f.neu));
        // SQL_Text was cleared before the call, so finding it still empty shows that the refusal
        // came before a statement was put there.
        EXPECT_TRUE(SQL_Text.isEmpty()) << f.neu;
        ASSERT_EQ(meldungen.size(), 1u) << f.neu;
        EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral(" konnte nicht upgedatet werden !\rNur ganze Zahlen können übernommen werden: ")))
            << meldungen[0].text.toStdString();
        EXPECT_EQ(meldungen[0].stil, 16);
        EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("DBAction 1: "))) << protokoll().last().toStdString();
    }
    EXPECT_EQ(zeilen(QStringLiteral("Lagerbehälter")), vorher);
    // The refusals above leave the error counter alone too.
    EXPECT_EQ(Module1::Fehler_Zaehler, 4);
}

// The year is a text column: old and new go in as typed (without the blanks around them), so
// "07" finds "07" and not 7, "0099" stays "0099", and an empty year can be set. A negative
// interval is a whole number like any other.
TEST_F(FeldupdateTest, JahreWieGetipptFristenMitVorzeichen)
{
    // Rows 4 and 5 differ only in the leading zero, so a comparison by number would confuse them.
    ausfuehren_sql(QStringLiteral("INSERT INTO \"Lagerbehälter\" VALUES (4, '07', 12), (5, '7', 12)"));
    struct Fall {
        const char* spalte;
        const char* alt;
        const char* neu;
        const char* sql;
        std::vector<const char*> danach;   // Nr|Baujahr|Prüffrist of the rows 1 to 5
    };
    // The cases run in this order on the same table, and each danach builds on the one before: the
    // 2007 that case 1 puts in row 4 is still expected in case 6. The fourth case meets no row, so
    // its rows equal those of the third, yet it reports success. A case added or moved changes the
    // expected rows of those after it.
    const Fall faelle[] = {
        {"Baujahr", "07", "2007", "Update Lagerbehälter SET Baujahr = '2007' WHERE Baujahr = '07'",
         {"1|1990|12", "2|1990|60", "3|1991|12", "4|2007|12", "5|7|12"}},
        {"Baujahr", " 1991 ", "0099", "Update Lagerbehälter SET Baujahr = '0099' WHERE Baujahr = '1991'",
         {"1|1990|12", "2|1990|60", "3|0099|12", "4|2007|12", "5|7|12"}},
        {"Baujahr", "7", "", "Update Lagerbehälter SET Baujahr = '' WHERE Baujahr = '7'",
         {"1|1990|12", "2|1990|60", "3|0099|12", "4|2007|12", "5||12"}},
        {"Baujahr", "-1990", "1991", "Update Lagerbehälter SET Baujahr = '1991' WHERE Baujahr = '-1990'",
         {"1|1990|12", "2|1990|60", "3|0099|12", "4|2007|12", "5||12"}},
        {"Prüffrist", "12", "-1", "Update Lagerbehälter SET Prüffrist = -1 WHERE Prüffrist = 12",
         {"1|1990|-1", "2|1990|60", "3|0099|-1", "4|2007|-1", "5||-1"}},
        {"Prüffrist", " -1 ", "24", "Update Lagerbehälter SET Prüffrist = 24 WHERE Prüffrist = -1",
         {"1|1990|24", "2|1990|60", "3|0099|24", "4|2007|24", "5||24"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.alt) + " -> " + f.neu);
        meldungen.clear();
        Feld_updaten(QStringLiteral("Lagerbehälter"), QString::fromUtf8(f.spalte), QString::fromUtf8(f.alt), QString::fromUtf8(f.neu));
        EXPECT_EQ(SQL_Text, QString::fromUtf8(f.sql));
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].stil, 64) << meldungen[0].text.toStdString();
        QStringList danach;
        for (const char* z : f.danach) danach << QString::fromUtf8(z);
        EXPECT_EQ(zeilen(QStringLiteral("Lagerbehälter")), danach);
    }
    // Refused with the real reason: a year longer than its column, an interval beyond 16 bits.
    meldungen.clear();
    // The new value has 15 characters where the column takes 4, so it is the length that refuses
    // it, quotes or not.
    Feld_updaten(QStringLiteral("Lagerbehälter"), QStringLiteral("Baujahr"), QStringLiteral("1990"), QStringLiteral("1991' OR '1'='1"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.endsWith(QStringLiteral("Der Wert 1991' OR '1'='1 ist für das Feld Baujahr zu lang (höchstens 4 Zeichen) !")))
        << meldungen[0].text.toStdString();
    meldungen.clear();
    Feld_updaten(QStringLiteral("Lagerbehälter"), QStringLiteral("Prüffrist"), QStringLiteral("24"), QStringLiteral("-40000"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.endsWith(QStringLiteral("Der Wert -40000 ist für das Feld Prüffrist zu klein (mindestens -32768) !")))
        << meldungen[0].text.toStdString();
}

// A new value its column cannot hold is refused with the reason, and nothing is written: the
// pages could not read the row back, nor the text export write it.
TEST_F(FeldupdateTest, NeuerWertMussInDieSpaltePassen)
{
    struct Fall {
        const char* tabelle;
        const char* spalte;
        const char* alt;
        const char* neu;
        const char* grund;   // nullptr: stored
    };
    // 32768 is the first interval refused and 32767 the largest stored. "032767" has six
    // characters but passes, since an interval is measured by its value and not by its length, and
    // it is read back as 32767.
    const Fall faelle[] = {
        {"HBVAnlagen", "Prüffrist", "12", "40000", "Der Wert 40000 ist für das Feld Prüffrist zu groß (höchstens 32767) !"},
        {"HBVAnlagen", "Prüffrist", "12", "32768", "Der Wert 32768 ist für das Feld Prüffrist zu groß (höchstens 32767) !"},
        {"Lagerbehälter", "Baujahr", "1990", "19900", "Der Wert 19900 ist für das Feld Baujahr zu lang (höchstens 4 Zeichen) !"},
        {"Lagerbehälter", "Prüffrist", "60", "032767", nullptr},
        {"HBVAnlagen", "Baujahr", "2000", "1999", nullptr},
    };
    for (const Fall& f : faelle) {
        const QString tabelle = QString::fromUtf8(f.tabelle);
        // Taken anew for each case, because the stored cases at the end change the tables.
        const QStringList vorher = zeilen(tabelle);
        SQL_Text.clear();
        meldungen.clear();
        Feld_updaten(tabelle, QString::fromUtf8(f.spalte), QString::fromUtf8(f.alt), QString::fromUtf8(f.neu));
        ASSERT_EQ(meldungen.size(), 1u) << f.neu;
        if (!f.grund) {
            EXPECT_EQ(meldungen[0].stil, 64) << f.neu;
            // A case without a grund must therefore meet a row and bring a different value, as 60
            // to 32767 does in row 2.
            EXPECT_NE(zeilen(tabelle), vorher) << f.neu;
            continue;
        }
        EXPECT_TRUE(SQL_Text.isEmpty()) << f.neu;
        EXPECT_EQ(zeilen(tabelle), vorher) << f.neu;
        // Years appear in quotes and intervals bare, as in the statement. The old year is written
        // here as a fixed '1990', so a refused Baujahr case has to use 1990 as its alt.
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Tabelle ") + tabelle + QStringLiteral(" Feld ") + QString::fromUtf8(f.spalte)
                                         + QStringLiteral(" von ") + (QString::fromUtf8(f.spalte) == QStringLiteral("Baujahr") ? QStringLiteral("'1990'") : QString::fromUtf8(f.alt))
                                         + QStringLiteral(" auf ") + (QString::fromUtf8(f.spalte) == QStringLiteral("Baujahr") ? QLatin1Char('\'') + QString::fromUtf8(f.neu) + QLatin1Char('\'') : QString::fromUtf8(f.neu))
                                         + QStringLiteral(" konnte nicht upgedatet werden !\r") + QString::fromUtf8(f.grund));
        EXPECT_EQ(meldungen[0].stil, 16);
        EXPECT_EQ(protokoll().last(), QStringLiteral("DBAction 1: ") + QString::fromUtf8(f.grund))
            << protokoll().last().toStdString();
    }
    EXPECT_EQ(zeilen(QStringLiteral("Lagerbehälter")), QStringList({"1|1990|12", "2|1990|32767", "3|1991|12"}));
    EXPECT_EQ(zeilen(QStringLiteral("HBVAnlagen")), QStringList({"1|1990|12", "2|1999|24"}));
}

TEST_F(FeldupdateTest, FehlendeTabelleUndFehlendesModul)
{
    // The module is there, its table is not: the statement fails and says so.
    Verwaltung::Schritt_registrieren(Auftrag::Erstellen, 19, QStringLiteral("Abscheider"), [] {});
    Feld_updaten(QStringLiteral("Abscheider"), QStringLiteral("Baujahr"), QStringLiteral("1990"), QStringLiteral("1991"));
    ASSERT_EQ(meldungen.size(), 1u);
    // Unlike a refused value, a failed statement gives no reason in the message. The database's
    // own error text goes to the protocol only.
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Tabelle Abscheider Feld Baujahr von '1990' auf '1991' konnte nicht upgedatet werden !"));
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("no such table")));

    // A kind whose module the program does not hold yet: nothing happens at all.
    meldungen.clear();
    // The protocol still holds the failed Abscheider change. Finding it unchanged afterwards shows
    // that the call returned before starting a new one.
    const QStringList p = protokoll();
    Feld_updaten(QStringLiteral("Rohrleitungen"), QStringLiteral("Baujahr"), QStringLiteral("1990"), QStringLiteral("1991"));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(protokoll(), p);
}

TEST_F(FeldupdateTest, FensterFragtPrueftUndAendertJeArtUndFeld)
{
    fenster_ = std::make_unique<frmUpdate>(fenster.get());
    frmUpdate* f = fenster_.get();
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ZEL DB Update"));
    EXPECT_EQ(f->CheckA(3)->text(), QStringLiteral("HBV-Anlagen"));
    EXPECT_EQ(f->Command1()->toolTip(), QStringLiteral("Update ausführen"));

    // Anything but "OK" to the question: no check of the ticks, no change.
    antworten({7});
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    // Nothing is ticked yet, so a check of the ticks would have added a second message.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Veltrana Datenbank updaten ?\r"));
    EXPECT_EQ(meldungen[0].stil, 32);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Veltrana DB updaten"));

    // The one queued answer is used up, and this click gets past the question. The kinds are
    // checked first and the fields second, hence the two different complaints.
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Bitte erst eine Anlagen Art auswählen !"));
    EXPECT_EQ(meldungen.back().titel, QStringLiteral("ZEL DB Update"));
    f->CheckA(1)->setChecked(true);
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Bitte erst ein Update auswählen !"));

    f->CheckA(3)->setChecked(true);
    f->Check1(1)->setChecked(true);
    f->Check1(2)->setChecked(true);
    // Text1(1) and Text1(2) are the old and new year for Check1(1), Text1(3) and Text1(4) the old
    // and new interval for Check1(2).
    QTest::keyClicks(f->Text1(1), QStringLiteral("1990"));
    QTest::keyClicks(f->Text1(2), QStringLiteral("1995"));
    QTest::keyClicks(f->Text1(3), QStringLiteral("12"));
    QTest::keyClicks(f->Text1(4), QStringLiteral("36"));
    meldungen.clear();
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    // One question, then two kinds times two fields. Both fields of a kind are done before the
    // next kind begins.
    ASSERT_EQ(meldungen.size(), 5u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Tabelle Lagerbehälter Feld Baujahr von '1990' auf '1995' upgedatet \r"));
    EXPECT_EQ(meldungen[2].text, QStringLiteral("Tabelle Lagerbehälter Feld Prüffrist von 12 auf 36 upgedatet \r"));
    EXPECT_EQ(meldungen[3].text, QStringLiteral("Tabelle HBVAnlagen Feld Baujahr von '1990' auf '1995' upgedatet \r"));
    EXPECT_EQ(meldungen[4].text, QStringLiteral("Tabelle HBVAnlagen Feld Prüffrist von 12 auf 36 upgedatet \r"));
    EXPECT_EQ(zeilen(QStringLiteral("Lagerbehälter")), QStringList({"1|1995|36", "2|1995|60", "3|1991|36"}));
    EXPECT_EQ(zeilen(QStringLiteral("HBVAnlagen")), QStringList({"1|1995|36", "2|2000|24"}));
    EXPECT_TRUE(protokoll().contains(QStringLiteral(" Tabelle HBVAnlagen Feld Prüffrist von 12 auf 36 updaten")));
    // Only the last of the four changes is left in the protocol, as each one started it anew.
    EXPECT_FALSE(protokoll().contains(QStringLiteral(" Tabelle Lagerbehälter Feld Baujahr von '1990' auf '1995' updaten")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Text1(2)->text(), QStringLiteral("1995"));

    // A new interval no page could read back: refused once, before any kind is changed.
    QTest::mouseClick(f->Check1(1), Qt::LeftButton);
    f->Text1(3)->clear();
    f->Text1(4)->clear();
    QTest::keyClicks(f->Text1(3), QStringLiteral("36"));
    QTest::keyClicks(f->Text1(4), QStringLiteral("40000"));
    meldungen.clear();
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    // The question and a single refusal. Two kinds are still ticked, so a refusal for each would
    // make three messages. The text also names no table, unlike the refusals that Feld_updaten
    // reports.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Der Wert 40000 ist für das Feld Prüffrist zu groß (höchstens 32767) !"));
    EXPECT_EQ(meldungen[1].stil, 16);
    EXPECT_EQ(zeilen(QStringLiteral("Lagerbehälter")), QStringList({"1|1995|36", "2|1995|60", "3|1991|36"}));
    EXPECT_EQ(zeilen(QStringLiteral("HBVAnlagen")), QStringList({"1|1995|36", "2|2000|24"}));

    QTest::mouseClick(f->ImageWVL(0), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
}

} // namespace
