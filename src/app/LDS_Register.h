#pragma once
// The statistics-office options: table LDS in the schema update and in a new database, and the
// options window by its name for the database options window's "it NRW" button.

namespace LDS_Register {

// Registers the steps at their places; false when a place was not LDS's.
bool Schritte_registrieren();

} // namespace LDS_Register
