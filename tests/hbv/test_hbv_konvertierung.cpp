// Conversion of the earlier HBV table from a small SQLite copy of the earlier database.
#include "hbv/HBV_Hilfen.h"

#include <QSqlDatabase>

namespace {

class HBVKonvertierung : public HBVTest {
protected:
    // The earlier database with its HBVAnlagen table.
    void alt_anlegen(const std::vector<Altzeile>& zeilen)
    {
        AnlagenTest::alt_anlegen("tblHBVAnlagen",
                                 {"txtAnlage", "txtGehandhabteStoffe", "intWassergefaehrdungsklasse_1", "intMasseRauminhaltImSchadensfall",
                                  "txtFugenabdichtung", "txtBodenabdichtung", "intRueckhaltevolumen", "txtEntwaesserung", "ysnRohrleitung"},
                                 zeilen);
    }
};

TEST_F(HBVKonvertierung, AlteZeilenWerdenAnlagen)
{
    alt_anlegen({
        // Every pipe material, three protective measures, a remark with apostrophe and line break.
        alt("4711", 1, "H", 1, {{"txtAnlage", " Galvanik\r\n"}, {"ysnPruefpflichtigeAnlage", -1}, {"intPrueffrist", 60},
         {"intBaujahr", 1985}, {"dtmGenehmigungAm", "2001-02-03 00:00:00"}, {"txtGehandhabteStoffe", "Säuren"},
         {"intWassergefaehrdungsklasse_1", 2}, {"intMasseRauminhaltImSchadensfall", 12.5}, {"intRueckhaltevolumen", 3},
         {"txtEntwaesserung", "Kanal"}, {"ysnRohrleitungenKupfer", -1}, {"ysnRohrleitungenStahl", -1}, {"ysnRohrleitungenKunststoff", -1},
         {"ysnRohrleitungenAluminium", -1}, {"ysnRohrleitungenDoppelwandig", -1}, {"ysnRohrleitungenOberirdisch", -1},
         {"ysnMassnahmenAlarm", -1}, {"memBemerkungen", "Zeile1\r\nO'Neil"}, {"txtWiedervorlagetyp", "Prüfung"}, {"ysnRohrleitung", -1},
         {"ysnRohrleitungenKathodenschutz", -1}, {"ysnRohrleitungenKanal", -1}}),
        // No flag set, only the suction line, a blank remark.
        alt("00004711", 2, "H", 3, {{"ysnRohrleitungenKupfer", 0}, {"ysnRohrleitungenSaugleitung", -1}, {"ysnRohrleitungenSchutzrohr", 1},
         {"memBemerkungen", "   "}}),
        // No installation number: not converted.
        alt("5", 1, "H", {}, {{"txtAnlage", "ohne Nummer"}}),
        // The same key once more: refused by the unique index, its remark written nowhere.
        alt("4711", 1, "H", 1, {{"txtAnlage", "Doppelt"}, {"memBemerkungen", "überschreibt nichts"}}),
    });
    // Rows already there go: the conversion replaces the table.
    anlage(QStringLiteral("00000009"), 9, 9);

    HBV::Tabelle_konvertieren();

    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Nr, Anlageart, MediumNr, Bezeichnung, Prüfpflichtig, Prüffrist, Baujahr, GenehmigungDat, "
                                    "AufstellungDat, Stoffe, WGK, Rauminhalt, Rückhaltevolumen, Entwässerung, RohrWerkstoff, RohrleitungSchutz, "
                                    "RohrleitungDE, RohrleitungO, RohrleitungU, MaßnahmeA, Bemerkung, WiedervorlageTyp, WiedervorlageDat "
                                    "FROM HBVAnlagen ORDER BY Nr")),
              QStringList({QStringLiteral("00004711|1|H|1|Galvanik|1|60|1985|2001-02-03|1900-01-01|Säuren|2|12.5|3|Kanal|Aluminium|10,3,9|-1|1|0|1|"
                                          "Zeile1  O´Neil|Prüfung|1900-01-01"),
                           QStringLiteral("00004711|2|H|3||0|0||1900-01-01|1900-01-01|||0|0|||8|0|0|0|0|||1900-01-01")}));
    const QStringList p = protokoll();
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle tblHBVAnlagen in Tabelle HBVAnlagen konvertiert  (2 Sätze)"))) << p.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(p.join(QLatin1Char('\n')).contains(QStringLiteral("Fehler beim schreiben der Tabelle HBVAnlagen ! 1: ")));
}

TEST_F(HBVKonvertierung, LeereAlteTabelleUndFehlendeTabelle)
{
    alt_anlegen({});
    anlage(QStringLiteral("00000009"), 9, 9);
    HBV::Tabelle_konvertieren();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM HBVAnlagen")), QStringList({"0"}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblHBVAnlagen in Tabelle HBVAnlagen konvertiert  (0 Sätze)"));

    // An earlier database without the table: the table is not emptied.
    anlage(QStringLiteral("00000009"), 9, 9);
    ohne_quelle({{"tblHBVAnlagen", "HBVAnlagen", HBV::Tabelle_konvertieren}});
}

} // namespace
