#include "database/Altspalten.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace Altspalten {

QString Abfrage(const QString& tabelle, const QStringList& spalten)
{
    return QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tabelle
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

QString Schutzliste(const Datenbank::Ergebnismenge_Alt& rs, int von, std::initializer_list<int> nummern)
{
    QStringList l;
    int spalte = von;
    for (const int n : nummern) {
        if (Schutz_Flag(rs, spalte)) l << QString::number(n);
        ++spalte;
    }
    return l.join(QLatin1Char(','));
}

QString Rohrwerkstoff(const Datenbank::Ergebnismenge_Alt& rs, int von)
{
    // The words are never joined.
    const char* const werkstoffe[] = {"Kupfer", "Stahl", "Kunststoff", "Aluminium"};
    QString w;
    for (int i = 0; i < 4; ++i) {
        int16_t ja = 0;
        Ja_Nein(rs, von + i, ja, 1);
        if (ja) w = QString::fromLatin1(werkstoffe[i]);
    }
    return w;
}

std::optional<QDate> Datum_lesen(const Datenbank::Ergebnismenge_Alt& rs, int spalte)
{
    const QVariant v = rs.wert(spalte);
    std::optional<QDate> d;
    if (v.metaType().id() == QMetaType::QDateTime) d = v.toDateTime().date();
    else if (v.metaType().id() == QMetaType::QDate) d = v.toDate();
    else if (!v.isNull()) d = Ueberpruefung::Datum_lesen(v.toString());
    if (!d || !d->isValid()) return std::nullopt;
    return d;
}

QString Datum(const Datenbank::Ergebnismenge_Alt& rs, int spalte)
{
    const auto d = Datum_lesen(rs, spalte);
    if (!d) return QStringLiteral("01.01.1900");
    return d->toString(QStringLiteral("dd.MM.yyyy"));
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

bool Bemerkung_nachtragen(const Tabellenjobs::Tabelle& t, const Datenbank::Ergebnismenge_Alt& rs, int spalte, const QString& az, int32_t nr,
                          int16_t medium)
{
    using namespace Datenbank;
    const auto bemerkung = Tabellenjobs::Alt_Text(rs, spalte);
    if (!bemerkung || bemerkung->isEmpty()) return true;
    SQL_Text = QStringLiteral("UPDATE ") + t.name + QStringLiteral(" SET Bemerkung = ") + Literal_Text(*bemerkung) + QStringLiteral(" WHERE AZ = ")
               + Tabellenjobs::Literal(t.spalten[0], az) + QStringLiteral("   AND NR = ") + Literal_Zahl(nr) + QStringLiteral("   AND MediumNr = ")
               + Literal_Zahl(static_cast<int>(medium));
    return SQL_ausfuehren();
}

} // namespace Altspalten
