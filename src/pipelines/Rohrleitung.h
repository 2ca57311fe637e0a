#pragma once
// Table Rohrleitungen: the pipelines of a case (installation kind "R"), keyed by AZ, Nr and
// MediumNr. Record jobs, follow-up fields, selection lists, look-ups, text file and conversion.
#include "database/Anlagensatz.h"

namespace Rohrleitung {

// One field per column, in the table's order. Dates are dd.mm.yyyy or blank.
struct Satz_Rohrleitungen {
    ANLAGENSATZ_KOPF;
    FixText<100> Produkt;
    FixText<25> WGK;
    ANLAGENSATZ_ROHRE;
    ANLAGENSATZ_FOLGE;
};

// The table's 33 columns, its file and order.
ANLAGENSATZ_JOBS(Satz_Rohrleitungen);

// ---- Administration jobs ----
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
// False when nothing was stored (write failure protocolled, Fehler_Zaehler raised).
bool Satz_einfuegen(Satz_Rohrleitungen& satz);

// ---- Selection lists, case jumps and look-ups ----
QString Auswahl_Produkt(QWidget* aufrufer);
QString Auswahl_WGK(QWidget* aufrufer);
QString Auswahl_RohrWerkstoff(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_Produkt(Satz_Rohrleitungen& satz);
void Liste_WGK(Satz_Rohrleitungen& satz);
void Liste_RohrWerkstoff(Satz_Rohrleitungen& satz);

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed (passed on).
bool Vorgaenge_zu_Hersteller(Satz_Rohrleitungen& satz);
bool Vorgaenge_zu_Produkt(Satz_Rohrleitungen& satz);
bool Vorgaenge_zu_WGK(Satz_Rohrleitungen& satz);
bool Vorgaenge_zu_RohrWerkstoff(Satz_Rohrleitungen& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). Daten_Ende true and the record cleared when none does.
// False when the query failed (passed on).
bool Suchen_Produkt(Satz_Rohrleitungen& satz);
bool Suchen_WGK(Satz_Rohrleitungen& satz);
bool Suchen_RohrWerkstoff(Satz_Rohrleitungen& satz);

} // namespace Rohrleitung
