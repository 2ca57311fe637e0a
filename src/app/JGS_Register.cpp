#include "app/JGS_Register.h"
#include "catalogues/Schutz.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "separators_jgs/JGS.h"
#include "separators_jgs/JGSStoffe.h"

namespace JGS_Register {

namespace {

// Its protective-measure lists keep a named measure from being deleted or handed out again.
const bool schutz_eingetragen = (Schutz::Liste_eintragen(QStringLiteral("JGSAnlagen"), QStringLiteral("RohrleitungSchutz")), true);

// A new database gets at once the two tables older databases receive through the schema
// update, and the built-in substance kinds, so the JGS page works from the first start.
void neue_datenbank()
{
    const double vorher = Datenbank::Tabellen_Zaehler;
    JGS::Tabelle_erstellen();
    JGSStoffe::Tabelle_erstellen();
    Verwaltung::Neue_Tabellen += static_cast<int>(Datenbank::Tabellen_Zaehler - vorher);
    JGSStoffe::Standardsaetze_erstellen();
}

} // namespace

bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    const QString stoffe = QStringLiteral("JGSStoffe");
    bool ok = Schritt_registrieren(Auftrag::Update_Erstellen, 48, QStringLiteral("JGS"), JGS::Tabelle_erstellen);
    ok = Schritt_registrieren(Auftrag::Update_Erstellen, 49, stoffe, JGSStoffe::Tabelle_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Update_Standardsaetze, 49, stoffe, JGSStoffe::Standardsaetze_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Standardsaetze, 6, stoffe, neue_datenbank) && ok;
    return ok;
}

} // namespace JGS_Register
