// Conversion of the earlier pipeline table from a small SQLite copy of the earlier database.
#include "pipelines/Rohr_Hilfen.h"

#include <QSqlDatabase>

using namespace Datenbank;

namespace {

class Rohrkonvertierung : public RohrTest {
protected:
    // The earlier database with its Rohrleitungen table.
    void alt_anlegen(const std::vector<Altzeile>& zeilen)
    {
        AnlagenTest::alt_anlegen("tblRohrleitungen", {"txtBezeichnung", "txtProdukt", "intWassergefaehrdungsklasse_1"}, zeilen);
    }
};

TEST_F(Rohrkonvertierung, EinRohrJeAlterZeile)
{
    alt_anlegen({
        // Everything no or NULL.
        alt("4711", 2, "R", 1, {{"memBemerkungen", "   "}, {"intWassergefaehrdungsklasse_1", 0}}),
        // A short file number, all material flags, protection flags of 1 and -1, a remark with a
        // line break and an apostrophe, class 3 kept as it is.
        alt("04711", 1, "Rx", 2, {{"txtBezeichnung", "Müller's Leitung"}, {"ysnPruefpflichtigeAnlage", -1}, {"intPrueffrist", 60},
         {"txtProdukt", " Diesel\r\n"}, {"intWassergefaehrdungsklasse_1", 3}, {"ysnRohrleitungenKupfer", -1}, {"ysnRohrleitungenStahl", -1},
         {"ysnRohrleitungenKunststoff", -1}, {"ysnRohrleitungenAluminium", -1}, {"ysnRohrleitungenDoppelwandig", -1},
         {"ysnRohrleitungenOberirdisch", -1}, {"ysnRohrleitungenUnterirdisch", 0}, {"memBemerkungen", "Zeile1\r\nO'Neil"},
         {"dtmWiedervorlagedatum", "1999-03-05 00:00:00"}, {"txtWiedervorlagetyp", "Prüfung"}, {"ysnRohrleitungenKathodenschutz", -1},
         {"ysnRohrleitungenGasrueckfuehrung", 1}, {"ysnRohrleitungenKanal", -1}}),
        // Only copper and steel; no full key in the next row.
        alt("4711", 1, "R", 3, {{"ysnRohrleitungenKupfer", -1}, {"ysnRohrleitungenStahl", -1}, {"ysnRohrleitungenSchutzrohr", -1},
         {"intWassergefaehrdungsklasse_1", 2}}),
        alt("5", 1, {}, 1, {{"txtBezeichnung", "ohne Index"}}),
        // The same key once more: refused by the unique index, its remark written nowhere.
        alt("4711", 1, "R", 2, {{"memBemerkungen", "überschreibt nichts"}}),
    });
    anlage(QStringLiteral("00000009"), 9, 9);

    Rohrleitung::Tabelle_konvertieren();

    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Nr, Anlageart, MediumNr, Bezeichnung, Prüfpflichtig, Prüffrist, Produkt, WGK, RohrWerkstoff, "
                                    "RohrleitungSchutz, RohrleitungDE, RohrleitungO, RohrleitungU, Bemerkung, WiedervorlageDat, "
                                    "WiedervorlageTyp, StillegungDat, AnhörungDat FROM Rohrleitungen ORDER BY Nr, MediumNr")),
              QStringList({QStringLiteral("00004711|1|R|2|Müller´s Leitung|1|60|Diesel|3|Aluminium|3,9|-1|1|0|Zeile1  O´Neil|1999-03-05|"
                                          "Prüfung|1900-01-01|1900-01-01"),
                           QStringLiteral("00004711|1|R|3||0|0||2|Stahl|7|0|0|0||1900-01-01||1900-01-01|1900-01-01"),
                           QStringLiteral("00004711|2|R|1||0|0||0|||0|0|0||1900-01-01||1900-01-01|1900-01-01")}));
    const QStringList p = protokoll();
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle tblRohrleitungen in Tabelle Rohrleitung konvertiert  (3 Sätze)")))
        << p.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(p.join(QLatin1Char('\n')).contains(QStringLiteral("Fehler beim schreiben der Tabelle Rohrleitungen ! 1: ")));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Rohrkonvertierung, FehlendeQuelleLaesstDieTabelle)
{
    anlage(QStringLiteral("00000009"), 9, 9);
    ohne_quelle({{"tblRohrleitungen", "Rohrleitungen", Rohrleitung::Tabelle_konvertieren}});
}

} // namespace
