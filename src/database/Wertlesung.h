#pragma once
// The one reading of a stored value, by its column's kind, and the statement conditions that
// judge a stored value as it does: a page, a save, an export and every statement read a value
// here, so that none of them takes a value another way.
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
// is never rounded or wrapped, a date never replaced.
Lesegrund Wert_lesen(const Spalte& s, const QVariant& wert, QString& feld);
// Whether Wert_lesen can read the value, judged as it judges it, without making the field.
Lesegrund Wert_pruefen(const Spalte& s, const QVariant& wert);
// A whole number of column s as Wert_lesen reads it (NULL reads 0), or why s cannot carry it.
Lesegrund Zahl_lesen(const Spalte& s, const QVariant& wert, long long& zahl);
// Whether a column holds the whole number as the row copy reads it back: within its 16, 32 or
// 64 bits.
bool Zahl_passt(const Spalte& s, long long zahl);

// The one reading of a number list: 16-bit whole numbers joined by ",", blanks around them and
// one trailing "," (converted data end so) allowed; blank is the empty list. nullopt for
// anything else ("1,x", "3,,4", a number beyond 16 bits).
std::optional<std::vector<int16_t>> Nummernliste_lesen(QStringView liste);

// A text cut or padded with blanks to breite characters, as a fixed-width field holds it.
QString Gepolstert(const QString& text, int breite);

// The value as a message names it (a blob by its size).
QString Wert_nennen(const QVariant& wert);
// " enthält eine Zahl außerhalb ihres Bereichs (Überlauf): <value>" and the like; "" for Keiner.
QString Lesegrund_Text(Lesegrund g, const QVariant& wert);

// ---- Statement conditions that judge a stored value as Wert_lesen does ----

// The kinds the embedded database's lesbar(value, kind) knows: 16, 32, 64 for whole numbers of
// those bits, and these two.
constexpr int Lesbar_Dezimal = 1;
constexpr int Lesbar_Datum = 2;
// An SQL condition true where the expression (a column of kind s) holds a value Wert_lesen can
// read, so that a statement selects, counts or groups only such rows, and NOT of it finds the
// others; empty where the column holds nothing else (a text; on a server a typed column holds
// nothing unreadable but a whole number beyond 16 bits).
QString Lesbar_Bedingung(const Spalte& s, const QString& ausdruck);
// An SQL condition of the embedded engine's own functions, true only where Wert_lesen surely
// reads the value of expression (a column of kind s): a job skips judging such values one by one
// in the program. False decides nothing; empty where no such condition is given (a server).
QString Sicher_lesbar_Bedingung(const Spalte& s, const QString& ausdruck);

} // namespace Datenbank::Tabellentext
