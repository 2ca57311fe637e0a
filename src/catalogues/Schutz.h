#pragma once
// Table Schutzvorkehrungen, the catalogue of protective measures. Installations refer to it by
// number lists ("3,6,7") stored in their own text columns. Record jobs, text file, the list
// reader, the multi-select window that rebuilds a page's measures combo, the statistics window's
// single choice, and the selection window's editor for catalogue kind 4.

#include "catalogues/Katalog_Jobs.h"
#include <QVariant>
#include <optional>
#include <vector>

namespace Schutz {

constexpr int16_t Katalogart = 4;

// One catalogue entry (also used by the JGS substance catalogue).
struct Satz_Schutz_Stoffe {
    int16_t Nr = 0;
    FixText<100> Text;
};

// The table's two columns, its file and order; the administration jobs, and the reader over all
// entries ordered by text with the row copy of a "SELECT *".
const Datenbank::Tabellentext::Tabelle& Beschreibung();
KATALOG_DATEI_JOBS;
KATALOG_ZEILEN_JOBS(Satz_Schutz_Stoffe);
// Empties the table and writes the ten built-in measures with the numbers 1 to 10.
void Standardsaetze_erstellen();

// ---- Record jobs ----
// Reader (Recordset_Neben) over the entries whose Nr is in the stored list, ordered by text.
// The list is read as every stored list is (Tabellentext::Nummernliste_lesen); an empty one or
// one that cannot be read is a failed read: shown, counted and protocolled, Daten_Ende true,
// nothing delivered.
void Tabelle_lesen_Nummern(Satz_Schutz_Stoffe& satz, const QString& liste);
// The stored numbers of the rows the last of these readers could not read (each named once,
// skipped): a list that names them keeps them.
inline std::vector<QVariant> Unlesbar;
// How a list shows such a measure: "Nr. <stored number> (nicht lesbar)".
QString Unlesbar_Text(const QVariant& nr);
// A record number 0 is replaced by the next free number, which the record then holds (also when
// the insert fails); a number an installation list still names is never free. False when nothing was stored (protocolled, Fehler_Zaehler raised).
bool Satz_einfuegen(Satz_Schutz_Stoffe& satz);
// Rows changed; -1 when it failed ("Der Datensatz konnte nicht geändert werden !" shown).
int Satz_aendern(int16_t nr, const QString& text);
// Rows deleted; -1 when it failed ("Der Datensatz konnte nicht gelöscht werden !" shown).
// Installation lists naming the number keep it.
int Satz_loeschen(int16_t nr);
// First entry whose text matches the record's text (trimmed, with the caller's "%") in any
// letter case; Daten_Ende true and the record cleared when none. False when the query failed
// (passed on: its error waits in the collector).
bool Suchen_Schutz(Satz_Schutz_Stoffe& satz);
// The entry whose text equals the record's; as Suchen_Schutz otherwise.
bool Satz_suchen_Schutz(Satz_Schutz_Stoffe& satz);

// ---- Where installations name the measures ----
// An installation table's column holding measure lists; each installation module names its own.
void Liste_eintragen(const QString& tabelle, const QString& spalte);
// How many stored lists name the number; -1 when a list could not be read (its error waits in
// the collector).
int Verwendungen(int16_t nr);
// The highest number a stored list names, 0 when none; nullopt when a list could not be read.
std::optional<int> Hoechste_verwendete_Nummer();

// ---- Selection windows ----
// The multi-select window for the measures in the calling window's ComboS(k)/LabelComboS(k):
// its ticks start from the combo's items, "&Ok" rebuilds the combo, "&Abbrechen" leaves it.
// The window also edits the catalogue. Returns "".
QString Auswahl_Schutz(QWidget* aufrufer, int16_t k);
// Ticks the selection window's rows whose text is an item of the window's ComboS(k).
void Auswahl_markieren(QWidget* fenster, int16_t k);
// Rebuilds the window's ComboS(k) from the ticked rows in grid order (text, number as item
// data) and LabelComboS(k) with their count or "- keine -".
void ComboS_laden(QWidget* fenster, int16_t k);
// Single choice over the catalogue for the statistics window: the chosen text or "".
QString Auswahl_Schutz_Statistik(QWidget* aufrufer);
// The catalogue editor's insert, change, delete and list of this table.
Katalog_Editor::Anbindung Anbindung();

} // namespace Schutz
