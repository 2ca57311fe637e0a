#pragma once
// Table Abscheider: the separators of a case (installation kind "S"), keyed by AZ, Nr and
// MediumNr. Record jobs, follow-up fields, selection lists, look-ups, text file and conversion;
// their media are in AbscheiderMedien.h.
#include "database/Anlagensatz.h"

namespace Abscheider {

// One field per column, in the table's order. Dates are dd.mm.yyyy or blank.
struct Satz_Abscheider {
    ANLAGENSATZ_KOPF;
    FixText<50> HerstellerNr;
    ANLAGENSATZ_EIGNUNG;
    int16_t Schlammfang = 0;
    int16_t Leichtfluessigkeit = 0;
    int16_t Koaleszenzabscheider = 0;
    int16_t Emulsionsspaltanlage = 0;
    int16_t Probenahmeschacht = 0;
    FixText<50> NS;
    FixText<254> Sonstiges;
    ANLAGENSATZ_FOLGE;
};

// The table's 35 columns, its file and order.
ANLAGENSATZ_JOBS(Satz_Abscheider);

// ---- Administration jobs ----
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
// False when nothing was stored (protocolled, Fehler_Zaehler raised).
bool Satz_einfuegen(Satz_Abscheider& satz);

// ---- Selection lists, case jumps and look-ups ----
// Manufacturer's numbers over all cases, each with the file number of its case; no case jump.
QString Auswahl_HerstellerNr(QWidget* aufrufer);
QString Auswahl_EignungDurch(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_EignungDurch(Satz_Abscheider& satz);
// Manufacturer's numbers with the case that carries them: Nr, AZ and HerstellerNr.
void Liste_HerstellerNr(Satz_Abscheider& satz);

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed (passed on).
bool Vorgaenge_zu_Hersteller(Satz_Abscheider& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). None: Daten_Ende true and only that field cleared.
// False when the query failed (passed on).
bool Suchen_HerstellerNr(Satz_Abscheider& satz);

} // namespace Abscheider
