#pragma once
// The one reading of a stored value, by its column's kind, and the statement conditions that
// judge a stored value as it does: a page, a save, an export and every statement read a value
// here, so that none of them takes a value another way.
#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <vector>

namespace Datenbank::Tabellentext {

struct Spalte;

// Why a stored value cannot be carried by its column.
enum class Lesegrund : unsigned char { Keiner, Ueberlauf, Keine_Zahl, Keine_ganze_Zahl, Kein_Datum, Keine_Nummernliste };

// The one reading of a stored value, by its column's kind (16-, 32- or 64-bit whole number,
// decimal, date, number list, text): the field as the record holds it appended to feld, or why the column
// cannot carry the value (feld then unchanged). NULL reads as the cleared value; a whole number
// is never rounded or wrapped, a date never replaced. A date is read only in the form the
// connected database stores it in a text (yyyy-mm-dd on the embedded database, dd.mm.yyyy on a
// server) or as a date its driver hands; NULL, blanks and a date before 1901 read as no date.
Lesegrund Wert_lesen(const Spalte& s, const QVariant& wert, QString& feld);
// Whether Wert_lesen can read the value, judged as it judges it, without making the field.
Lesegrund Wert_pruefen(const Spalte& s, const QVariant& wert);
// A whole number of column s as Wert_lesen reads it (NULL reads 0), or why s cannot carry it.
Lesegrund Zahl_lesen(const Spalte& s, const QVariant& wert, long long& zahl);
// Whether a column holds the whole number as the row copy reads it back: within its 16, 32 or
// 64 bits.
bool Zahl_passt(const Spalte& s, long long zahl);

// The one reading of a number list: 16-bit whole numbers joined by ",", each as the program
// writes it (digits, a leading "-" at most, no leading zero, no blank), one closing ","
// (converted data end so) and trailing blanks (a fixed width's padding) allowed; blank is the
// empty list. nullopt for anything else ("1,x", "1, 3", "01", "3,,4", a number beyond 16 bits):
// a statement then finds each number of a list it reads as ",<number>," in ",<list>,".
std::optional<std::vector<int16_t>> Nummernliste_lesen(QStringView liste);

// A text cut or padded with blanks to breite characters, as a fixed-width field holds it.
QString Gepolstert(const QString& text, int breite);

// The value as a message names it (a blob by its size).
QString Wert_nennen(const QVariant& wert);
// " enthält eine Zahl außerhalb ihres Bereichs (Überlauf): <value>" and the like; "" for Keiner.
QString Lesegrund_Text(Lesegrund g, const QVariant& wert);

// ---- Statement conditions that judge a stored value as Wert_lesen does ----

// The kinds the embedded database's lesbar(value, kind) knows: 16, 32, 64 for whole numbers of
// those bits, and these three.
constexpr int Lesbar_Dezimal = 1;
constexpr int Lesbar_Datum = 2;
constexpr int Lesbar_Nummernliste = 3;
// An SQL condition true where the expression (a column of kind s) holds a value Wert_lesen can
// read, so that a statement selects, counts or groups only such rows, and NOT of it finds the
// others; empty where the column holds nothing else (a text; on a server a typed column holds
// nothing unreadable but a whole number beyond 16 bits, and a number list is judged by the
// program alone).
QString Lesbar_Bedingung(const Spalte& s, const QString& ausdruck);
// An SQL condition of the embedded engine's own functions, true only where Wert_lesen surely
// reads the value of expression (a column of kind s): a job skips judging such values one by one
// in the program. False decides nothing; empty where no such condition is given (a server).
QString Sicher_lesbar_Bedingung(const Spalte& s, const QString& ausdruck);

// A stored date compared as Wert_lesen reads it. No date (NULL, blank, a date before 1901 such
// as the stored empty date 01.01.1900) is one value, earlier than every date; a value the
// reading cannot read meets no condition (neither empty nor set, before nor after any date), so
// that a job leaves its row out and names it (NOT Lesbar_Bedingung finds such rows).
enum class Vergleich : unsigned char { Gleich, Vor, Bis, Nach, Ab };   // =, <, <=, >, >=
// True where the expression (a date column) holds no date.
QString Datum_leer_Bedingung(const QString& ausdruck);
// True where it holds a date, 01.01.1901 or later.
QString Datum_gesetzt_Bedingung(const QString& ausdruck);
// True where its date compares so with datum; an invalid datum or one before 1901 is no date.
QString Datum_Bedingung(const QString& ausdruck, Vergleich v, const QDate& datum);
// The year of its date as a whole number; NULL for no date and for a value it cannot read.
QString Datum_Jahr_Ausdruck(const QString& ausdruck);

} // namespace Datenbank::Tabellentext
