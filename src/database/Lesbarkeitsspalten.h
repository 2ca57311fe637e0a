#pragma once
// The columns a row's readability rests on, for reading a few of its values as the whole row
// would be read.
#include "database/Tabellentext.h"

namespace Datenbank::Tabellentext {

// t narrowed to the columns whose reading can fail (numbers, decimals, dates, number lists: any
// other text reads whatever it holds) and those that name a row, in t's order: Felder_lesen over
// them fails on a row exactly where it fails over the whole row, and names the row and the
// column alike.
Tabelle Lesbarkeitsspalten(const Tabelle& t);

} // namespace Datenbank::Tabellentext
