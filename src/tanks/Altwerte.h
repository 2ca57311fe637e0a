#pragma once
// The earlier tank table's values as the conversions of tanks and chambers take them over.
#include "database/Altspalten.h"
#include "database/Zeilenquelle.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace Lager_Alt {

// The statement's common part: the old tank table, rows without a full key left out, ordered
// by file number and case number.
QString Abfrage(const QStringList& spalten);

using Altspalten::Datum;
using Altspalten::Ja_Nein;
using Altspalten::Schutz_Flag;
using Altspalten::Zahl16;
using Altspalten::Zahltext;

// A volume column as the record holds it (German form); leer for NULL. nullopt (with the
// failure in the collector) when the value is no number.
std::optional<QString> Volumen(const Datenbank::Ergebnismenge_Alt& rs, int spalte, const QString& leer);

} // namespace Lager_Alt
