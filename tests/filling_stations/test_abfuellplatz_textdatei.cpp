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
        Satz_Abfuellplaetze s = voll("A", Abfuellplatz::Beschreibung(), Abfuellplatz::Satz_fuellen,
                                     {{"Bezeichnung", "Platz; Nord"}, {"Bemerkung", "a; b\r\nc €"}});
        ASSERT_TRUE(Abfuellplatz::Satz_einfuegen(s));
        station(QStringLiteral("00012345"), 17, 2, [](Satz_Abfuellplaetze& z) {
            z.Bezeichnung = QStringLiteral("O'Neil");
            z.Genehmiger = QStringLiteral("Amt; Kreis");
            z.Fugenmaterial = QStringLiteral("Zeile1\r\nZeile2");
        });
        medium(QStringLiteral("00012345"), 17, 1, 2, QStringLiteral("Heizöl; EL"), QStringLiteral("WGK 2"));
        medium(QStringLiteral("00012345"), 17, 2, 1, QStringLiteral("Diesel"));
    }
};

TEST_F(Abfuelltext, DateienByteGenau)
{
    fuellen();
    // The ";" and line breaks inside any text are written as codes, so the file keeps its fields.
    exportiert(Plaetze_Datei,
               {QStringLiteral("00012345;17;A;1;Platz%3B Nord;Hersteller;2;08.01.2003;1;Prüfer;Bauj;12.01.2003;13.01.2003;Genehmiger;GenehmigerAZ;"
                               "16.01.2003;EignungDurch;EignungAZ;Befestigung;Fugenmaterial;Entwässerung;1;RohrWerkstoff;23;-1;1;1;1;1;"
                               "1;1;1;a%3B b%0D%0Ac €;03.02.2003;WiedervorlageTyp;Überwachung;06.02.2003;07.02.2003;1"),
                QStringLiteral("00012345;17;A;2;O'Neil;;0;;0;;;;;Amt%3B Kreis;;;;;;Zeile1%0D%0AZeile2;;0;;;0;0;0;0;0;0;0;0;;;;;;;0")});
    // In the order of the medium numbers alone; the class at its full width.
    exportiert(Medien_Datei, {QStringLiteral("00012345;17;A;2;1;Diesel;                         "),
                              QStringLiteral("00012345;17;A;1;2;Heizöl%3B EL;WGK 2                    ")});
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
    schreiben(Medien, {QStringLiteral("00000001;4;A;3;1;Öl;2"), QStringLiteral("00000001;;A;3;2;Gas 50%;")});
    Abfuellplatz::Tabelle_importieren();
    AbfuellplatzMedien::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, StillegungDat, Prüffrist, Entwässerung, "
                                    "Untersuchung, RohrWerkstoff, RohrleitungSchutz, RohrleitungDE, RohrleitungO, MaßnahmeK, Bemerkung, "
                                    "Abscheider FROM Abfüllplätze ORDER BY 1")),
              QStringList({QStringLiteral("3|Platz: 50% West|O'Hara|2|1900-01-01|24|Rinne´s|1|Kupfer|3,9|-1|1|1|Hans´ Notiz|0"),
                           QStringLiteral("4|B||0|2003-02-01|0||0|||0|0|0||5")}));
    // An empty case number reads as 0.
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

// "MediumNr" and "Abscheider" take a whole number only: a decimal, an exponent or a point ends
// the import before anything is emptied, never stored rounded or scaled.
TEST_F(Abfuelltext, MediumNrUndAbscheiderNurGanzeZahlen)
{
    fuellen();
    const QString kopf = QStringLiteral("00000001;4;A;");
    const QString mitte = QStringLiteral(";B;;0;;;;;;;;;;;;;;;0;;;0;0;0;0;0;0;0;0;;;;;;;");
    const QString richtig = kopf + QStringLiteral("3") + mitte + QStringLiteral("0");
    for (const char* w : {"2,5", "1e3", "3.7", "x", "1E2", "-0,5"}) {
        SCOPED_TRACE(w);
        const QString f = QString::fromLatin1(w);
        meldungen.clear();
        falsche_zeile(Plaetze_Datei, richtig, {kopf + f + mitte + QStringLiteral("0"), kopf + QStringLiteral("5") + mitte + f});
        ASSERT_EQ(meldungen.size(), 2u);
        EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral(": MediumNr ist keine gültige Zahl"))) << meldungen[0].text.toStdString();
        EXPECT_TRUE(meldungen[1].text.contains(QStringLiteral(": Abscheider ist keine gültige Zahl"))) << meldungen[1].text.toStdString();
    }
    schreiben(Plaetze, {kopf + QStringLiteral(" 7 ") + mitte + QStringLiteral("-1"), kopf + QStringLiteral("+8") + mitte + QStringLiteral("2,0")});
    Abfuellplatz::Tabelle_importieren();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MediumNr, Abscheider FROM Abfüllplätze ORDER BY MediumNr")), QStringList({"7|-1", "8|2"}));
}

} // namespace
