/*
 * Enters the HBV table in the create, convert, export and import jobs, and names its measure list
 * to the Schutz catalogue during static initialisation, before any step is registered.
 */
#include "app/HBV_Register.h"
#include "catalogues/Schutz.h"
#include "database/Verwaltung.h"
#include "hbv/HBV.h"

namespace HBV_Register {

namespace {
// Its protective-measure lists keep a named measure from being deleted or handed out again.
const bool schutz_eingetragen = (Schutz::Liste_eintragen(QStringLiteral("HBVAnlagen"), QStringLiteral("RohrleitungSchutz")), true);
} // namespace


bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    const QString modul = QStringLiteral("HBV");
    bool ok = Schritt_registrieren(Auftrag::Erstellen, 17, modul, HBV::Tabelle_erstellen);
    // Each job has its own order, so one module has several numbers: 17 for creating, 19 here, 18
    // for the two text jobs.
    ok = Schritt_registrieren(Auftrag::Konvertieren, 19, modul, HBV::Tabelle_konvertieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 18, modul, HBV::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 18, modul, HBV::Tabelle_importieren) && ok;
    return ok;
}

} // namespace HBV_Register
