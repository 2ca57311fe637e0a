// The values a column of each kind cannot carry, as SQL literals another program might have
// stored past the program's checks: beyond the column's bits, with a fraction, not a number,
// not finite, not a date, not a list of numbers. Generated tests plant each in a row of its own.
#pragma once

#include "database/Tabellentext.h"

#include <QString>
#include <vector>

namespace Unlesbar {

inline std::vector<QString> Werte_fuer(const Datenbank::Tabellentext::Spalte& s)
{
    using Datenbank::Tabellentext::Art;
    if (s.nummernliste) return {QStringLiteral("'1,x'"), QStringLiteral("'2,40000'")};
    switch (s.art) {
    case Art::Zahl:
        if (s.breite == 16) return {QStringLiteral("40000"), QStringLiteral("2.5"), QStringLiteral("'12abc'"), QStringLiteral("X'01'")};
        return {QStringLiteral("5000000000"), QStringLiteral("4500000000000000000"), QStringLiteral("9223372036854775807"),
                QStringLiteral("1e999"), QStringLiteral("2.5"), QStringLiteral("'12abc'"), QStringLiteral("X'01'")};
    case Art::Gleitkomma: return {QStringLiteral("1e999"), QStringLiteral("'12abc'"), QStringLiteral("X'01'")};
    case Art::Datum: return {QStringLiteral("'2024-02-30'"), QStringLiteral("'kaputt'")};
    default: return {};
    }
}

} // namespace Unlesbar
