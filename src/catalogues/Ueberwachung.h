#pragma once
// Table Überwachung, the catalogue of kinds of monitoring (catalogue kind 11): a one-text
// catalogue whose editor adds rows only; no text file and no conversion.
#include "catalogues/Katalog_Jobs.h"
#include "catalogues/Satz_Katalog.h"

namespace Ueberwachung {

constexpr int16_t Katalogart = 11;

// Type-ahead as Pruefer::Suchen_Pruefer.
EINZELTEXT_JOBS(Katalog::Satz_Katalog);
bool Satz_lesen(Katalog::Satz_Katalog& satz, const Datenbank::Ergebnismenge& rs);
bool Suchen_Ueberwachung(Katalog::Satz_Katalog& satz);
// The selection window "Überwachung"; a taken kind goes into the case window's monitoring field
// of the target and gets the focus: 1 Text3(20), 2 Text4(20), 3 Text5(6), 4 Text6(14), 5 Text7(6),
// 6 Text8(6); any other target (the statistics window's 0) fills no field. Returns the kind or "".
QString Auswahl_Ueberwachung(QWidget* aufrufer, int16_t ziel);

} // namespace Ueberwachung
