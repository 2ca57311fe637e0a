#pragma once
// A date as a date field reads what the clerk types, and a file's date field read by the same
// rule: one reading for the page, the inspection window and the text import.
#include <QDate>
#include <QString>
#include <optional>

namespace Module1 {

// A typed date as a date field completes and reads it (by its length; a two-digit year 00-29 as
// 20xx, else 19xx): the completed text, its year (0 when none can be read), the year's digits as
// the text gave them (0 where the current year stands in for a year left out), and the date
// where the completed text names a valid one. Module1::Datum_pruefen reports on it.
struct Datumseingabe {
    QString text;
    int jahr = 0;
    int jahr_stellen = 0;
    std::optional<QDate> datum;
};
Datumseingabe Datum_eingabe_lesen(const QString& eingabe);

} // namespace Module1

namespace Ueberpruefung {

// A date for a statement as Datum_SQL writes it, for a date already read; an invalid one or one
// before 1901 is no date.
QString Datum_SQL(const QDate& datum);
// A date field of a text file, read as a date field reads a typed date, its year given by the
// file: blank and a date before 1901 with its year written whole are no date (an invalid QDate);
// nullopt for a field that names no date ("3.2.", "3.2.2024x", 30 February).
std::optional<QDate> Datum_aus_Datei(const QString& feld);

} // namespace Ueberpruefung
