// The street catalogue: numbering, the reader by town, the type-ahead look-ups, the street
// list into the case window, the text file and the conversion.
#include "operators/Betrieb.h"
#include "catalogues/Altdatenbank.h"
#include "database/Tabellentext.h"
#include "catalogues/Strassen.h"

#include <QSqlDatabase>

namespace {

using namespace Strassen;

// Fixture for the street catalogue. Each case fills the table through Satz_einfuegen, runs the
// catalogue's own functions and then compares the rows with what plain SQL reads back, so the
// result does not depend on the catalogue's reader.
class StrassenTest : public Betrieb {
protected:
    // The first test relies on the table being made here: its protocol has to hold exactly the
    // line of this creation.
    void SetUp() override
    {
        Betrieb::SetUp();
        Tabelle_erstellen();
    }
    // Inserts one street under the given number. The ASSERT_TRUE only leaves this helper when the
    // insert fails, so the calling test runs on and its later comparisons fail too.
    void strasse(int nr, const char* name, const char* plz, const char* ort, const char* teil = "", const char* gkz = "", const char* strnr = "")
    {
        Satz_Strassen s;
        s.Nr = nr;
        s.StrName = QString::fromUtf8(name);
        s.PLZ = QString::fromUtf8(plz);
        s.Ort = QString::fromUtf8(ort);
        s.Ortsteil = QString::fromUtf8(teil);
        s.GKZ = QString::fromUtf8(gkz);
        s.StrNr = QString::fromUtf8(strnr);
        ASSERT_TRUE(Satz_einfuegen(s));
    }
    // Four streets in two towns. Within Neustadt the order by name (2, 1, 40) differs from the
    // order by number, and the jump from 3 to 40 makes 41 the next free number.
    void bestand()
    {
        strasse(1, "Hauptstraße", "12345", "Neustadt", "Mitte", "001", "000100");
        strasse(2, "Am Bach", "12345", "Neustadt", "Süd");
        strasse(3, "Mühlenweg", "54321", "München", "", "002");
        strasse(40, "Kirchgasse", "12346", "Neustadt", "Nord");
    }
    // Snapshot of whole rows for comparisons before and after an import or a conversion. Sorting
    // by Nr keeps it independent of the order in which the rows were written.
    static QStringList alles() { return werte(QStringLiteral("SELECT * FROM Strassen ORDER BY Nr")); }
};

TEST_F(StrassenTest, ErstellenUndNummern)
{
    EXPECT_EQ(protokoll(), QStringList({"+ Tabelle Strassen erstellt"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")), QStringList({"STRI1"}));
    Satz_Strassen s;
    s.StrName = QStringLiteral("Erste");
    // The record carries no number, so the insert assigns one and writes it back into the caller's
    // record: 1 in the empty table.
    ASSERT_TRUE(Satz_einfuegen(s));
    EXPECT_EQ(s.Nr, 1);
    // A number given by the caller is taken as it stands. The table now holds 1 and 40, so the
    // next insert has to give 41 and not 2.
    strasse(40, "Vierzig", "", "");
    // The highest number counts, gaps stay.
    Satz_Strassen t;
    t.StrName = QStringLiteral("Einundvierzig");
    ASSERT_TRUE(Satz_einfuegen(t));
    EXPECT_EQ(t.Nr, 41);
    // A name of more than 30 characters is kept whole, up to the record's 50.
    Satz_Strassen lang;
    lang.Nr = 50;
    // These are 55 characters. The first 50 end after "Ze" of the last word; ß and ü count as one
    // character each, and the insert succeeds despite the excess.
    lang.StrName = QStringLiteral("Straße mit einem sehr langen Namen über dreißig Zeichen");
    ASSERT_TRUE(Satz_einfuegen(lang));
    EXPECT_EQ(werte(QStringLiteral("SELECT StrName FROM Strassen WHERE Nr = 50")), QStringList({"Straße mit einem sehr langen Namen über dreißig Ze"}));
    // The type is global and decides the dialect of the CREATE text. It is switched for this one
    // text and must be back at 3 before the next statement runs against the test database.
    Module1::DB_Typ = 1;
    EXPECT_TRUE(Datenbank::Tabellentext::Create_Text(Beschreibung(), false).startsWith(
        QStringLiteral("CREATE TABLE Strassen (Nr INT NOT NULL, GKZ CHAR(3) NULL, StrNr CHAR(6) NULL, StrName CHAR(50) NOT NULL, PLZ CHAR(5) NULL,")));
    Module1::DB_Typ = 3;

    // Change and delete report the rows they met.
    Satz_Strassen neu = t;
    neu.StrName = QStringLiteral("Geändert");
    neu.Ort = QStringLiteral("O'Dorf");
    // The result is the number of rows met: 1 here, 0 further down for number 99, which no row
    // has. Meeting no row is no failure and raises no message; a failed statement gives -1.
    EXPECT_EQ(Satz_aendern(neu), 1);
    EXPECT_EQ(werte(QStringLiteral("SELECT StrName, Ort FROM Strassen WHERE Nr = 41")), QStringList({"Geändert|O'Dorf"}));
    neu.Nr = 99;
    EXPECT_EQ(Satz_aendern(neu), 0);
    // Deleting the same number twice gives 1 and then 0, again without a message.
    EXPECT_EQ(Satz_loeschen(41), 1);
    EXPECT_EQ(Satz_loeschen(41), 0);
    EXPECT_TRUE(meldungen.empty());

    // The message box takes its title from this global, so it is set before the failing call.
    Module1::Meldung_Titel = QStringLiteral("Datensätze ändern");
    // The database knows no schema of this name, which makes the UPDATE fail and leaves its text
    // in SQL_Text for the comparison.
    Datenbank::DB_Praefix = QStringLiteral("zel.");
    EXPECT_EQ(Satz_aendern(neu), -1);
    // The quote in O'Dorf is doubled. Fields not filled in the record are written as empty strings
    // and not left out, so a caller who changes one field has to pass the complete record or lose
    // the others.
    EXPECT_EQ(Datenbank::SQL_Text, QStringLiteral("UPDATE zel.Strassen  SET StrName = 'Geändert',StrNr = '',PLZ = '',Ort = 'O''Dorf',"
                                                  "Ortsteil = '',GKZ = '' WHERE NR = 99"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Der Datensatz konnte nicht geändert werden !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Datensätze ändern"));
    // Just the failed statement counts. The change and the delete that met no row have left the
    // counter alone.
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
}

TEST_F(StrassenTest, LesenJeStadtUndTypeAhead)
{
    bestand();
    // Runs the reader to its end. s carries the town in and the rows out, one for each call. With
    // a blank town the München row overwrites s.Ort and the Neustadt rows still follow, so the
    // filter does not change during the run.
    const auto lesen = [](const QString& ort) {
        QStringList l;
        Satz_Strassen s;
        s.Ort = ort;
        // Set once before the first call and then left to the reader; it belongs to the start of a
        // run.
        Datenbank::Zeilen_Zaehler = 1;
        for (;;) {
            Tabelle_lesen(s);
            // The end shows itself only after a call that delivers no row, so this check has to
            // stand before s is used.
            if (Datenbank::Daten_Ende) break;
            l << QString::number(s.Nr) + QLatin1Char(' ') + s.StrName.getrimmt();
        }
        return l;
    };
    EXPECT_EQ(lesen(QStringLiteral("Neustadt")), QStringList({"2 Am Bach", "1 Hauptstraße", "40 Kirchgasse"}));
    // München comes before Neustadt, so the town sorts first; within Neustadt the order 2, 1, 40
    // is not that of the numbers.
    EXPECT_EQ(lesen(QString()), QStringList({"3 Mühlenweg", "2 Am Bach", "1 Hauptstraße", "40 Kirchgasse"}));
    // The town is compared whole: the beginning "Neu" does not find Neustadt.
    EXPECT_EQ(lesen(QStringLiteral("Neu")), QStringList());

    struct Fall {
        const char* feld;
        const char* getippt;
        const char* ort;   // the town filter of the street look-up
        const char* erwartet;   // "PLZ Ort" or "Nr Name", nullptr: none
    };
    // The typed text brings its own % sign; without one, as in "12346", the whole value has to
    // match. Upper and lower case are alike even for umlauts ("mü%" finds München), which SQLite's
    // built-in LIKE does for ASCII letters only. "MÜH%" stands here twice: with the town Neustadt
    // it finds nothing, because Mühlenweg lies in München.
    const Fall faelle[] = {
        {"PLZ", "5%", "", "54321 München"},
        {"PLZ", "12346", "", "12346 Neustadt"},
        {"Ort", "mü%", "", "54321 München"},
        {"Ort", "x%", "", nullptr},
        {"StrName", "h%", "", "1 Hauptstraße"},
        {"StrName", "MÜH%", "", "3 Mühlenweg"},
        {"StrName", "MÜH%", "Neustadt", nullptr},
        {"StrName", "k%", "Neustadt", "40 Kirchgasse"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " " + f.getippt);
        Satz_Strassen s;
        // Filled first because the street look-up reads it as its filter. In the Ort cases the
        // typed text replaces it below.
        s.Ort = QString::fromUtf8(f.ort);
        const QString getippt = QString::fromUtf8(f.getippt);
        const QString feld = QString::fromUtf8(f.feld);
        bool ok = false;
        QString ergebnis;
        if (feld == QLatin1String("PLZ")) {
            s.PLZ = getippt;
            ok = Suchen_PLZ(s);
            ergebnis = s.PLZ.getrimmt() + QLatin1Char(' ') + s.Ort.getrimmt();
        } else if (feld == QLatin1String("Ort")) {
            s.Ort = getippt;
            ok = Suchen_Ort(s);
            ergebnis = s.PLZ.getrimmt() + QLatin1Char(' ') + s.Ort.getrimmt();
        } else {
            s.StrName = getippt;
            ok = Suchen_StrName(s);
            ergebnis = QString::number(s.Nr) + QLatin1Char(' ') + s.StrName.getrimmt();
        }
        // True is returned for a miss as well. Whether a row was found is told by Daten_Ende
        // alone: 0 for a hit, -1 for none.
        ASSERT_TRUE(ok);
        EXPECT_EQ(Datenbank::Daten_Ende, f.erwartet ? 0 : -1);
        if (f.erwartet) EXPECT_EQ(ergebnis, QString::fromUtf8(f.erwartet));
        else EXPECT_EQ(ergebnis.trimmed(), feld == QLatin1String("StrName") ? QStringLiteral("0") : QString());
    }
}

TEST_F(StrassenTest, AuswahlSchreibtInDenVorgang)
{
    bestand();
    // Mode 1 writes postcode, town and street to Text1(5) to Text1(7); mode 2 writes town and
    // street to Text2(0) and Text2(1).
    QWidget* v = fenster_mit(QStringLiteral("Vorgaenge"), {QStringLiteral("Text1(5)"), QStringLiteral("Text1(6)"), QStringLiteral("Text1(7)"),
                                                           QStringLiteral("Text2(0)"), QStringLiteral("Text2(1)")});
    // The town already in the case window is the filter of the list and appears in its title.
    feld_setzen(v, QStringLiteral("Text1(6)"), QStringLiteral("Neustadt"));
    QStringList zeilen;
    // Has to exist before Auswahl_Strassen is called: the handler works on the list window while
    // that call is still waiting for it.
    Im_Fenster eins([&](Fenster4* f) {
        zeilen = liste(f, {0, 1, 2, 3, 4, 5, 6});
        zeile_nehmen(f, 1, QStringLiteral("Kirchgasse"));
    });
    EXPECT_EQ(Auswahl_Strassen(v, 1), QStringLiteral("Kirchgasse"));
    EXPECT_EQ(eins.titel, QStringLiteral("Straßen (Neustadt)"));
    // The columns are number, name, StrNr, postcode, town, district and GKZ, counted from 0. The
    // editor test further down types into cells by these positions.
    EXPECT_EQ(zeilen, QStringList({"2|Am Bach||12345|Neustadt|Süd|", "1|Hauptstraße|000100|12345|Neustadt|Mitte|001",
                                   "40|Kirchgasse||12346|Neustadt|Nord|"}));
    // 12346 belongs to Kirchgasse alone, so the postcode comes from the chosen row and not from
    // another row of the same town.
    EXPECT_EQ(feld(v, QStringLiteral("Text1(5)")), QStringLiteral("12346"));
    EXPECT_EQ(feld(v, QStringLiteral("Text1(6)")), QStringLiteral("Neustadt"));
    EXPECT_EQ(feld(v, QStringLiteral("Text1(7)")), QStringLiteral("Kirchgasse"));

    // Mode 2 from a blank site town: every street; only town and street are written.
    Module1::Fehler_Zaehler = 5;   // an earlier failure does not keep the list shut
    Im_Fenster zwei([&](Fenster4* f) {
        zeilen = liste(f, {1});
        zeile_nehmen(f, 1, QStringLiteral("Mühlenweg"));
    });
    EXPECT_EQ(Auswahl_Strassen(v, 2), QStringLiteral("Mühlenweg"));
    EXPECT_EQ(zwei.titel, QStringLiteral("Straßen"));
    EXPECT_EQ(zeilen, QStringList({"Mühlenweg", "Am Bach", "Hauptstraße", "Kirchgasse"}));
    EXPECT_EQ(feld(v, QStringLiteral("Text2(0)")), QStringLiteral("München"));
    EXPECT_EQ(feld(v, QStringLiteral("Text2(1)")), QStringLiteral("Mühlenweg"));
    // Still the value of the first choice. If mode 2 wrote the postcode as well, 54321 of
    // Mühlenweg would stand here.
    EXPECT_EQ(feld(v, QStringLiteral("Text1(5)")), QStringLiteral("12346"));
    // The catalogue kind is set back to 0 once the selection is over.
    EXPECT_EQ(Module1::Auswahl_Katalogart, 0);

    // A failing read shows itself and keeps the window shut.
    sql(QStringLiteral("DROP TABLE Strassen"));
    // The handler has nothing to do; the object is there to record through gezeigt whether a
    // window appeared.
    Im_Fenster keins([](Fenster4*) {});
    EXPECT_EQ(Auswahl_Strassen(v, 1), QString());
    EXPECT_FALSE(keins.gezeigt);
    // One more than the 5 set above: the failed read counts once, the successful selection in
    // between did not count.
    EXPECT_EQ(Module1::Fehler_Zaehler, 6);
}

TEST_F(StrassenTest, NeueStrasseImEditor)
{
    bestand();
    QWidget* v = fenster_mit(QStringLiteral("Vorgaenge"), {QStringLiteral("Text2(0)"), QStringLiteral("Text2(1)")});
    // The filter leaves one street in the list, so the new one is typed into row 2.
    feld_setzen(v, QStringLiteral("Text2(0)"), QStringLiteral("München"));
    Im_Fenster lauf([&](Fenster4* f) {
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        Fenster4_Hilfen::zelle_tippen(f, 2, 1, QStringLiteral("O'Brien-Platz"));
        Fenster4_Hilfen::zelle_tippen(f, 2, 3, QStringLiteral("54322"));
        Fenster4_Hilfen::zelle_tippen(f, 2, 4, QStringLiteral("Muenchen"));
        // One character more than the three the column holds; the stored row has "GKZ".
        Fenster4_Hilfen::zelle_tippen(f, 2, 6, QStringLiteral("GKZX"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    // The caller gets the name with the apostrophe as typed, while the stored row holds an acute
    // accent in its place. Searching the table for the returned text would therefore not find this
    // street.
    EXPECT_EQ(Auswahl_Strassen(v, 2), QStringLiteral("O'Brien-Platz"));
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr, StrName, PLZ, Ort, GKZ FROM Strassen WHERE Nr = 41")),
              QStringList({"41|O´Brien-Platz|54322|Muenchen|GKZ"}));
    EXPECT_EQ(feld(v, QStringLiteral("Text2(1)")), QStringLiteral("O'Brien-Platz"));
}

TEST_F(StrassenTest, TextdateiUndRueckweg)
{
    bestand();
    // A semicolon and a line break inside a name would split the record in the text file, so both
    // have to be written in another form.
    strasse(5, "Semi;kolon\r\nweg", "", "O'Dorf", "   ");
    Tabelle_exportieren();
    // One byte for each umlaut, and ";", CR and LF as %3B, %0D and %0A. The rows follow the
    // reader's order by town, not the numbers. The last field is filled with blanks to 25: "Süd"
    // has 3 and gets 22. The literals are split after \xFC and \xDF where a "d" or "e" follows, as
    // the compiler would read that letter as part of the hex number.
    EXPECT_EQ(bytes(QStringLiteral("Strassen.txt")),
              QByteArray("3;002;;M\xFChlenweg;54321;M\xFCnchen;") + QByteArray(25, ' ') + "\r\n"
                  + QByteArray("2;;;Am Bach;12345;Neustadt;S\xFC" "d") + QByteArray(22, ' ') + "\r\n"
                  + QByteArray("1;001;000100;Hauptstra\xDF" "e;12345;Neustadt;Mitte") + QByteArray(20, ' ') + "\r\n"
                  + QByteArray("40;;;Kirchgasse;12346;Neustadt;Nord") + QByteArray(21, ' ') + "\r\n"
                  + QByteArray("5;;;Semi%3Bkolon%0D%0Aweg;;O'Dorf;") + QByteArray(25, ' ') + "\r\n");
    const QStringList vorher = alles();
    // Spoils each row first, so that the equality below can come only from the file.
    sql(QStringLiteral("UPDATE Strassen SET Ort = 'x'"));
    Tabelle_importieren();
    EXPECT_EQ(alles(), vorher);
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Strassen importiert (5 Sätze geschrieben)"));

    // Number 0 or empty takes the next free one; no number or one beyond 32 bits stops it.
    schreiben(QStringLiteral("Strassen.txt"), "0;;;A;;X;\r\n;;;B;;X;\r\n0;;;C;;X;\r\n");
    Tabelle_importieren();
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr, StrName FROM Strassen ORDER BY Nr")), QStringList({"1|A", "2|B", "3|C"}));
    // The first line is good and the second is not. Since B and C are still there afterwards, the
    // import takes the whole file or nothing.
    schreiben(QStringLiteral("Strassen.txt"), "1;;;A;;X;\r\nz;;;B;;X;\r\n");
    Tabelle_importieren();
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr, StrName FROM Strassen ORDER BY Nr")), QStringList({"1|A", "2|B", "3|C"}));
    EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral("(Satz Nr.1)")));
    // The number is above 2147483647. It is refused like the letter before it, not cut to some
    // other number.
    schreiben(QStringLiteral("Strassen.txt"), "1;;;A;;X;\r\n99999999999;;;B;;X;\r\n");
    Tabelle_importieren();
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr, StrName FROM Strassen ORDER BY Nr")), QStringList({"1|A", "2|B", "3|C"}));
    EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral("(Satz Nr.1)")));
}

TEST_F(StrassenTest, KonvertierungNachSpaltenposition)
{
    // The source columns are called a to g, so the conversion can go only by position: a to f
    // become GKZ, StrNr, StrName, PLZ, Ort and Ortsteil, and the seventh is not taken over.
    Altdatenbank::anlegen(ordner(), QStringLiteral("tblStrassentabelle"), QStringLiteral("a TEXT, b TEXT, c TEXT, d TEXT, e TEXT, f TEXT, g TEXT"),
                          {QStringLiteral("('0011', '123', 'O''Brien-Weg', '12345', 'Neustadt', NULL, 'x'), "
                                          "(NULL, NULL, 'Zweite\r\nStraße', NULL, 'Neustadt', 'Süd', NULL)")});
    // These four rows have to be gone afterwards, as the conversion replaces the content and
    // numbers from 1.
    bestand();
    Tabelle_konvertieren();
    // '0011' is cut to the three characters of GKZ, the apostrophe becomes an acute accent, CR and
    // LF become one blank each, and NULL becomes an empty text.
    EXPECT_EQ(alles(), QStringList({"1|001|123|O´Brien-Weg|12345|Neustadt|", "2|||Zweite  Straße||Neustadt|Süd"}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblStrassentabelle in Tabelle Strassen konvertiert  (2 Sätze)"));
    EXPECT_EQ(Module1::Meldung_Titel, QStringLiteral("Straßen konvertieren"));

    // Esc and "OK" after the first row: the table keeps what it held, and the protocol says so
    // without claiming it was emptied.
    const QStringList vorher = alles();
    Module1::Abbruch = -1;
    // The answer has to be waiting before the conversion asks its question.
    antworten({6});
    // Kept for its length, so that below just the lines of the second run are compared.
    const QStringList zuvor = protokoll();
    Tabelle_konvertieren();
    // Two rows as before. Had the rows been replaced one by one up to the stop, a single one would
    // be left.
    EXPECT_EQ(alles(), vorher);
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Straßen konvertieren abbrechen ?"));
    EXPECT_EQ(protokoll().mid(zuvor.size()),
              QStringList({"Tabelle Strassen konvertieren abgebrochen (1 Sätze gelesen, keiner übernommen; die Tabelle ist unverändert)"}));
}

} // namespace
