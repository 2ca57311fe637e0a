// Table Rohrleitungen: conversion of the earlier pipeline table, one pipeline per old row.
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Zeilenquelle.h"
#include "frame/Module1.h"
#include "pipelines/Rohrleitung.h"
#include "tanks/Altwerte.h"

namespace Rohrleitung {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

const char* const Abfrage =
    "SELECT txtAktenzeichen,lngLfdNummer,txtIndex,intZaehler,txtBezeichnung,ysnPruefpflichtigeAnlage,intPrueffrist,txtProdukt,"
    "intWassergefaehrdungsklasse_1,ysnRohrleitungenKupfer,ysnRohrleitungenStahl,ysnRohrleitungenKunststoff,ysnRohrleitungenAluminium,"
    "ysnRohrleitungenDoppelwandig,ysnRohrleitungenOberirdisch,ysnRohrleitungenUnterirdisch,memBemerkungen,dtmWiedervorlagedatum,"
    "txtWiedervorlagetyp,ysnRohrleitungenKathodenschutz,ysnRohrleitungenGasrueckfuehrung,ysnRohrleitungenSchutzrohr,"
    "ysnRohrleitungenSaugleitung,ysnRohrleitungenKanal FROM tblRohrleitungen WHERE txtAktenzeichen IS NOT NULL  AND lngLfdNummer IS NOT "
    "NULL  AND txtIndex IS NOT NULL  AND intZaehler IS NOT NULL ORDER BY 1,2";

Zeilenergebnis zeile(const Ergebnismenge_Alt& rs, int32_t)
{
    Satz_Rohrleitungen satz;
    if (!Altspalten::Anlagenschluessel(rs, satz)) return Zeilenergebnis::Fehler;
    Altspalten::Text(rs, 4, satz.Bezeichnung);
    Lager_Alt::Ja_Nein(rs, 5, satz.Pruefpflichtig, 1);
    if (!Lager_Alt::Zahl16(rs, 6, satz.Prueffrist)) return Zeilenergebnis::Fehler;
    Altspalten::Text(rs, 7, satz.Produkt);
    // The class as the earlier system held it; no class is folded into another.
    if (!rs.wert(8).isNull()) satz.WGK = Ueberpruefung::Text_bereinigen(Lager_Alt::Zahltext(rs, 8));
    // The last material flag that is set decides; the words are never joined.
    const char* const werkstoffe[] = {"Kupfer", "Stahl", "Kunststoff", "Aluminium"};
    for (int i = 0; i < 4; ++i) {
        int16_t ja = 0;
        Lager_Alt::Ja_Nein(rs, 9 + i, ja, 1);
        if (ja) satz.RohrWerkstoff = QString::fromLatin1(werkstoffe[i]);
    }
    Lager_Alt::Ja_Nein(rs, 13, satz.RohrleitungDE, -1);
    Lager_Alt::Ja_Nein(rs, 14, satz.RohrleitungO, 1);
    Lager_Alt::Ja_Nein(rs, 15, satz.RohrleitungU, 1);
    satz.WiedervorlageDat = Lager_Alt::Datum(rs, 17);
    Altspalten::Text(rs, 18, satz.WiedervorlageTyp);
    QStringList schutz;
    int spalte = 19;
    for (const int n : {3, 6, 7, 8, 9}) {
        if (Lager_Alt::Schutz_Flag(rs, spalte)) schutz << QString::number(n);
        ++spalte;
    }
    satz.RohrleitungSchutz = schutz.join(QLatin1Char(','));
    for (FixText<10>* d : {&satz.StillegungDat, &satz.AufstellungDat, &satz.GenehmigungDat, &satz.BenachrichtigungDat, &satz.AnhoerungDat})
        *d = QStringLiteral("01.01.1900");

    // A row that was not stored gets no remark: its key may belong to an earlier row's pipeline.
    if (!Satz_einfuegen(satz)) return Zeilenergebnis::Nicht_geschrieben;
    if (!Altspalten::Bemerkung_nachtragen(Beschreibung(), rs, 16, satz.AZ, satz.Nr, satz.MediumNr)) return Zeilenergebnis::Fehler;
    return Zeilenergebnis::Geschrieben;
}

} // namespace

void Tabelle_konvertieren()
{
    Tabellenjobs::Konvertierung k{QStringLiteral("Rohrleitungen konvertieren"), QStringLiteral("Rohrleitungen"),
                                  QStringLiteral("tblRohrleitungen"), QString::fromLatin1(Abfrage), zeile};
    k.protokollname = QStringLiteral("Rohrleitung");
    Tabellenjobs::Konvertieren(k);
}

} // namespace Rohrleitung
