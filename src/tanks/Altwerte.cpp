/*
 * Turns a volume column of an earlier row into display text; the column mapping wraps that reading
 * and hands its failure on as false.
 */
#include "tanks/Altwerte.h"
#include "database/Tabellenjobs.h"
#include "tanks/Volumen.h"

#include <QStringList>
#include <cmath>

namespace Lager_Alt {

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

Altspalten::Zuordnung Als_Volumen(const char* alt, const char* neu)
{
    return {{QString::fromLatin1(alt)}, QString::fromUtf8(neu), [](const Datenbank::Ergebnismenge_Alt& rs, int spalte, QString& wert) {
                // NULL becomes "0"; on failure wert keeps its content.
                const auto v = Volumen(rs, spalte, QStringLiteral("0"));
                if (v) wert = *v;
                return v.has_value();
            }};
}

} // namespace Lager_Alt
