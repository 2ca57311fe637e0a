#pragma once
// Table Abfüllplätze: the filling stations of a case (installation kind "A"), keyed by AZ, Nr
// and MediumNr. Record jobs, follow-up fields, selection lists, look-ups, text file and
// conversion. The media of a station are in AbfuellplatzMedien.h.
#include "database/Anlagensatz.h"

namespace Abfuellplatz {

// One field per column, in the table's order.
struct Satz_Abfuellplaetze {
    ANLAGENSATZ_KOPF;
    ANLAGENSATZ_EIGNUNG;
    FixText<100> Befestigung;
    QString Fugenmaterial;
    QString Entwaesserung;
    int16_t Untersuchung = 0;
    ANLAGENSATZ_ROHRE;
    ANLAGENSATZ_FOLGE;
    int16_t Abscheider = 0;
};

// The table's 39 columns, its file and order.
ANLAGENSATZ_JOBS(Satz_Abfuellplaetze);

// ---- Administration jobs ----
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
// False when nothing was stored (write failure reported, Fehler_Zaehler raised).
bool Satz_einfuegen(const Satz_Abfuellplaetze& satz);

// ---- Selection lists, case jumps and look-ups ----
QString Auswahl_EignungDurch(QWidget* aufrufer);
QString Auswahl_Befestigung(QWidget* aufrufer);
QString Auswahl_Fugenmaterial(QWidget* aufrufer);
QString Auswahl_RohrWerkstoff(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_EignungDurch(Satz_Abfuellplaetze& satz);
void Liste_Befestigung(Satz_Abfuellplaetze& satz);
void Liste_Fugenmaterial(Satz_Abfuellplaetze& satz);
void Liste_RohrWerkstoff(Satz_Abfuellplaetze& satz);

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed (passed on).
bool Vorgaenge_zu_Hersteller(Satz_Abfuellplaetze& satz);
bool Vorgaenge_zu_Befestigung(Satz_Abfuellplaetze& satz);
bool Vorgaenge_zu_Fugenmaterial(Satz_Abfuellplaetze& satz);
bool Vorgaenge_zu_RohrWerkstoff(Satz_Abfuellplaetze& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). Daten_Ende true and the record cleared when none does.
// False when the query failed (passed on).
bool Suchen_Befestigung(Satz_Abfuellplaetze& satz);
bool Suchen_RohrWerkstoff(Satz_Abfuellplaetze& satz);

} // namespace Abfuellplatz
