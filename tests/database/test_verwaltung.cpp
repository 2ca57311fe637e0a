// The administration jobs over all tables: registry and order, create all, convert all,
// export and import all, the first start of the embedded database.
#include "OdbcTestquelle.h"
#include "database/Datenbank.h"
#include "database/ServerOptionen.h"
#include "database/SqliteQuelle.h"
#include "database/Verwaltung.h"
#include "database/Verbindung.h"
#include "catalogues/ZELGIS.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Datenbank;
using Verwaltung::Auftrag;

namespace {

// Opens a working database for each test and offers helpers to fill, compare and count. The static
// helpers read through Verbindung(), so they show whichever database is connected at the time of
// the call, also when that changes within a test.
class VerwaltungTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_oeffnen();
        // absolutePath gives the folder part of Pfad_Export; it has to exist before an export can
        // write its text files there.
        QDir().mkpath(QFileInfo(Module1::Pfad_Export).absolutePath());
    }

    // Returns a path and makes no file. Native separators are needed because tests compare the
    // path as text with databaseName() and with protocol lines.
    QString neue_datei(const QString& name = QStringLiteral("Neu.db")) const
    {
        return QDir::toNativeSeparators(Module1::Pfad_Daten + QLatin1Char('/') + name);
    }

    // Create-all of a new file, which the run then works on, as "&Ok" in the options would take it.
    void neu_erstellen_und_verbinden()
    {
        Module1::DB_Name = neue_datei();
        ASSERT_TRUE(Datenbank_erstellen());
        // Datenbank_erstellen leaves the working connection on the old database; only this call
        // moves it to the file named in DB_Name.
        DB_verbinden_vorhanden();
        ASSERT_TRUE(DB_verbunden);
    }

    // Asks sqlite_master, which also answers over the ODBC source, as the SQLite driver stands
    // behind it. The fixed order lets two lists be compared directly.
    static QStringList tabellen()
    {
        QSqlQuery q(Verbindung());
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        QStringList t;
        while (q.next()) t << q.value(0).toString();
        return t;
    }

    // Every row of every table, sorted, so that two states compare field by field.
    static QStringList schnappschuss()
    {
        QStringList s;
        for (const QString& t : tabellen()) {
            QSqlQuery q(Verbindung());
            // The name is quoted so that any table name works, whatever characters it holds.
            q.exec(QStringLiteral("SELECT * FROM \"") + t + QStringLiteral("\""));
            QStringList zeilen;
            while (q.next()) {
                QStringList f;
                // Each value carries its type id, so the number 1 and the text "1" differ, and
                // NULL differs from an empty text.
                for (int i = 0; i < q.record().count(); ++i)
                    f << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString() + QLatin1Char('/') + QString::number(q.value(i).typeId()));
                zeilen << t + QLatin1Char(':') + f.join(QLatin1Char('|'));
            }
            // The select has no ORDER BY, and an import may store rows in another order; sorting
            // keeps that from counting as a difference.
            zeilen.sort();
            s << zeilen;
        }
        return s;
    }

    // Reihenfolge lists all places of a job, taken or not; only those holding a step are counted,
    // which is how many steps the job will run.
    static int registriert(Auftrag a)
    {
        int n = 0;
        for (const auto& p : Verwaltung::Reihenfolge(a)) n += p.schritt ? 1 : 0;
        return n;
    }

    // Gives false on an SQL error and leaves the check to the caller. The query ends with the
    // function, so it holds no reading open.
    static bool ausfuehren(const QString& sql)
    {
        QSqlQuery q(Verbindung());
        return q.exec(sql);
    }

    // Only the modules of the administration itself, so that counts do not depend on which
    // other table modules the program holds.
    static void nur_eigene_module(Verwaltung::Registrierung_Sicherung& s)
    {
        // Emptied first, so that the places registered below are the only ones a job finds. The
        // caller's Sicherung must outlive that job.
        s.leeren();
        const QString so = QStringLiteral("ServerOptionen"), gis = QStringLiteral("ZELGIS");
        Verwaltung::Schritt_registrieren(Auftrag::Erstellen, 1, so, ServerOptionen::Tabelle_erstellen);
        Verwaltung::Schritt_registrieren(Auftrag::Konvertieren, 1, so, ServerOptionen::Tabelle_konvertieren);
        Verwaltung::Schritt_registrieren(Auftrag::Exportieren, 1, so, ServerOptionen::Tabelle_exportieren);
        Verwaltung::Schritt_registrieren(Auftrag::Importieren, 1, so, ServerOptionen::Tabelle_importieren);
        Verwaltung::Schritt_registrieren(Auftrag::Erstellen, 2, gis, ZELGIS::Tabelle_erstellen);
        Verwaltung::Schritt_registrieren(Auftrag::Konvertieren, 2, gis, ZELGIS::Tabelle_konvertieren);
        Verwaltung::Schritt_registrieren(Auftrag::Exportieren, 2, gis, ZELGIS::Tabelle_exportieren);
        Verwaltung::Schritt_registrieren(Auftrag::Importieren, 2, gis, ZELGIS::Tabelle_importieren);
    }

    // Builds the summary a job shows: head, blank line, error count. With "3 DB Tabellen
    // konvertiert !" and "1" it ends in "1 Fehler aufgetreten".
    static QString summe(const QString& kopf, const QString& fehler)
    {
        return kopf + QStringLiteral("\r\r") + fehler + QStringLiteral(" Fehler aufgetreten");
    }
};

TEST_F(VerwaltungTest, RegistrierungPrueftPlatzUndModul)
{
    // Must stand before the first registration: the registry belongs to the whole program, and
    // other tests count the modules registered in it.
    Verwaltung::Registrierung_Sicherung sicherung;
    const auto leer = [] {};
    // These are the numbers of places, which stay the same whichever modules are registered.
    EXPECT_EQ(Verwaltung::Reihenfolge(Auftrag::Erstellen).size(), 24u);
    EXPECT_EQ(Verwaltung::Reihenfolge(Auftrag::Konvertieren).size(), 23u);
    EXPECT_EQ(Verwaltung::Reihenfolge(Auftrag::Exportieren).size(), 22u);
    EXPECT_EQ(Verwaltung::Reihenfolge(Auftrag::Importieren).size(), 22u);
    // The list counts from 0 and Schritt_registrieren from 1, so index 5 is place 6.
    EXPECT_EQ(Verwaltung::Reihenfolge(Auftrag::Erstellen)[5].tabelle, QStringLiteral("Städte"));

    struct Fall {
        Auftrag auftrag;
        int position;
        const char* modul;
        bool ok;
    };
    // A place must lie within its job and belong to the named module. Creating has 24 places, so 0
    // and 25 are refused; its place 4 takes Betriebsdaten but not ZELGIS. The same number can mean
    // another module in another job: place 4 of converting takes Maengel. An empty module name is
    // refused as well.
    for (const Fall f : {Fall{Auftrag::Erstellen, 4, "Betriebsdaten", true}, Fall{Auftrag::Erstellen, 4, "ZELGIS", false},
                         Fall{Auftrag::Erstellen, 0, "ServerOptionen", false}, Fall{Auftrag::Erstellen, 25, "Ueberwachung", false},
                         Fall{Auftrag::Konvertieren, 4, "Maengel", true}, Fall{Auftrag::Exportieren, 22, "Ueberpruefung", true},
                         Fall{Auftrag::Importieren, 11, "WVLTyp", true}, Fall{Auftrag::Update_Erstellen, 33, "WSZ", true},
                         Fall{Auftrag::Update_Standardsaetze, 49, "JGSStoffe", true}, Fall{Auftrag::Update_Erstellen, 1, "", false}}) {
        EXPECT_EQ(Verwaltung::Schritt_registrieren(f.auftrag, f.position, QString::fromUtf8(f.modul), leer), f.ok)
            << f.position << ' ' << f.modul;
    }
    EXPECT_TRUE(Verwaltung::Modul_vorhanden(QStringLiteral("Maengel")));
    sicherung.leeren();
    // Modul_vorhanden answers from the registry, so after leeren even a module of the program
    // itself counts as absent.
    EXPECT_FALSE(Verwaltung::Modul_vorhanden(QStringLiteral("ZELGIS")));
}

TEST_F(VerwaltungTest, AuftraegeLaufenDieReihenfolgeUndZaehlenWasLief)
{
    Verwaltung::Registrierung_Sicherung sicherung;
    sicherung.leeren();
    QStringList lauf;
    const auto schritt = [&](const QString& name, bool fehler) {
        // name and fehler are copied because they are parameters of the outer lambda and gone by
        // the time the job runs; lauf lives until the end of the test and can be held by
        // reference.
        return [&lauf, name, fehler] {
            lauf << name;
            // A step reports through the two global counters; the summary takes its numbers from
            // them, not from the number of calls.
            Tabellen_Zaehler += 1;
            if (fehler) ++Module1::Fehler_Zaehler;
        };
    };
    // Registered as 23, 2, 14, so that the run 2, 14, 23 shows that the place decides and not the
    // order of registration.
    Verwaltung::Schritt_registrieren(Auftrag::Konvertieren, 23, QStringLiteral("Ueberpruefung"), schritt(QStringLiteral("23"), false));
    Verwaltung::Schritt_registrieren(Auftrag::Konvertieren, 2, QStringLiteral("ZELGIS"), schritt(QStringLiteral("2"), true));
    Verwaltung::Schritt_registrieren(Auftrag::Konvertieren, 14, QStringLiteral("Betriebsdaten"), schritt(QStringLiteral("14"), false));
    // Leftovers of an earlier job. The job must set both counters back before its first step, or
    // the summary would speak of 10 tables and 6 errors instead of 3 and 1.
    Module1::Fehler_Zaehler = 5;
    Tabellen_Zaehler = 7;
    Datenbank_konvertieren();
    // A failing step does not stop the job; places without a module are passed over.
    EXPECT_EQ(lauf, QStringList({"2", "14", "23"}));
    ASSERT_EQ(meldungen.size(), 1u);
    // The failing step also raised Tabellen_Zaehler, so it is among the 3 tables as well as being
    // the 1 error.
    EXPECT_EQ(meldungen[0].text, summe(QStringLiteral("3 DB Tabellen konvertiert !"), QStringLiteral("1")));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("DB Tabellen konvertieren"));
    // The style follows the error count: 16 as soon as there is one error, 64 with none, as the
    // empty export below shows.
    EXPECT_EQ(meldungen[0].stil, 16);

    const QStringList p = protokoll();
    // Five lines of head, four of title and four of summary; these steps write nothing themselves.
    // The summary counts as one line, as its breaks are "\r".
    ASSERT_EQ(p.size(), 13);
    EXPECT_EQ(p[0], QString(74, QLatin1Char('*')));
    EXPECT_TRUE(p[1].startsWith(QStringLiteral("Veltrana-Version ")));
    EXPECT_EQ(p[2], QStringLiteral("Veltrana Datenbank konvertieren"));
    EXPECT_EQ(p[4], QString(74, QLatin1Char('*')));
    EXPECT_EQ(p.mid(5, 4), QStringList({"", QString(31, QLatin1Char('-')), "DB Tabellen konvertieren", QString(31, QLatin1Char('-'))}));
    EXPECT_EQ(p.mid(9), QStringList({"", QString(31, QLatin1Char('-')), meldungen[0].text, QString(31, QLatin1Char('-'))}));

    // With no step at all: a summary of nothing, without failure.
    sicherung.leeren();
    Datenbank_exportieren();
    EXPECT_EQ(meldungen.back().text, summe(QStringLiteral("0 DB Tabellen exportiert !"), QStringLiteral("0")));
    EXPECT_EQ(meldungen.back().stil, 64);
}

TEST_F(VerwaltungTest, ErstellenAusDemNichts)
{
    const QString datei = neue_datei();
    // Kept to show that creating works on the new file and leaves the program on its old one.
    const QString arbeitsregister = Verbindung().databaseName();
    const QStringList arbeitstabellen = tabellen();
    Module1::DB_Name = datei;
    EXPECT_TRUE(Datenbank_erstellen());

    // The working connection stays where it was; the new file has one table for each create
    // step that ran.
    EXPECT_TRUE(DB_verbunden);
    EXPECT_EQ(Verbindung().databaseName(), arbeitsregister);
    EXPECT_EQ(tabellen(), arbeitstabellen);
    EXPECT_EQ(Module1::DB_Name, datei);
    // From here on the helpers read the new file, so the list below is what the job created there.
    DB_verbinden_vorhanden();
    ASSERT_EQ(Verbindung().databaseName(), datei);
    const QStringList t = tabellen();
    for (const char* n : {"ServerOptionen", "ZELGIS", "ZELPWRT"}) EXPECT_TRUE(t.contains(QString::fromUtf8(n))) << n;
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    ASSERT_EQ(meldungen.size(), 1u);
    // The reported number has to match the tables really in the file, however many create modules
    // the program holds.
    EXPECT_EQ(meldungen[0].text, summe(QStringLiteral("Veltrana Datenbank angelegt !\r(") + QString::number(t.size())
                                           + QStringLiteral(" Tabellen erstellt)"),
                                       QStringLiteral("0")));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Veltrana Datenbank erstellen"));
    EXPECT_EQ(meldungen[0].stil, 64);

    const QStringList p = protokoll();
    // At least 13, since the steps may add lines of their own between title and summary; the
    // summary is therefore looked up from the end.
    ASSERT_GE(p.size(), 13);
    EXPECT_EQ(p[0], QString(74, QLatin1Char('*')));
    // The head of this job has no version line, so its title stands one line earlier than when
    // converting.
    EXPECT_EQ(p[1], QStringLiteral("Veltrana Datenbank erstellen"));
    EXPECT_EQ(p[3], QString(74, QLatin1Char('*')));
    EXPECT_EQ(p.mid(4, 5), QStringList({"", QStringLiteral("+ Datenbank ") + datei + QStringLiteral(" angelegt"), QString(31, QLatin1Char('-')),
                                        "DB Tabellen erstellen", QString(31, QLatin1Char('-'))}));
    EXPECT_EQ(p.mid(p.size() - 4), QStringList({"", QString(31, QLatin1Char('-')), meldungen[0].text, QString(31, QLatin1Char('-'))}));
}

// "DB anlegen" refused: the summary says why and counts what happened; an embedded file that
// cannot be made gets no tables, and the connected database, another file, stays as it was.
TEST_F(VerwaltungTest, AnlegenAbgelehntNenntDenGrundUndWahreZahlen)
{
    // The file named exists already: it stays untouched, the tables the connected database lacks
    // go into it, and the summary says why the file was not made and counts only what was created.
    const QString alt = Module1::DB_Name;
    const QString vorhanden = neue_datei(QStringLiteral("Vorhanden.db"));
    {
        // Leaves an empty file, closed at the end of the block. Its size must still be 0
        // afterwards, which shows that nothing was written into it.
        QFile f(vorhanden);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A catalogue the users filled keeps its rows: its create step fails, its built-in rows stay out.
    ZELGIS::Tabelle_erstellen();
    QSqlQuery q(Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO ZELGIS (Nr, Bezeichnung) VALUES (0, 'Eigenes')")));
    const QString grund_datei = QStringLiteral("Die Datei ") + QDir::toNativeSeparators(vorhanden) + QStringLiteral(" ist bereits vorhanden.");
    // The preparation above must not count: the number expected in the summary starts at this
    // point.
    Module1::Fehler_Zaehler = 0;
    Module1::DB_Name = vorhanden;
    EXPECT_FALSE(Datenbank_erstellen());
    EXPECT_TRUE(DB_verbunden);
    // The tables go into the connected database, since the file named in DB_Name is refused.
    EXPECT_EQ(Verbindung().databaseName(), alt);
    EXPECT_EQ(QFileInfo(vorhanden).size(), 0);
    const QStringList t = tabellen();
    for (const char* n : {"ServerOptionen", "ZELPWRT", "SB", "Städte", "Mängel", "Schutzvorkehrungen"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(n))) << n;
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Bezeichnung FROM ZELGIS")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().trimmed(), QStringLiteral("Eigenes"));
    // One row and no more: a create step that finds its table there must not add the built-in rows
    // either.
    EXPECT_FALSE(q.next());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM \"Mängel\"")));
    ASSERT_TRUE(q.next());
    // The counterpart to ZELGIS: this table was created by the run and so has its built-in rows.
    EXPECT_EQ(q.value(0).toInt(), 4);
    // The reading ends here, as the program's own do before a message waits for the clerk.
    q.finish();
    // Every table but ZELGIS was created; two failures: the file and the ZELGIS table that was there.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, summe(QStringLiteral("Veltrana Datenbank konnte nicht angelegt werden !\r") + grund_datei + QStringLiteral("\r(")
                                           + QString::number(t.size() - 1) + QStringLiteral(" Tabellen erstellt)"),
                                       QStringLiteral("2")));
    EXPECT_EQ(meldungen[0].stil, 16);
    QStringList p = protokoll();
    ASSERT_GE(p.size(), 7);
    // A refused database is marked with "-" where a created one has "+", and the reason follows on
    // the next line.
    EXPECT_EQ(p[5], QStringLiteral("- Datenbank ") + vorhanden + QStringLiteral(" anlegen"));
    EXPECT_EQ(p[6], QStringLiteral("DBAction 1: ") + grund_datei);

    // In a missing folder nothing is made: the folder stays missing, and with every table there
    // already no table is counted as created.
    const QStringList tabellen_vorher = tabellen();
    // Taken after the first run, so that the second finds all tables present and any change to a
    // row would show.
    const QStringList vorher = schnappschuss();
    const QString fehlt = ordner() + QStringLiteral("/fehlt/Neu.db");
    const QString grund_ordner = QStringLiteral("Der Ordner ") + QDir::toNativeSeparators(ordner() + QStringLiteral("/fehlt")) + QStringLiteral(" ist nicht vorhanden.");
    meldungen.clear();
    Module1::Fehler_Zaehler = 0;
    Module1::DB_Name = fehlt;
    EXPECT_FALSE(Datenbank_erstellen());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, summe(QStringLiteral("Veltrana Datenbank konnte nicht angelegt werden !\r") + grund_ordner
                                           + QStringLiteral("\r(0 Tabellen erstellt)"),
                                       QString::number(tabellen_vorher.size() + 1)));
    EXPECT_EQ(Verbindung().databaseName(), alt);
    EXPECT_EQ(tabellen(), tabellen_vorher);
    EXPECT_EQ(schnappschuss(), vorher);
    EXPECT_FALSE(QFileInfo::exists(ordner() + QStringLiteral("/fehlt")));
    // Index 5 finds the line of the second run, as a job starts its protocol afresh instead of
    // adding to the one before.
    p = protokoll();
    ASSERT_GE(p.size(), 7);
    EXPECT_EQ(p[5], QStringLiteral("- Datenbank ") + fehlt + QStringLiteral(" anlegen"));
    EXPECT_EQ(p[6], QStringLiteral("DBAction 1: ") + grund_ordner);
}

TEST_F(VerwaltungTest, CreateDatabaseAufDemServer)
{
    DB_trennen();
    ASSERT_TRUE(OdbcTestquelle::Treiber_vorhanden());
    // Declared in the test itself, so the data source stays valid for all calls below and goes
    // when the test ends.
    OdbcTestquelle quelle(ordner(), ordner() + QStringLiteral("/server.db"));
    Module1::DB_Typ = 1;
    Module1::DB_Name = ordner() + QStringLiteral("/server.db");
    Module1::DB_DSN = quelle.name();
    DB_verbinden(1);
    ASSERT_TRUE(DB_verbunden);

    // The server refuses (this one knows no CREATE DATABASE): reported, counted, no tables.
    EXPECT_FALSE(DB_anlegen(QStringLiteral("Wasser_2")));
    // The name enters the statement without quotes, which is why DB_anlegen has to check it first.
    EXPECT_EQ(SQL_Text, QStringLiteral("CREATE DATABASE Wasser_2"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);

    // A name that is no plain identifier never reaches a statement.
    SQL_Text.clear();
    EXPECT_FALSE(DB_anlegen(QStringLiteral("x; DROP TABLE y")));
    // SQL_Text was emptied before the call, so an empty text shows that the name was refused
    // before a statement was built.
    EXPECT_TRUE(SQL_Text.isEmpty());
    // A refused name counts as an error just like a refusal by the server: 1 before, 2 now.
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("Ungültiger Datenbankname")));

    // The database its administrator made gets the tables all the same; the summary says why
    // the database step failed and counts only the tables made (none where all were there).
    const qsizetype vorher = tabellen().size();
    // A plain name passes the check, so this time the refusal comes from the server and its error
    // text reaches the summary.
    Module1::DB_Name = QStringLiteral("Neu");
    meldungen.clear();
    EXPECT_FALSE(Datenbank_erstellen());
    const QStringList t = tabellen();
    EXPECT_TRUE(t.contains(QStringLiteral("Betriebsdaten")));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].stil, 16);
    // Only the beginning is compared, because the number and wording after it come from the
    // driver.
    EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Veltrana Datenbank konnte nicht angelegt werden !\rNummer: "))) << meldungen[0].text.toStdString();
    // The difference to the count taken before the run is what was made; tables already there must
    // not be included.
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("\r(") + QString::number(t.size() - vorher) + QStringLiteral(" Tabellen erstellt)\r\r")))
        << meldungen[0].text.toStdString();
}

TEST_F(VerwaltungTest, KonvertierenAusDerFruherenDatenbank)
{
    Verwaltung::Registrierung_Sicherung sicherung;
    nur_eigene_module(sicherung);
    ServerOptionen::Tabelle_erstellen();
    ZELGIS::Tabelle_erstellen();
    // A row of the user's own, there to show below that converting replaces the content instead of
    // adding to it.
    ASSERT_TRUE(ausfuehren(QStringLiteral("INSERT INTO ServerOptionen VALUES (1, 'anna', '1')")));

    // A small earlier database; the default-row steps read nothing of it.
    const QString alt = ordner() + QStringLiteral("/alt.db");
    {
        SqliteQuelle q;
        ASSERT_TRUE(q.oeffnen_im_Speicher());
        ASSERT_TRUE(q.ausfuehren(QStringLiteral("CREATE TABLE Anrede (Nr INTEGER, Anrede TEXT)")));
        ASSERT_TRUE(q.ausfuehren(QStringLiteral("INSERT INTO Anrede VALUES (1, 'Herr')")));
        // VACUUM INTO writes the database in memory out as a file. The block then closes the
        // source before DB_verbinden opens that file.
        ASSERT_TRUE(q.ausfuehren(QStringLiteral("VACUUM INTO '") + alt + QStringLiteral("'")));
    }
    Module1::DB2_Datei = alt;
    // Mode 2 must come before converting; it leaves the working connection from the fixture in
    // place.
    DB_verbinden(2);
    ASSERT_TRUE(DB2_verbunden);

    Datenbank_konvertieren();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, summe(QStringLiteral("2 DB Tabellen konvertiert !"), QStringLiteral("0")));
    EXPECT_EQ(meldungen[0].stil, 64);
    QSqlQuery q(Verbindung());
    q.exec(QStringLiteral("SELECT Nr, Bezeichnung, Wert FROM ServerOptionen"));
    ASSERT_TRUE(q.next());
    // The row of anna is gone and the built-in row stands in its place, alone.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("lfdNr. je Stadt erhöhen"));
    EXPECT_FALSE(q.next());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM ZELGIS"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 4);
    const QStringList p = protokoll();
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle ServerOptionen konvertiert")));
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle ZELGIS konvertiert")));
}

TEST_F(VerwaltungTest, ExportUndImportGebenDieTabellenZurueck)
{
    neu_erstellen_und_verbinden();
    ASSERT_EQ(Module1::Fehler_Zaehler, 0);
    // Rows that are hard to carry through text files: a quote, umlauts, the euro sign, a blank
    // inside a value, and Nr 1 twice, so that Nr alone cannot identify a row.
    for (const char* sql : {"INSERT INTO ServerOptionen VALUES (0, 'lfdNr. je Stadt erhöhen', '1')",
                            "INSERT INTO ServerOptionen VALUES (1, 'O''Brien', '0')", "INSERT INTO ServerOptionen VALUES (1, 'Jörg', '1')",
                            "INSERT INTO ServerOptionen VALUES (7, 'Ärger mit € und ß', 'x y')"})
        ASSERT_TRUE(ausfuehren(QString::fromUtf8(sql)));
    ZELGIS::Tabelle_konvertieren();
    // The password goes into a table that is exported, so the search through the text files below
    // has something to find if the export wrote it.
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE ZELGIS SET Benutzer = 'karte', PWD = 'Karten-Geheimnis' WHERE Nr = 1")));
    // Taken with the password in place, as the final comparison covers that field too.
    const QStringList vorher = schnappschuss();
    meldungen.clear();

    Module1::DB_Server = QStringLiteral("srv");
    Module1::DB_Benutzer = QStringLiteral("anna");
    Module1::DB_Passwort = QStringLiteral("Db-Geheimnis");
    Datenbank_exportieren();
    ASSERT_EQ(meldungen.size(), 1u);
    // Asked from the registry, so that the test holds whichever table modules the program
    // contains.
    const int schritte = registriert(Auftrag::Exportieren);
    EXPECT_EQ(meldungen[0].text, summe(QString::number(schritte) + QStringLiteral(" DB Tabellen exportiert !"), QStringLiteral("0")));
    EXPECT_EQ(meldungen[0].stil, 64);
    const QStringList p = protokoll();
    ASSERT_GE(p.size(), 18);
    EXPECT_EQ(p[2], QStringLiteral("Veltrana Datenbank Export"));
    // The connection fields end in "\r" and the other lines do not. The password set above has no
    // line here, and an empty DSN still gets one.
    EXPECT_EQ(p.mid(6, 9), QStringList({"DB-Typ:    SQLite\r", "DB-Name:   " + Module1::DB_Name + "\r", "DB-Server: srv\r", "DB-USER:   anna\r",
                                        "DB-DSN:    \r", "", "Export-Verzeichnis: " + Module1::Pfad_Export, "", QString(31, QLatin1Char('-'))}));
    EXPECT_EQ(p[15], QStringLiteral("DB Tabellen exportieren"));

    // No password in the protocol or in any text file.
    QStringList texte = {p.join(QLatin1Char('\n'))};
    QDirIterator it(QFileInfo(Module1::Pfad_Export).absolutePath(), {QStringLiteral("*.txt")}, QDir::Files);
    while (it.hasNext()) texte << datei_lesen(it.next());
    for (const QString& t : texte) {
        EXPECT_FALSE(t.contains(QStringLiteral("Db-Geheimnis")));
        EXPECT_FALSE(t.contains(QStringLiteral("Karten-Geheimnis")));
    }

    ASSERT_TRUE(ausfuehren(QStringLiteral("DELETE FROM ServerOptionen WHERE Nr = 1")));
    // Changes a field the text file holds but leaves PWD alone, as the import could not bring that
    // back from the file.
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE ZELGIS SET Zoom = 3")));
    meldungen.clear();
    Datenbank_importieren();
    ASSERT_EQ(meldungen.size(), 1u);
    // The counts, then what the files do not carry (the tables without a text file this database
    // holds rows in).
    EXPECT_EQ(meldungen[0].text.section(QStringLiteral("\r\rOhne Text-Datei"), 0, 0),
              summe(QString::number(registriert(Auftrag::Importieren)) + QStringLiteral(" DB Tabellen importiert !"), QStringLiteral("0")));
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("\r\rOhne Text-Datei, daher nicht übertragen: "))) << meldungen[0].text.toStdString();
    EXPECT_EQ(protokoll()[2], QStringLiteral("Veltrana Datenbank Import"));
    EXPECT_TRUE(protokoll().contains(QStringLiteral("Import-Verzeichnis: ") + Module1::Pfad_Export));
    // Deleted and changed rows are back with their types. The password in ZELGIS was in no text
    // file, so the import has to keep the stored one when it replaces the row.
    EXPECT_EQ(schnappschuss(), vorher);
}

TEST_F(VerwaltungTest, ImportOhneDateienAendertNichts)
{
    neu_erstellen_und_verbinden();
    ASSERT_TRUE(ausfuehren(QStringLiteral("INSERT INTO ServerOptionen VALUES (0, 'x', '1')")));
    const QStringList vorher = schnappschuss();
    meldungen.clear();
    Datenbank_importieren();
    // An import may clear a table only once it has its file; here no export ran before, so all
    // rows must still be there.
    EXPECT_EQ(schnappschuss(), vorher);
    const int schritte = registriert(Auftrag::Importieren);
    // With no step registered there would be no error and the style would be 64, so the test needs
    // at least one.
    ASSERT_GT(schritte, 0);
    ASSERT_EQ(meldungen.size(), 1u);
    // A step without its file adds one error and no table, hence 0 tables and as many errors as
    // steps.
    EXPECT_EQ(meldungen[0].text, summe(QStringLiteral("0 DB Tabellen importiert !"), QString::number(schritte)));
    EXPECT_EQ(meldungen[0].stil, 16);
}

TEST_F(VerwaltungTest, ErststartLegtDieTabellenEinmalAn)
{
    DB_trennen();
    Module1::DB_Name = neue_datei(QStringLiteral("Erst.db"));
    DB_verbinden(1);
    ASSERT_TRUE(DB_verbunden);
    // DB_verbinden sets this flag when it has to make the file; Erststart_pruefen then creates the
    // tables, so it must be called after connecting.
    EXPECT_TRUE(DB_neu_angelegt);
    EXPECT_TRUE(Verwaltung::Erststart_pruefen());
    const QStringList t = tabellen();
    EXPECT_TRUE(t.contains(QStringLiteral("ServerOptionen")));
    EXPECT_TRUE(t.contains(QStringLiteral("ZELPWRT")));
    EXPECT_TRUE(t.contains(QStringLiteral("SB")));
    // The catalogues that come with rows have them: a clerk can pick at once.
    for (const char* tabelle : {"Schutzvorkehrungen", "Mängel"}) {
        QSqlQuery q(Verbindung());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromUtf8(tabelle)));
        ASSERT_TRUE(q.next());
        EXPECT_GT(q.value(0).toInt(), 0) << tabelle;
    }
    // Unlike Datenbank_erstellen, the first start shows no message; its summary goes to the
    // protocol alone.
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(protokoll()[5], QStringLiteral("+ Datenbank ") + Module1::DB_Name + QStringLiteral(" angelegt"));
    // The last line is the row of dashes, so the summary is the one before it.
    EXPECT_TRUE(protokoll()[protokoll().size() - 2].startsWith(QStringLiteral("Veltrana Datenbank angelegt !\r(")
                                                              + QString::number(t.size()) + QStringLiteral(" Tabellen erstellt)")));

    // Once only: the next start finds the file, and a server database never takes this road.
    EXPECT_FALSE(Verwaltung::Erststart_pruefen());
    DB_verbinden(1);
    // The file exists now, so connecting again clears the flag, and the tables stay as they were.
    EXPECT_FALSE(DB_neu_angelegt);
    EXPECT_FALSE(Verwaltung::Erststart_pruefen());
    EXPECT_EQ(tabellen(), t);
}

} // namespace
