#include "app/Rohrleitung_Register.h"
#include "catalogues/Schutz.h"
#include "database/Verwaltung.h"
#include "pipelines/Rohrleitung.h"

namespace Rohrleitung_Register {

namespace {
// The pipelines' measure lists, known to the catalogue before any window opens.
const bool schutz_eingetragen = (Schutz::Liste_eintragen(QStringLiteral("Rohrleitungen"), QStringLiteral("RohrleitungSchutz")), true);
} // namespace

bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    const QString name = QStringLiteral("Rohrleitung");
    // Between the HBV installations and the separators in every order.
    bool ok = Schritt_registrieren(Auftrag::Erstellen, 18, name, Rohrleitung::Tabelle_erstellen);
    ok = Schritt_registrieren(Auftrag::Konvertieren, 20, name, Rohrleitung::Tabelle_konvertieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 19, name, Rohrleitung::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 19, name, Rohrleitung::Tabelle_importieren) && ok;
    return ok;
}

} // namespace Rohrleitung_Register
