#pragma once
// Table JGSAnlagen: the installations for liquid manure, slurry and silage effluent
// (installation kind "J"), keyed by AZ, Nr and MediumNr. Record jobs, follow-up fields,
// selection lists, case jumps and look-ups. The table has no text file and no conversion.
#include "database/Anlagensatz.h"

namespace JGS {

// One field per column. Dates are dd.mm.yyyy or blank. The volume is held as the page shows
// it (German form, "0" when cleared) and written as the parsed number. StandortO and StandortU
// follow Stoffe here; in the table they are the last two columns.
struct Satz_JGSAnlagen {
    ANLAGENSATZ_KOPF;
    FixText<50> HerstellerNr;
    FixText<100> Stoffe;
    int16_t StandortO = 0;
    int16_t StandortU = 0;
    QString Rauminhalt = QStringLiteral("0");
    ANLAGENSATZ_ROHRE;
    ANLAGENSATZ_FOLGE;
};

// The table's 36 columns.
ANLAGENSATZ_JOBS(Satz_JGSAnlagen);

// ---- Administration job ----
// CREATE TABLE with the indexes JGSI1 (unique key) and JGSI2 (follow-up date).

// ---- Record jobs ----
// False when nothing was stored (write failure protocolled, Fehler_Zaehler raised). A volume
// that is no number is refused before any statement runs.
bool Satz_einfuegen(Satz_JGSAnlagen& satz);

// ---- Selection lists, case jumps and look-ups (the case window's JGS page) ----
QString Auswahl_HerstellerNr(QWidget* aufrufer);
QString Auswahl_RohrWerkstoff(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_RohrWerkstoff(Satz_JGSAnlagen& satz);
// Manufacturer's numbers with the case that carries them: Nr, AZ and HerstellerNr.
void Liste_HerstellerNr(Satz_JGSAnlagen& satz);

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed.
bool Vorgaenge_zu_Hersteller(Satz_JGSAnlagen& satz);
bool Vorgaenge_zu_RohrWerkstoff(Satz_JGSAnlagen& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). When none does, Daten_Ende is true and only that field is
// cleared. False when the query failed.
bool Suchen_HerstellerNr(Satz_JGSAnlagen& satz);
bool Suchen_Stoffe(Satz_JGSAnlagen& satz);
bool Suchen_RohrWerkstoff(Satz_JGSAnlagen& satz);

} // namespace JGS
