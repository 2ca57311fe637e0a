#include "app/LDS_Register.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "frame/Fensterregister.h"
#include "statistics/LDS.h"
#include "statistics/LDSOptionen.h"

namespace LDS_Register {

namespace {

// A new database gets at once the options table that older databases receive through the
// schema update, so the options window and the export work from the first start.
void neue_datenbank()
{
    const double vorher = Datenbank::Tabellen_Zaehler;
    LDS::Tabelle_erstellen();
    Verwaltung::Neue_Tabellen += static_cast<int>(Datenbank::Tabellen_Zaehler - vorher);
}

const bool fenster_eingetragen = [] {
    Fensterregister::Fenster_registrieren(QStringLiteral("LDSOptionen"), [](QWidget* z) -> QWidget* { return new LDSOptionen(z); });
    return true;
}();

} // namespace

bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    const QString lds = QStringLiteral("LDS");
    bool ok = Schritt_registrieren(Auftrag::Update_Erstellen, 32, lds, LDS::Tabelle_erstellen);
    ok = Schritt_registrieren(Auftrag::Standardsaetze, 7, lds, neue_datenbank) && ok;
    return ok;
}

} // namespace LDS_Register
