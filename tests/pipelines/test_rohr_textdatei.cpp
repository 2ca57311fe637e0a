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
        rohr(QStringLiteral("00012345"), 17, 1, [](auto& s) {
            s.Bezeichnung = QStringLiteral("Leitung; Nord");
            s.Hersteller = QStringLiteral("Rohr\rbau");
            s.Pruefpflichtig = 2;
            s.Prueffrist = 60;
            s.Pruefer = QStringLiteral("TÜV; Süd");
            s.Baujahr = QStringLiteral("1987");
            s.AufstellungDat = QStringLiteral("05.03.1988");
            s.Produkt = QStringLiteral("Heizöl EL");
            s.WGK = QStringLiteral("2");
            s.RohrWerkstoff = QStringLiteral("Stahl");
            s.RohrleitungSchutz = QStringLiteral("3,7");
            s.RohrleitungDE = -1;
            s.RohrleitungO = 1;
            s.MassnahmeA = 1;
            s.Bemerkung = QStringLiteral("a; b\r\nc €");
            s.WiedervorlageDat = QStringLiteral("01.07.2025");
        });
        rohr(QStringLiteral("00012345"), 17, 2, [](auto& s) {
            s.Bezeichnung = QStringLiteral("Zweite");
            s.AnhoerungDat = QStringLiteral("24.12.2026");
        });
    }};

TEST_F(Rohrtext, DateiByteGenau)
{
    fuellen();
    Rohrleitung::Tabelle_exportieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    // ";" and line breaks inside any text are written as codes, a lone CR too, so no field
    // moves and no character is lost; the last field keeps its width.
    const QByteArray erwartet =
        "00012345;17;R;1;Leitung%3B Nord;Rohr%0Dbau;2;;60;T\xdcV%3B S\xfc" "d;1987;05.03.1988;;;;Heiz\xf6l EL;2;Stahl;3,7;-1;1;0;0;0;0;0;1;"
        "a%3B b%0D%0Ac \x80;01.07.2025;;;;          \r\n"
        "00012345;17;R;2;Zweite;;0;;0;;;;;;;;;;;0;0;0;0;0;0;0;0;;;;;;24.12.2026\r\n";
    EXPECT_EQ(bytes(Rohre.datei), erwartet);
    EXPECT_EQ(protokoll().last(), gelesen(Rohre, "exportiert", 2));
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
