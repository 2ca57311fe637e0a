#pragma once
// A grid written as a spreadsheet workbook (.xlsx) with one named sheet.
#include <QString>

namespace Plattform {
class Tabelle;
}

namespace Arbeitsmappe {

// Writes the header row and every data row of the grid's visible columns (from column 1);
// cells of number columns that read as numbers are written as numbers. False on any failure.
bool Tabelle_speichern(const Plattform::Tabelle& grid, const QString& datei, const QString& blatt);

} // namespace Arbeitsmappe
