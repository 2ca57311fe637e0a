#pragma once
// Table Mängel, the defect-class catalogue (catalogue kind 10): a one-text catalogue whose
// editor adds rows only, with a text file and four default classes in place of a conversion.
#include "catalogues/Katalog_Jobs.h"
#include "catalogues/Satz_Katalog.h"

namespace Maengel {

constexpr int16_t Katalogart = 10;

// "Mängel.txt" in the export folder; type-ahead as Pruefer::Suchen_Pruefer.
EINZELTEXT_JOBS(Katalog::Satz_Katalog);
KATALOG_DATEI_JOBS;
// The convert-all job's step: replaces every row by "keine Mängel" (1), "geringe Mängel" (2),
// "erhebliche Mängel" (3) and "gefährliche Mängel" (4).
void Standardsaetze_erstellen();
bool Satz_lesen(Katalog::Satz_Katalog& satz, const Datenbank::Ergebnismenge& rs);
bool Suchen_Maengel(Katalog::Satz_Katalog& satz);
// The selection window "Mängel"; a taken class goes into the caller's TextPrüf(feld) (the
// inspection window passes 7, the statistics window 11, the follow-up window 10), which gets
// the focus. Returns the class or "".
QString Auswahl_Maengel(QWidget* aufrufer, int16_t feld);

} // namespace Maengel
