// The pipeline text file: the exact bytes, the round trip, and files of the earlier program.
#include "pipelines/Rohr_Hilfen.h"

using namespace Datenbank;
using Rohrleitung::Satz_Rohrleitungen;

namespace {

const AnlagenTest::Textdatei Rohre{"Rohrleitung", "Rohrleitung-Anlagen", "SELECT * FROM Rohrleitungen ORDER BY MediumNr",
                                   Rohrleitung::Tabelle_exportieren, Rohrleitung::Tabelle_importieren};

class Rohrtext : public RohrTest {
protected:
    static void fuellen()
    {
        auto s = voll("R", Rohrleitung::Beschreibung(), Rohrleitung::Satz_fuellen,
                      {{"Bezeichnung", "Leitung; Nord"}, {"Hersteller", "Rohr\rbau"}, {"Prüfer", "TÜV; Süd"}, {"Bemerkung", "a; b\r\nc €"}});
        ASSERT_TRUE(Rohrleitung::Satz_einfuegen(s));
        anlage(QStringLiteral("00012345"), 17, 2, [](auto& z) { z.Bezeichnung = QStringLiteral("Zweite"); });
    }
};

TEST_F(Rohrtext, DateiByteGenau)
{
    fuellen();
    // ";" and line breaks inside any text are written as codes, a lone CR too, so no field
    // moves and no character is lost; the last field keeps its width.
    exportiert(Rohre, {QStringLiteral("00012345;17;R;1;Leitung%3B Nord;Rohr%0Dbau;2;08.01.2003;1;TÜV%3B Süd;Bauj;12.01.2003;13.01.2003;Genehmiger;"
                                      "GenehmigerAZ;Produkt;WGK;RohrWerkstoff;18;-1;1;1;1;1;1;1;1;a%3B b%0D%0Ac €;29.01.2003;"
                                      "WiedervorlageTyp;Überwachung;01.02.2003;02.02.2003"),
                       QStringLiteral("00012345;17;R;2;Zweite;;0;;0;;;;;;;;;;;0;0;0;0;0;0;0;0;;;;;;          ")});
}

TEST_F(Rohrtext, RundreiseGibtDieTabelleZurueck)
{
    fuellen();
    // The inspection duty 2 ("not recurring") comes back as 2.
    rundreise({Rohre}, [] { ausfuehren(QStringLiteral("DELETE FROM Rohrleitungen WHERE MediumNr = 1")); });
    EXPECT_EQ(Rohre.zeilen().size(), 2);
}

TEST_F(Rohrtext, ImportLiestDateienDesFrueherenProgramms)
{
    // Flags written as 2 and -1, a negative inspection duty, ":" where the earlier export put
    // its ";", an apostrophe in the remark, a "%" that is no code, empty dates.
    schreiben(Rohre.datei, {QStringLiteral("00000001;4;R;3;Leitung: Nord;;-1;;12;;;;;;;50% Säure;1;;3,9;-1;2;-1;1;0;1;0;1; O'Neil meint;;;;;"),
               QStringLiteral("00000001;4;R;4;B;;1;01.02.2003;;;;;;;;;;;;0;0;0;0;0;0;0;0;;;;;;")});
    Rohrleitung::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MediumNr, Bezeichnung, Prüfpflichtig, StillegungDat, Prüffrist, Produkt, RohrleitungSchutz, "
                                    "RohrleitungDE, RohrleitungO, RohrleitungU, RohrleitungIG, MaßnahmeK, Bemerkung, AnhörungDat "
                                    "FROM Rohrleitungen ORDER BY 1")),
              QStringList({QStringLiteral("3|Leitung: Nord|0|1900-01-01|12|50% Säure|3,9|-1|1|1|1|1|O´Neil meint|1900-01-01"),
                           QStringLiteral("4|B|1|2003-02-01|0|||0|0|0|0|0||1900-01-01")}));
}

TEST_F(Rohrtext, FehlerhafteDateiLaesstDieTabelleUnveraendert)
{
    fuellen();
    falsche_zeile(Rohre, QStringLiteral("00000001;4;R;3;A;;0;;;;;;;;;;;;;0;0;0;0;0;0;0;0;;;;;;"),
                  {QStringLiteral("00000001;4;R;;B;;0;;;;;;;;;;;;;0;0;0;0;0;0;0;0;;;;;;"), QStringLiteral("00000001;4;R;5;B")});
    ohne_datei(Rohre);
}

} // namespace
