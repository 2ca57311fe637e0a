#pragma once
// Table Lagerbehälter: the storage tanks of a case (installation kind "L"), keyed by AZ, Nr and
// MediumNr. Record jobs, follow-up fields, selection lists, look-ups, text file and conversion.
#include "database/Anlagensatz.h"

namespace Lagerbehaelter {

// One field per column, in the table's order. Bezeichnung is the tank's manufacturer,
// Hersteller its manufacturer's number. The catch-basin volume is held as the tank page shows
// it (German form) and is written as a parsed number.
struct Satz_Lagerbehaelter {
    ANLAGENSATZ_KOPF;
    ANLAGENSATZ_EIGNUNG;
    FixText<100> BehWerkstoff;
    QString BehaelterSchutz;        // numbers of protective measures joined by ","
    int16_t BehaelterwandDE = 0;    // -1 double-walled, 0 single-walled
    int16_t StandortO = 0;
    int16_t StandortU = 0;
    int16_t Auffangraum = 0;
    int16_t AuffangraumIG = 0;
    int16_t AuffangraumIF = 0;
    QString AuffangraumVol = QStringLiteral("0");
    ANLAGENSATZ_ROHRE;
    ANLAGENSATZ_FOLGE;
};

// The table has 43 columns.
ANLAGENSATZ_JOBS(Satz_Lagerbehaelter);

// ---- Administration jobs ----
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// False when nothing was stored (write failure reported, Fehler_Zaehler raised).
bool Satz_einfuegen(Satz_Lagerbehaelter& satz);

// ---- Selection lists, case jumps and look-ups ----
QString Auswahl_EignungDurch(QWidget* aufrufer);
// index 13: the calling window's Text3(13); any other: its TextPrüf(index).
QString Auswahl_BehWerkstoff(QWidget* aufrufer, int16_t index);
QString Auswahl_RohrWerkstoff(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_EignungDurch(Satz_Lagerbehaelter& satz);
void Liste_BehWerkstoff(Satz_Lagerbehaelter& satz);
void Liste_RohrWerkstoff(Satz_Lagerbehaelter& satz);
// Liste_Hersteller gives the manufacturer's numbers with the case that carries them: Nr, AZ
// and Hersteller.

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed (passed on).
bool Vorgaenge_zu_BehWerkstoff(Satz_Lagerbehaelter& satz);
bool Vorgaenge_zu_RohrWerkstoff(Satz_Lagerbehaelter& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). Daten_Ende true and the record cleared when none does.
// False when the query failed (passed on).
bool Suchen_BehWerkstoff(Satz_Lagerbehaelter& satz);
bool Suchen_RohrWerkstoff(Satz_Lagerbehaelter& satz);

} // namespace Lagerbehaelter
