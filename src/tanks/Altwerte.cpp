#include "tanks/Altwerte.h"
#include "frame/Module1.h"
#include "database/Tabellenjobs.h"
#include "tanks/Volumen.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <cmath>

namespace Lager_Alt {

QString Abfrage(const QStringList& spalten)
{
    return QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) + QStringLiteral(" FROM tblLagerbehaelter")
           + QStringLiteral(" WHERE txtAktenzeichen IS NOT NULL") + QStringLiteral("  AND lngLfdNummer IS NOT NULL")
           + QStringLiteral("  AND txtIndex IS NOT NULL") + QStringLiteral("  AND intZaehler IS NOT NULL") + QStringLiteral(" ORDER BY 1,2");
}

void Ja_Nein(const Datenbank::Ergebnismenge_Alt& rs, int spalte, int16_t& ziel, int16_t ja)
{
    const QVariant v = rs.wert(spalte);
    if (v.isNull()) return;
    ziel = v.toDouble() != 0.0 ? ja : 0;
}

bool Schutz_Flag(const Datenbank::Ergebnismenge_Alt& rs, int spalte)
{
    const QVariant v = rs.wert(spalte);
    return !v.isNull() && v.toDouble() == -1.0;
}

QString Datum(const Datenbank::Ergebnismenge_Alt& rs, int spalte)
{
    const QVariant v = rs.wert(spalte);
    std::optional<QDate> d;
    if (v.metaType().id() == QMetaType::QDateTime) d = v.toDateTime().date();
    else if (v.metaType().id() == QMetaType::QDate) d = v.toDate();
    else if (!v.isNull()) d = Ueberpruefung::Datum_lesen(v.toString());
    if (!d || !d->isValid()) return QStringLiteral("01.01.1900");
    return d->toString(QStringLiteral("dd.MM.yyyy"));
}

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

bool Zahl16(const Datenbank::Ergebnismenge_Alt& rs, int spalte, int16_t& ziel)
{
    int32_t z = ziel;
    if (!Tabellenjobs::Alt_Zahl(rs, spalte, z)) return false;
    if (z > INT16_MAX || z < INT16_MIN) {
        Tabellenjobs::Fehler_merken(QStringLiteral("Der Wert ") + QString::number(z) + QStringLiteral(" ist zu groß"));
        return false;
    }
    ziel = static_cast<int16_t>(z);
    return true;
}

QString Zahltext(const Datenbank::Ergebnismenge_Alt& rs, int spalte)
{
    const QVariant v = rs.wert(spalte);
    if (v.isNull()) return QString();
    bool ok = false;
    const double z = v.toDouble(&ok);
    if (ok && std::isfinite(z) && v.metaType().id() != QMetaType::QString) return QString::number(z, 'g', 15);
    return v.toString();
}

} // namespace Lager_Alt
