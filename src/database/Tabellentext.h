#pragma once
// The table text files and what a table module declares once about its table: the columns
// in their order, from which CREATE TABLE, the row copy, the file line and the import derive.
// The one reading of a stored value lives in Wertlesung.h.
#include "database/Wertlesung.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace Ansi {
class Schreiber;
}

namespace Datenbank {

class Ergebnismenge;
class Transaktion;

namespace Tabellentext {

enum class Art : unsigned char {
    Zahl,    // whole number (INT): written in plain decimal, read by its leading numeric part
    Text,    // fixed-length text CHAR(breite): held blank-padded, stored trimmed
    Memo,    // variable text
    Datum,   // date: held as dd.mm.yyyy in ten characters, stored through the dialect's date form
    Gleitkomma,   // FLOAT: held as its German text ("12,5", no thousands separators), stored as the parsed number
};

// How the import reads a field beyond its kind.
enum class Lesart : unsigned char {
    Normal,      // numbers by their leading numeric part, texts as they stand
    Streng,      // a whole number; an empty field or one that is no number fails the import
    Hochkomma,   // apostrophes replaced by "´", blanks around it removed
};

struct Spalte {
    QString name;
    Art art = Art::Text;
    int breite = 0;   // for Text; for Zahl 16 or 64 marks a 16- or 64-bit number (else 32 bits)
    bool pflicht = false;   // NOT NULL
    Lesart lesart = Lesart::Normal;
    bool darf_fehlen = false;   // a trailing field older files lack: read as empty text
    bool nummernliste = false;  // a text column holding numbers joined by "," (Nummernliste_lesen)
};

// Column builders of the declarations.
inline Spalte Textspalte(const char* name, int breite, bool pflicht = false)
{
    return {QString::fromUtf8(name), Art::Text, breite, pflicht};
}
inline Spalte Zahlspalte(const char* name, bool pflicht = false, Lesart lesart = Lesart::Normal)
{
    return {QString::fromUtf8(name), Art::Zahl, 0, pflicht, lesart};
}
// A whole number held in 16 bits: the import stops at a value outside that range.
inline Spalte Zahlspalte16(const char* name, bool pflicht = false, Lesart lesart = Lesart::Normal)
{
    return {QString::fromUtf8(name), Art::Zahl, 16, pflicht, lesart};
}
inline Spalte Datumspalte(const char* name) { return {QString::fromUtf8(name), Art::Datum, 0}; }
// A text column holding a list of catalogue numbers ("3,6,7").
inline Spalte Listenspalte(const char* name, int breite)
{
    Spalte s{QString::fromUtf8(name), Art::Text, breite};
    s.nummernliste = true;
    return s;
}

struct Tabelle {
    QString name;                  // the table in the database
    QString datei;                 // the file's name without ".txt"
    QString titel;                 // as in "<titel> exportieren"; the table's name when empty
    QString wort;                  // as in "Tabelle <wort> exportiert"; the table's name when empty
    QString ordnung;               // the export's ORDER BY
    bool zeilenumbruch_ersetzen = true;   // a carriage return and the character after it become two blanks
    std::vector<Spalte> spalten;
    // The file's field order as column positions; empty: the order of the columns.
    std::vector<int> folge;
    // Each field written through Feld_maskieren and read through Feld_demaskieren, so that ";" and
    // line breaks inside a text survive the file.
    bool maskieren = false;
    // A line with more fields than the file has is refused as one with fewer (a ";" that a
    // text brought in would otherwise shift the fields). Without it, such a line is refused
    // only when it holds a lone LF: two rows ran together.
    bool feldzahl_genau = false;
    // The import's insert, row by row, on the values as bound (column order). vor_einfuegen may
    // fill in what the line left open (a next number); false skips the row, which it has reported.
    // With fehlgeschlagen set, a failed insert is reported there (its error waits in the collector)
    // and the import goes on without the row; without it the import ends and takes back every row.
    std::function<bool(std::vector<QVariant>& werte)> vor_einfuegen;
    std::function<void(const std::vector<QVariant>& werte)> fehlgeschlagen;
    // As in "<importwort> importieren" and "Tabelle <importwort> importieren abgebrochen (";
    // empty: the title and the word above.
    QString importwort = {};
};

// Pfad_Export followed directly by the file's name and ".txt".
QString Pfad(const Tabelle& t);

// "CREATE TABLE " [prefix] name " (" columns ") "; each column "Name TYPE NULL".
QString Create_Text(const Tabelle& t, bool mit_praefix);

// The row copy: the current row's values, by position, as the record holds them
// (numbers in decimal, texts padded or cut to their width, dates as dd.mm.yyyy in ten characters).
// NULL gives the cleared value. nullopt when a number column holds no number or a number its
// record cannot hold.
std::optional<QStringList> Felder_lesen(const Tabelle& t, const Ergebnismenge& rs);
// The column of t so named, in any case; nullptr when t has none.
const Spalte* Spalte_zu(const Tabelle& t, const QString& name);
// Why the last Felder_lesen failed: "Überlauf" for a whole number beyond its column's bits,
// "Typen unverträglich" for any other value its column cannot carry.
QString Lesefehler();
Lesegrund Letzter_Lesegrund();
// The same in a sentence that names the column and the value, as a clerk is told why a row
// could not be read.
QString Lesefehler_Spalte();
// The row the last failed Felder_lesen met: "Tabelle <name>" and its key columns (AZ, Nr,
// MediumNr, MedienNr where the table has them) with their stored values.
QString Lesefehler_Zeile();
// Row, column and reason in one sentence: "<row> konnte nicht gelesen werden: <column sentence>".
QString Lesefehler_Text();
// A row of t named as Lesefehler_Zeile names it; wert gives a key column's value by name.
QString Zeile_benennen(const Tabelle& t, const std::function<QVariant(const QString& spalte)>& wert);
// The sentence of Lesefehler_Text for a number beyond its record's bits in that column.
QString Ueberlauf_Text(const QString& zeile, const QString& spalte, const QVariant& wert);

// The export's row copy: every field, a value its column cannot carry written as it is stored
// (the import refuses it); unlesbar then names row, column, reason and value, else it is "".
QStringList Felder_wie_gespeichert(const Tabelle& t, const Ergebnismenge& rs, QString& unlesbar);

// A table whose file could not be written whole: the file is replaced by a mark naming why,
// which the import refuses, keeping the table; where even the mark cannot be written, the
// earlier file is removed. Unvollstaendig gives the reason of a marked file, nullopt otherwise.
void Unvollstaendig_markieren(const QString& pfad, QString grund);
std::optional<QString> Unvollstaendig(const QString& pfad);

// Export-all writes its files as one set. A mark beside them stands from before the first file
// is opened until the last table is written whole, so a set stopped, failed or killed midway is
// never imported as current. Satz_beginnen is false (the reason collected) when the mark cannot
// be written; Satz_beenden removes it when grund is empty, else writes grund into it.
QString Satzmarke_Pfad();
bool Satz_beginnen(const QString& grund);
bool Satz_beenden(const QString& grund);
// Why the set in the export folder is not whole; nullopt when no mark stands.
std::optional<QString> Satz_unvollstaendig();
// A table of the running set was stopped at the clerk's word: why the set is not whole; empty
// when none was.
void Satz_abgebrochen(const QString& wort, int32_t zeilen);
QString Satz_Abbruch();
// Why the file at pfad (the table's word: wort) must not be imported: it belongs to a set not
// written whole, or it is marked itself. nullopt when it may be.
std::optional<QString> Importsperre(const QString& pfad, const QString& wort);

// The file line: each field but the last loses its surrounding blanks before the ";".
QString Zeile_bauen(const QStringList& felder, bool zeilenumbruch_ersetzen);

// A field of the file line as the statements bind it: a number as qlonglong, a text cut to the
// column's width without its trailing blanks (CHAR semantics), a date in the dialect's form.
// A NUL is dropped from texts.
QVariant Bindewert(const Spalte& s, const QString& feld);

// ";" CR LF become %3B %0D %0A; a "%" that would read as one of these codes (or as %25) becomes
// %25. Any other "%" stays, so files of the earlier program read back unchanged.
QString Feld_maskieren(const QString& feld);
QString Feld_demaskieren(const QString& feld);

// Creates a table of the settings kind: CREATE TABLE and GRANT with the schema prefix. A failure
// is collected without a message, counted, and protocolled as "- DBAction n: Tabelle <name> erstellen ".
void Erstellen_mit_Praefix(const Tabelle& t);

// "Die Datei <pfad> kann nicht geschrieben werden", with the reason the writer gives.
QString Schreibfehler(const QString& pfad, const Ansi::Schreiber& datei);

// The frame of every module's text export and import (see the .cpp for the steps).
bool Exportieren(const Tabelle& t);
bool Importieren(const Tabelle& t);

} // namespace Tabellentext
} // namespace Datenbank
