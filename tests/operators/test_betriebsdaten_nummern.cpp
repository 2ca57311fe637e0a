// Two programs on one database: case numbers taken and used in one write transaction, a locked
// database waited for and then reported; names outside the code page and NUL through the text
// file; the owner-only modes of what the first start and an export write.
#include "operators/Betriebsdaten.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"
#include "support/Zwei_Programme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

namespace {

using namespace Betriebsdaten;

// Hands the database path from the parent test to its children: ZweiProgrammeNummerierenZugleich
// passes this name to laufen_lassen and Kindprozess asks for it in Kind_beginnt, so both must use
// the same one.
const char Kind_Variable[] = "VELTRANA_NUMMERN_DB";
// Cases stored by each child. The parent expects twice as many rows, 2 * 400 = 800.
constexpr int Faelle_je_Kind = 400;

class BetriebsdatenNummern : public Umgebung {
protected:
    // Gives the first column of every row as text. A failed query is reported and yields an empty
    // list.
    static QStringList werte(const QString& sql)
    {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        while (q.next()) l << q.value(0).toString();
        return l;
    }
    // NR is left for Satz_einfuegen to fill in. The file number is the same for all cases, so both
    // children draw their numbers under one AZ.
    static Satz_Betriebsdaten fall(const QString& name)
    {
        Satz_Betriebsdaten s;
        s.AZ = QStringLiteral("00000001");
        s.Name = name;
        return s;
    }
    // Masks out everything but the group and other bits, and none may remain: 0600 passes, 0640
    // leaves ReadGroup and fails. A path that does not exist fails too, so a file that was never
    // written cannot pass.
    static bool nur_besitzer(const QString& p)
    {
        const auto fremd = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                           | QFileDevice::WriteOther | QFileDevice::ExeOther;
        return QFileInfo::exists(p) && (QFileInfo(p).permissions() & fremd) == QFileDevice::Permissions();
    }
};

// Run only as the second program of ZweiProgrammeNummerierenZugleich.
TEST_F(BetriebsdatenNummern, Kindprozess)
{
    // False has two meanings here: in an ordinary run the test is skipped, while after a failed
    // start as a child the recorded failure has to stand and must not be covered by a skip.
    if (!Zwei_Programme::Kind_beginnt(Kind_Variable)) {
        if (!HasFailure()) GTEST_SKIP() << "only as a child of ZweiProgrammeNummerierenZugleich";
        return;
    }
    for (int i = 0; i < Faelle_je_Kind; ++i) {
        // The process id makes the name differ between the children, which lets the parent count
        // who wrote.
        Satz_Betriebsdaten s = fall(QStringLiteral("Kind ") + QString::number(QCoreApplication::applicationPid()));
        ASSERT_TRUE(Satz_einfuegen(s)) << "case " << i;
        ASSERT_GT(s.NR, 0);
        // A clerk's program does other things between two cases.
        QThread::usleep(500);
    }
    // Waiting for the other program's lock must neither count as an error nor show a message.
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(BetriebsdatenNummern, ZweiProgrammeNummerierenZugleich)
{
    // The database is made before the children start, and its path is noted before the parent lets
    // go of it.
    erststart();
    const QString db = Module1::DB_Name;
    Datenbank::DB_trennen();

    Zwei_Programme::laufen_lassen(Kind_Variable, db, QStringLiteral("BetriebsdatenNummern.Kindprozess"));
    // A fatal failure inside laufen_lassen only leaves that function, so the test has to stop here
    // itself.
    if (HasFatalFailure()) return;

    Datenbank::DB_verbinden(1);
    ASSERT_TRUE(Datenbank::DB_verbunden);
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")), QStringList{QString::number(2 * Faelle_je_Kind)});
    // 800 different numbers in 800 rows mean none was given out twice; the two names below show
    // that both children wrote.
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(DISTINCT NR) FROM Betriebsdaten")), QStringList{QString::number(2 * Faelle_je_Kind)});
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(DISTINCT Name) FROM Betriebsdaten")), QStringList{QStringLiteral("2")});
}

TEST_F(BetriebsdatenNummern, GesperrteDatenbankWartetUndNenntDenGrund)
{
    erststart();
    QStringList gespeichert;
    {
        // A second connection under its own name locks against the first as another program would.
        // The block ends the connection and query objects before removeDatabase, which Qt
        // requires.
        QSqlDatabase zweiter = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zweiter Sachbearbeiter"));
        zweiter.setDatabaseName(Module1::DB_Name);
        ASSERT_TRUE(zweiter.open());
        QSqlQuery sperre(zweiter);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without anything being written, and
        // holds it until the ROLLBACK.
        ASSERT_TRUE(sperre.exec(QStringLiteral("BEGIN IMMEDIATE")));

        Satz_Betriebsdaten s = fall(QStringLiteral("Wartet"));
        EXPECT_FALSE(Satz_einfuegen(s));
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].stil, 16);
        EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Die Datenbank ist gesperrt"))) << meldungen[0].text.toStdString();
        EXPECT_EQ(Module1::Fehler_Zaehler, 1);
        EXPECT_TRUE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("Fehler beim schreiben der Tabelle Betriebsdaten")));

        ASSERT_TRUE(sperre.exec(QStringLiteral("ROLLBACK")));
        sperre.finish();
        zweiter.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("zweiter Sachbearbeiter"));

    // Once the other program is done, the same case is stored.
    Satz_Betriebsdaten s = fall(QStringLiteral("Wartet"));
    EXPECT_TRUE(Satz_einfuegen(s));
    EXPECT_EQ(werte(QStringLiteral("SELECT Name FROM Betriebsdaten")), QStringList{QStringLiteral("Wartet")});
}

TEST_F(BetriebsdatenNummern, FremdeZeichenUndNulDurchDieTextdatei)
{
    erststart();
    QDir().mkpath(Module1::Pfad_Export);
    // ř and Ł do not exist in Windows-1252, ß does, so the round trip covers both sorts.
    Satz_Betriebsdaten a = fall(QStringLiteral("Dvořák"));
    a.Vorname = QStringLiteral("Łukasz");
    a.Strasse = QStringLiteral("Straße 5");
    ASSERT_TRUE(Satz_einfuegen(a));
    Tabelle_exportieren();
    const QString datei = Datenbank::Tabellentext::Pfad(Beschreibung());
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The UTF-8 byte order mark at the head of the exported file.
        EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBF"));
    }

    // A second line as another program wrote it, with a NUL in the name; then back in.
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::Append));
        // The line carries no case number of its own, yet the row is found below as NR 2, after
        // the exported case 1.
        QList<QByteArray> felder(34);
        for (const int zahl : {0, 1, 22, 23, 25, 31, 32}) felder[zahl] = "0";
        felder[4] = "00000001";
        // The length of 5 is needed, as without it the text would end at the NUL as "Nu". The
        // import drops the NUL and keeps "Null".
        felder[5] = QByteArray("Nu\0ll", 5);
        f.write(felder.join(';') + "\r\n");
    }
    Tabelle_importieren();
    // In SQL, joining with NULL gives NULL, so without IFNULL the second row's missing first name
    // and street would blank the whole result.
    EXPECT_EQ(werte(QStringLiteral("SELECT TRIM(Name) || '|' || IFNULL(TRIM(Vorname), '') || '|' || IFNULL(TRIM(Strasse), '') "
                                   "FROM Betriebsdaten ORDER BY NR")),
              (QStringList{QStringLiteral("Dvořák|Łukasz|Straße 5"), QStringLiteral("Null||")}));

    // The imported case can be changed and saved like any other.
    Satz_Betriebsdaten b = fall(QString());
    b.NR = 2;
    ASSERT_TRUE(Satz_suchen(b));
    b.Vorname = QString::fromUtf8("Nu\0ll", 5);
    EXPECT_EQ(Satz_aendern(b), 1);
    EXPECT_EQ(werte(QStringLiteral("SELECT Vorname FROM Betriebsdaten WHERE NR = 2")), QStringList{QStringLiteral("Null")});
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(BetriebsdatenNummern, ErsterStartUndExportNurFuerDenBesitzer)
{
    // Removed first, so that the modes checked are those the calls below give to a newly made
    // directory and its files.
    QDir(Module1::Pfad_Daten).removeRecursively();
    Module1::Verzeichnisse_anlegen();
    Module1::INI_lesen();
    erststart();
    Tabelle_exportieren();

    for (const QString& p : QStringList{Module1::Pfad_Daten, Module1::INI_Pfad(), Module1::Pfad_Protokoll, Module1::DB_Name,
                             Datenbank::Tabellentext::Pfad(Beschreibung())})
        EXPECT_TRUE(nur_besitzer(p)) << p.toStdString();
}

} // namespace
