#include "app/Ueberpruefung_Register.h"
#include "database/Verwaltung.h"
#include "inspections/Ueberpruefung.h"

namespace Ueberpruefung_Register {

bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    const QString modul = QStringLiteral("Ueberpruefung");
    bool ok = Schritt_registrieren(Auftrag::Erstellen, 23, modul, Ueberpruefung::Tabelle_erstellen);
    // Last of the conversions: the intervals it reads stand in the installation tables by then.
    ok = Schritt_registrieren(Auftrag::Konvertieren, 23, modul, Ueberpruefung::Tabelle_konvertieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 22, modul, Ueberpruefung::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 22, modul, Ueberpruefung::Tabelle_importieren) && ok;
    return ok;
}

} // namespace Ueberpruefung_Register
