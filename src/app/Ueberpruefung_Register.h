#pragma once
// The inspection table's steps in the administration jobs (create, export, import all),
// registered at their places in the jobs' fixed orders.

namespace Ueberpruefung_Register {

// True when all three steps found their places.
bool Schritte_registrieren();

} // namespace Ueberpruefung_Register
