#include "app/Kataloge_Register.h"
#include "database/Verwaltung.h"
#include "catalogues/Maengel.h"
#include "catalogues/Pruefer.h"
#include "catalogues/Ueberwachung.h"

namespace Kataloge_Register {

bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    const QString pruefer = QStringLiteral("Pruefer");
    const QString maengel = QStringLiteral("Maengel");
    bool ok = Schritt_registrieren(Auftrag::Erstellen, 11, pruefer, Pruefer::Tabelle_erstellen);
    ok = Schritt_registrieren(Auftrag::Erstellen, 22, maengel, Maengel::Tabelle_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Erstellen, 24, QStringLiteral("Ueberwachung"), Ueberwachung::Tabelle_erstellen) && ok;
    // The defect classes are not converted: the convert-all job puts the four defaults in.
    ok = Schritt_registrieren(Auftrag::Konvertieren, 4, maengel, Maengel::Standardsaetze_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Konvertieren, 5, pruefer, Pruefer::Tabelle_konvertieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 4, maengel, Maengel::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 5, pruefer, Pruefer::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 4, maengel, Maengel::Tabelle_importieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 5, pruefer, Pruefer::Tabelle_importieren) && ok;
    ok = Schritt_registrieren(Auftrag::Standardsaetze, 2, maengel, Maengel::Standardsaetze_erstellen) && ok;
    return ok;
}

} // namespace Kataloge_Register
