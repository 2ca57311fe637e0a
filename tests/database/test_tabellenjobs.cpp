// The shared pieces of the table modules that no single table test covers whole: the field
// codes of the text files, the type-ahead pattern and the case jump.
#include "support/Sprungziel.h"
#include "database/Tabellentext.h"
#include "operators/Betrieb.h"
#include "operators/Betriebsdaten.h"
#include "catalogues/Strassen.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"

namespace {

using Datenbank::Tabellentext::Feld_demaskieren;
using Datenbank::Tabellentext::Feld_maskieren;

TEST(Tabellenjobs, FeldcodesHinUndZurueck)
{
    // Semicolon, CR and LF become codes. A percent sign is coded as %25 only where it would
    // otherwise read as a code: "%0A" turns into "%250A", while "50 %" and the lower-case "%3b"
    // stay as they are.
    const std::pair<QString, QString> faelle[] = {
        {"a;b", "a%3Bb"},
        {"Zeile\r\nneu", "Zeile%0D%0Aneu"},
        {"nur\n", "nur%0A"},
        {"50 % und 100%", "50 % und 100%"},
        {"%0A wörtlich", "%250A wörtlich"},
        {"%25 und %3b", "%2525 und %3b"},
        {"", ""},
    };
    for (const auto& [text, datei] : faelle) {
        EXPECT_EQ(Feld_maskieren(text), datei) << text.toStdString();
        // Decoding must go over the text once. "%2525" gives "%25"; a second pass would shorten
        // that to "%".
        EXPECT_EQ(Feld_demaskieren(datei), text) << datei.toStdString();
    }
    // Fields of the earlier program, which wrote no codes, read as they stand.
    EXPECT_EQ(Feld_demaskieren(QStringLiteral("Rabatt 5%;")), QStringLiteral("Rabatt 5%;"));
}

TEST(Tabellenjobs, MusterWieUpperVergleicht)
{
    // The result is a finished SQL literal: outer blanks removed, letters raised, and the
    // apostrophe replaced by ´, so that no quote inside needs doubling.
    EXPECT_EQ(Tabellenjobs::Muster(QStringLiteral("  mü'ß% ")), QStringLiteral("'MÜ´ß%'"));
    // ß must stay, as UPPER leaves it on the SQLite side; a pattern with SS would miss such names.
    EXPECT_EQ(Tabellenjobs::Grossschrift(QStringLiteral("straße äöü")), QStringLiteral("STRAßE ÄÖÜ"));
}

// Adds nothing to Betrieb. TEST_F takes the suite name from the class, so these tests run under a
// name of their own.
class Fallsprung : public Betrieb {};

TEST_F(Fallsprung, SetztDenVorgangOderNichts)
{
    Betriebsdaten::Tabelle_erstellen();
    // Two cases share file number and Gemarkung, and 7 goes in before 3. The jump below must reach
    // 3, so it does not follow the order of insertion.
    for (const auto& [az, nr, gemarkung] : {std::tuple{"00012345", 7, "Oberfeld"}, std::tuple{"00012345", 3, "Oberfeld"},
                                            std::tuple{"00067890", 1, "O´Brien-Feld"}}) {
        Betriebsdaten::Satz_Betriebsdaten s;
        s.AZ = QString::fromUtf8(az);
        s.NR = nr;
        s.Gemarkung = QString::fromUtf8(gemarkung);
        ASSERT_TRUE(Betriebsdaten::Satz_einfuegen(s));
    }
    QWidget* v = fenster_mit(QStringLiteral("Vorgaenge"), {QStringLiteral("LabelAZ"), QStringLiteral("LabelNr")});
    Module1::Vorgang_gewaehlt = true;
    // Blanks around the value do not hinder the match, and the target carries the file number
    // without its leading zeros: 00012345 and 3 become 12345/3.
    ASSERT_TRUE(Listenjobs::Vorgang_springen(QStringLiteral("Betriebsdaten"), QStringLiteral("Gemarkung"), QStringLiteral(" Oberfeld ")));
    EXPECT_EQ(Datenbank::Daten_Ende, 0);
    // The case is handed over to be loaded; the window's header changes only with the load.
    EXPECT_EQ(Sprungziel_nehmen(), QStringLiteral("12345/3"));
    EXPECT_EQ(feld(v, QStringLiteral("LabelAZ")), QString());
    EXPECT_TRUE(Module1::Vorgang_gewaehlt);

    ASSERT_TRUE(Listenjobs::Vorgang_springen(QStringLiteral("Betriebsdaten"), QStringLiteral("Gemarkung"), QStringLiteral("O´Brien-Feld")));
    EXPECT_EQ(Sprungziel_nehmen(), QStringLiteral("67890/1"));

    // No case carries it: nothing is handed over and the flag goes.
    ASSERT_TRUE(Listenjobs::Vorgang_springen(QStringLiteral("Betriebsdaten"), QStringLiteral("Gemarkung"), QStringLiteral("O'Brien-Feld")));
    // The apostrophe searched for is not the ´ stored in the name. Finding nothing still returns
    // true and shows only in Daten_Ende; false is kept for a failing query.
    EXPECT_EQ(Datenbank::Daten_Ende, -1);
    EXPECT_FALSE(Module1::Vorgang_gewaehlt);
    EXPECT_EQ(Sprungziel_nehmen(), QString());
    EXPECT_FALSE(Datenbank::Recordset_Neben.offen());

    // A failing query is passed on.
    EXPECT_FALSE(Listenjobs::Vorgang_springen(QStringLiteral("Fehlt"), QStringLiteral("Gemarkung"), QStringLiteral("x")));
    // The failure reaches the caller through the return value alone, without a message.
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Fallsprung, KindschleifeInDerElternschleife)
{
    // The cases on Recordset_Haupt, for each the streets of its site town on Recordset_Neben; a
    // town without streets must not start the case list again.
    Betriebsdaten::Tabelle_erstellen();
    Strassen::Tabelle_erstellen();
    // Case 2 gets a town for which no street is inserted below.
    for (const auto& [nr, ort] : {std::pair{1, "Neustadt"}, std::pair{2, "Ohne Straßen"}, std::pair{3, "Altdorf"}}) {
        Betriebsdaten::Satz_Betriebsdaten s;
        s.AZ = QStringLiteral("00012345");
        s.NR = nr;
        s.LagerOrt = QString::fromUtf8(ort);
        ASSERT_TRUE(Betriebsdaten::Satz_einfuegen(s));
    }
    for (const auto& [name, ort] : {std::pair{"Hauptstraße", "Neustadt"}, std::pair{"Am Bach", "Neustadt"}, std::pair{"Dorfplatz", "Altdorf"}}) {
        Strassen::Satz_Strassen s;
        s.StrName = QString::fromUtf8(name);
        s.Ort = QString::fromUtf8(ort);
        ASSERT_TRUE(Strassen::Satz_einfuegen(s));
    }
    QWidget* w = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("LabelAZ")});
    QStringList gelesen;
    Betriebsdaten::Satz_Betriebsdaten fall;
    Datenbank::Zeilen_Zaehler = 1;
    for (Betriebsdaten::Vorgaenge_lesen(w, fall); !Datenbank::Daten_Ende; Betriebsdaten::Vorgaenge_lesen(w, fall)) {
        QStringList strassen;
        Strassen::Satz_Strassen strasse;
        // The reader takes the town from the record it fills, so Ort must be set before the first
        // call.
        strasse.Ort = fall.LagerOrt.getrimmt();
        // The street reader starts a new query only at 1; the same counter belongs to the case
        // loop outside.
        Datenbank::Zeilen_Zaehler = 1;
        for (Strassen::Tabelle_lesen(strasse); !Datenbank::Daten_Ende; Strassen::Tabelle_lesen(strasse)) strassen << strasse.StrName.getrimmt();
        gelesen << QString::number(fall.NR) + QLatin1Char(':') + strassen.join(QLatin1Char(','));
        // For case 2 the counter is still 1 after the street loop. Raised to 2, it lets the case
        // list go on to case 3.
        ++Datenbank::Zeilen_Zaehler;
    }
    // Streets come sorted by name: Am Bach was inserted after Hauptstraße.
    EXPECT_EQ(gelesen, QStringList({"1:Am Bach,Hauptstraße", "2:", "3:Dorfplatz"}));
}

TEST_F(Fallsprung, NullSpaltenBleibenLeer)
{
    Betriebsdaten::Tabelle_erstellen();
    // Names only five columns; Vorname, Flur and Bemerkung get no value and are NULL.
    sql(QStringLiteral("INSERT INTO Betriebsdaten (NR, SB, Amt, AZ, Name) VALUES (4, 'Meier', '', '00012345', 'Nur Pflicht')"));
    Betriebsdaten::Satz_Betriebsdaten s;
    s.AZ = QStringLiteral("00012345");
    s.NR = 4;
    // Preset values show whether the search really overwrites fields whose column is NULL, instead
    // of leaving the previous content.
    s.Vorname = QStringLiteral("vorher");
    s.Flur = 9;
    Datenbank::Zeilen_Zaehler = 0;
    ASSERT_TRUE(Betriebsdaten::Satz_suchen(s));
    EXPECT_EQ(Datenbank::Daten_Ende, 0);
    EXPECT_EQ(s.Name.getrimmt(), QStringLiteral("Nur Pflicht"));
    EXPECT_TRUE(s.Vorname.leer());
    // An empty fixed-width text keeps its 50 characters, so leer() has to be asked and not the
    // length.
    EXPECT_EQ(s.Vorname.text().size(), 50);
    EXPECT_EQ(s.Flur, 0);
    EXPECT_TRUE(s.Bemerkung.isEmpty());
    // A record found raises the counter by one, here from 0.
    EXPECT_EQ(Datenbank::Zeilen_Zaehler, 1);
}

} // namespace
