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
    // A tank and a chamber with every column set, ";" and a line break in their texts, and a
    // second of each with the last column blank.
    static void fuellen()
    {
        Satz_Lagerbehaelter s = voll("L", Lagerbehaelter::Beschreibung(), Lagerbehaelter::Satz_fuellen,
                                     {{"Bezeichnung", "Tank; Typ A"}, {"Bemerkung", "a; b\r\nc €"}, {"AuffangraumVol", "2,5"}});
        ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s));
        tank(s.AZ.getrimmt(), 17, 2, QStringLiteral("Zweiter"));
        Satz_LagerBKammern k = voll("L", LagerBKammern::Beschreibung(), LagerBKammern::Satz_fuellen,
                                    {{"MedienInhalt", "Heizöl; EL"}, {"Rauminhalt", "1.000,5"}, {"NennVolumen", "2,50"}});
        ASSERT_TRUE(LagerBKammern::Satz_einfuegen(k));
        kammer(k.AZ.getrimmt(), 17, 2, 1, QStringLiteral("Diesel"));
    }
};

TEST_F(Lagertext, DateienByteGenau)
{
    fuellen();
    // The ";" and line breaks inside a text are written as codes, so the file keeps its fields;
    // the last field keeps its width.
    exportiert(Tanks, {QStringLiteral("00012345;17;L;1;Tank%3B Typ A;Hersteller;2;08.01.2003;1;Prüfer;Bauj;12.01.2003;13.01.2003;Genehmiger;"
                                      "GenehmigerAZ;16.01.2003;EignungDurch;EignungAZ;BehWerkstoff;19;-1;1;1;1;1;1;2,5;RohrWerkstoff;"
                                      "28;-1;1;1;1;1;1;1;1;a%3B b%0D%0Ac €;08.02.2003;WiedervorlageTyp;Überwachung;11.02.2003;12.02.2003"),
                       QStringLiteral("00012345;17;L;2;Zweiter;;0;;0;;;;;;;;;;;;0;0;0;0;0;0;0;;;0;0;0;0;0;0;0;0;;;;;;          ")});
    // The volume without its thousands separator, the nominal volume as the number it is stored as.
    exportiert(Kammern, {QStringLiteral("00012345;17;L;1;1;Heizöl%3B EL;1000,5;WGK;1;AnzVolumen;Volumen;GesVolumen;2.5;Stufe     "),
                         QStringLiteral("00012345;17;L;2;1;Diesel;0;;0;;;;0;          ")});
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
