#pragma once
// Table SB, the clerks' catalogue (catalogue kind 3): the clerks' contact data, found by number
// for the letters, by name for the case header, completed while a name is typed; its selection
// window is also its editor.
#include "catalogues/Katalog_Vorwaerts.h"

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

const Datenbank::Tabellentext::Tabelle& Beschreibung();

void Tabelle_erstellen();
// Every distinct clerk name and office of the earlier system's operator table becomes one
// clerk, numbered 1, 2, 3 … in the order the earlier file gives them.
void Tabelle_konvertieren();
// "SB.txt" in the export folder, in the order of the numbers.
void Tabelle_exportieren();
void Tabelle_importieren();
// Reader in the order of name and first name (row-counter protocol, Recordset_Neben).
void Tabelle_lesen(Satz_SB& satz);
void Satz_leeren(Satz_SB& satz);
// Row copy; a number outside 16 bits is shown as a failure and the row is not counted.
bool Satz_lesen(Satz_SB& satz, const Datenbank::Ergebnismenge& rs);
// The clerk with the record's Nr. Daten_Ende true and the record cleared when there is none.
// False when the query failed (its error waits in the collector).
bool Satz_suchen(Satz_SB& satz);
// The first clerk whose name equals the record's Name; as Satz_suchen.
bool Satz_suchen_Name(Satz_SB& satz);
// Type-ahead: Name holds the typed text followed by "%"; the first clerk whose name begins so
// gives Name and Amt (the other fields stay). Daten_Ende true and the record cleared when none.
// False when the query failed.
bool Suchen_Name(Satz_SB& satz);
// Nr 0 takes MAX(Nr) + 1, which must fit 16 bits. False when nothing was stored (protocolled,
// Fehler_Zaehler + 1); a number already taken is refused by the index.
bool Satz_einfuegen(Satz_SB& satz);
// The rows changed or deleted; -1 when the statement failed (message and protocol line).
int Satz_aendern(const Satz_SB& satz);
int Satz_loeschen(int32_t nr);

Katalog_Editor::Anbindung Anbindung();
// The selection window "Sachbearbeiter". A taken name goes into the caller's Text0(1), and in
// the case window the clerk's office into Text0(2); Text0(1) gets the focus when enabled.
// Returns the name or "" (the fields then stay as they were).
QString Auswahl_SB(QWidget* aufrufer);

} // namespace SB
