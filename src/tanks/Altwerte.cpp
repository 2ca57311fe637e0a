#include "tanks/Altwerte.h"
#include "database/Tabellenjobs.h"
#include "tanks/Volumen.h"

#include <QStringList>
#include <cmath>

namespace Lager_Alt {

QString Abfrage(const QStringList& spalten) { return Altspalten::Abfrage(QStringLiteral("tblLagerbehaelter"), spalten); }

std::optional<QString> Volumen(const Datenbank::Ergebnismenge_Alt& rs, int spalte, const QString& leer)
{
    const QVariant v = rs.wert(spalte);
    if (v.isNull()) return leer;
    bool ok = false;
    const double z = v.toDouble(&ok);
    if (!ok || !std::isfinite(z)) {
        Tabellenjobs::Fehler_merken(QStringLiteral("Der Wert '") + v.toString() + QStringLiteral("' ist keine Zahl"));
        return std::nullopt;
    }
    return ::Volumen::anzeigen(z);
}

} // namespace Lager_Alt
