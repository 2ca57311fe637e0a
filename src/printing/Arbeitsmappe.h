#pragma once
// A grid written as a spreadsheet workbook (.xlsx) with one named sheet.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Plattform {
class Tabelle;
}

namespace Arbeitsmappe {

enum class Ausrichtung : unsigned char { Standard, Links, Rechts, Mitte };

struct Zelle {
    QString text;
    bool zahl = false;     // written as a number when the text reads as one
    bool fett = false;
    bool silber = false;   // back colour silver
    Ausrichtung ausrichtung = Ausrichtung::Standard;
    bool umbrechen = false;   // wraps within its column
};

// The most characters a cell of a workbook holds; a longer text is cut to it.
constexpr int Max_Zeichen = 32767;

// Why the last workbook could not be written, naming the file; empty after a success.
inline QString Fehler;

// "Excel Export fehlgeschlagen !" and, on the next line, why (Fehler).
QString Fehlermeldung();

// Writes zeilen x spalten cells (from 0) given by zelle, with column widths in characters where
// breiten has them and row heights in points where hoehen has them (0: the default height).
// The workbook is written to a temporary file that replaces datei only when it is complete.
// A cell over Max_Zeichen is cut, and the cut cells are named in a message once the workbook
// is written. False on any failure, with the reason in Fehler.
bool Speichern(const QString& datei, const QString& blatt, int zeilen, int spalten, const std::function<Zelle(int zeile, int spalte)>& zelle,
               const std::vector<double>& breiten = {}, const std::vector<double>& hoehen = {});

// Writes the header row and every data row of the grid's visible columns (from column 1);
// cells of number columns that read as numbers are written as numbers. False on any failure.
bool Tabelle_speichern(const Plattform::Tabelle& grid, const QString& datei, const QString& blatt);

} // namespace Arbeitsmappe
