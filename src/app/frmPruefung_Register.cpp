// The inspection window by its name; it reads the installation kinds from their description.
#include "frame/Fensterregister.h"
#include "inspections/frmPruefung.h"

namespace {

const bool registriert = [] {
    Fensterregister::Fenster_registrieren(QStringLiteral("frmPruefung"), [](QWidget* z) -> QWidget* { return new frmPruefung(z); });
    return true;
}();

} // namespace
