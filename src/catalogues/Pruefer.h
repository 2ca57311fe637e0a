#pragma once
// Table Prüfer, the inspector catalogue (catalogue kind 2), on the one-text catalogue jobs.
#include "catalogues/Katalog_Jobs.h"
#include "catalogues/Katalog.h"

namespace Pruefer {

constexpr int16_t Katalogart = 2;

// "Prüfer.txt" in the export folder. Satz_leeren gives Nr 0 and Text blank; the record of every
// one-text catalogue is cleared here.
EINZELTEXT_JOBS(Katalog::Satz_Katalog);
EINZELTEXT_AENDERN_JOBS;
KATALOG_DATEI_JOBS;
KATALOG_ZEILEN_JOBS(Katalog::Satz_Katalog);
// From the earlier system's tblPruefsachverstaendige.
void Tabelle_konvertieren();
// Type-ahead: satz.Text holds the pattern (the caller appends "%"); the first match goes into the
// record; Daten_Ende true and the record cleared when none. False when the query failed (error
// left in the collector, not counted), true otherwise.
bool Suchen_Pruefer(Katalog::Satz_Katalog& satz);
// The selection window "Sachverständige"; a taken name goes into the field of the target and gets
// the focus: 1 Text3(4), 4 Text4(4), 7 Text5(5), 9 Text6(4), 11 Text7(5), 16 Text8(5) of the case
// window; 14 and 15 the caller's own TextPrüf(2) (inspection window) and TextPrüf(9) (follow-up
// window). Returns the name or "".
QString Auswahl_Pruefer(QWidget* aufrufer, int16_t ziel);

} // namespace Pruefer
