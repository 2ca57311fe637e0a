// Betriebsdaten.txt: the bytes of the file, the round trip, and the import's numbering and
// failures.
#include "operators/Betriebsdaten.h"
#include "operators/Betrieb.h"
#include "database/Tabellenjobs.h"
#include "support/Dateigrenze.h"

#include <QRegularExpression>
#include <optional>

namespace {

using namespace Betriebsdaten;

// Carries the operator table out to Betriebsdaten.txt and back, and holds both directions to exact
// bytes, rows, messages and counts. Most tests write a file, by export or by hand, run the import
// and compare the table with a picture taken before. Two kinds of failure are kept apart: a row
// the database refuses as a duplicate is skipped and the rest comes in, whereas a malformed file
// or a transaction taken back leaves the table as it stood. Fehler_Zaehler and the protocol are
// shared by the steps of a test, so expected numbers build on what ran earlier in it.
class BetriebsdatenDatei : public Betrieb {
protected:
    void SetUp() override
    {
        Betrieb::SetUp();
        Tabelle_erstellen();
    }
    static QStringList alles() { return werte(QStringLiteral("SELECT * FROM Betriebsdaten ORDER BY AZ, NR")); }
    // Every column, untrimmed, so that leading blanks and remarks count.
    static QStringList roh()
    {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("SELECT * FROM Betriebsdaten ORDER BY AZ, NR"));
        while (q.next()) {
            QStringList z;
            // toString() turns NULL into an empty text, so this picture does not tell the two
            // apart.
            for (int i = 0; i < q.record().count(); ++i) z << q.value(i).toString();
            l << z.join(QLatin1Char('|'));
        }
        return l;
    }
};

// A line of the file in the record's order: the given fields set, the numbers 0, the rest empty.
QByteArray zeile(std::initializer_list<std::pair<int, QByteArray>> gesetzt)
{
    // Positions count from 0: 0 is NR, 4 AZ, 5 the name, 29 the remark and 33 the last field.
    QList<QByteArray> f(34);
    // The import refuses an empty number field, so these positions need a "0" even where a test
    // does not care about them.
    for (const int zahl : {0, 1, 22, 23, 25, 31, 32}) f[zahl] = "0";
    for (const auto& [pos, wert] : gesetzt) f[pos] = wert;
    // Values go in without any coding, so a ";" inside one makes further fields. The import test
    // uses this for a line that is too long.
    return f.join(';') + "\r\n";
}

// A typical export line: NR 17, AZ 00012345, clerk Meier of office 66, operator Muster.
const QByteArray Muster_Zeile = QByteArray("17;0;Meier;66;00012345;Muster;;;;;;;;;;;;;;;;;0;0;;0;;;;;;0;0;") + QByteArray(100, ' ') + "\r\n";

TEST_F(BetriebsdatenDatei, ExportZeichenGenau)
{
    Satz_Betriebsdaten s;
    s.NR = 17;
    s.AZ = QStringLiteral("00012345");
    s.SB = QStringLiteral("Meier");
    s.Amt = QStringLiteral("66");
    s.Name = QStringLiteral("Muster");
    ASSERT_TRUE(Satz_einfuegen(s));

    Satz_Betriebsdaten t;
    t.NR = 3;
    t.SBNr = 4;
    t.AZ = QStringLiteral("00067890");
    t.Name = QStringLiteral("Müller; Söhne");
    t.Titel = QStringLiteral("Dr.");
    // The two leading blanks belong to the value and must reach the file.
    t.Zusatz = QStringLiteral("  eingerückt");
    t.Strasse = QStringLiteral("Hauptstraße");
    t.Rechtswert = 3456789;
    // The remark holds what could break the line format: a separator, a line break, a lone "%",
    // and a "%0A" that is plain text.
    t.Bemerkung = QStringLiteral("a;b\r\nc 50 % und %0A wörtlich");
    t.Risikogebiet = 1;
    t.Zustaendig = QStringLiteral("Kreis €");
    ASSERT_TRUE(Satz_einfuegen(t));

    Tabelle_exportieren();
    // ";" becomes %3B and the line break %0D%0A. The literal %0A becomes %250A, so that it is not
    // read back as a line feed, while the "%" before a blank stays. NR 3 comes before NR 17
    // although it was inserted later and has the larger AZ. The last field is filled to 100
    // characters: "Kreis €" has 7, and 93 blanks follow. The literal is split after \xDF because
    // the "e" would otherwise be taken as part of the hex code.
    const QByteArray zweite = QByteArray("3;4;;;00067890;M\xFCller%3B S\xF6hne;;;Dr.;  eingerückt;Hauptstra\xDF" "e;;;;;;;;;;;;3456789;0;;0;;;;"
                                         "a%3Bb%0D%0Ac 50 % und %250A w\xF6rtlich;;0;1;Kreis \x80")
                                + QByteArray(93, ' ') + "\r\n";
    // "eingerückt" above must be the file's byte for ü as well.
    QByteArray erwartet = zweite + Muster_Zeile;
    // The source text holds ü as two UTF-8 bytes, but the file has the single byte FC.
    erwartet.replace(QByteArray("eingerückt"), QByteArray("einger\xFC" "ckt"));
    EXPECT_EQ(bytes(QStringLiteral("Betriebsdaten.txt")), erwartet);
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Betriebsdaten exportiert (2 Sätze geschrieben)"));
    EXPECT_EQ(Module1::Meldung_Titel, QStringLiteral("Betriebsdaten exportieren"));
}

TEST_F(BetriebsdatenDatei, ExportUndImportGebenDieTabelleZurueck)
{
    const QString texte[] = {QStringLiteral("Semikolon; im Namen"), QStringLiteral("Zeile\r\numbruch"), QStringLiteral("100 % sicher"),
                             QStringLiteral("%3B steht da"), QStringLiteral("O'Neil")};
    int nr = 1;
    for (const QString& text : texte) {
        Satz_Betriebsdaten s;
        s.NR = nr++;
        s.AZ = QStringLiteral("00012345");
        s.Name = text;
        s.LagerStr = text;
        s.Bemerkung = QStringLiteral("Bemerkung: ") + text;
        // nr has already moved on, so Flur is NR + 1: the first row has NR 1 and Flur 2, and
        // swapped columns would show.
        s.Flur = nr;
        ASSERT_TRUE(Satz_einfuegen(s));
    }
    const QStringList vorher = roh();
    Tabelle_exportieren();
    // Without this change an import that did nothing would pass as well.
    sql(QStringLiteral("UPDATE Betriebsdaten SET Name = 'verändert'"));
    Tabelle_importieren();
    // The remark's apostrophe becomes "´" on import, as every remark typed in the windows.
    QStringList erwartet = vorher;
    // O'Neil is the fifth text and so the last row. The search text includes "Bemerkung: ", so
    // name and street, which keep their apostrophe, are left alone.
    erwartet.last().replace(QStringLiteral("Bemerkung: O'Neil"), QStringLiteral("Bemerkung: O´Neil"));
    EXPECT_EQ(roh(), erwartet);
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Betriebsdaten importiert (5 Sätze geschrieben)"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(BetriebsdatenDatei, ImportNummeriertUndUebergehtDoppelte)
{
    sql(QStringLiteral("INSERT INTO Betriebsdaten (NR, SB, Amt, AZ, Name) VALUES (1, '', '', '00099999', 'wird ersetzt')"));
    // Numbers are now given per AZ. A line with NR 0 gets the next one in its own town: after 4 in
    // 00012345 that is 5, while 00067890 starts at 1.
    Module1::lfdNr_je_Stadt = 1;
    // The third line repeats 00012345/4 and must be refused without stopping the lines after it.
    // The last line has more than 34 fields, and the surplus does no harm.
    schreiben(QStringLiteral("Betriebsdaten.txt"),
              zeile({{0, "4"}, {2, "Meier"}, {3, "66"}, {4, "00012345"}, {5, "Erster"}})
                  + zeile({{0, "0"}, {2, "Meier"}, {3, "66"}, {4, "00012345"}, {5, "Zweiter"}})
                  + zeile({{0, "4"}, {2, "Meier"}, {3, "66"}, {4, "00012345"}, {5, "Doppelt"}})
                  + zeile({{0, "0"}, {4, "00067890"}, {5, "O'Neil"}})
                  + zeile({{0, "7"}, {4, "00067890"}, {5, "Letzter"}, {29, "it's"}, {32, "1"}, {33, ";mehr;Felder"}}));
    Tabelle_importieren();
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, NR, Name, Bemerkung, Risikogebiet FROM Betriebsdaten ORDER BY AZ, NR")),
              QStringList({"00012345|4|Erster||0", "00012345|5|Zweiter||0", "00067890|1|O'Neil||0", "00067890|7|Letzter|it´s|1"}));
    // The duplicate was reported as not written, and the count says what was written.
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("UNIQUE")));
    const QStringList p = protokoll();
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelleninhalt von Betriebsdaten gelöscht")));
    // The 1 after the "!" is the error count, and exactly one such line may appear. Five lines
    // read less one duplicate give the 4 in the closing message.
    EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const QString& z) { return z.startsWith(QStringLiteral("Fehler beim schreiben der Tabelle Betriebsdaten ! 1: ")); }), 1);
    EXPECT_EQ(p.last(), QStringLiteral("Tabelle Betriebsdaten importiert (4 Sätze geschrieben)"));
    EXPECT_EQ(Module1::Meldung_Titel, QStringLiteral("Betriebsdaten importieren"));
}

TEST_F(BetriebsdatenDatei, FehlerhafteDateiLaesstDieTabelleStehen)
{
    Satz_Betriebsdaten s;
    s.NR = 1;
    s.AZ = QStringLiteral("00012345");
    s.Name = QStringLiteral("Bestand");
    ASSERT_TRUE(Satz_einfuegen(s));
    const QStringList bestand = alles();
    const QByteArray gut = Muster_Zeile;

    struct Fall {
        const char* name;
        QByteArray inhalt;
        QString meldung;
        // The record number counts from 0, so it equals the number of good lines before the bad
        // one.
        int satz_nr;
    };
    // The third case holds the same good line twice. Had rows been written while reading, the
    // second would have added a duplicate message, yet exactly one message is expected: the file
    // has to be read to its end before the table is touched.
    const Fall faelle[] = {
        {"Feld 32 leer", gut + QByteArray("18;0;;;00012345;X;;;;;;;;;;;;;;;;;0;0;;0;;;;;;;0;\r\n"), QStringLiteral("Überschwemmungsgebiet ist keine gültige Zahl"), 1},
        {"Feld 33 keine Zahl", QByteArray("18;0;;;00012345;X;;;;;;;;;;;;;;;;;0;0;;0;;;;;;0;ja;\r\n"), QStringLiteral("Risikogebiet ist keine gültige Zahl"), 0},
        {"zu wenige Felder", gut + gut + QByteArray("19;0;;;00012345;X\r\n"), QStringLiteral("hat weniger als 34 Felder"), 2},
    };
    int fehler = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen.clear();
        schreiben(QStringLiteral("Betriebsdaten.txt"), f.inhalt);
        Tabelle_importieren();
        EXPECT_EQ(alles(), bestand);
        // The counter is not reset between the cases, so it rises by one each time, and the same
        // number must stand after "DBAction" in the protocol.
        EXPECT_EQ(Module1::Fehler_Zaehler, ++fehler);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(meldungen[0].text.contains(f.meldung)) << meldungen[0].text.toStdString();
        EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction ") + QString::number(fehler) + QStringLiteral(": ")));
        EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral("(Satz Nr.") + QString::number(f.satz_nr) + QLatin1Char(')')));
    }
    // Without its file the import ends before the table is touched.
    QFile::remove(datei(QStringLiteral("Betriebsdaten.txt")));
    Tabelle_importieren();
    EXPECT_EQ(alles(), bestand);
    EXPECT_EQ(Module1::Fehler_Zaehler, fehler + 1);
    EXPECT_EQ(protokoll().last(), datei(QStringLiteral("Betriebsdaten.txt")) + QStringLiteral(" nicht vorhanden ! "));
}

TEST_F(BetriebsdatenDatei, DateiDesFrueherenProgramms)
{
    // The earlier program wrote ";" in remarks as ":" and line breaks as two blanks, and no
    // codes: its files read as they stand, "%" included.
    schreiben(QStringLiteral("Betriebsdaten.txt"),
              QByteArray("5;2;Schulz;Bauamt;00012345;Stra\xDF" "enbau 50% GmbH;;Herr;;;Weg;1a;12345;Neustadt;;;;;;Lager;;;0;0;;0;;;;a:b  c;;0;0;")
                  + QByteArray(100, ' ') + "\r\n");
    // A "%" is decoded only where a code follows. "50% GmbH" has none after it and comes in
    // unchanged, as do the colon and the two blanks.
    Tabelle_importieren();
    EXPECT_EQ(werte(QStringLiteral("SELECT NR, SBNr, SB, Name, Anrede, Strasse, HNr, PLZ, Stadt, LagerOrt, Bemerkung FROM Betriebsdaten")),
              QStringList({"5|2|Schulz|Straßenbau 50% GmbH|Herr|Weg|1a|12345|Neustadt|Lager|a:b  c"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

} // namespace

namespace {

// The database takes the import's transaction back by itself (a trigger's RAISE(ROLLBACK), or a
// full disk): the import stops at once with one message, and the table is as it was.
TEST_F(BetriebsdatenDatei, ZurueckgenommenerImportEineMeldungTabelleWieVorher)
{
    {
        // The block ends the transaction before the export starts, so that the import later opens
        // its own.
        Datenbank::Transaktion t;
        for (int nr = 1; nr <= 600; ++nr) {
            Satz_Betriebsdaten s;
            s.NR = nr;
            s.AZ = QStringLiteral("%1").arg(nr, 8, 10, QLatin1Char('0'));
            s.Name = QStringLiteral("Betrieb %1").arg(nr);
            // The long remarks give the table its bulk: 600 rows of 400 characters are about
            // 240,000 bytes, far beyond the 32 KiB allowed further down.
            s.Bemerkung = QString(400, QLatin1Char('x'));
            ASSERT_TRUE(Satz_einfuegen(s));
        }
        ASSERT_TRUE(t.bestaetigen());
    }
    Tabelle_exportieren();
    const QStringList vorher = alles();
    // The file as the table will stand when the import runs: a changed row, one less.
    sql(QStringLiteral("UPDATE Betriebsdaten SET Name = 'Anders' WHERE NR = 7"));
    sql(QStringLiteral("DELETE FROM Betriebsdaten WHERE NR = 600"));
    // Two pictures are needed: a failed import must leave this later state, while a successful one
    // must bring back the exported one in vorher. If both were equal, a failure could not be told
    // from a success.
    const QStringList stand = alles();
    const struct {
        const char* fall;
        const char* trigger;   // or none: the files cannot grow past a limit
    } faelle[] = {
        {"Trigger", "CREATE TRIGGER zurueck BEFORE INSERT ON Betriebsdaten WHEN NEW.NR = 5 BEGIN SELECT RAISE(ROLLBACK, 'zurückgewiesen'); END"},
        {"volle Platte", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The second case must fail through the file limit alone, so the trigger of the first has
        // to be gone.
        sql(QStringLiteral("DROP TRIGGER IF EXISTS zurueck"));
        if (f.trigger) sql(QString::fromUtf8(f.trigger));
        meldungen.clear();
        Module1::Fehler_Zaehler = 0;
        // The protocol keeps growing through the test, so its length is noted and only the lines
        // added by this import are counted.
        const int zeilen = static_cast<int>(protokoll().size());
        {
            // The limit is set only in the case without a trigger, and it ends with this block,
            // before the results are read.
            std::optional<Dateigrenze> grenze;
            if (!f.trigger) {
                grenze.emplace(32 * 1024);
                // If the limit could not be set, the import would simply succeed and the
                // expectations below would mean nothing.
                ASSERT_TRUE(grenze->gesetzt());
            }
            Tabelle_importieren();
        }
        ASSERT_EQ(meldungen.size(), 1u);
        if (f.trigger) EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("zurückgewiesen"))) << meldungen[0].text.toStdString();
        EXPECT_EQ(Module1::Fehler_Zaehler, 1);
        EXPECT_EQ(alles(), stand);
        const QStringList p = protokoll().mid(zeilen);
        // The pattern takes the line with or without the leading "- ", so a second report in
        // either form would raise the count above 1.
        EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const QString& z) { return z.contains(QRegularExpression(QStringLiteral("^(- )?DBAction "))); }), 1)
            << p.join(QLatin1Char('\n')).toStdString();
    }
    // Free again, the same file comes in whole.
    sql(QStringLiteral("DROP TRIGGER IF EXISTS zurueck"));
    Tabelle_importieren();
    EXPECT_EQ(alles(), vorher);
}

// However many failures a long job meets, the count stays at its largest value instead of
// turning negative, on every path that counts one.
TEST_F(BetriebsdatenDatei, FehlerzaehlerBleibtAmGroesstenWert)
{
    // Each entry raises the counter by one in its own way: directly, through a fixed message,
    // through a table that does not exist, and through a missing file.
    const std::function<void()> wege[] = {
        [] { Datenbank::DB_Fehler_zaehlen(0); },
        [] { Tabellenjobs::Festmeldung(QStringLiteral("Der Datensatz konnte nicht geändert werden !")); },
        [] { Datenbank::Tabelle_leeren(QStringLiteral("Gibt_es_nicht")); },
        [] { Tabelle_importieren(); },   // no file
    };
    // The last way relies on the file being absent, since the import would otherwise have no
    // failure to count.
    QFile::remove(Module1::Pfad_Export + QStringLiteral("Betriebsdaten.txt"));
    for (const auto& weg : wege) {
        // Starting one below the limit, the first call reaches 32767 and the second must stay
        // there; a plain 16-bit increment would give -32768.
        Module1::Fehler_Zaehler = INT16_MAX - 1;
        weg();
        weg();
        EXPECT_EQ(Module1::Fehler_Zaehler, INT16_MAX);
        // The protocol prints the counter after "DBAction", so a minus sign there would betray a
        // wrapped value even if the counter were put right afterwards.
        EXPECT_FALSE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("DBAction -"))) << protokoll().join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
