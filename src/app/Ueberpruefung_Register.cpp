#include "app/Ueberpruefung_Register.h"
#include "database/Verwaltung.h"
#include "inspections/Ueberpruefung.h"

namespace Ueberpruefung_Register {

bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    const QString modul = QStringLiteral("Ueberpruefung");
    // The conversion of the earlier inspections keeps its place empty until it exists.
    bool ok = Schritt_registrieren(Auftrag::Erstellen, 23, modul, Ueberpruefung::Tabelle_erstellen);
    ok = Schritt_registrieren(Auftrag::Exportieren, 22, modul, Ueberpruefung::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 22, modul, Ueberpruefung::Tabelle_importieren) && ok;
    return ok;
}

} // namespace Ueberpruefung_Register
