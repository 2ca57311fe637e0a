#pragma once
// The separator and separator-media tables' steps in the administration jobs (create, convert,
// export, import all), registered at their places in the jobs' fixed orders.

namespace Abscheider_Register {

// True when all eight steps found their places.
bool Schritte_registrieren();

} // namespace Abscheider_Register
