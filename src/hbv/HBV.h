#pragma once
// Table HBVAnlagen: the installations that produce, treat or use substances hazardous to water
// (installation kind "H"), keyed by AZ, Nr and MediumNr. Record jobs, follow-up fields,
// selection lists, look-ups, text file and conversion.
#include "database/Anlagensatz.h"

namespace HBV {

// One field per column. Dates are dd.mm.yyyy or blank. The two volumes are held as the page
// shows them (German form) and written as parsed numbers. StandortO and StandortU stand after
// Stoffe here, at the end of the table.
struct Satz_HBVAnlagen {
    ANLAGENSATZ_KOPF;
    FixText<50> HerstellerNr;
    FixText<100> Stoffe;
    int16_t StandortO = 0;
    int16_t StandortU = 0;
    FixText<25> WGK;
    QString Rauminhalt = QStringLiteral("0");
    FixText<50> Fugenabdichtung;
    FixText<50> Bodenabdichtung;
    QString Rueckhaltevolumen = QStringLiteral("0");
    QString Entwaesserung;
    ANLAGENSATZ_ROHRE;
    ANLAGENSATZ_FOLGE;
};

// The table's 41 columns, its file "HBV.txt" and order.
ANLAGENSATZ_JOBS(Satz_HBVAnlagen);

// ---- Administration jobs ----
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
// False when nothing was stored (write failure protocolled, Fehler_Zaehler raised).
bool Satz_einfuegen(Satz_HBVAnlagen& satz);

// ---- Selection lists, case jumps and look-ups ----
QString Auswahl_HerstellerNr(QWidget* aufrufer);
QString Auswahl_Stoffe(QWidget* aufrufer);
QString Auswahl_WGK(QWidget* aufrufer);
QString Auswahl_Fugenabdichtung(QWidget* aufrufer);
QString Auswahl_Bodenabdichtung(QWidget* aufrufer);
QString Auswahl_RohrWerkstoff(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_Stoffe(Satz_HBVAnlagen& satz);
void Liste_WGK(Satz_HBVAnlagen& satz);
void Liste_Fugenabdichtung(Satz_HBVAnlagen& satz);
void Liste_Bodenabdichtung(Satz_HBVAnlagen& satz);
void Liste_RohrWerkstoff(Satz_HBVAnlagen& satz);
// Manufacturer's numbers with the case that carries them: Nr, AZ and HerstellerNr.
void Liste_HerstellerNr(Satz_HBVAnlagen& satz);

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed.
bool Vorgaenge_zu_Hersteller(Satz_HBVAnlagen& satz);
bool Vorgaenge_zu_Stoffe(Satz_HBVAnlagen& satz);
bool Vorgaenge_zu_WGK(Satz_HBVAnlagen& satz);
bool Vorgaenge_zu_Fugenabdichtung(Satz_HBVAnlagen& satz);
bool Vorgaenge_zu_Bodenabdichtung(Satz_HBVAnlagen& satz);
bool Vorgaenge_zu_RohrWerkstoff(Satz_HBVAnlagen& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). Daten_Ende true and the record cleared when none does.
// False when the query failed.
bool Suchen_HerstellerNr(Satz_HBVAnlagen& satz);
bool Suchen_Stoffe(Satz_HBVAnlagen& satz);
bool Suchen_WGK(Satz_HBVAnlagen& satz);
bool Suchen_Fugenabdichtung(Satz_HBVAnlagen& satz);
bool Suchen_Bodenabdichtung(Satz_HBVAnlagen& satz);
bool Suchen_RohrWerkstoff(Satz_HBVAnlagen& satz);

} // namespace HBV
