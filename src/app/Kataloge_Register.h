#pragma once
// The inspector, defect-class and monitoring catalogues' steps in the administration jobs
// (create, convert, export, import all), registered at their places in the jobs' fixed orders.

namespace Kataloge_Register {

// True when all nine steps found their places.
bool Schritte_registrieren();

} // namespace Kataloge_Register
