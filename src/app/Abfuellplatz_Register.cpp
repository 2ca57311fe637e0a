#include "app/Abfuellplatz_Register.h"
#include "catalogues/Schutz.h"
#include "database/Verwaltung.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"

namespace Abfuellplatz_Register {

namespace {
// Its protective-measure lists keep a named measure from being deleted or handed out again.
const bool schutz_eingetragen = (Schutz::Liste_eintragen(QStringLiteral("Abfüllplätze"), QStringLiteral("RohrleitungSchutz")), true);
} // namespace


bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    const QString platz = QStringLiteral("Abfuellplatz");
    const QString medien = QStringLiteral("AbfuellplatzMedien");
    // The station's step comes right after the tank chambers' and before its media's in every order.
    bool ok = Schritt_registrieren(Auftrag::Erstellen, 15, platz, Abfuellplatz::Tabelle_erstellen);
    ok = Schritt_registrieren(Auftrag::Erstellen, 16, medien, AbfuellplatzMedien::Tabelle_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Konvertieren, 17, platz, Abfuellplatz::Tabelle_konvertieren) && ok;
    ok = Schritt_registrieren(Auftrag::Konvertieren, 18, medien, AbfuellplatzMedien::Tabelle_konvertieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 16, platz, Abfuellplatz::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 17, medien, AbfuellplatzMedien::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 16, platz, Abfuellplatz::Tabelle_importieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 17, medien, AbfuellplatzMedien::Tabelle_importieren) && ok;
    return ok;
}

} // namespace Abfuellplatz_Register
