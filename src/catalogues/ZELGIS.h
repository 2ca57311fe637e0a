#pragma once
// Table ZELGIS: the web-map systems the case window's map link can open.
#include "catalogues/Katalog_Jobs.h"

class QComboBox;

namespace ZELGIS {

struct Satz_ZELGIS {
    int32_t Nr = 0;
    FixText<250> Bezeichnung;
    FixText<250> URL;
    FixText<100> Benutzer;
    FixText<250> PWD;
    int32_t Zoom = 0;
    int32_t BBoxB = 0;
    int32_t BBoxH = 0;
};

// The list entry at position 0, which stands for no map system.
inline const QString Kein_System = QStringLiteral("-kein GIS System-");

// The table's columns and file; the reader under the row-reader protocol; the row copy adds 1 to
// Zeilen_Zaehler and is false when a column cannot be read. The export carries no password: the
// file field PWD stays empty; on import a row whose PWD is empty keeps the password stored for
// its Nr.
const Datenbank::Tabellentext::Tabelle& Beschreibung();
KATALOG_DATEI_JOBS;
KATALOG_ZEILEN_JOBS(Satz_ZELGIS);
// The layout check: adds the columns an older table lacks; never drops the table.
void Tabelle_pruefen();
// Replaces the rows by the four default map systems.
void Tabelle_konvertieren();
void Satz_suchen(Satz_ZELGIS& satz);
// The map system chosen in a list that ComboGIS_laden filled into satz: the row listed at the
// chosen entry. When that row cannot be read, or is gone, satz is cleared and "GIS System
// <name> konnte nicht geladen werden !" goes to the protocol and to the user; false then.
// "-kein GIS System-" clears satz and is true.
bool System_laden(const QComboBox* liste, Satz_ZELGIS& satz);
// No failure handling of their own: false, with the error left in the collector. The change
// is false also when no row has the Nr.
bool Satz_einfuegen(Satz_ZELGIS& satz);
bool Satz_aendern(Satz_ZELGIS& satz);
// Fills the list with "-kein GIS System-" and the rows in ascending Nr, then selects the list
// position GIS_System (none when it lies beyond the list), which raises the list's selection
// event once.
void ComboGIS_laden(QComboBox* ComboGIS, Satz_ZELGIS& satz);
// The address that opens the map system of the row at the east value rechts and the north
// value hoch, by the row's Nr: 0 position, 1 and 2 the viewer's plug-in list (version 3, 4),
// 3 bounding box. Empty for any other Nr. Zoom as the record holds it.
QString Karten_URL(const Satz_ZELGIS& satz, int32_t rechts, int32_t hoch);

} // namespace ZELGIS
