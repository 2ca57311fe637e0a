// Conversion of the earlier tank table (one row per tank with up to three chambers) from a
// small SQLite copy of the earlier database.
#include "tanks/Lager_Hilfen.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Datenbank;

namespace {

class Lagerkonvertierung : public LagerTest {
protected:
    // The earlier database with its Lagerbehaelter table.
    void alt_anlegen(const std::vector<Altzeile>& zeilen)
    {
        AnlagenTest::alt_anlegen(
            "tblLagerbehaelter",
            {"txtHersteller", "txtHerstellernummer", "dtmAufstellungsdatum", "txtWerkstoff", "ysnBehaelterwandDoppelwandig",
             "ysnStandortOberirdisch", "ysnStandortUnterirdirsch", "ysnAuffangraum", "ysnAuffangraumImGebaeude", "ysnAuffangraumImFreien",
             "intRueckhaltevolumen", "ysnSchutzvorkehrungLeckanzeiger", "ysnSchutzvorkehrungLeckschutzauskleidung",
             "ysnSchutzvorkehrungKathodenschutz", "ysnSchutzvorkehrungKunstoffbeschichtung", "ysnSchutzvorkehrungUeberfuellsicherung",
             "txtBehaelterinhalt_1", "intRauminhalt_1", "intWassergefaehrdungsklasse_1", "txtBehaelterinhalt_2", "intRauminhalt_2",
             "intWassergefaehrdungsklasse_2", "txtBehaelterinhalt_3", "intRauminhalt_3", "intWassergefaehrdungsklasse_3"},
            zeilen);
    }
};

TEST_F(Lagerkonvertierung, TanksUndBisZuDreiKammernJeAlterZeile)
{
    alt_anlegen({
        // Every flag no, the tank and pipe protection flags that are yes, a blank remark.
        alt("00004711", 2, "L", 1, {{"txtHersteller", "Zwei"}, {"ysnBehaelterwandDoppelwandig", 0}, {"ysnRohrleitungenKupfer", 0},
         {"ysnSchutzvorkehrungLeckanzeiger", -1}, {"ysnSchutzvorkehrungLeckschutzauskleidung", -1}, {"ysnRohrleitungenSaugleitung", -1},
         {"ysnRohrleitungenKanal", -1}, {"memBemerkungen", "   "}}),
        // A short file number, dates before 1901, pipe materials, flags of 1 and -1, three chambers with a gap.
        alt("04711", 1, "Lx", 1, {{"txtHersteller", "Müller's"}, {"ysnPruefpflichtigeAnlage", -1}, {"intBaujahr", 1985},
         {"dtmAufstellungsdatum", "1850-06-15 00:00:00"}, {"dtmGenehmigungAm", "2001-02-03 00:00:00"}, {"txtWerkstoff", " Stahl\r\n"},
         {"ysnBehaelterwandDoppelwandig", -1}, {"ysnStandortOberirdisch", -1}, {"ysnStandortUnterirdirsch", 0}, {"ysnAuffangraum", 1},
         {"intRueckhaltevolumen", 2.5}, {"ysnRohrleitungenKupfer", -1}, {"ysnRohrleitungenStahl", 0}, {"ysnRohrleitungenKunststoff", -1},
         {"ysnRohrleitungenDoppelwandig", -1}, {"ysnMassnahmenAlarm", -1}, {"memBemerkungen", "Zeile1\r\nO'Neil"},
         {"txtWiedervorlagetyp", "Prüfung"}, {"ysnSchutzvorkehrungLeckanzeiger", -1}, {"ysnSchutzvorkehrungLeckschutzauskleidung", 0},
         {"ysnSchutzvorkehrungKathodenschutz", -1}, {"ysnSchutzvorkehrungUeberfuellsicherung", -1}, {"ysnRohrleitungenKathodenschutz", 1},
         {"ysnRohrleitungenSchutzrohr", -1}, {"txtBehaelterinhalt_1", "Heizöl"}, {"intRauminhalt_1", 10.25},
         {"intWassergefaehrdungsklasse_1", 2}, {"intRauminhalt_2", 3}, {"txtBehaelterinhalt_3", "Diesel"},
         {"intWassergefaehrdungsklasse_3", 3}}),
        // No full key: left out of both conversions.
        alt("5", 1, "L", {}, {{"txtHersteller", "ohne Nummer"}}),
        // The same tank key once more: refused by the unique index, its remark written nowhere.
        alt("4711", 1, "L", 1, {{"txtHersteller", "Doppelt"}, {"memBemerkungen", "überschreibt nichts"},
         {"txtBehaelterinhalt_1", "Wasser"}}),
    });
    // Rows already there go: the conversion replaces the table.
    tank(QStringLiteral("00000009"), 9, 9);

    Lagerbehaelter::Tabelle_konvertieren();
    LagerBKammern::Tabelle_konvertieren();

    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, Prüffrist, Baujahr, "
                                    "AufstellungDat, GenehmigungDat, BehWerkstoff, BehälterSchutz, BehälterwandDE, StandortO, StandortU, "
                                    "Auffangraum, AuffangraumVol, RohrWerkstoff, RohrleitungSchutz, RohrleitungDE, MaßnahmeA, Bemerkung, "
                                    "WiedervorlageDat, WiedervorlageTyp, StillegungDat, AnhörungDat FROM Lagerbehälter ORDER BY Nr DESC")),
              QStringList({QStringLiteral("00004711|2|L|1|Zwei||0|0||1900-01-01|1900-01-01||1,2|0|0|0|0|0||8,9|0|0||1900-01-01||1900-01-01|1900-01-01"),
                           QStringLiteral("00004711|1|L|1|Müller´s||1|0|1985|1900-01-01|2001-02-03|Stahl|1,3,5|-1|1|0|1|2.5|Kunststoff|7|-1|1|"
                                          "Zeile1  O´Neil|1900-01-01|Prüfung|1900-01-01|1900-01-01")}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, typeof(Rauminhalt), Rauminhalt, WGK, Batterie, "
                                    "NennVolumen, Stufe FROM LagerBKammern ORDER BY AZ, Nr DESC, MedienInhalt")),
              QStringList({QStringLiteral("2|L|1|1||real|0||0|0|"), QStringLiteral("1|L|1|3|Diesel|real|0|3|0|0|"),
                           QStringLiteral("1|L|1|1|Heizöl|real|10.25|2|0|0|"), QStringLiteral("1|L|1|1|Wasser|real|0||0|0|")}));

    // The protocol counts what was really written; the refused tank is reported by its insert.
    const QStringList p = protokoll();
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle tblLagerbehaelter in Tabelle Lagerbehälter konvertiert  (2 Sätze)")));
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle tblLagerbehaelter in Tabelle LagerBKammern konvertiert  (3 Sätze)")));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(p.join(QLatin1Char('\n')).contains(QStringLiteral("- 1) Fehler beim schreiben der Tabelle Lagerbehälter ! ")));
}

TEST_F(Lagerkonvertierung, LeereAlteTabelleUndFehlendeQuelle)
{
    alt_anlegen({});
    tank(QStringLiteral("00000009"), 9, 9);
    kammer(QStringLiteral("00000009"), 9, 9, 1);
    Lagerbehaelter::Tabelle_konvertieren();
    LagerBKammern::Tabelle_konvertieren();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM Lagerbehälter")), QStringList({QStringLiteral("0")}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM LagerBKammern")), QStringList({QStringLiteral("0")}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblLagerbehaelter in Tabelle LagerBKammern konvertiert  (0 Sätze)"));

    // An earlier database without the table: the tables are not emptied, and each failure line
    // names the earlier table of its own rows.
    tank(QStringLiteral("00000009"), 9, 9);
    kammer(QStringLiteral("00000009"), 9, 9, 1);
    ohne_quelle({{"tblLagerbehälter", "Lagerbehälter", Lagerbehaelter::Tabelle_konvertieren},
                 {"tblLagerBKammern", "LagerBKammern", LagerBKammern::Tabelle_konvertieren}});
}

} // namespace
