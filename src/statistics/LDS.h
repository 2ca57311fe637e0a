#pragma once
// Table LDS: the one row of options of the statistics-office return (the reporting unit's
// identity number with its check digit and the site keys), and the export reader that gives
// the installations subject to inspection one row each (a tank one row per chamber).
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace Anlagearten {
struct Art;
}
namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace LDS {

struct Satz_LDS {
    int32_t Nr = 0;
    FixText<8> EF1U1;    // identity number
    FixText<1> EF1U2;    // its check digit
    FixText<5> EF6UG1;   // district key
    FixText<3> EF6UG2;   // government-region key
    FixText<2> EF6U1;    // state number
    FixText<1> EF6U2;    // government-region number
    FixText<2> EF6U3;    // district number
};

const Datenbank::Tabellentext::Tabelle& Beschreibung();

// Creates the table with its empty row 1. A failure (also a table that is there already, whose
// row then stays as it was) is counted and protocolled, not shown.
void Tabelle_erstellen();
// Row 1 into the record; Daten_Ende and a cleared record when there is none. False when the
// query failed (its error waits in the collector).
bool Satz_suchen(Satz_LDS& satz);
// Copies the current row and adds 1 to Zeilen_Zaehler; false when a column cannot be read
// (shown as "Error"), the record then holds what was copied before it.
bool Satz_lesen(Satz_LDS& satz, const Datenbank::Ergebnismenge& rs);
void Satz_leeren(Satz_LDS& satz);
// Replaces every row of the table by row 1 with the record's values, in one transaction with
// bound values. On failure the earlier row stays, "Der Datensatz konnte nicht geändert werden !"
// is shown under Meldung_Titel and protocolled, and the answer is false.
bool Satz_aendern(const Satz_LDS& satz);

// One row of the export query.
struct Satz_LDS_Export {
    FixText<25> AZ;
    int32_t Nr = 0;
    FixText<50> Schutzzone;
    FixText<25> Stadt;
    FixText<30> GemeindeNr;
    int32_t MediumNr = 0;
    FixText<1> Anlageart;
    FixText<4> Baujahr;
    int16_t StandortO = 0;
    int16_t StandortU = 0;
    FixText<10> Rauminhalt;
    int16_t MedienNr = 0;
    FixText<50> MedienInhalt;
    FixText<25> WGK;
    // Set from the kind (Art_setzen): its installation table, its chamber or media table, whether
    // its installations have a position (above or below ground) and whether they are written one
    // line per chamber (a chamber table with a volume).
    QString Tabelle;
    QString Medientabelle;
    bool mit_Lage = false;
    bool je_Kammer = false;
    // Set by the reader: the row had no town row, or (a tank) no chamber.
    bool ohne_Stadt = false;
    bool ohne_Kammer = false;
    // Characters of the row that the file's code page cannot hold, each as "x → y".
    QStringList Ersetzungen;
    // Why the row could not be copied: row, column and stored value.
    QString Lesefehler;
};

enum class Exportlesen : unsigned char {
    Zeile,         // the next row is in the record
    Ende,          // no further row
    Abfragefehler, // the query failed: reported, counted and protocolled; the kind has no rows
    Kopierfehler,  // the current row could not be copied: reported; the caller writes no line
};

// Sets the record's tables and flags from the kind's description.
void Art_setzen(Satz_LDS_Export& satz, const Anlagearten::Art& art);

// The export reader: the caller sets the record's kind (Art_setzen) and Zeilen_Zaehler to 1, then
// calls until Ende or Abfragefehler. The first call opens the query (every installation
// subject to inspection and not decommissioned, joined with its case's operator row and town; a tank with its
// chambers) on Recordset_Haupt and the progress window with its row count under Meldung_Titel.
// staedte_mit_gemeinde: whether Städte has its municipality column (the schema update adds it).
Exportlesen Tabelle_lesen_Export(Satz_LDS_Export& satz, bool staedte_mit_gemeinde);
// The export statement for the record's tables.
QString Export_Text(const Satz_LDS_Export& satz, bool staedte_mit_gemeinde);
// The installations of the record's kind that the return would hold but whose case has no
// operator row, so the export statement leaves them out: their references (positions 74-90,
// trimmed), by file number, case number and installation. nullopt when the query failed (its
// error waits in the collector).
QString Ohne_Betreiber_Text(const Satz_LDS_Export& satz);
std::optional<QStringList> Ohne_Betreiber(const Satz_LDS_Export& satz);
bool Satz_lesen_Export(Satz_LDS_Export& satz, const Datenbank::Ergebnismenge& rs);
void Satz_leeren_Export(Satz_LDS_Export& satz);

} // namespace LDS
