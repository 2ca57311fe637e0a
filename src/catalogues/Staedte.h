#pragma once
// Table Städte, the town catalogue: each town with its eight-digit code AZ, the first part of
// every file number. Catalogue kind 5 of the selection window's editor.
#include "catalogues/Katalog_Vorwaerts.h"

namespace Staedte {

constexpr int16_t Katalogart = 5;

struct Satz_Staedte {
    int32_t Nr = 0;
    FixText<8> AZ;
    FixText<25> Stadt;
};

const Datenbank::Tabellentext::Tabelle& Beschreibung();

void Tabelle_erstellen();
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// Reader over all towns ordered by name (Recordset_Neben).
void Tabelle_lesen(Satz_Staedte& satz);
bool Satz_lesen(Satz_Staedte& satz, const Datenbank::Ergebnismenge& rs);
void Satz_leeren(Satz_Staedte& satz);
// The town of the record's AZ exactly as given (callers format it "00000000"). Daten_Ende true
// and the record cleared when there is none. False when the query failed (passed on).
bool Satz_suchen(Satz_Staedte& satz);
// Type-ahead: the record's Stadt holds the typed text and "%"; the first town that begins so.
bool Suchen_Stadt(Satz_Staedte& satz);
// Nr 0 takes MAX + 1 over the table, which the record then holds. False when nothing was stored
// (protocolled, Fehler_Zaehler raised).
bool Satz_einfuegen(Satz_Staedte& satz);
// Rows changed; -1 when it failed ("Der Datensatz konnte nicht geändert werden !" shown).
int Satz_aendern(const Satz_Staedte& satz);
// Rows deleted; -1 when it failed ("Der Datensatz konnte nicht gelöscht werden !" shown).
int Satz_loeschen(int32_t nr);

// The town list (mode 0: the case window's header town and file number, 1: the operator's
// town, 2: the site's town, 3: the calling window's town filter and file number). Returns the
// chosen town or "".
QString Auswahl_Staedte(QWidget* aufrufer, int16_t modus);
// The catalogue editor's insert, change, delete and list of this table.
Katalog_Editor::Anbindung Anbindung();

} // namespace Staedte
