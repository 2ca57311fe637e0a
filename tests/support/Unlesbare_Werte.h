// The values a column of each kind cannot carry, as SQL literals another program might have
// stored past the program's checks: beyond the column's bits, with a fraction, not a number,
// not finite, not a date, not a list of numbers. Generated tests plant each in a row of its own.
#pragma once

#include "database/Tabellentext.h"

#include <QString>
#include <utility>
#include <vector>

namespace Unlesbar {

inline std::vector<QString> Werte_fuer(const Datenbank::Tabellentext::Spalte& s)
{
    using Datenbank::Tabellentext::Art;
    // A list in another form than the program writes: blanks, a leading zero or sign, an empty item.
    if (s.nummernliste)
        return {QStringLiteral("'1,x'"), QStringLiteral("'2,40000'"), QStringLiteral("'1, 3'"), QStringLiteral("' 1'"), QStringLiteral("'01'"),
                QStringLiteral("'+1'"), QStringLiteral("'1,,2'")};
    switch (s.art) {
    case Art::Zahl:
        if (s.breite == 16) return {QStringLiteral("40000"), QStringLiteral("2.5"), QStringLiteral("'12abc'"), QStringLiteral("X'01'")};
        return {QStringLiteral("5000000000"), QStringLiteral("4500000000000000000"), QStringLiteral("9223372036854775807"),
                QStringLiteral("1e999"), QStringLiteral("2.5"), QStringLiteral("'12abc'"), QStringLiteral("X'01'")};
    case Art::Gleitkomma: return {QStringLiteral("1e999"), QStringLiteral("'12abc'"), QStringLiteral("X'01'")};
    // A date in another form than the stored one: short, German, with a time of day, without year.
    case Art::Datum:
        return {QStringLiteral("'2024-02-30'"), QStringLiteral("'kaputt'"),        QStringLiteral("'2024-2-3'"),         QStringLiteral("'03.02.2024'"),
                QStringLiteral("'2024-02-03 00:00:00'"), QStringLiteral("'2026-12-31T10:00'"), QStringLiteral("'3.2.'"), QStringLiteral("'1900-1-1'")};
    default: return {};
    }
}

// The values a column of the kind reads in another form than the program stores them, each with
// its twin in that form: NULL, blank and a date before 1901 are no date, as the stored empty date
// is; a list padded with blanks (a fixed width's) is its list. A job treats the two alike.
inline std::vector<std::pair<QString, QString>> Lesbar_anders(const Datenbank::Tabellentext::Spalte& s)
{
    using Datenbank::Tabellentext::Art;
    if (s.nummernliste) return {{QStringLiteral("NULL"), QStringLiteral("''")}, {QStringLiteral("'3,1,   '"), QStringLiteral("'3,1,'")}};
    if (s.art != Art::Datum) return {};
    const QString leer = QStringLiteral("'1900-01-01'");
    return {{QStringLiteral("NULL"), leer}, {QStringLiteral("''"), leer}, {QStringLiteral("'   '"), leer}, {QStringLiteral("'1899-12-31'"), leer}};
}

} // namespace Unlesbar
