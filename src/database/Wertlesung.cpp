// The one reading of a stored value and the statement conditions that judge it alike.
#include "database/Wertlesung.h"
#include "database/Tabellentext.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <limits>

namespace Datenbank::Tabellentext {

QString Gepolstert(const QString& s, int breite)
{
    QString f = Zeichen::Links(s, breite);
    const qsizetype n = Zeichen::Anzahl(f);
    if (n < breite) f.append(QString(breite - n, QLatin1Char(' ')));
    return f;
}

namespace {

// A whole number as its column carries it: within its 16, 32 or 64 bits.
Lesegrund ganzzahl_lesen(const Spalte& s, const QVariant& v, qlonglong& zahl)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool: zahl = v.toLongLong(); break;
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        if (u > static_cast<qulonglong>(std::numeric_limits<qlonglong>::max())) return Lesegrund::Ueberlauf;
        zahl = static_cast<qlonglong>(u);
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d)) return Lesegrund::Keine_Zahl;
        if (d != std::trunc(d)) return Lesegrund::Keine_ganze_Zahl;
        if (std::fabs(d) >= 9.2e18) return Lesegrund::Ueberlauf;
        zahl = static_cast<qlonglong>(d);
        break;
    }
    case QMetaType::QString: {
        // A text column value in a number column: only a plain whole number is one.
        bool ok = false;
        zahl = v.toString().trimmed().toLongLong(&ok);
        if (!ok) return Lesegrund::Keine_Zahl;
        break;
    }
    default: return Lesegrund::Keine_Zahl;
    }
    return Zahl_passt(s, zahl) ? Lesegrund::Keiner : Lesegrund::Ueberlauf;
}

Lesegrund dezimal_lesen(const QVariant& v, double& zahl)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Float: zahl = v.toDouble(); break;
    case QMetaType::QString: {
        bool ok = false;
        zahl = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        if (!ok) return Lesegrund::Keine_Zahl;
        break;
    }
    default: return Lesegrund::Keine_Zahl;
    }
    return std::isfinite(zahl) ? Lesegrund::Keiner : Lesegrund::Keine_Zahl;
}

// Whether a date column can carry the value: a blank text, a date text, a date.
Lesegrund datum_pruefen(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString();
        return t.trimmed().isEmpty() || Ueberpruefung::Datum_lesen(t) ? Lesegrund::Keiner : Lesegrund::Kein_Datum;
    }
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime ? Lesegrund::Keiner : Lesegrund::Kein_Datum;
}

// A date as dd.mm.yyyy; "" for no date (blank, the empty-date sentinel, years before 1901).
Lesegrund datum_lesen(const QVariant& v, QString& datum)
{
    const Lesegrund g = datum_pruefen(v);
    if (g != Lesegrund::Keiner) return g;
    datum = v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty() ? QString() : Ergebnismenge::datum(v);
    return Lesegrund::Keiner;
}

} // namespace

QString Wert_nennen(const QVariant& v)
{
    if (v.typeId() == QMetaType::QByteArray)
        return QStringLiteral("Binärwert (") + QString::number(v.toByteArray().size()) + QStringLiteral(" Bytes)");
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return QString::number(v.toDouble(), 'g', 17);
    return v.toString();
}

QString Lesegrund_Text(Lesegrund g, const QVariant& v)
{
    QString t;
    switch (g) {
    case Lesegrund::Keiner: return QString();
    case Lesegrund::Ueberlauf: t = QStringLiteral(" enthält eine Zahl außerhalb ihres Bereichs (Überlauf)"); break;
    case Lesegrund::Keine_Zahl: t = QStringLiteral(" enthält keine Zahl (Typen unverträglich)"); break;
    case Lesegrund::Keine_ganze_Zahl: t = QStringLiteral(" enthält keine ganze Zahl (Typen unverträglich)"); break;
    case Lesegrund::Kein_Datum: t = QStringLiteral(" enthält kein gültiges Datum (Typen unverträglich)"); break;
    case Lesegrund::Keine_Nummernliste: t = QStringLiteral(" enthält keine gültige Liste von Nummern (Typen unverträglich)"); break;
    }
    return t + QStringLiteral(": ") + Wert_nennen(v);
}

std::optional<std::vector<int16_t>> Nummernliste_lesen(QStringView liste)
{
    std::vector<int16_t> l;
    liste = liste.trimmed();
    if (liste.isEmpty()) return l;
    if (liste.endsWith(QLatin1Char(','))) liste.chop(1);
    for (const QStringView teil : liste.split(QLatin1Char(','))) {
        bool ok = false;
        const qlonglong n = teil.trimmed().toLongLong(&ok);
        if (!ok || n < INT16_MIN || n > INT16_MAX) return std::nullopt;
        l.push_back(static_cast<int16_t>(n));
    }
    return l;
}

namespace {

// A list is held as the text it is stored as, once it reads as numbers.
bool keine_nummernliste(const Spalte& s, const QVariant& v)
{
    return s.nummernliste && !v.isNull() && (v.typeId() != QMetaType::QString || !Nummernliste_lesen(v.toString()));
}

} // namespace

Lesegrund Wert_pruefen(const Spalte& s, const QVariant& v)
{
    if (keine_nummernliste(s, v)) return Lesegrund::Keine_Nummernliste;
    if (v.isNull()) return Lesegrund::Keiner;
    switch (s.art) {
    case Art::Zahl: {
        qlonglong z = 0;
        return ganzzahl_lesen(s, v, z);
    }
    case Art::Gleitkomma: {
        double z = 0;
        return dezimal_lesen(v, z);
    }
    case Art::Datum: return datum_pruefen(v);
    case Art::Text:
    case Art::Memo: break;
    }
    return Lesegrund::Keiner;
}

Lesegrund Wert_lesen(const Spalte& s, const QVariant& v, QString& feld)
{
    if (keine_nummernliste(s, v)) return Lesegrund::Keine_Nummernliste;
    switch (s.art) {
    case Art::Zahl: {
        if (v.isNull()) {
            feld += QLatin1Char('0');
            return Lesegrund::Keiner;
        }
        qlonglong z = 0;
        const Lesegrund g = ganzzahl_lesen(s, v, z);
        if (g == Lesegrund::Keiner) feld += QString::number(z);
        return g;
    }
    case Art::Gleitkomma: {
        if (v.isNull()) {
            feld += QLatin1Char('0');
            return Lesegrund::Keiner;
        }
        double z = 0;
        const Lesegrund g = dezimal_lesen(v, z);
        if (g == Lesegrund::Keiner)
            feld += QString::number(z, 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
        return g;
    }
    case Art::Text: feld += Gepolstert(v.isNull() ? QString() : v.toString(), s.breite); break;
    case Art::Memo: feld += v.isNull() ? QString() : v.toString(); break;
    case Art::Datum: {
        QString d;
        if (!v.isNull()) {
            const Lesegrund g = datum_lesen(v, d);
            if (g != Lesegrund::Keiner) return g;
        }
        feld += Gepolstert(d, 10);
        break;
    }
    }
    return Lesegrund::Keiner;
}

Lesegrund Zahl_lesen(const Spalte& s, const QVariant& v, long long& zahl)
{
    zahl = 0;
    if (v.isNull()) return Lesegrund::Keiner;
    qlonglong z = 0;
    const Lesegrund g = ganzzahl_lesen(s, v, z);
    if (g == Lesegrund::Keiner) zahl = z;
    return g;
}

QString Lesbar_Bedingung(const Spalte& s, const QString& ausdruck)
{
    int art = 0;
    switch (s.art) {
    case Art::Zahl: art = s.breite == 16 || s.breite == 64 ? s.breite : 32; break;
    case Art::Gleitkomma: art = Lesbar_Dezimal; break;
    case Art::Datum: art = Lesbar_Datum; break;
    case Art::Text:
    case Art::Memo: return QString();
    }
    if (Eingebettet()) return QStringLiteral("lesbar(") + ausdruck + QStringLiteral(", ") + QString::number(art) + QStringLiteral(") = 1");
    if (art == 16) return QStringLiteral("(") + ausdruck + QStringLiteral(" IS NULL OR ") + ausdruck + QStringLiteral(" BETWEEN -32768 AND 32767)");
    return QString();
}

QString Sicher_lesbar_Bedingung(const Spalte& s, const QString& a)
{
    if (!Eingebettet()) return QString();
    const QString null = QStringLiteral("(") + a + QStringLiteral(" IS NULL OR ");
    const QString typ = QStringLiteral("typeof(") + a + QStringLiteral(") = ");
    // A list that holds no number at all; any other list is judged by the program.
    if (s.nummernliste) return null + QStringLiteral("(") + typ + QStringLiteral("'text' AND trim(") + a + QStringLiteral(") = ''))");
    switch (s.art) {
    case Art::Zahl:
        if (s.breite == 64) return null + typ + QStringLiteral("'integer')");
        return null + QStringLiteral("(") + typ + QStringLiteral("'integer' AND ") + a
               + (s.breite == 16 ? QStringLiteral(" BETWEEN -32768 AND 32767))") : QStringLiteral(" BETWEEN -2147483648 AND 2147483647))"));
    case Art::Gleitkomma:
        // The engine holds no NaN; an infinity is no number the column can carry.
        return null + typ + QStringLiteral("'integer' OR (") + typ + QStringLiteral("'real' AND abs(") + a + QStringLiteral(") <= 1.7976931348623157e308))");
    case Art::Datum:
        // A calendar date in the stored form: the engine's day count gives it back unchanged
        // (its plain date() passes a day such as 30 February through).
        return null + QStringLiteral("(") + typ + QStringLiteral("'text' AND ") + a + QStringLiteral(" GLOB '[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(") + a
               + QStringLiteral(", '+0 days') = ") + a + QStringLiteral("))");
    case Art::Text:
    case Art::Memo: break;
    }
    return QStringLiteral("1");
}

bool Zahl_passt(const Spalte& s, long long zahl)
{
    if (s.breite == 16) return zahl >= INT16_MIN && zahl <= INT16_MAX;
    if (s.breite == 64) return true;
    return zahl >= INT32_MIN && zahl <= INT32_MAX;
}

} // namespace Datenbank::Tabellentext
