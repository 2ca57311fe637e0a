// The text files of tanks and chambers: the exact bytes, the round trip, and what the
// imports read from files of the earlier program.
#include "tanks/Lager_Hilfen.h"

using namespace Datenbank;
using Lagerbehaelter::Satz_Lagerbehaelter;
using LagerBKammern::Satz_LagerBKammern;

namespace {

const AnlagenTest::Textdatei Tanks{"Lagerbehälter", "Lagerbehälter", "SELECT * FROM Lagerbehälter ORDER BY MediumNr",
                                   Lagerbehaelter::Tabelle_exportieren, Lagerbehaelter::Tabelle_importieren};
const AnlagenTest::Textdatei Kammern{"LagerBKammern", "LagerBKammern", "SELECT * FROM LagerBKammern ORDER BY MediumNr, MedienNr",
                                     LagerBKammern::Tabelle_exportieren, LagerBKammern::Tabelle_importieren};

class Lagertext : public LagerTest {
protected:
    void fuellen()
    {
        Satz_Lagerbehaelter s;
        s.AZ = QStringLiteral("00012345");
        s.Nr = 17;
        s.Anlageart = QStringLiteral("L");
        s.MediumNr = 1;
        s.Bezeichnung = QStringLiteral("Tank; Typ A");
        s.Pruefpflichtig = 2;
        s.Prueffrist = 60;
        s.Baujahr = QStringLiteral("1987");
        s.AufstellungDat = QStringLiteral("05.03.1988");
        s.BehWerkstoff = QStringLiteral("Stahl");
        s.BehaelterSchutz = QStringLiteral("1,3");
        s.BehaelterwandDE = -1;
        s.StandortO = 1;
        s.AuffangraumVol = QStringLiteral("2,5");
        s.MassnahmeK = 1;
        s.Bemerkung = QStringLiteral("a; b\r\nc €");
        s.WiedervorlageDat = QStringLiteral("01.07.2025");
        ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s));
        s.MediumNr = 2;
        s.Bezeichnung = QStringLiteral("Zweiter");
        s.Bemerkung.clear();
        s.AuffangraumVol = QStringLiteral("0");
        s.AnhoerungDat = QStringLiteral("24.12.2026");
        ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s));

        Satz_LagerBKammern k;
        k.AZ = QStringLiteral("00012345");
        k.Nr = 17;
        k.Anlageart = QStringLiteral("L");
        k.MediumNr = 1;
        k.MedienNr = 1;
        k.MedienInhalt = QStringLiteral("Heizöl; EL");
        k.Rauminhalt = QStringLiteral("2,5");
        k.WGK = QStringLiteral("2");
        k.NennVolumen = QStringLiteral("2,50");
        k.Stufe = QStringLiteral("B");
        ASSERT_TRUE(LagerBKammern::Satz_einfuegen(k));
        k.MediumNr = 2;
        k.MedienInhalt = QStringLiteral("Diesel");
        k.Rauminhalt = QStringLiteral("1.000");
        k.Batterie = 1;
        k.AnzVolumen = QStringLiteral("2");
        k.Volumen = QStringLiteral("500");
        k.GesVolumen = QStringLiteral("1000");
        k.NennVolumen = QStringLiteral("1000");
        k.Stufe = QString();
        ASSERT_TRUE(LagerBKammern::Satz_einfuegen(k));
    }
};

TEST_F(Lagertext, DateienByteGenau)
{
    fuellen();
    Lagerbehaelter::Tabelle_exportieren();
    LagerBKammern::Tabelle_exportieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    // The ";" and line breaks inside a text are written as codes, so the file keeps its fields.
    const QByteArray tank =
        "00012345;17;L;1;Tank%3B Typ A;;2;;60;;1987;05.03.1988;;;;;;;Stahl;1,3;-1;1;0;0;0;0;2,5;;;0;0;0;0;0;1;0;0;"
        "a%3B b%0D%0Ac \x80;01.07.2025;;;;          \r\n"
        "00012345;17;L;2;Zweiter;;2;;60;;1987;05.03.1988;;;;;;;Stahl;1,3;-1;1;0;0;0;0;0;;;0;0;0;0;0;1;0;0;;01.07.2025;;;;24.12.2026\r\n";
    EXPECT_EQ(bytes(QStringLiteral("Lagerbehälter")), tank);
    const QByteArray kammer = "00012345;17;L;1;1;Heiz\xf6l%3B EL;2,5;2;0;;;;2.5;B         \r\n"
                              "00012345;17;L;2;1;Diesel;1000;2;1;2;500;1000;1000;          \r\n";
    EXPECT_EQ(bytes(QStringLiteral("LagerBKammern")), kammer);
    EXPECT_TRUE(protokoll().contains(gelesen(Tanks, "exportiert", 2)));
    EXPECT_TRUE(protokoll().contains(gelesen(Kammern, "exportiert", 2)));
}

TEST_F(Lagertext, RundreiseGibtDieTabellenZurueck)
{
    fuellen();
    rundreise({Tanks, Kammern}, [] {
        ausfuehren(QStringLiteral("DELETE FROM Lagerbehälter"));
        ausfuehren(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, MediumNr, MedienNr, Batterie) VALUES ('x', 1, 1, 1, 0)"));
    });
    EXPECT_EQ(Tanks.zeilen().size(), 2);
    EXPECT_EQ(Kammern.zeilen().size(), 2);
}

TEST_F(Lagertext, ImportLiestDateienDesFrueherenProgramms)
{
    // Flags as -1, a decimal comma, an apostrophe in the remark, empty dates, a ":" where the
    // earlier export put its ";".
    schreiben(QStringLiteral("Lagerbehälter"),
              {QStringLiteral("00000001;4;L;3;Tank: Typ A;;2;;0;;;;;;;;;;;;-1;-1;5;1;0;-1;2,5;;8,9;-1;1;1;1;1;-1;1;1; O'Neil meint;;;;;"),
               QStringLiteral("00000001;4;L;4;B;;0;01.02.2003;;;;;;;;;;;;;0;0;0;0;0;0;;;;0;0;0;0;0;0;0;0;;;;;;")});
    schreiben(QStringLiteral("LagerBKammern"), {QStringLiteral("00000001;4;L;;1;Öl;2,5;2;0;;;;2,5;A")});
    Lagerbehaelter::Tabelle_importieren();
    LagerBKammern::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MediumNr, Bezeichnung, Prüfpflichtig, StillegungDat, BehälterwandDE, StandortO, StandortU, "
                                    "Auffangraum, AuffangraumIF, AuffangraumVol, RohrleitungSchutz, RohrleitungDE, MaßnahmeK, "
                                    "Bemerkung FROM Lagerbehälter ORDER BY 1")),
              QStringList({QStringLiteral("3|Tank: Typ A|2|1900-01-01|-1|1|1|1|1|2.5|8,9|-1|1|O´Neil meint"),
                           QStringLiteral("4|B|0|2003-02-01|0|0|0|0|0|0||0|0|")}));
    // A chamber line without a tank number gives 0; the nominal volume is stored as a number.
    EXPECT_EQ(Kammern.zeilen(), QStringList({QStringLiteral("00000001|4|L|0|1|Öl|2.5|2|0||||2.5|A")}));
}

TEST_F(Lagertext, FehlerhafteDateiLaesstDieTabelleUnveraendert)
{
    fuellen();
    // An empty tank number (the earlier program's empty field) ends the import before anything
    // is emptied; so does a line with too few fields.
    falsche_zeile(Tanks, QStringLiteral("00000001;4;L;3;A;;0;;;;;;;;;;;;;;0;0;0;0;0;0;;;;0;0;0;0;0;0;0;0;;;;;;"),
                  {QStringLiteral("00000001;4;L;;B;;0;;;;;;;;;;;;;;0;0;0;0;0;0;;;;0;0;0;0;0;0;0;0;;;;;;"), QStringLiteral("00000001;4;L;5;B")});
    // Without its file the table keeps its rows.
    ohne_datei(Kammern);
}

TEST_F(Lagertext, LeereTabelleGibtLeereDatei)
{
    Lagerbehaelter::Tabelle_exportieren();
    EXPECT_TRUE(QFileInfo::exists(textdatei(QStringLiteral("Lagerbehälter"))));
    EXPECT_TRUE(bytes(QStringLiteral("Lagerbehälter")).isEmpty());
    EXPECT_EQ(protokoll().last(), gelesen(Tanks, "exportiert", 0));
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
