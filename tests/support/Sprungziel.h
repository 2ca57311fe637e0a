#pragma once
// The case a list's "&Vorgang" handed to the case window to load, as "AZ/NR" in plain numbers;
// taken, so that the next jump is seen on its own. Empty when none was handed over.
#include "database/Schluessel.h"

#include <QString>
#include <optional>
#include <utility>

inline QString Sprungziel_nehmen()
{
    const std::optional<Schluessel::Vorgang> z = std::exchange(Schluessel::Sprungziel, std::nullopt);
    return z ? QString::number(z->AZ.trimmed().toLongLong()) + QLatin1Char('/') + QString::number(z->NR) : QString();
}
