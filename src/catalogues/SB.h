#pragma once
// Table SB, the clerks' catalogue (catalogue kind 3): the clerks' contact data, found by number
// for the letters, by name for the case header, completed while a name is typed; its selection
// window is also its editor.
#include "catalogues/Katalog_Jobs.h"

namespace SB {

constexpr int16_t Katalogart = 3;

struct Satz_SB {
    int16_t Nr = 0;
    FixText<25> Anrede;
    FixText<25> Name;
    FixText<25> Vorname;
    FixText<25> Amt;
    FixText<25> Zimmer;
    FixText<25> Telefon;
    FixText<25> Telefax;
    FixText<50> EMail;
};

// "SB.txt" in the export folder, in the order of the numbers; the reader in the order of name and
// first name. The row copy shows a number outside 16 bits as a failure and does not count the
// row; a number already taken is refused by the index.
SATZKATALOG_JOBS(Satz_SB, int32_t);
// Every distinct clerk name and office of the earlier system's operator table becomes one
// clerk, numbered 1, 2, 3 … in the order the earlier file gives them.
void Tabelle_konvertieren();
// The clerk with the record's Nr. Daten_Ende true and the record cleared when there is none.
// False when the query failed (its error waits in the collector).
bool Satz_suchen(Satz_SB& satz);
// The first clerk whose name equals the record's Name; as Satz_suchen.
bool Satz_suchen_Name(Satz_SB& satz);
// Type-ahead: Name holds the typed text followed by "%"; the first clerk whose name begins so
// gives Name and Amt (the other fields stay). Daten_Ende true and the record cleared when none.
// False when the query failed.
bool Suchen_Name(Satz_SB& satz);
Katalog_Editor::Anbindung Anbindung();
// The selection window "Sachbearbeiter". A taken name goes into the caller's Text0(1), and in
// the case window the clerk's office into Text0(2); Text0(1) gets the focus when enabled.
// Returns the name or "" (the fields then stay as they were).
QString Auswahl_SB(QWidget* aufrufer);

} // namespace SB
