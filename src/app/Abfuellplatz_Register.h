#pragma once
// The filling-station and media tables' steps in the administration jobs (create, convert,
// export, import all), registered at their places in the jobs' fixed orders. The schema and
// field updates find the station table by its module once it is registered.

namespace Abfuellplatz_Register {

// True when all eight steps found their places.
bool Schritte_registrieren();

} // namespace Abfuellplatz_Register
