#pragma once
// What the settings file gave at the start, beyond its values (Module1.h holds those).

namespace Module1 {

// The settings file named the database (its line 1 was read). Otherwise DB_Name is the command
// line's, or empty: only then may the start make that database new.
inline bool DB_Name_aus_INI = false;

} // namespace Module1
