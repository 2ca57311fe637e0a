#pragma once
// Table Wirtschaftszweig, the economic sectors (catalogue kind 8): a number, the sector's text
// and an explanation; its selection window is also its editor.
#include "catalogues/Katalog_Vorwaerts.h"

namespace WZ {

constexpr int16_t Katalogart = 8;

struct Satz_Wirtschaftszweig {
    int32_t Nr = 0;   // 0: the insert takes the next free number
    FixText<50> WZ;
    FixText<50> Erlaeuterung;
};

const Datenbank::Tabellentext::Tabelle& Beschreibung();

void Tabelle_erstellen();
// From the earlier system's tblWirtschaftszweig: its first two columns, numbered 1, 2, 3 ….
void Tabelle_konvertieren();
// "Wirtschaftszweig.txt" in the export folder, in the order of the sectors.
void Tabelle_exportieren();
void Tabelle_importieren();
// Reader in the order of the sectors (row-counter protocol, Recordset_Neben).
void Tabelle_lesen(Satz_Wirtschaftszweig& satz);
void Satz_leeren(Satz_Wirtschaftszweig& satz);
bool Satz_lesen(Satz_Wirtschaftszweig& satz, const Datenbank::Ergebnismenge& rs);
// Type-ahead: WZ holds the typed text followed by "%". Daten_Ende true and the record cleared
// when nothing matches; false when the query failed.
bool Suchen_WZ(Satz_Wirtschaftszweig& satz);
bool Satz_einfuegen(Satz_Wirtschaftszweig& satz);
// The rows changed or deleted; -1 when the statement failed (message and protocol line).
int Satz_aendern(const Satz_Wirtschaftszweig& satz);
int Satz_loeschen(int32_t nr);

Katalog_Editor::Anbindung Anbindung();
// The selection window "Wirtschaftszweig"; returns the sector taken or "" and writes no field.
QString Auswahl_WZ(QWidget* aufrufer);

} // namespace WZ
