/*
 * Enters the separator table and its media table in the four whole-database jobs. Each call names
 * a job, a place counted from 1, a module and the function to run there. Place and module must
 * agree with the orders set in Verwaltung_Register.cpp, which have to be in force before this
 * runs.
 */
#include "app/Abscheider_Register.h"
#include "database/Verwaltung.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"

namespace Abscheider_Register {

bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    const QString abscheider = QStringLiteral("Abscheider");
    const QString medien = QStringLiteral("AbscheiderMedien");
    // The separators' step comes right before their media's in every order.
    bool ok = Schritt_registrieren(Auftrag::Erstellen, 19, abscheider, Abscheider::Tabelle_erstellen);
    ok = Schritt_registrieren(Auftrag::Erstellen, 20, medien, AbscheiderMedien::Tabelle_erstellen) && ok;
    // Converting has a place for WSZ that exporting and importing lack, so Abscheider stands at 21
    // here and at 20 in both of those.
    ok = Schritt_registrieren(Auftrag::Konvertieren, 21, abscheider, Abscheider::Tabelle_konvertieren) && ok;
    ok = Schritt_registrieren(Auftrag::Konvertieren, 22, medien, AbscheiderMedien::Tabelle_konvertieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 20, abscheider, Abscheider::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 21, medien, AbscheiderMedien::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 20, abscheider, Abscheider::Tabelle_importieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 21, medien, AbscheiderMedien::Tabelle_importieren) && ok;
    return ok;
}

} // namespace Abscheider_Register
