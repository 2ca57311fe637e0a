#pragma once
// A grid written as a spreadsheet workbook (.xlsx) with one named sheet.
#include <QString>
#include <functional>
#include <vector>

namespace Plattform {
class Tabelle;
}

namespace Arbeitsmappe {

struct Zelle {
    QString text;
    bool zahl = false;     // written as a number when the text reads as one
    bool fett = false;
    bool silber = false;   // back colour silver
};

// Writes zeilen x spalten cells (from 0) given by zelle, with column widths in characters where
// breiten has them. The workbook is written to a temporary file that replaces datei only when
// it is complete. False on any failure.
bool Speichern(const QString& datei, const QString& blatt, int zeilen, int spalten, const std::function<Zelle(int zeile, int spalte)>& zelle,
               const std::vector<double>& breiten = {});

// Writes the header row and every data row of the grid's visible columns (from column 1);
// cells of number columns that read as numbers are written as numbers. False on any failure.
bool Tabelle_speichern(const Plattform::Tabelle& grid, const QString& datei, const QString& blatt);

} // namespace Arbeitsmappe
