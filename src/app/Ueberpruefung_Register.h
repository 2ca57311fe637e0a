#pragma once
// The inspection table's steps in the administration jobs (create, convert, export, import all),
// registered at their places in the jobs' fixed orders.

namespace Ueberpruefung_Register {

// True when all four steps found their places.
bool Schritte_registrieren();

} // namespace Ueberpruefung_Register
