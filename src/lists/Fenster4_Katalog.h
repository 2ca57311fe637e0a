#pragma once
// The catalogue tables that the selection window edits, each known by its Katalogart 1..14.
// The editor builds no SQL: each catalogue module plugs in its insert, change, delete and list
// reader here, and the editor hands them the texts of the grid's columns 1..n.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace Katalog_Editor {

struct Anbindung {
    // Inserts a new row. werte: the texts of the columns 1..n, apostrophes replaced and cut to
    // the record's field widths (a level as a whole number, a town's file-number part with its
    // leading zeros). Sets nr to the number it gave the row. Returns false when the row was not
    // written (the module has counted and protocolled the failure).
    std::function<bool(const QStringList& werte, int32_t& nr)> einfuegen;
    // Changes or deletes the row with this number. Returns the number of rows met: above 0
    // done, 0 no such row, below 0 the statement failed and the module has reported it.
    std::function<int(int32_t nr, const QStringList& werte)> aendern;
    std::function<int(int32_t nr)> loeschen;
    // Optional: asked before the delete's transaction begins, so that no question of it stands
    // while the database is held; false when the row is not to be deleted (the clerk declined, or
    // it could not be judged, which the module has reported).
    std::function<bool(int32_t nr)> vor_dem_loeschen;
    // The module's selection procedure: fills the selection window with the catalogue
    // (FensterUeberSchrift, columns, rows). Returns false when its read failed.
    std::function<bool(QWidget* aufrufer)> lesen;
    // Optional: whether a new row's values (as einfuegen gets them) may stand beside the rows
    // stored; false after the message that says why, and the row stays "neu". Asked inside the
    // save, so that a row stored before it in the same save counts.
    std::function<bool(const QStringList& werte)> neu_pruefen;
};

// A town's file-number part as a save takes it. Every case's file number begins with it, so it
// is required and digits only; false after the message that says which.
bool Aktenzeichen_pruefen(const QString& ziffern);

// The catalogue kinds the editor serves, each with the number of grid columns (1..n) it reads.
std::vector<std::pair<int16_t, int>> Arten();

void Anbindung_setzen(int16_t katalogart, Anbindung a);
// nullptr while no module has plugged in for this kind.
const Anbindung* Anbindung_holen(int16_t katalogart);
void Anbindungen_entfernen();

// Fill and show steps of a catalogue list: sets Auswahl_Katalogart, lets the module fill the
// window and shows it modally when that read succeeded. Returns true when the user took a
// row; the caller then reads it with Fenster4::CursorPos and ends with Liste_beenden.
bool Liste_zeigen(int16_t katalogart, QWidget* aufrufer);
// Resets Auswahl_Katalogart, Auswahl_Schutz_Ziel and Auswahl_Mehrfach and unloads the window.
void Liste_beenden();

} // namespace Katalog_Editor
