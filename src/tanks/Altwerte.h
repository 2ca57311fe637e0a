#pragma once
// The earlier tank table's values as the conversions of tanks and chambers take them over.
#include "database/Altspalten.h"
#include "database/Zeilenquelle.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace Lager_Alt {

// A volume column as the record holds it (German form); leer for NULL. nullopt (with the
// failure in the collector) when the value is no number.
std::optional<QString> Volumen(const Datenbank::Ergebnismenge_Alt& rs, int spalte, const QString& leer);
// Such a volume column for a map of the earlier row (NULL gives "0").
Altspalten::Zuordnung Als_Volumen(const char* alt, const char* neu);

} // namespace Lager_Alt
