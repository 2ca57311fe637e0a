#pragma once
// The earlier tank table's values as the conversions of tanks and chambers take them over.
#include "database/Zeilenquelle.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace Lager_Alt {

// The statement's common part: the old tank table, rows without a full key left out, ordered
// by file number and case number.
QString Abfrage(const QStringList& spalten);

// A yes/no column: NULL leaves ziel; any value but 0 gives ja, 0 gives 0.
void Ja_Nein(const Datenbank::Ergebnismenge_Alt& rs, int spalte, int16_t& ziel, int16_t ja);
// A protective-measure flag counts only when it holds exactly -1.
bool Schutz_Flag(const Datenbank::Ergebnismenge_Alt& rs, int spalte);
// A date column: "01.01.1900" unless the value is a date, then dd.mm.yyyy.
QString Datum(const Datenbank::Ergebnismenge_Alt& rs, int spalte);
// A volume column as the record holds it (German form); leer for NULL. nullopt (with the
// failure in the collector) when the value is no number.
std::optional<QString> Volumen(const Datenbank::Ergebnismenge_Alt& rs, int spalte, const QString& leer);
// A whole number held to 16 bits into ziel; NULL leaves it. False (failure in the collector)
// when the value is no number or out of range.
bool Zahl16(const Datenbank::Ergebnismenge_Alt& rs, int spalte, int16_t& ziel);
// The number's text of a column, uncleaned; "" for NULL.
QString Zahltext(const Datenbank::Ergebnismenge_Alt& rs, int spalte);

} // namespace Lager_Alt
