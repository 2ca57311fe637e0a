#pragma once
// A number a statement computes (COUNT, MAX) rather than a column stores, read through the one
// reading of a whole number: never rounded, wrapped or taken from a text's leading digits.
#include "database/Tabellentext.h"

#include <QVariant>
#include <optional>

namespace Datenbank {

// The value as a whole number of 64 bits, or of the bits of the column it was computed from
// (16 or 32; NULL reads 0); nullopt, with why in grund where given, when it is none.
inline std::optional<long long> Anzahl_lesen(const QVariant& wert, Tabellentext::Lesegrund* grund = nullptr, int bits = 64)
{
    const Tabellentext::Spalte s{QStringLiteral("COUNT"), Tabellentext::Art::Zahl, bits};
    long long z = 0;
    const Tabellentext::Lesegrund g = Tabellentext::Zahl_lesen(s, wert, z);
    if (grund) *grund = g;
    if (g != Tabellentext::Lesegrund::Keiner) return std::nullopt;
    return z;
}

} // namespace Datenbank
