#pragma once
// Where the embedded database's pages come from.

#include <cstddef>

namespace Datenbank {

// From a reserved region paid for as it is used (the default), or, when switched off before
// the first connection, every page from the heap.
inline bool Seitenspeicher_Bereich = true;

// After a bulk job: the memory of the pages SQLite has freed goes back to the system (once per
// job, not per page, so the job itself runs as fast). The bytes given back.
size_t Seitenspeicher_zurueckgeben();

} // namespace Datenbank
