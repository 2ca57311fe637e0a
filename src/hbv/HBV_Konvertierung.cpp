// Table HBVAnlagen: conversion of the earlier HBV table, one installation per old row.
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"
#include "hbv/HBV.h"
#include "tanks/Altwerte.h"

namespace HBV {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

// The old columns in the order the statement reads them.
const char* const Alte_Spalten[] = {
    "txtAktenzeichen", "lngLfdNummer", "txtIndex", "intZaehler", "txtAnlage", "ysnPruefpflichtigeAnlage", "intPrueffrist",
    "txtPruefungDurch", "intBaujahr", "dtmGenehmigungAm", "txtGenehmigungDurch", "txtGenehmigungAktenzeichen",
    "txtGehandhabteStoffe", "intWassergefaehrdungsklasse_1", "intMasseRauminhaltImSchadensfall", "txtFugenabdichtung",
    "txtBodenabdichtung", "intRueckhaltevolumen", "txtEntwaesserung", "ysnRohrleitungenKupfer", "ysnRohrleitungenStahl",
    "ysnRohrleitungenKunststoff", "ysnRohrleitungenAluminium", "ysnRohrleitungenDoppelwandig", "ysnRohrleitungenOberirdisch",
    "ysnRohrleitungenUnterirdisch", "ysnMassnahmenKontrollgaenge", "ysnMassnahmenStoermeldeeinrichtung", "ysnMassnahmenAlarm",
    "memBemerkungen", "dtmWiedervorlagedatum", "txtWiedervorlagetyp", "ysnRohrleitung", "ysnRohrleitungenKathodenschutz",
    "ysnRohrleitungenGasrueckfuehrung", "ysnRohrleitungenSchutzrohr", "ysnRohrleitungenSaugleitung", "ysnRohrleitungenKanal"};

QString abfrage()
{
    QStringList spalten;
    for (const char* s : Alte_Spalten) spalten << QString::fromLatin1(s);
    return QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) + QStringLiteral(" FROM tblHBVAnlagen")
           + QStringLiteral(" WHERE txtAktenzeichen IS NOT NULL") + QStringLiteral("  AND lngLfdNummer IS NOT NULL")
           + QStringLiteral("  AND txtIndex IS NOT NULL") + QStringLiteral("  AND intZaehler IS NOT NULL") + QStringLiteral(" ORDER BY 1,2");
}

Zeilenergebnis zeile(const Ergebnismenge_Alt& rs, int32_t)
{
    Satz_HBVAnlagen satz;
    if (!Altspalten::Anlagenschluessel(rs, satz)) return Zeilenergebnis::Fehler;
    Altspalten::Text(rs, 4, satz.Bezeichnung);
    Lager_Alt::Ja_Nein(rs, 5, satz.Pruefpflichtig, 1);
    if (!Lager_Alt::Zahl16(rs, 6, satz.Prueffrist)) return Zeilenergebnis::Fehler;
    Altspalten::Text(rs, 7, satz.Pruefer);
    if (!rs.wert(8).isNull()) satz.Baujahr = Ueberpruefung::Text_bereinigen(Lager_Alt::Zahltext(rs, 8));
    satz.GenehmigungDat = Lager_Alt::Datum(rs, 9);
    Altspalten::Text(rs, 10, satz.Genehmiger);
    Altspalten::Text(rs, 11, satz.GenehmigerAZ);
    Altspalten::Text(rs, 12, satz.Stoffe);
    if (!rs.wert(13).isNull()) satz.WGK = Lager_Alt::Zahltext(rs, 13);
    const auto raum = Lager_Alt::Volumen(rs, 14, QStringLiteral("0"));
    if (!raum) return Zeilenergebnis::Fehler;
    satz.Rauminhalt = *raum;
    Altspalten::Text(rs, 15, satz.Fugenabdichtung);
    Altspalten::Text(rs, 16, satz.Bodenabdichtung);
    const auto rueck = Lager_Alt::Volumen(rs, 17, QStringLiteral("0"));
    if (!rueck) return Zeilenergebnis::Fehler;
    satz.Rueckhaltevolumen = *rueck;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 18)) satz.Entwaesserung = *t;
    // The last material flag that is set decides; the words are never joined.
    const char* const werkstoffe[] = {"Kupfer", "Stahl", "Kunststoff", "Aluminium"};
    for (int i = 0; i < 4; ++i) {
        int16_t ja = 0;
        Lager_Alt::Ja_Nein(rs, 19 + i, ja, 1);
        if (ja) satz.RohrWerkstoff = QString::fromLatin1(werkstoffe[i]);
    }
    Lager_Alt::Ja_Nein(rs, 23, satz.RohrleitungDE, -1);
    Lager_Alt::Ja_Nein(rs, 24, satz.RohrleitungO, 1);
    Lager_Alt::Ja_Nein(rs, 25, satz.RohrleitungU, 1);
    Lager_Alt::Ja_Nein(rs, 26, satz.MassnahmeK, 1);
    Lager_Alt::Ja_Nein(rs, 27, satz.MassnahmeS, 1);
    Lager_Alt::Ja_Nein(rs, 28, satz.MassnahmeA, 1);
    satz.WiedervorlageDat = Lager_Alt::Datum(rs, 30);
    Altspalten::Text(rs, 31, satz.WiedervorlageTyp);
    QStringList schutz;
    const int nummern[] = {10, 3, 6, 7, 8, 9};
    for (int i = 0; i < 6; ++i)
        if (Lager_Alt::Schutz_Flag(rs, 32 + i)) schutz << QString::number(nummern[i]);
    satz.RohrleitungSchutz = schutz.join(QLatin1Char(','));
    satz.StillegungDat = QStringLiteral("01.01.1900");
    satz.AufstellungDat = QStringLiteral("01.01.1900");
    satz.BenachrichtigungDat = QStringLiteral("01.01.1900");
    satz.AnhoerungDat = QStringLiteral("01.01.1900");

    // A row that was not stored gets no remark: its key may belong to an earlier row's installation.
    if (!Satz_einfuegen(satz)) return Zeilenergebnis::Nicht_geschrieben;
    if (!Altspalten::Bemerkung_nachtragen(Beschreibung(), rs, 29, satz.AZ, satz.Nr, satz.MediumNr)) return Zeilenergebnis::Fehler;
    return Zeilenergebnis::Geschrieben;
}

} // namespace

void Tabelle_konvertieren()
{
    Tabellenjobs::Konvertieren({QStringLiteral("HBV-Anlagen konvertieren"), QStringLiteral("HBVAnlagen"), QStringLiteral("tblHBVAnlagen"),
                                abfrage(), zeile});
}

} // namespace HBV
