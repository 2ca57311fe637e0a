#pragma once
// The jobs every one-text catalogue shares: a catalogue module declares its table once
// (Katalog::Einzeltext) and runs create, text file, conversion, reader, type-ahead, numbering,
// change, delete and its selection window (which is also its editor) through these jobs.
#include "catalogues/Katalog_Vorwaerts.h"
#include "database/Tabellentext.h"
#include "catalogues/Satz_Katalog.h"

namespace Katalog {

// What sets one one-text catalogue apart. The table has the columns Nr and one text column.
struct Einzeltext {
    Datenbank::Tabellentext::Tabelle tabelle;   // declaration, text file and import numbering
    QString spalte;                             // the text column
    int breite = 100;                           // its width
    QString ordnung;                            // the reader's ORDER BY
    QString titel;                              // caption of the selection window and of its text column
    int16_t katalogart = 0;                     // the selection window's editor kind
    bool aendern_loeschen = false;              // the editor's change and delete reach the table
    int eingabe = 100;                          // edit length of the list's text cells
    bool alle = false;                          // the statistics window's list starts with "alle"
    QString protokollname;                      // the name in "+ Tabelle <name> erstellt"
    QString fehlername;                         // the name in ": Tabelle <name> erstellen "
    bool nr_einruecken = false;                 // the list shows a number of 0 or more after a blank
};

// The settings of a catalogue beyond its table's name; the defaults are those of a text
// column of 100 characters named like the table, listed by text.
struct Angaben {
    QString spalte;            // empty: the table's name
    int breite = 100;
    QString datei;             // the text file's name without ".txt"; empty: no text file
    QString titel;
    int16_t katalogart = 0;
    bool aendern_loeschen = true;
    bool nach_nummer = false;  // the list in the order of the numbers
    int eingabe = 100;
    bool alle = false;
    QString protokollname;     // the name in "+ Tabelle <name> erstellt"
    QString fehlername;        // the name in ": Tabelle <name> erstellen "; empty: the table's
    bool nr_einruecken = false;
    bool text_pflicht = true;  // the text column is NOT NULL
};

Einzeltext Einzeltext_anlegen(const QString& tabelle, const Angaben& a);
// datei: the text file's name without ".txt" (empty when the catalogue has no text file).
Einzeltext Einzeltext_anlegen(const QString& tabelle, const QString& datei, const QString& titel, int16_t katalogart,
                              bool aendern_loeschen);

// A type-ahead pattern whose typed "%" and "_" match only themselves: the text as the caller
// gives it (typed text and the one "%" it appended), trimmed, apostrophes as "´", in capitals,
// quoted, with its ESCAPE clause: "'ME!_I%' ESCAPE '!'".
QString Suchmuster(const QString& feld);

// CREATE TABLE and GRANT; protocol "+ Tabelle <name> erstellt" or the failure line.
void Tabelle_erstellen(const Einzeltext& k);
void Tabelle_exportieren(const Einzeltext& k);
// The file is read and checked before the table is emptied; a line numbered 0 takes the next
// free number; a line whose insert fails is protocolled and left out.
void Tabelle_importieren(const Einzeltext& k);
// From the earlier system's table: its first column, cleaned, numbered 1, 2, 3 … in the order
// the old table gives its rows. The table is replaced only once the source could be read.
void Tabelle_konvertieren(const Einzeltext& k, const QString& alt_tabelle);
// Replaces every row by the built-in texts, numbered 1, 2, 3 … (one transaction).
void Standardsaetze_schreiben(const Einzeltext& k, const QStringList& texte, const QString& titel, const QString& fehlerzeile,
                              const QString& fertigzeile);

// Reader over the rows in list order (row-counter protocol, Recordset_Neben).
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

// The forwarders of a one-text module to the shared jobs over its Beschreibung(), defined in the
// module's namespace: the table and the editor's binding (EINZELTEXT_JOBS), the reader and the
// insert on the 100-character record, the change and delete (EINZELTEXT_AENDERN_JOBS), the text
// file (KATALOG_DATEI_JOBS) and the row copy.
#define EINZELTEXT_GRUNDJOBS_DEFINIEREN                                                                   \
    void Tabelle_erstellen() { Katalog::Tabelle_erstellen(Beschreibung()); }                              \
    Katalog_Editor::Anbindung Anbindung() { return Katalog::Anbindung(Beschreibung()); }
#define EINZELTEXT_SATZJOBS_DEFINIEREN                                                                    \
    void Tabelle_lesen(Katalog::Satz_Katalog& satz) { Katalog::Tabelle_lesen(Beschreibung(), satz); }     \
    bool Satz_einfuegen(Katalog::Satz_Katalog& satz) { return Katalog::Satz_einfuegen(Beschreibung(), satz); }
#define EINZELTEXT_AENDERN_DEFINIEREN                                                                     \
    int Satz_aendern(int32_t nr, const QString& text) { return Katalog::Satz_aendern(Beschreibung(), nr, text); } \
    int Satz_loeschen(int32_t nr) { return Katalog::Satz_loeschen(Beschreibung(), nr); }
#define EINZELTEXT_DATEI_DEFINIEREN                                                                       \
    void Tabelle_exportieren() { Katalog::Tabelle_exportieren(Beschreibung()); }                          \
    void Tabelle_importieren() { Katalog::Tabelle_importieren(Beschreibung()); }
#define EINZELTEXT_SATZ_LESEN_DEFINIEREN                                                                  \
    bool Satz_lesen(Katalog::Satz_Katalog& satz, const Datenbank::Ergebnismenge& rs) { return Katalog::Satz_lesen(satz, rs); }
