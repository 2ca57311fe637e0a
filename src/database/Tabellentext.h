#pragma once
// The table text files and what a table module declares once about its table: the columns
// in their order, from which CREATE TABLE, the row copy, the file line and the import derive.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Datenbank {

class Ergebnismenge;

namespace Tabellentext {

enum class Art : unsigned char {
    Zahl,    // whole number (INT): written in plain decimal, read by its leading numeric part
    Text,    // fixed-length text CHAR(breite): held blank-padded, stored trimmed
    Memo,    // variable text
    Datum,   // date: held as dd.mm.yyyy in ten characters, stored through the dialect's date form
};

struct Spalte {
    QString name;
    Art art = Art::Text;
    int breite = 0;   // for Text
};

struct Tabelle {
    QString name;                  // the table in the database
    QString datei;                 // the file's name without ".txt"
    QString titel;                 // as in "<titel> exportieren"; the table's name when empty
    QString wort;                  // as in "Tabelle <wort> exportiert"; the table's name when empty
    QString ordnung;               // the export's ORDER BY
    bool zeilenumbruch_ersetzen = true;   // a carriage return and the character after it become two blanks
    std::vector<Spalte> spalten;
};

// Pfad_Export followed directly by the file's name and ".txt".
QString Pfad(const Tabelle& t);

// "CREATE TABLE " [prefix] name " (" columns ") "; each column "Name TYPE NULL".
QString Create_Text(const Tabelle& t, bool mit_praefix);

// The row copy: the current row's values, by position, as the record holds them
// (numbers in decimal, texts padded or cut to their width, dates as dd.mm.yyyy in ten characters).
// NULL gives the cleared value. nullopt when a number column holds no number.
std::optional<QStringList> Felder_lesen(const Tabelle& t, const Ergebnismenge& rs);

// The file line: each field but the last loses its surrounding blanks before the ";".
QString Zeile_bauen(const QStringList& felder, bool zeilenumbruch_ersetzen);

// The frame of every module's text export and import (see the .cpp for the steps).
bool Exportieren(const Tabelle& t);
bool Importieren(const Tabelle& t);

} // namespace Tabellentext
} // namespace Datenbank
