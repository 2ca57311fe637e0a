#pragma once
// Table Prüfer, the inspector catalogue (catalogue kind 2), on the one-text catalogue jobs.
#include "catalogues/Katalog_Vorwaerts.h"
#include "catalogues/Katalog.h"

namespace Pruefer {

constexpr int16_t Katalogart = 2;

const Katalog::Einzeltext& Beschreibung();

void Tabelle_erstellen();
// From the earlier system's tblPruefsachverstaendige.
void Tabelle_konvertieren();
// "Prüfer.txt" in the export folder.
void Tabelle_exportieren();
void Tabelle_importieren();

void Tabelle_lesen(Katalog::Satz_Katalog& satz);
bool Satz_lesen(Katalog::Satz_Katalog& satz, const Datenbank::Ergebnismenge& rs);
// Nr 0 and Text blank; the record of every one-text catalogue is cleared here.
void Satz_leeren(Katalog::Satz_Katalog& satz);
// Type-ahead: satz.Text holds the pattern (the caller appends "%"); the first match goes into the
// record; Daten_Ende true and the record cleared when none. False when the query failed (error
// left in the collector, not counted), true otherwise.
bool Suchen_Pruefer(Katalog::Satz_Katalog& satz);
// The selection window "Sachverständige"; a taken name goes into the field of the target and gets
// the focus: 1 Text3(4), 4 Text4(4), 7 Text5(5), 9 Text6(4), 11 Text7(5), 16 Text8(5) of the case
// window; 14 and 15 the caller's own TextPrüf(2) (inspection window) and TextPrüf(9) (follow-up
// window). Returns the name or "".
QString Auswahl_Pruefer(QWidget* aufrufer, int16_t ziel);
bool Satz_einfuegen(Katalog::Satz_Katalog& satz);
int Satz_aendern(int32_t nr, const QString& text);
int Satz_loeschen(int32_t nr);
Katalog_Editor::Anbindung Anbindung();

} // namespace Pruefer
