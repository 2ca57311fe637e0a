/*
 * Enters the protective-measure catalogue in five administration jobs, at the places the
 * previously set orders give it.
 */
#include "app/Schutz_Register.h"
#include "database/Verwaltung.h"
#include "catalogues/Schutz.h"

namespace Schutz_Register {

bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    const QString modul = QStringLiteral("Schutz");
    bool ok = Schritt_registrieren(Auftrag::Erstellen, 12, modul, Schutz::Tabelle_erstellen);
    // The catalogue has no earlier table: converting writes its built-in rows.
    ok = Schritt_registrieren(Auftrag::Konvertieren, 9, modul, Schutz::Standardsaetze_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 9, modul, Schutz::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 9, modul, Schutz::Tabelle_importieren) && ok;
    // The same function as in the convert step: a new database gets its built-in rows here at
    // place 3, while the convert-all job writes them at place 9.
    ok = Schritt_registrieren(Auftrag::Standardsaetze, 3, modul, Schutz::Standardsaetze_erstellen) && ok;
    return ok;
}

} // namespace Schutz_Register
