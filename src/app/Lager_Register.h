#pragma once
// The tank and chamber tables' steps in the administration jobs (create, convert, export,
// import all), registered at their places in the jobs' fixed orders.

namespace Lager_Register {

// True when all eight steps found their places.
bool Schritte_registrieren();

} // namespace Lager_Register
