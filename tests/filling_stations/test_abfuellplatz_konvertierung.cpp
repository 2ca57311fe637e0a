// Conversion of the earlier filling-station table (one row per station with up to three media)
// from a small SQLite copy of the earlier database.
#include "filling_stations/Abfuell_Hilfen.h"

#include <QSqlDatabase>

using namespace Datenbank;

namespace {

class Abfuellkonvertierung : public AbfuellTest {
protected:
    // The earlier database with its Abfuellplatz table.
    void alt_anlegen(const std::vector<Altzeile>& zeilen)
    {
        AnlagenTest::alt_anlegen("tblAbfuellplatz",
                                 {"txtAbfuellplatz", "txtHersteller", "ysnBodenGrundwasseruntersuchung", "txtAbfuellplatzbefestigung",
                                  "txtFugenmaterial", "txtEntwaesserung", "txtAbfuellmedium_1", "intWassergefaehrdungsklasse_1",
                                  "txtAbfuellmedium_2", "intWassergefaehrdungsklasse_2", "txtAbfuellmedium_3", "intWassergefaehrdungsklasse_3"},
                                 zeilen);
    }
};

TEST_F(Abfuellkonvertierung, StationenUndBisZuDreiMedienJeAlterZeile)
{
    alt_anlegen({
        // Nothing set: no material, no measures, a blank remark, medium 1 without contents.
        alt("00004711", 2, "A", 1, {{"txtAbfuellplatz", "Zwei"}, {"memBemerkungen", "   "}, {"intWassergefaehrdungsklasse_1", 1}}),
        // Leading zeros in the file number, flags of 1 and -1, copper and aluminium, every measure, a medium gap.
        alt("004711", 1, "Ax", 1, {{"txtAbfuellplatz", "Zapfinsel Nord mit einer sehr langen Bezeichnung über fünfzig Zeichen"},
         {"txtHersteller", "Müller's"}, {"ysnPruefpflichtigeAnlage", -1}, {"intPrueffrist", 60}, {"intBaujahr", 1985},
         {"dtmGenehmigungAm", "2001-02-03 00:00:00"}, {"dtmEignungsfeststellungAm", "kein Datum"}, {"ysnBodenGrundwasseruntersuchung", 1},
         {"txtAbfuellplatzbefestigung", " Beton\r\n"}, {"txtFugenmaterial", "Fuge"}, {"txtEntwaesserung", "Rinne"},
         {"ysnRohrleitungenKupfer", -1}, {"ysnRohrleitungenAluminium", -1}, {"ysnRohrleitungenDoppelwandig", -1},
         {"ysnRohrleitungenOberirdisch", -1}, {"ysnMassnahmenAlarm", 1}, {"memBemerkungen", "Zeile1\r\nO'Neil"},
         {"dtmWiedervorlagedatum", "2024-05-06 00:00:00"}, {"txtWiedervorlagetyp", "Prüfung"}, {"ysnRohrleitungenKathodenschutz", -1},
         {"ysnRohrleitungenGasrueckfuehrung", -1}, {"ysnRohrleitungenSchutzrohr", -1}, {"ysnRohrleitungenSaugleitung", -1},
         {"ysnRohrleitungenKanal", -1}, {"txtAbfuellmedium_1", "Heizöl EL"}, {"intWassergefaehrdungsklasse_1", 2},
         {"intWassergefaehrdungsklasse_2", 3}, {"txtAbfuellmedium_3", "Diesel"}}),
        // Only steel; only the channel measure, a flag of 1 that does not count as a measure.
        alt("4711", 3, "A", 2, {{"ysnRohrleitungenStahl", -1}, {"ysnRohrleitungenKathodenschutz", 1}, {"ysnRohrleitungenKanal", -1}}),
        // No full key: left out of both conversions.
        alt("5", 1, "A", {}, {{"txtAbfuellplatz", "ohne Zähler"}}),
        // The first station's key once more (a short file number): refused by the unique index, its remark written nowhere.
        alt("4711", 1, "A", 1, {{"txtAbfuellplatz", "Doppelt"}, {"memBemerkungen", "überschreibt nichts"},
         {"txtAbfuellmedium_1", "Wasser"}}),
    });
    // Rows already there go: the conversion replaces the table.
    station(QStringLiteral("00000009"), 9, 9);

    Abfuellplatz::Tabelle_konvertieren();
    AbfuellplatzMedien::Tabelle_konvertieren();

    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, Prüffrist, Baujahr, "
                                    "GenehmigungDat, EignungDat, Untersuchung, Befestigung, Fugenmaterial, Entwässerung, RohrWerkstoff, "
                                    "RohrleitungSchutz, RohrleitungDE, RohrleitungO, MaßnahmeA, Bemerkung, WiedervorlageDat, "
                                    "WiedervorlageTyp, StillegungDat, AufstellungDat, AnhörungDat, Abscheider FROM Abfüllplätze ORDER BY Nr")),
              QStringList({QStringLiteral("00004711|1|A|1|Zapfinsel Nord mit einer sehr langen Bezeichnung ü|Müller´s|1|60|1985|"
                                          "2001-02-03|1900-01-01|1|Beton|Fuge|Rinne|Aluminium|3,6,7,8,9|-1|1|1|Zeile1  O´Neil|2024-05-06|Prüfung|"
                                          "1900-01-01|1900-01-01|1900-01-01|0"),
                           QStringLiteral("00004711|2|A|1|Zwei||0|0||1900-01-01|1900-01-01|0||||||0|0|0||1900-01-01||1900-01-01|1900-01-01|"
                                          "1900-01-01|0"),
                           QStringLiteral("00004711|3|A|2|||0|0||1900-01-01|1900-01-01|0||||Stahl|9|0|0|0||1900-01-01||1900-01-01|1900-01-01|"
                                          "1900-01-01|0")}));
    // Medium 1 always, 2 and 3 only with contents; the numbers keep their gap.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, WGK FROM AbfüllplätzeMedien "
                                    "ORDER BY Nr, MedienNr, MedienInhalt")),
              QStringList({QStringLiteral("1|A|1|1|Heizöl EL|2"), QStringLiteral("1|A|1|1|Wasser|"), QStringLiteral("1|A|1|3|Diesel|"),
                           QStringLiteral("2|A|1|1||1"), QStringLiteral("3|A|2|1||")}));

    // The protocol counts what was really written; the refused station is reported by its insert.
    const QStringList p = protokoll();
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle tblAbfuellplatz in Tabelle Abfüllplätze konvertiert (3 Sätze)")));
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle tblAbfuellplatz in Tabelle AbfüllplätzeMedien konvertiert  (4 Sätze)")));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(p.join(QLatin1Char('\n')).contains(QStringLiteral("Fehler beim schreiben der Tabelle Abfüllplätze ! 1: ")));
}

TEST_F(Abfuellkonvertierung, FehlendeQuelleLeertNichts)
{
    station(QStringLiteral("00000009"), 9, 9);
    medium(QStringLiteral("00000009"), 9, 9, 1, QStringLiteral("alt"));
    ohne_quelle({{"tblAbfüllplätze", "Abfüllplätze", Abfuellplatz::Tabelle_konvertieren},
                 {"tblAbfüllplätzeMedien", "AbfüllplätzeMedien", AbfuellplatzMedien::Tabelle_konvertieren}});
}

} // namespace
