// The text files of filling stations and their media: the exact bytes, the round trip, and
// what the imports read from files of the earlier program.
#include "filling_stations/Abfuell_Hilfen.h"

using namespace Datenbank;
using Abfuellplatz::Satz_Abfuellplaetze;

namespace {

const QString Plaetze = QStringLiteral("Abfüllplätze");
const QString Medien = QStringLiteral("AbfüllplätzeMedien");
const AnlagenTest::Textdatei Plaetze_Datei{Plaetze, Plaetze, "SELECT * FROM Abfüllplätze ORDER BY MediumNr", Abfuellplatz::Tabelle_exportieren,
                                           Abfuellplatz::Tabelle_importieren};
const AnlagenTest::Textdatei Medien_Datei{Medien, Medien, "SELECT * FROM AbfüllplätzeMedien ORDER BY MediumNr, MedienNr",
                                          AbfuellplatzMedien::Tabelle_exportieren, AbfuellplatzMedien::Tabelle_importieren};

class Abfuelltext : public AbfuellTest {
protected:
    static void fuellen()
    {
        station(QStringLiteral("00012345"), 17, 1, [](Satz_Abfuellplaetze& s) {
            s.Bezeichnung = QStringLiteral("Platz; Nord");
            s.Pruefpflichtig = 2;
            s.Prueffrist = 12;
            s.Baujahr = QStringLiteral("1999");
            s.AufstellungDat = QStringLiteral("05.03.1998");
            s.Befestigung = QStringLiteral("Beton");
            s.Fugenmaterial = QStringLiteral("Bitumen");
            s.Entwaesserung = QStringLiteral("Kanal");
            s.Untersuchung = 1;
            s.RohrWerkstoff = QStringLiteral("Stahl");
            s.RohrleitungSchutz = QStringLiteral("3,6");
            s.RohrleitungDE = -1;
            s.RohrleitungO = 1;
            s.MassnahmeS = 1;
            s.Bemerkung = QStringLiteral("a; b\r\nc €");
            s.WiedervorlageDat = QStringLiteral("01.07.2025");
            s.Abscheider = 1;
        });
        station(QStringLiteral("00012345"), 17, 2, [](Satz_Abfuellplaetze& s) {
            s.Bezeichnung = QStringLiteral("O'Neil");
            s.Genehmiger = QStringLiteral("Amt; Kreis");
            s.Fugenmaterial = QStringLiteral("Zeile1\r\nZeile2");
        });
        medium(QStringLiteral("00012345"), 17, 1, 2, QStringLiteral("Heizöl; EL"), QStringLiteral("WGK 2"));
        medium(QStringLiteral("00012345"), 17, 2, 1, QStringLiteral("Diesel"));
    }
};

TEST_F(Abfuelltext, DateienByteGenau)
{
    fuellen();
    Abfuellplatz::Tabelle_exportieren();
    AbfuellplatzMedien::Tabelle_exportieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    // The ";" and line breaks inside any text are written as codes, so the file keeps its fields.
    const QByteArray platz =
        "00012345;17;A;1;Platz%3B Nord;;2;;12;;1999;05.03.1998;;;;;;;Beton;Bitumen;Kanal;1;Stahl;3,6;-1;1;0;0;0;0;1;0;"
        "a%3B b%0D%0Ac \x80;01.07.2025;;;;;1\r\n"
        "00012345;17;A;2;O'Neil;;0;;0;;;;;Amt%3B Kreis;;;;;;Zeile1%0D%0AZeile2;;0;;;0;0;0;0;0;0;0;0;;;;;;;0\r\n";
    EXPECT_EQ(bytes(Plaetze), platz);
    // In the order of the medium numbers alone; the class at its full width.
    const QByteArray medium = "00012345;17;A;2;1;Diesel;                         \r\n"
                              "00012345;17;A;1;2;Heiz\xf6l%3B EL;WGK 2                    \r\n";
    EXPECT_EQ(bytes(Medien), medium);
    EXPECT_TRUE(protokoll().contains(gelesen(Plaetze_Datei, "exportiert", 2)));
    EXPECT_TRUE(protokoll().contains(gelesen(Medien_Datei, "exportiert", 2)));
}

TEST_F(Abfuelltext, RundreiseGibtDieTabellenZurueck)
{
    fuellen();
    // Prüfpflichtig 2, RohrleitungDE -1, ";" and line breaks in every text column come back.
    rundreise({Plaetze_Datei, Medien_Datei}, [] {
        ausfuehren(QStringLiteral("DELETE FROM Abfüllplätze"));
        ausfuehren(QStringLiteral("INSERT INTO AbfüllplätzeMedien (AZ, Nr, MediumNr, MedienNr) VALUES ('x', 1, 1, 1)"));
    });
    EXPECT_EQ(Plaetze_Datei.zeilen().size(), 2);
    EXPECT_EQ(Medien_Datei.zeilen().size(), 2);
}

TEST_F(Abfuelltext, ImportLiestDateienDesFrueherenProgramms)
{
    // Flags as -1, the earlier ":" for ";", apostrophes, a "%" that is no code, empty dates.
    schreiben(Plaetze, {QStringLiteral("00000001;4;A;3;Platz: 50% West;O'Hara;2;;24;;;;;;;;;;;Fuge;Rinne's;-1;Kupfer;3,9;-1;-1;0;0;0;-1;0;1; Hans' Notiz;;;;;;0"),
                        QStringLiteral("00000001;4;A;4;B;;0;01.02.2003;;;;;;;;;;;;;;0;;;0;0;0;0;0;0;0;0;;;;;;;5")});
    schreiben(Medien, {QStringLiteral("00000001;4;A;3;1;Öl;2"), QStringLiteral("00000001;x;A;3;2;Gas 50%;")});
    Abfuellplatz::Tabelle_importieren();
    AbfuellplatzMedien::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, StillegungDat, Prüffrist, Entwässerung, "
                                    "Untersuchung, RohrWerkstoff, RohrleitungSchutz, RohrleitungDE, RohrleitungO, MaßnahmeK, Bemerkung, "
                                    "Abscheider FROM Abfüllplätze ORDER BY 1")),
              QStringList({QStringLiteral("3|Platz: 50% West|O'Hara|2|1900-01-01|24|Rinne´s|1|Kupfer|3,9|-1|1|1|Hans´ Notiz|0"),
                           QStringLiteral("4|B||0|2003-02-01|0||0|||0|0|0||5")}));
    // A case number that is no number reads as 0.
    EXPECT_EQ(Medien_Datei.zeilen(), QStringList({QStringLiteral("00000001|4|A|3|1|Öl|2"), QStringLiteral("00000001|0|A|3|2|Gas 50%|")}));
}

TEST_F(Abfuelltext, FehlerhafteDateiLaesstDieTabelleUnveraendert)
{
    fuellen();
    // An empty Abscheider field (a number must stand there) and a short line end the import
    // before anything is emptied.
    falsche_zeile(Plaetze_Datei, QStringLiteral("00000001;4;A;3;A;;0;;;;;;;;;;;;;;;0;;;0;0;0;0;0;0;0;0;;;;;;;0"),
                  {QStringLiteral("00000001;4;A;5;B;;0;;;;;;;;;;;;;;;0;;;0;0;0;0;0;0;0;0;;;;;;;"), QStringLiteral("00000001;4;A;5;B")});
    ohne_datei(Medien_Datei);
}

} // namespace
