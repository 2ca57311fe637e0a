/*
 * Enters the tank table and its chamber table in the create, convert, export and import jobs, once
 * the job orders have been set. The two measure lists of the tanks are named to the Schutz
 * catalogue earlier, during static initialisation.
 */
#include "app/Lager_Register.h"
#include "catalogues/Schutz.h"
#include "database/Verwaltung.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

namespace Lager_Register {

namespace {
// The tanks' measure lists, known to the catalogue before any window opens.
const bool schutz_eingetragen = (Schutz::Liste_eintragen(QStringLiteral("Lagerbehälter"), QStringLiteral("BehälterSchutz")),
                                 Schutz::Liste_eintragen(QStringLiteral("Lagerbehälter"), QStringLiteral("RohrleitungSchutz")), true);
} // namespace

bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    // The steps go by the module name, spelt with "ae", which must match the module in the job
    // orders. The Schutz entries above use the table name with its umlaut; the two are not
    // interchangeable.
    const QString tank = QStringLiteral("Lagerbehaelter");
    const QString kammer = QStringLiteral("LagerBKammern");
    // The tank's step comes right before the chamber's in every order.
    bool ok = Schritt_registrieren(Auftrag::Erstellen, 13, tank, Lagerbehaelter::Tabelle_erstellen);
    ok = Schritt_registrieren(Auftrag::Erstellen, 14, kammer, LagerBKammern::Tabelle_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Konvertieren, 15, tank, Lagerbehaelter::Tabelle_konvertieren) && ok;
    ok = Schritt_registrieren(Auftrag::Konvertieren, 16, kammer, LagerBKammern::Tabelle_konvertieren) && ok;
    // One place lower than for converting, 14 instead of 15, because the text orders have no WSZ.
    ok = Schritt_registrieren(Auftrag::Exportieren, 14, tank, Lagerbehaelter::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 15, kammer, LagerBKammern::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 14, tank, Lagerbehaelter::Tabelle_importieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 15, kammer, LagerBKammern::Tabelle_importieren) && ok;
    return ok;
}

} // namespace Lager_Register
