// Tables Abscheider and AbscheiderMedien: conversion of the earlier separator table, one
// separator per old row and its first medium.
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"
#include "tanks/Altwerte.h"

namespace {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

const QString Bedingung = QStringLiteral(" FROM tblAbscheider WHERE txtAktenzeichen IS NOT NULL  AND lngLfdNummer IS NOT NULL "
                                         " AND txtIndex IS NOT NULL  AND intZaehler IS NOT NULL ORDER BY 1,2");

// The key columns 0 to 3 as both tables store them; false (failure in the collector) when a
// number is none.
template <typename Satz>
bool schluessel(const Ergebnismenge_Alt& rs, Satz& satz)
{
    satz.AZ = Schluessel::AZ_formatieren(Tabellenjobs::Alt_Text(rs, 0).value_or(QString()));
    if (!Tabellenjobs::Alt_Zahl(rs, 1, satz.Nr)) return false;
    satz.Anlageart = rs.wert(2).toString().left(1);
    return Lager_Alt::Zahl16(rs, 3, satz.MediumNr);
}

Zeilenergebnis abscheider(const Ergebnismenge_Alt& rs, int32_t)
{
    using Abscheider::Satz_Abscheider;
    Satz_Abscheider satz;
    if (!schluessel(rs, satz)) return Zeilenergebnis::Fehler;
    Altspalten::Text(rs, 4, satz.Bezeichnung);
    Lager_Alt::Ja_Nein(rs, 5, satz.Pruefpflichtig, 1);
    if (!Lager_Alt::Zahl16(rs, 6, satz.Prueffrist)) return Zeilenergebnis::Fehler;
    Altspalten::Text(rs, 7, satz.Pruefer);
    if (!rs.wert(8).isNull()) satz.Baujahr = Ueberpruefung::Text_bereinigen(Lager_Alt::Zahltext(rs, 8));
    satz.GenehmigungDat = Lager_Alt::Datum(rs, 9);
    Altspalten::Text(rs, 10, satz.Genehmiger);
    Altspalten::Text(rs, 11, satz.GenehmigerAZ);
    satz.EignungDat = Lager_Alt::Datum(rs, 12);
    Altspalten::Text(rs, 13, satz.EignungDurch);
    Altspalten::Text(rs, 14, satz.EignungAZ);
    satz.WiedervorlageDat = Lager_Alt::Datum(rs, 16);
    Altspalten::Text(rs, 17, satz.WiedervorlageTyp);
    Lager_Alt::Ja_Nein(rs, 18, satz.Koaleszenzabscheider, 1);
    Altspalten::Text(rs, 19, satz.NS);
    Lager_Alt::Ja_Nein(rs, 20, satz.Emulsionsspaltanlage, 1);
    Lager_Alt::Ja_Nein(rs, 21, satz.Schlammfang, 1);
    Altspalten::Text(rs, 22, satz.Sonstiges);
    satz.StillegungDat = QStringLiteral("01.01.1900");
    satz.AufstellungDat = QStringLiteral("01.01.1900");
    satz.BenachrichtigungDat = QStringLiteral("01.01.1900");
    satz.AnhoerungDat = QStringLiteral("01.01.1900");

    // A row that was not stored gets no remark: its key may belong to an earlier row's separator.
    if (!Abscheider::Satz_einfuegen(satz)) return Zeilenergebnis::Nicht_geschrieben;
    if (!Altspalten::Bemerkung_nachtragen(Abscheider::Beschreibung(), rs, 15, satz.AZ, satz.Nr, satz.MediumNr)) return Zeilenergebnis::Fehler;
    return Zeilenergebnis::Geschrieben;
}

Zeilenergebnis medium(const Ergebnismenge_Alt& rs, int32_t)
{
    AbscheiderMedien::Satz_Medien satz;
    if (!schluessel(rs, satz)) return Zeilenergebnis::Fehler;
    satz.MedienNr = 1;
    Altspalten::Text(rs, 4, satz.MedienInhalt);
    // An old separator without a medium is passed over; it is no failure.
    if (satz.MedienInhalt.leer()) return Zeilenergebnis::Nicht_geschrieben;
    return AbscheiderMedien::Satz_einfuegen(satz) ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
}

} // namespace

void Abscheider::Tabelle_konvertieren()
{
    Tabellenjobs::Konvertieren({QStringLiteral("Abscheider konvertieren"), QStringLiteral("Abscheider"), QStringLiteral("tblAbscheider"),
                                QStringLiteral("SELECT txtAktenzeichen,lngLfdNummer,txtIndex,intZaehler,txtAbscheider,ysnPruefpflichtigeAnlage,"
                                               "intPrueffrist,txtPruefungDurch,intBaujahr,dtmGenehmigungAm,txtGenehmigungDurch,"
                                               "txtGenehmigungAktenzeichen,dtmEignungsfeststellungAm,txtEignungsfeststellungDurch,"
                                               "txtEignungsfeststellungAktenzeichen,memBemerkungen,dtmWiedervorlagedatum,txtWiedervorlagetyp,"
                                               "ysnKoaleszenzabscheider,txtNS,ysnEmulsionspalteanlage,ysnSchlammfang,txtSonstiges")
                                    + Bedingung,
                                abscheider});
}

void AbscheiderMedien::Tabelle_konvertieren()
{
    Tabellenjobs::Konvertierung k{QStringLiteral("Abscheider Medien konvertieren"), QStringLiteral("AbscheiderMedien"),
                                  QStringLiteral("tblAbscheider"),
                                  QStringLiteral("SELECT txtAktenzeichen,lngLfdNummer,txtIndex,intZaehler,txtAbscheidermedium_1") + Bedingung, medium};
    k.fehler_tabelle = QStringLiteral("tblAbscheiderMedien");
    Tabellenjobs::Konvertieren(k);
}
