#pragma once
// Table Prüfer, the inspector catalogue (catalogue kind 2), and the jobs that every one-text
// catalogue shares: a catalogue module declares its table once (Katalog::Einzeltext) and runs
// create, text file, conversion, reader, type-ahead, numbering, change, delete and its
// selection window through the Katalog jobs below.
#include "database/Tabellentext.h"
#include "catalogues/Satz_Katalog.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
}
namespace Katalog_Editor {
struct Anbindung;
}

namespace Katalog {

// What sets one one-text catalogue apart. The table has the columns Nr and a text column of
// 100 characters named like the table.
struct Einzeltext {
    Datenbank::Tabellentext::Tabelle tabelle;   // declaration, text file and import numbering
    QString titel;                              // caption of the selection window and of its text column
    int16_t katalogart = 0;                     // the selection window's editor kind
    bool aendern_loeschen = false;              // the editor's change and delete reach the table
};

// datei: the text file's name without ".txt" (empty when the catalogue has no text file).
Einzeltext Einzeltext_anlegen(const QString& tabelle, const QString& datei, const QString& titel, int16_t katalogart,
                              bool aendern_loeschen);

// CREATE TABLE and GRANT; protocol "+ Tabelle <name> erstellt" or the failure line.
void Tabelle_erstellen(const Einzeltext& k);
void Tabelle_exportieren(const Einzeltext& k);
// The file is read and checked before the table is emptied; a line numbered 0 takes the next
// free number; a line whose insert fails is protocolled and left out.
void Tabelle_importieren(const Einzeltext& k);
// From the earlier system's table: its first column, cleaned, numbered 1, 2, 3 … in the order
// the old table gives its rows. The table is replaced only once the source could be read.
void Tabelle_konvertieren(const Einzeltext& k, const QString& alt_tabelle);

// Reader over the rows in the order of the text (row-counter protocol, Recordset_Neben).
void Tabelle_lesen(const Einzeltext& k, Satz_Katalog& satz);
// Row copy of the current row (first column Nr, second Text; NULL leaves the field cleared);
// Zeilen_Zaehler + 1. False when the number column holds no number (shown, not counted).
bool Satz_lesen(Satz_Katalog& satz, const Datenbank::Ergebnismenge& rs);
// Type-ahead: satz.Text holds the typed text followed by "%"; the first row whose text matches,
// blind to case and umlaut case. Daten_Ende true and the record cleared when none does. False
// when the query failed (its error waits in the collector, not counted).
bool Suchen(const Einzeltext& k, Satz_Katalog& satz);
// Nr 0 takes MAX(Nr) + 1 (1 for an empty table), which the record then holds. False when
// nothing was stored ("Fehler beim schreiben der Tabelle …" protocolled, Fehler_Zaehler + 1).
bool Satz_einfuegen(const Einzeltext& k, Satz_Katalog& satz);
// The rows changed (the text trimmed) or deleted; -1 when the statement failed (the fixed
// message shown and protocolled, Fehler_Zaehler + 1).
int Satz_aendern(const Einzeltext& k, int32_t nr, const QString& text);
int Satz_loeschen(const Einzeltext& k, int32_t nr);

// The selection window's editor: new rows, and change and delete where the catalogue has them.
Katalog_Editor::Anbindung Anbindung(const Einzeltext& k);
// The selection window over the catalogue, its editor offered. A taken, non-blank text goes,
// trimmed, into the field feld(index) of ziel, which gets the focus (no field when ziel is
// null or feld empty). Returns the text taken, "" when none.
QString Auswahl(const Einzeltext& k, QWidget* aufrufer, QWidget* ziel, const QString& feld, int index);

} // namespace Katalog

namespace Pruefer {

constexpr int16_t Katalogart = 2;

const Katalog::Einzeltext& Beschreibung();

void Tabelle_erstellen();
// From the earlier system's tblPruefsachverstaendige.
void Tabelle_konvertieren();
// "Prüfer.txt" in the export folder.
void Tabelle_exportieren();
void Tabelle_importieren();

void Tabelle_lesen(Katalog::Satz_Katalog& satz);
bool Satz_lesen(Katalog::Satz_Katalog& satz, const Datenbank::Ergebnismenge& rs);
// Nr 0 and Text blank; the record of every one-text catalogue is cleared here.
void Satz_leeren(Katalog::Satz_Katalog& satz);
// Type-ahead: satz.Text holds the pattern (the caller appends "%"); the first match goes into the
// record; Daten_Ende true and the record cleared when none. False when the query failed (error
// left in the collector, not counted), true otherwise.
bool Suchen_Pruefer(Katalog::Satz_Katalog& satz);
// The selection window "Sachverständige"; a taken name goes into the field of the target and gets
// the focus: 1 Text3(4), 4 Text4(4), 7 Text5(5), 9 Text6(4), 11 Text7(5), 16 Text8(5) of the case
// window; 14 and 15 the caller's own TextPrüf(2) (inspection window) and TextPrüf(9) (follow-up
// window). Returns the name or "".
QString Auswahl_Pruefer(QWidget* aufrufer, int16_t ziel);
bool Satz_einfuegen(Katalog::Satz_Katalog& satz);
int Satz_aendern(int32_t nr, const QString& text);
int Satz_loeschen(int32_t nr);
Katalog_Editor::Anbindung Anbindung();

} // namespace Pruefer
