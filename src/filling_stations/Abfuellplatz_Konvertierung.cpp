// Table Abfüllplätze: conversion of the earlier station table, one station per old row.
#include "database/Altspalten.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "filling_stations/Abfuellplatz.h"
#include "frame/Module1.h"

namespace Abfuellplatz {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

// The old columns in the order the statement reads them.
const char* const Alte_Spalten[] = {
    "txtAktenzeichen", "lngLfdNummer", "txtIndex", "intZaehler", "txtAbfuellplatz", "txtHersteller", "ysnPruefpflichtigeAnlage",
    "intPrueffrist", "txtPruefungDurch", "intBaujahr", "dtmGenehmigungAm", "txtGenehmigungDurch", "txtGenehmigungAktenzeichen",
    "dtmEignungsfeststellungAm", "txtEignungsfeststellungDurch", "txtEignungsfeststellungAktenzeichen", "ysnBodenGrundwasseruntersuchung",
    "txtAbfuellplatzbefestigung", "txtFugenmaterial", "txtEntwaesserung", "ysnRohrleitungenKupfer", "ysnRohrleitungenStahl",
    "ysnRohrleitungenKunststoff", "ysnRohrleitungenAluminium", "ysnRohrleitungenDoppelwandig", "ysnRohrleitungenOberirdisch",
    "ysnRohrleitungenUnterirdisch", "ysnMassnahmenKontrollgaenge", "ysnMassnahmenStoermeldeeinrichtung", "ysnMassnahmenAlarm",
    "memBemerkungen", "dtmWiedervorlagedatum", "txtWiedervorlagetyp", "ysnRohrleitungenKathodenschutz", "ysnRohrleitungenGasrueckfuehrung",
    "ysnRohrleitungenSchutzrohr", "ysnRohrleitungenSaugleitung", "ysnRohrleitungenKanal"};

Zeilenergebnis zeile(const Ergebnismenge_Alt& rs, int32_t)
{
    Satz_Abfuellplaetze satz;
    if (!Altspalten::Anlagenschluessel(rs, satz)) return Zeilenergebnis::Fehler;
    Altspalten::Text(rs, 4, satz.Bezeichnung);
    Altspalten::Text(rs, 5, satz.Hersteller);
    Altspalten::Ja_Nein(rs, 6, satz.Pruefpflichtig, 1);
    if (!Altspalten::Zahl16(rs, 7, satz.Prueffrist)) return Zeilenergebnis::Fehler;
    Altspalten::Text(rs, 8, satz.Pruefer);
    if (!rs.wert(9).isNull()) satz.Baujahr = Ueberpruefung::Text_bereinigen(Altspalten::Zahltext(rs, 9));
    satz.GenehmigungDat = Altspalten::Datum(rs, 10);
    Altspalten::Text(rs, 11, satz.Genehmiger);
    Altspalten::Text(rs, 12, satz.GenehmigerAZ);
    satz.EignungDat = Altspalten::Datum(rs, 13);
    Altspalten::Text(rs, 14, satz.EignungDurch);
    Altspalten::Text(rs, 15, satz.EignungAZ);
    Altspalten::Ja_Nein(rs, 16, satz.Untersuchung, 1);
    Altspalten::Text(rs, 17, satz.Befestigung);
    satz.Fugenmaterial = Tabellenjobs::Alt_Text(rs, 18).value_or(QString());
    satz.Entwaesserung = Tabellenjobs::Alt_Text(rs, 19).value_or(QString());
    satz.RohrWerkstoff = Altspalten::Rohrwerkstoff(rs, 20);
    Altspalten::Ja_Nein(rs, 24, satz.RohrleitungDE, -1);
    Altspalten::Ja_Nein(rs, 25, satz.RohrleitungO, 1);
    Altspalten::Ja_Nein(rs, 26, satz.RohrleitungU, 1);
    Altspalten::Ja_Nein(rs, 27, satz.MassnahmeK, 1);
    Altspalten::Ja_Nein(rs, 28, satz.MassnahmeS, 1);
    Altspalten::Ja_Nein(rs, 29, satz.MassnahmeA, 1);
    satz.WiedervorlageDat = Altspalten::Datum(rs, 31);
    Altspalten::Text(rs, 32, satz.WiedervorlageTyp);
    satz.RohrleitungSchutz = Altspalten::Schutzliste(rs, 33, {3, 6, 7, 8, 9});
    for (FixText<10>* d : {&satz.StillegungDat, &satz.AufstellungDat, &satz.BenachrichtigungDat, &satz.AnhoerungDat})
        *d = QStringLiteral("01.01.1900");

    // A row that was not stored gets no remark: its key may belong to an earlier row's station.
    if (!Satz_einfuegen(satz)) return Zeilenergebnis::Nicht_geschrieben;
    if (!Altspalten::Bemerkung_nachtragen(Beschreibung(), rs, 30, satz.AZ, satz.Nr, satz.MediumNr)) return Zeilenergebnis::Fehler;
    return Zeilenergebnis::Geschrieben;
}

} // namespace

void Tabelle_konvertieren()
{
    QStringList spalten;
    for (const char* s : Alte_Spalten) spalten << QString::fromLatin1(s);
    Tabellenjobs::Konvertierung k{QStringLiteral("Abfüllplätze konvertieren"), QStringLiteral("Abfüllplätze"), QStringLiteral("tblAbfuellplatz"),
                                  Altspalten::Abfrage(QStringLiteral("tblAbfuellplatz"), spalten), zeile};
    k.fehler_tabelle = QStringLiteral("tblAbfüllplätze");
    k.konvertiert = QStringLiteral(" konvertiert (");
    Tabellenjobs::Konvertieren(k);
}

} // namespace Abfuellplatz
