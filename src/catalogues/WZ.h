#pragma once
// Table Wirtschaftszweig, the economic sectors (catalogue kind 8): a number, the sector's text
// and an explanation; its selection window is also its editor.
#include "catalogues/Katalog_Jobs.h"

namespace WZ {

constexpr int16_t Katalogart = 8;

struct Satz_Wirtschaftszweig {
    int32_t Nr = 0;   // 0: the insert takes the next free number
    FixText<50> WZ;
    FixText<50> Erlaeuterung;
};

// "Wirtschaftszweig.txt" in the export folder; the reader in the order of the sectors.
SATZKATALOG_JOBS(Satz_Wirtschaftszweig, int32_t);
// From the earlier system's tblWirtschaftszweig: its first two columns, numbered 1, 2, 3 ….
void Tabelle_konvertieren();
// Type-ahead: WZ holds the typed text followed by "%". Daten_Ende true and the record cleared
// when nothing matches; false when the query failed.
bool Suchen_WZ(Satz_Wirtschaftszweig& satz);
Katalog_Editor::Anbindung Anbindung();
// The selection window "Wirtschaftszweig"; returns the sector taken or "" and writes no field.
QString Auswahl_WZ(QWidget* aufrufer);

} // namespace WZ
