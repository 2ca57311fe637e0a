// Table Betriebsdaten: conversion of the earlier system's operator table, with the clerk of
// each case taken from the clerks' catalogue.
#include "catalogues/SB.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "operators/Betriebsdaten.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"

namespace Betriebsdaten {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

// The earlier columns in the order the statement reads them.
const char* const Alte_Spalten[] = {
    "lngLfdNummer", "txtAmt", "txtSachbearbeiter", "txtAktenzeichen", "txtNameFirmenname", "txtVorname", "txtAnrede",
    "txtStrasse", "txtHausnummer", "txtPostleitzahl", "txtStadt", "txtTelefonnummer", "txtAnsprechpartner", "txtLagerort",
    "txtLageRstrasse", "txtLagerHausnummer", "lngRechtswert", "lngHochwert", "txtGemarkung", "intFlur", "txtFluRstueck",
    "txtWasserschutzgebiet", "txtSchutzzone", "memBemerkung", "txtWirtschaftszweig"};

QString abfrage()
{
    QStringList spalten;
    for (const char* s : Alte_Spalten) spalten << QString::fromLatin1(s);
    return QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) + QStringLiteral(" FROM tblBetriebsdaten")
           + QStringLiteral(" WHERE txtAktenzeichen IS NOT NULL") + QStringLiteral("  AND lngLfdNummer IS NOT NULL");
}

template <int N>
void text(const Ergebnismenge_Alt& rs, int spalte, FixText<N>& ziel)
{
    if (const auto t = Tabellenjobs::Alt_Text(rs, spalte)) ziel = *t;
}

// The case takes number, name and office of the catalogue's clerk of that name; a name the
// catalogue does not know leaves all three blank. False when the look-up failed.
bool sachbearbeiter(Satz_Betriebsdaten& satz)
{
    satz.SBNr = 0;
    if (satz.SB.leer()) return true;
    SB::Satz_SB sb;
    SB::Satz_leeren(sb);
    sb.Name = satz.SB.getrimmt();
    if (!SB::Satz_suchen_Name(sb)) return false;
    satz.SBNr = sb.Nr;
    satz.SB = sb.Name.text();
    satz.Amt = sb.Amt.text();
    return true;
}

Zeilenergebnis zeile(const Ergebnismenge_Alt& rs, int32_t)
{
    Satz_Betriebsdaten satz;
    if (!Tabellenjobs::Alt_Zahl(rs, 0, satz.NR)) return Zeilenergebnis::Fehler;
    text(rs, 1, satz.Amt);
    text(rs, 2, satz.SB);
    if (!sachbearbeiter(satz)) return Zeilenergebnis::Fehler;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 3)) satz.AZ = Schluessel::AZ_formatieren(*t);
    text(rs, 4, satz.Name);
    text(rs, 5, satz.Vorname);
    text(rs, 6, satz.Anrede);
    text(rs, 7, satz.Strasse);
    text(rs, 8, satz.HNr);
    text(rs, 9, satz.PLZ);
    text(rs, 10, satz.Stadt);
    text(rs, 11, satz.Telefon);
    text(rs, 12, satz.AP);
    text(rs, 13, satz.LagerOrt);
    text(rs, 14, satz.LagerStr);
    text(rs, 15, satz.LagerHNr);
    if (!Tabellenjobs::Alt_Zahl(rs, 16, satz.Rechtswert) || !Tabellenjobs::Alt_Zahl(rs, 17, satz.Hochwert)) return Zeilenergebnis::Fehler;
    text(rs, 18, satz.Gemarkung);
    if (!Tabellenjobs::Alt_Zahl(rs, 19, satz.Flur)) return Zeilenergebnis::Fehler;
    text(rs, 20, satz.Flurstueck);
    text(rs, 21, satz.Wasserschutzgebiet);
    text(rs, 22, satz.Schutzzone);
    text(rs, 24, satz.Wirtschaftszweig);

    // A row that was not stored gets no remark: the key may belong to an earlier row.
    if (!Satz_einfuegen(satz)) return Zeilenergebnis::Nicht_geschrieben;
    const auto bemerkung = Tabellenjobs::Alt_Text(rs, 23);
    if (bemerkung && !bemerkung->isEmpty()) {
        SQL_Text = QStringLiteral("UPDATE Betriebsdaten") + QStringLiteral(" SET Bemerkung = ") + Literal_Text(*bemerkung)
                   + QStringLiteral(" WHERE AZ = ") + Tabellenjobs::Literal(Beschreibung().spalten[4], satz.AZ)
                   + QStringLiteral("   AND NR = ") + Literal_Zahl(satz.NR);
        if (!SQL_ausfuehren()) return Zeilenergebnis::Fehler;
    }
    return Zeilenergebnis::Geschrieben;
}

} // namespace

void Tabelle_konvertieren()
{
    Tabellenjobs::Konvertieren({QStringLiteral("Betriebsdaten konvertieren"), QStringLiteral("Betriebsdaten"),
                                QStringLiteral("tblBetriebsdaten"), abfrage(), zeile});
}

} // namespace Betriebsdaten
