#pragma once
// Where the embedded database's pages come from.

namespace Datenbank {

// From a reserved region paid for as it is used (the default), or, when switched off before
// the first connection, every page from the heap.
inline bool Seitenspeicher_Bereich = true;

} // namespace Datenbank
