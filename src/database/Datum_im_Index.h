#pragma once
// A date condition on a column that has an index of its own.
#include "database/Wertlesung.h"

namespace Datenbank::Tabellentext {

// Datum_Bedingung on the column of tabelle (so named in the statement): on the embedded engine
// no date (NULL) is sought by the rows' numbers from the column's index, so that the engine seeks
// the whole condition in that index beside any planner statistics, which take NULL for as common
// as any one date and would have the engine read the table another way.
QString Datum_Bedingung(const QString& tabelle, const QString& spalte, Vergleich v, const QDate& datum);

} // namespace Datenbank::Tabellentext
