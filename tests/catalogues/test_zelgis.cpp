// The map-system table: defaults, layout check, list, look-up and change, text file.
#include "database/Datenbank.h"
#include "catalogues/ZELGIS.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"
#include "support/Umgebung.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Datenbank;
using namespace ZELGIS;

namespace {

// Fixture for the map-system table. It opens a database but creates no table, because several
// cases need it missing or in an older layout; the others call Tabelle_erstellen themselves.
class ZelgisTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_oeffnen();
        // The cases that write the import file by hand open it directly, which fails if the folder
        // does not exist.
        QDir().mkpath(QFileInfo(datei()).absolutePath());
    }

    // The tests and the module's export and import have to meet at this same path.
    static QString datei() { return Module1::Pfad_Export + QStringLiteral("ZELGIS.txt"); }

    // Plain SQL past the module, for layouts and values that its own functions would not write. A
    // failure comes back as false, so the caller has to assert it.
    static bool ausfuehren(const QString& sql)
    {
        QSqlQuery q(Verbindung());
        return q.exec(sql);
    }

    // Every row, every column, in the order of Nr.
    static QStringList zeilen()
    {
        QStringList z;
        QSqlQuery q(Verbindung());
        // A failed query gives one entry "Fehler", which keeps a missing table apart from an empty
        // one.
        if (!q.exec(QStringLiteral("SELECT * FROM ZELGIS ORDER BY Nr"))) return {QStringLiteral("Fehler")};
        while (q.next()) {
            QStringList f;
            // NULL is spelled out, since toString would turn it into an empty text. The layout
            // check depends on the difference.
            for (int i = 0; i < q.record().count(); ++i) f << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
            z << f.join(QLatin1Char('|'));
        }
        return z;
    }

    // The condition matches no row, but the result still carries the column names in table order.
    static QStringList spalten()
    {
        QSqlQuery q(Verbindung());
        q.exec(QStringLiteral("SELECT * FROM ZELGIS WHERE 1 = 0"));
        QStringList s;
        for (int i = 0; i < q.record().count(); ++i) s << q.record().fieldName(i);
        return s;
    }

    // Writes the lines as they are, in ANSI bytes and with CR LF; separators inside a value are
    // not converted. An empty list gives a file of zero bytes. The file is closed on return, so an
    // import may follow at once.
    void datei_schreiben(const QStringList& zeilen) const
    {
        QFile f(datei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& z : zeilen) f.write(Ansi::kodieren(z) + "\r\n");
    }

    static Satz_ZELGIS satz(int nr, const QString& name, const QString& url, const QString& benutzer, const QString& pwd, int zoom,
                            int b = 0, int h = 0)
    {
        Satz_ZELGIS s;
        s.Nr = nr;
        s.Bezeichnung = name;
        s.URL = url;
        s.Benutzer = benutzer;
        s.PWD = pwd;
        s.Zoom = zoom;
        s.BBoxB = b;
        s.BBoxH = h;
        return s;
    }
};

TEST_F(ZelgisTest, ErstellenUndVorgaben)
{
    Tabelle_erstellen();
    // SQL_Text still holds the last statement run. COLLATE RTRIM lets SQLite ignore trailing
    // blanks when it compares these columns.
    EXPECT_EQ(SQL_Text, QStringLiteral("CREATE TABLE ZELGIS (Nr INT NULL, Bezeichnung CHAR(250) COLLATE RTRIM NULL, URL CHAR(250) COLLATE RTRIM NULL, "
                                       "Benutzer CHAR(100) COLLATE RTRIM NULL, PWD CHAR(250) COLLATE RTRIM NULL, Zoom INT NULL, "
                                       "BBoxB INT NULL, BBoxH INT NULL) "));
    EXPECT_TRUE(protokoll().isEmpty());

    // An edited row is replaced: afterwards exactly the four defaults stand in the table.
    Satz_ZELGIS alt = satz(7, QStringLiteral("Eigenes"), QStringLiteral("http://x"), QStringLiteral("u"), QStringLiteral("p"), 5);
    ASSERT_TRUE(Satz_einfuegen(alt));
    Tabelle_konvertieren();
    EXPECT_EQ(Tabellen_Zaehler, 2);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    const QStringList z = zeilen();
    ASSERT_EQ(z.size(), 4);
    const QStringList namen = {"Vindel Online Entry Edition", "Vindel Online Professional Version 3.6",
                               "Vindel Online Professional Version 4.0", "AED-SICAD GIS Portal"};
    const QStringList enden = {"/W001Basiskarten/entry.jsp?action=moveAndMark", "/tarn/servlet/TarnServlet", "/tarn/servlet/TarnServlet",
                               "/ASWeb/ASC_URL/GISConnector.do?VERSION=1.0&APPLICATION=untereWasserb&ACTION=BBOX&PROJECT=WasserAbfall&APPLNAME=untereWasserb"};
    const QStringList schemata = {"http://", "https://", "https://", "http://"};
    // The five columns after the URL: user and password blank, then the zoom and the two box
    // sizes. Only the last system has a box, 500 by 500.
    const QStringList rest = {"||1000|0|0", "||319|0|0", "||319|0|0", "||319|500|500"};
    for (int i = 0; i < 4; ++i) {
        const QStringList f = z[i].split(QLatin1Char('|'));
        EXPECT_EQ(f[0], QString::number(i));
        EXPECT_EQ(f[1], namen[i]);
        // Only the scheme and the end of the address are compared; the host between them is left
        // open.
        EXPECT_TRUE(f[2].startsWith(schemata[i]) && f[2].endsWith(enden[i])) << f[2].toStdString();
        EXPECT_EQ(QStringList(f.mid(3)).join(QLatin1Char('|')), rest[i]);
    }
    // Rows 1 and 2 share one address and differ by name and number.
    EXPECT_EQ(z[1].split(QLatin1Char('|'))[2], z[2].split(QLatin1Char('|'))[2]);
    EXPECT_EQ(protokoll(), QStringList({"+ Tabelleninhalt von ZELGIS gelöscht", "+ Tabelle ZELGIS konvertiert"}));
}

TEST_F(ZelgisTest, KonvertierenOhneTabelleZaehltEinenFehler)
{
    Module1::Fehler_Zaehler = 0;
    // There is no table, so clearing it fails and the conversion ends there: one failure and one
    // message, not another for each default row.
    Tabelle_konvertieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(Tabellen_Zaehler, 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Die Datensätze der Tabelle ZELGIS konnten nicht gelöscht werden !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("GIS-Systeme konvertieren"));
}

TEST_F(ZelgisTest, LayoutpruefungErgaenztSpaltenUndBehaeltZeilen)
{
    // The layout before the box columns, with a stored map system.
    ASSERT_TRUE(ausfuehren(QStringLiteral("CREATE TABLE ZELGIS (Nr INT, Bezeichnung CHAR(250), URL CHAR(250), Benutzer CHAR(100), "
                                          "PWD CHAR(250), Zoom INT)")));
    ASSERT_TRUE(ausfuehren(QStringLiteral("INSERT INTO ZELGIS VALUES (0, 'Karte', 'http://karte', 'anna', 'abc', 1000)")));
    Tabelle_pruefen();
    EXPECT_EQ(spalten(), QStringList({"Nr", "Bezeichnung", "URL", "Benutzer", "PWD", "Zoom", "BBoxB", "BBoxH"}));
    // The new columns are added at the end and stay NULL in the row already stored; they do not
    // become 0.
    EXPECT_EQ(zeilen(), QStringList({"0|Karte|http://karte|anna|abc|1000|NULL|NULL"}));
    EXPECT_EQ(protokoll(), QStringList({"+ Tabelle ZELGIS Feld BBoxB INT NULL einfügen", "+ Tabelle ZELGIS Feld BBoxH INT NULL einfügen"}));

    // The current layout: nothing happens.
    Tabelle_pruefen();
    // Still the two lines of the first check, so a second run changes nothing and can be repeated.
    EXPECT_EQ(protokoll().size(), 2);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(ZelgisTest, LayoutpruefungLegtKeineFehlendeTabelleAn)
{
    Tabelle_pruefen();
    QSqlQuery q(Verbindung());
    // The query has to fail: the check adds columns to an existing table but does not create one.
    EXPECT_FALSE(q.exec(QStringLiteral("SELECT * FROM ZELGIS")));
    EXPECT_TRUE(protokoll().isEmpty());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(ZelgisTest, ListeWaehltDieGespeichertePosition)
{
    Tabelle_erstellen();
    Tabelle_konvertieren();
    struct Fall {
        int gis_system;
        int gewaehlt;
        int ereignisse;
    };
    // Position 0 is the entry without a system, 1 to 4 are the stored rows. 5 lies beyond the end,
    // so nothing is selected and no event is raised.
    for (const Fall fall : {Fall{1, 1, 1}, Fall{4, 4, 1}, Fall{0, 0, 1}, Fall{5, -1, 0}}) {
        Module1::GIS_System = static_cast<int16_t>(fall.gis_system);
        QComboBox c;
        // An old entry, to show that loading replaces the list: 5 entries are the fixed one and
        // four rows, not 6.
        c.addItem(QStringLiteral("alt"));
        int ereignisse = 0;
        // Connected after the old entry was added, because Qt selects the first item of an empty
        // box and reports it. One event at most is expected from loading, so clearing and filling
        // have to stay silent and just the final selection reports itself.
        QObject::connect(&c, &QComboBox::currentIndexChanged, [&] { ++ereignisse; });
        Satz_ZELGIS arbeit;
        ComboGIS_laden(&c, arbeit);
        ASSERT_EQ(c.count(), 5) << fall.gis_system;
        EXPECT_EQ(c.itemText(0), QStringLiteral("-kein GIS System-"));
        EXPECT_EQ(c.itemText(1), QStringLiteral("Vindel Online Entry Edition"));
        EXPECT_EQ(c.itemText(4), QStringLiteral("AED-SICAD GIS Portal"));
        EXPECT_EQ(c.currentIndex(), fall.gewaehlt) << fall.gis_system;
        EXPECT_EQ(ereignisse, fall.ereignisse) << fall.gis_system;
    }

    // Position k stands for Nr k - 1; position 0 finds nothing and clears the record.
    Satz_ZELGIS s;
    s.Nr = 4 - 1;
    Satz_suchen(s);
    EXPECT_EQ(Daten_Ende, 0);
    EXPECT_EQ(s.Bezeichnung.getrimmt(), QStringLiteral("AED-SICAD GIS Portal"));
    EXPECT_EQ(s.BBoxB, 500);
    EXPECT_EQ(s.BBoxH, 500);
    s.Nr = 0 - 1;
    // A leftover value, to show that a miss clears the record.
    s.Zoom = 9;
    Satz_suchen(s);
    EXPECT_EQ(SQL_Text, QStringLiteral("SELECT *  FROM ZELGIS  WHERE NR = -1"));
    EXPECT_EQ(Daten_Ende, -1);
    // 0 is also the number of a real row, so a caller has to ask Daten_Ende, not Nr, whether
    // something was found.
    EXPECT_EQ(s.Nr, 0);
    EXPECT_EQ(s.Zoom, 0);
    EXPECT_TRUE(s.Bezeichnung.leer());
}

TEST_F(ZelgisTest, ListeOhneTabelleZeigtNurKeinSystem)
{
    Module1::GIS_System = 1;
    QComboBox c;
    Satz_ZELGIS arbeit;
    ComboGIS_laden(&c, arbeit);
    // The fixed entry is there even when the read fails, but nothing is selected, although
    // GIS_System asks for position 1.
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.currentIndex(), -1);
    // The failed reader protocols its failure without a message and without counting it.
    ASSERT_EQ(protokoll().size(), 1);
    EXPECT_TRUE(protokoll()[0].startsWith(QStringLiteral("- DBAction 0: "))) << protokoll()[0].toStdString();
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(ZelgisTest, ZeileOhneZahlWirdGenanntUndUebersprungen)
{
    Tabelle_erstellen();
    ASSERT_TRUE(ausfuehren(QStringLiteral("INSERT INTO ZELGIS (Nr, Bezeichnung, Zoom) VALUES (0, 'Gut', 1)")));
    // SQLite keeps a text that is no number as text even in an INT column, so such a row can
    // really be stored.
    ASSERT_TRUE(ausfuehren(QStringLiteral("INSERT INTO ZELGIS (Nr, Bezeichnung, Zoom) VALUES (1, 'Kaputt', 'viel')")));
    ASSERT_TRUE(ausfuehren(QStringLiteral("INSERT INTO ZELGIS (Nr, Bezeichnung, Zoom) VALUES (2, 'Danach', 1)")));
    QComboBox c;
    Satz_ZELGIS arbeit;
    ComboGIS_laden(&c, arbeit);
    // The unreadable row is named once with its key, column and value; the row after it is listed.
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.itemText(2).trimmed(), QStringLiteral("Danach"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Error"));
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Tabelle ZELGIS, Nr 1 konnte nicht gelesen werden: Die Spalte Zoom enthält keine Zahl (Typen unverträglich): viel"));

    // The same row as the first one: the reader must not open its query again and again.
    ASSERT_TRUE(ausfuehren(QStringLiteral("DELETE FROM ZELGIS WHERE Nr <> 1")));
    // Emptied so that the count below covers the second load alone.
    meldungen.clear();
    ComboGIS_laden(&c, arbeit);
    // Just the fixed entry: the box is used again, and the names of the first load are gone.
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(ZelgisTest, AendernSchreibtBoxUndNieDieBezeichnung)
{
    Tabelle_erstellen();
    Tabelle_konvertieren();
    // The name "Anders" is passed on purpose; the UPDATE must not contain it, and the row read
    // back must still have its old name.
    Satz_ZELGIS s = satz(3, QStringLiteral("Anders"), QStringLiteral("http://portal/x?a=1"), QStringLiteral("O'Neil"), QStringLiteral("ab'c"),
                         250, 640, 480);
    EXPECT_TRUE(Satz_aendern(s));
    // Quotes in user and password are doubled in the statement and come back single when the row
    // is read.
    EXPECT_EQ(SQL_Text, QStringLiteral("UPDATE ZELGIS SET Url ='http://portal/x?a=1', Benutzer ='O''Neil', PWD ='ab''c', Zoom = 250 "
                                       ",BBoxB = 640, BBoxH = 480 WHERE NR = 3"));
    Satz_ZELGIS r;
    r.Nr = 3;
    Satz_suchen(r);
    EXPECT_EQ(r.Bezeichnung.getrimmt(), QStringLiteral("AED-SICAD GIS Portal"));
    EXPECT_EQ(r.URL.getrimmt(), QStringLiteral("http://portal/x?a=1"));
    EXPECT_EQ(r.Benutzer.getrimmt(), QStringLiteral("O'Neil"));
    EXPECT_EQ(r.PWD.getrimmt(), QStringLiteral("ab'c"));
    EXPECT_EQ(r.Zoom, 250);
    EXPECT_EQ(r.BBoxB, 640);
    EXPECT_EQ(r.BBoxH, 480);

    s.Nr = 9;
    // No row has number 9. A change that meets no row is reported as false, even though the
    // statement itself is valid.
    EXPECT_FALSE(Satz_aendern(s));
}

TEST_F(ZelgisTest, DebugProtokollZeigtKeinKennwort)
{
    Tabelle_erstellen();
    // Switched on after the table is created, so the protocol holds the INSERT and nothing else.
    Module1::Debug_Modus = 1;
    Satz_ZELGIS s = satz(0, QStringLiteral("Karte"), QStringLiteral("http://k"), QStringLiteral("anna"), QStringLiteral("Sehr-Geheim"), 10);
    ASSERT_TRUE(Satz_einfuegen(s));
    ASSERT_EQ(protokoll().size(), 1);
    EXPECT_EQ(protokoll()[0], QStringLiteral("INSERT INTO ZELGIS  (Nr,Bezeichnung,URL,Benutzer,PWD,Zoom,BBoxB,BBoxH) VALUES "
                                             "(0,'Karte','http://k','anna','*****',10,0,0)"));
    // The password is masked in the protocol line only; the row holds it as given.
    EXPECT_EQ(zeilen(), QStringList({"0|Karte|http://k|anna|Sehr-Geheim|10|0|0"}));
}

TEST_F(ZelgisTest, ExportOhneKennwortUndImportGibtDieZeilenZurueck)
{
    Tabelle_erstellen();
    Tabelle_konvertieren();
    // The name can stay empty because Satz_aendern does not write it; row 1 keeps "Vindel Online
    // Professional Version 3.6", as the exported line shows. The ü in the user name tests the ANSI
    // bytes.
    Satz_ZELGIS s = satz(1, QString(), QStringLiteral("https://neu/servlet"), QStringLiteral("Jürgen"), QStringLiteral("Geheim-1"), 319);
    ASSERT_TRUE(Satz_aendern(s));
    const QStringList vorher = zeilen();
    // A marker line: it has to be in the protocol still after export and import.
    Module1::Protokoll_schreiben(2, QStringLiteral("Anfang"));

    Tabelle_exportieren();
    // One more than the 2 that creation and conversion leave.
    EXPECT_EQ(Tabellen_Zaehler, 3);
    const QByteArray inhalt = [&] {
        QFile f(datei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // One line for each row and no heading line.
    EXPECT_EQ(inhalt.count("\r\n"), 4);
    EXPECT_FALSE(inhalt.contains("Geheim-1"));
    EXPECT_TRUE(inhalt.startsWith("0;Vindel Online Entry Edition;http://"));
    EXPECT_TRUE(inhalt.contains("/W001Basiskarten/entry.jsp?action=moveAndMark;;;1000;0;0\r\n"));
    EXPECT_TRUE(inhalt.contains(Ansi::kodieren(QStringLiteral("1;Vindel Online Professional Version 3.6;https://neu/servlet;Jürgen;;319;0;0\r\n"))));
    EXPECT_TRUE(inhalt.contains(";;319;500;500\r\n"));
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle ZELGIS exportiert (4 Sätze geschrieben)"));

    // The file carries no password: the rows take the one stored for their Nr and name.
    ASSERT_TRUE(ausfuehren(QStringLiteral("UPDATE ZELGIS SET Zoom = 1")));
    Tabelle_importieren();
    EXPECT_EQ(zeilen(), vorher);
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle ZELGIS importiert (4 Sätze geschrieben)"));
    EXPECT_TRUE(protokoll().contains(QStringLiteral("Anfang")));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());
}

// A NUL in the file is dropped and the rest of the line kept: the row still finds its stored
// password by its number and name.
TEST_F(ZelgisTest, NulInDerDateiBehaeltDasGespeicherteKennwort)
{
    Tabelle_erstellen();
    Tabelle_konvertieren();
    Satz_ZELGIS s = satz(1, QString(), QStringLiteral("https://neu/servlet"), QStringLiteral("anna"), QStringLiteral("Geheim-1"), 319);
    ASSERT_TRUE(Satz_aendern(s));
    const QStringList vorher = zeilen();
    Tabelle_exportieren();
    QFile f(datei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhalt = f.readAll();
    f.close();
    // The 2 skips the line break, so the position is that of the "1" itself. If nothing is found,
    // -1 + 2 gives 1 and the check below stops the test.
    const qsizetype zeile1 = inhalt.indexOf("\r\n1;") + 2;
    ASSERT_GT(zeile1, 2);
    inhalt.insert(inhalt.indexOf("Vindel", zeile1) + 3, '\0');   // inside the name
    // Lands between the two semicolons, so the password field consists of the NUL alone and has to
    // count as empty. Both searches start at zeile1, which the first insertion does not move.
    inhalt.insert(inhalt.indexOf(";;319", zeile1) + 1, '\0');     // the empty password field
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
    // Closed before the import so that the changed bytes are in the file when it is read.
    f.close();

    Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_EQ(zeilen(), vorher);
}

TEST_F(ZelgisTest, SemikolonUndZeilenumbruchUeberlebenDieDatei)
{
    Tabelle_erstellen();
    // The address holds a real semicolon and also a literal "%3B". Both have to come back as they
    // were, so the form used in the file must tell them apart.
    Satz_ZELGIS s = satz(0, QStringLiteral("Karte;neu\r\nzweite Zeile"), QStringLiteral("http://k/a;jsessionid=1?x=%3B"),
                         QStringLiteral("an;na"), QString(), 5);
    ASSERT_TRUE(Satz_einfuegen(s));
    const QStringList vorher = zeilen();
    Tabelle_exportieren();
    Tabelle_importieren();
    EXPECT_EQ(zeilen(), vorher);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(ZelgisTest, ImportRandfaelle)
{
    Tabelle_erstellen();
    const QString lang(300, QLatin1Char('x'));
    // The first line has nine fields: the name of 300 characters is cut to 250, the empty zoom and
    // the empty BBoxH become 0, 12 goes to BBoxB, and the ninth field is ignored. The second line
    // brings its own password, and "pw" is stored.
    datei_schreiben({QStringLiteral("0;") + lang + QStringLiteral(";http://a;;;;12;;"), QStringLiteral("1;Zwei;http://b;bert;pw;7;1;2")});
    Tabelle_importieren();
    EXPECT_EQ(zeilen(), QStringList({QStringLiteral("0|") + QString(250, QLatin1Char('x')) + QStringLiteral("|http://a|||0|12|0"),
                                     QStringLiteral("1|Zwei|http://b|bert|pw|7|1|2")}));

    // A number field that holds no whole number of 32 bits is never read by its leading digits
    // or cut: the file is refused, naming line and column, and the table stays.
    for (const QString& zahl : {QStringLiteral("12x"), QStringLiteral("abc"), QStringLiteral("5000000000"), QStringLiteral("2,5")}) {
        datei_schreiben({QStringLiteral("5;Neu;http://c;;;1;0;0"), QStringLiteral("6;Sechs;http://d;;;") + zahl + QStringLiteral(";0;0")});
        // Reset for each value, so that each refusal has to count exactly one failure.
        Module1::Fehler_Zaehler = 0;
        Tabelle_importieren();
        EXPECT_EQ(zeilen().size(), 2) << zahl.toStdString();
        EXPECT_EQ(Module1::Fehler_Zaehler, 1);
        EXPECT_TRUE(protokoll().last().contains(QStringLiteral("Zeile 2 der Datei ")) && protokoll().last().contains(QStringLiteral(": Zoom ist keine gültige Zahl")))
            << protokoll().last().toStdString();
    }
    Module1::Fehler_Zaehler = 0;

    // A line with fewer than eight fields fails before the table is touched.
    datei_schreiben({QStringLiteral("5;Neu;http://c;;;1;0;0"), QStringLiteral("6;Kurz")});
    Tabelle_importieren();
    EXPECT_EQ(zeilen().size(), 2);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: ")));
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("Zeile 2 ")));
    EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral("(Satz Nr.1)")));

    // An empty file empties the table.
    datei_schreiben({});
    Tabelle_importieren();
    EXPECT_TRUE(zeilen().isEmpty());
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle ZELGIS importiert (0 Sätze geschrieben)"));

    // A missing file counts one failure and leaves the table alone.
    ASSERT_TRUE(QFile::remove(datei()));
    Tabelle_importieren();
    // The short line and the missing file make 2; the import of the empty file in between added
    // nothing.
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
}

} // namespace
