// Table Lagerbehälter: conversion of the earlier tank table, one tank per old row.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "tanks/Altwerte.h"
#include "tanks/Lagerbehaelter.h"

namespace Lagerbehaelter {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

// The old columns in the order the statement reads them.
const char* const Alte_Spalten[] = {
    "txtAktenzeichen", "lngLfdNummer", "txtIndex", "intZaehler", "txtHersteller", "txtHerstellernummer",
    "ysnPruefpflichtigeAnlage", "intPrueffrist", "txtPruefungDurch", "intBaujahr", "dtmAufstellungsdatum", "dtmGenehmigungAm",
    "txtGenehmigungDurch", "txtGenehmigungAktenzeichen", "dtmEignungsfeststellungAm", "txtEignungsfeststellungDurch",
    "txtEignungsfeststellungAktenzeichen", "txtWerkstoff", "ysnBehaelterwandDoppelwandig", "ysnStandortOberirdisch",
    "ysnStandortUnterirdirsch", "ysnAuffangraum", "ysnAuffangraumImGebaeude", "ysnAuffangraumImFreien", "intRueckhaltevolumen",
    "ysnRohrleitungenKupfer", "ysnRohrleitungenStahl", "ysnRohrleitungenKunststoff", "ysnRohrleitungenAluminium",
    "ysnRohrleitungenDoppelwandig", "ysnRohrleitungenOberirdisch", "ysnRohrleitungenUnterirdisch", "ysnMassnahmenKontrollgaenge",
    "ysnMassnahmenStoermeldeeinrichtung", "ysnMassnahmenAlarm", "memBemerkungen", "dtmWiedervorlagedatum", "txtWiedervorlagetyp",
    "ysnSchutzvorkehrungLeckanzeiger", "ysnSchutzvorkehrungLeckschutzauskleidung", "ysnSchutzvorkehrungKathodenschutz",
    "ysnSchutzvorkehrungKunstoffbeschichtung", "ysnSchutzvorkehrungUeberfuellsicherung", "ysnRohrleitungenKathodenschutz",
    "ysnRohrleitungenGasrueckfuehrung", "ysnRohrleitungenSchutzrohr", "ysnRohrleitungenSaugleitung", "ysnRohrleitungenKanal"};

Zeilenergebnis zeile(const Ergebnismenge_Alt& rs, int32_t)
{
    Satz_Lagerbehaelter satz;
    if (!Altspalten::Anlagenschluessel(rs, satz)) return Zeilenergebnis::Fehler;
    Altspalten::Text(rs, 4, satz.Bezeichnung);
    Altspalten::Text(rs, 5, satz.Hersteller);
    Lager_Alt::Ja_Nein(rs, 6, satz.Pruefpflichtig, 1);
    if (!Lager_Alt::Zahl16(rs, 7, satz.Prueffrist)) return Zeilenergebnis::Fehler;
    Altspalten::Text(rs, 8, satz.Pruefer);
    if (!rs.wert(9).isNull()) satz.Baujahr = Ueberpruefung::Text_bereinigen(Lager_Alt::Zahltext(rs, 9));
    satz.AufstellungDat = Lager_Alt::Datum(rs, 10);
    satz.GenehmigungDat = Lager_Alt::Datum(rs, 11);
    Altspalten::Text(rs, 12, satz.Genehmiger);
    Altspalten::Text(rs, 13, satz.GenehmigerAZ);
    satz.EignungDat = Lager_Alt::Datum(rs, 14);
    Altspalten::Text(rs, 15, satz.EignungDurch);
    Altspalten::Text(rs, 16, satz.EignungAZ);
    Altspalten::Text(rs, 17, satz.BehWerkstoff);
    Lager_Alt::Ja_Nein(rs, 18, satz.BehaelterwandDE, -1);
    Lager_Alt::Ja_Nein(rs, 19, satz.StandortO, 1);
    Lager_Alt::Ja_Nein(rs, 20, satz.StandortU, 1);
    Lager_Alt::Ja_Nein(rs, 21, satz.Auffangraum, 1);
    Lager_Alt::Ja_Nein(rs, 22, satz.AuffangraumIG, 1);
    Lager_Alt::Ja_Nein(rs, 23, satz.AuffangraumIF, 1);
    const auto vol = Lager_Alt::Volumen(rs, 24, QStringLiteral("0"));
    if (!vol) return Zeilenergebnis::Fehler;
    satz.AuffangraumVol = *vol;
    satz.RohrWerkstoff = Altspalten::Rohrwerkstoff(rs, 25);
    Lager_Alt::Ja_Nein(rs, 29, satz.RohrleitungDE, -1);
    Lager_Alt::Ja_Nein(rs, 30, satz.RohrleitungO, 1);
    Lager_Alt::Ja_Nein(rs, 31, satz.RohrleitungU, 1);
    Lager_Alt::Ja_Nein(rs, 32, satz.MassnahmeK, 1);
    Lager_Alt::Ja_Nein(rs, 33, satz.MassnahmeS, 1);
    Lager_Alt::Ja_Nein(rs, 34, satz.MassnahmeA, 1);
    satz.WiedervorlageDat = Lager_Alt::Datum(rs, 36);
    Altspalten::Text(rs, 37, satz.WiedervorlageTyp);
    satz.BehaelterSchutz = Altspalten::Schutzliste(rs, 38, {1, 2, 3, 4, 5});
    satz.RohrleitungSchutz = Altspalten::Schutzliste(rs, 43, {3, 6, 7, 8, 9});
    satz.StillegungDat = QStringLiteral("01.01.1900");
    satz.BenachrichtigungDat = QStringLiteral("01.01.1900");
    satz.AnhoerungDat = QStringLiteral("01.01.1900");

    // A row that was not stored gets no remark: its key may belong to an earlier row's tank.
    if (!Satz_einfuegen(satz)) return Zeilenergebnis::Nicht_geschrieben;
    if (!Altspalten::Bemerkung_nachtragen(Beschreibung(), rs, 35, satz.AZ, satz.Nr, satz.MediumNr)) return Zeilenergebnis::Fehler;
    return Zeilenergebnis::Geschrieben;
}

} // namespace

void Tabelle_konvertieren()
{
    QStringList spalten;
    for (const char* s : Alte_Spalten) spalten << QString::fromLatin1(s);
    Tabellenjobs::Konvertieren({QStringLiteral("Lagerbehälter konvertieren"), QStringLiteral("Lagerbehälter"),
                                QStringLiteral("tblLagerbehaelter"), Lager_Alt::Abfrage(spalten), zeile, QString(),
                                QStringLiteral("tblLagerbehälter")});
}

} // namespace Lagerbehaelter
