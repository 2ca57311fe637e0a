/*
 * Turns volume texts into doubles and back, in the display form and in the connected database's
 * form. Both readers go through lesen, which tries two number formats and differs only in which
 * comes first; the writers format a double and then swap the decimal sign. The storage side looks
 * at Module1::DB_Typ on each call, so that must be set before stored texts are read or written.
 */
#include "tanks/Volumen.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"

#include <QLocale>
#include <QSqlError>
#include <cmath>

namespace Volumen {

namespace {

std::optional<double> mit(const QLocale& l, const QString& s)
{
    bool ok = false;
    const double d = l.toDouble(s, &ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

const QLocale& deutsch()
{
    static const QLocale l(QLocale::German, QLocale::Germany);
    return l;
}

const QLocale& punkt()
{
    // Without RejectGroupSeparator the C locale would take "1,500" as 1500; rejected here, it
    // falls to the German reading, 1.5.
    static const QLocale l = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    return l;
}

std::optional<double> lesen(const QString& text, bool komma_zuerst)
{
    const QString s = text.trimmed();
    if (s.isEmpty()) return 0.0;
    // The order decides texts that are valid in both forms: "12.500" is 12500 with the comma form
    // first, but 12.5 with the point form first. "12.5" is no valid German grouping and so reaches
    // the second attempt.
    const auto erst = komma_zuerst ? mit(deutsch(), s) : mit(punkt(), s);
    if (erst) return erst;
    return komma_zuerst ? mit(punkt(), s) : mit(deutsch(), s);
}

} // namespace

std::optional<double> Anzeige_lesen(const QString& text) { return lesen(text, true); }

std::optional<double> Speicher_lesen(const QString& text) { return lesen(text, Module1::DB_Typ == 2); }

QString anzeigen(double zahl)
{
    if (!std::isfinite(zahl)) return QStringLiteral("0");
    // The shortest digits that read back as the same double, without an exponent: 1500.0 gives
    // "1500", 12.5 gives "12,5" after the swap.
    QString s = QString::number(zahl, 'f', QLocale::FloatingPointShortest);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString aus_Zahlspalte(const QVariant& wert)
{
    if (wert.isNull()) return QString();
    bool ok = false;
    const double d = wert.toDouble(&ok);
    // Texts are kept out of this branch because QVariant reads them with a decimal point, whatever
    // the database's form.
    if (ok && std::isfinite(d) && wert.metaType().id() != QMetaType::QString) return anzeigen(d);
    // A float column of the embedded database keeps a text that is no number as text.
    const QString t = wert.toString();
    const auto z = Speicher_lesen(t);
    // Speicher_lesen gives 0 for a blank, so the extra test keeps a blank text blank instead of
    // showing "0".
    return z && !t.trimmed().isEmpty() ? anzeigen(*z) : t.trimmed();
}

QString aus_Textspalte(const QVariant& wert)
{
    if (wert.isNull()) return QString();
    const QString t = wert.toString().trimmed();
    if (t.isEmpty()) return t;
    const auto z = Speicher_lesen(t);
    return z ? anzeigen(*z) : t;
}

std::optional<QString> Literal_Zahlspalte(const QString& text)
{
    const auto z = Anzeige_lesen(text);
    if (!z) return std::nullopt;
    return Datenbank::Literal_Zahl(*z);
}

QString Speicherform(double zahl)
{
    if (!std::isfinite(zahl)) return QStringLiteral("0");
    QString s = QString::number(zahl, 'f', QLocale::FloatingPointShortest);
    if (Module1::DB_Typ == 2) s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

std::optional<QString> Speichertext(const QString& text)
{
    const auto z = Anzeige_lesen(text);
    if (!z) return std::nullopt;
    return Speicherform(*z);
}

void Fehler_merken(const QString& feld, const QString& text)
{
    Module1::Fehler_merken(feld + QStringLiteral(": kein gültiger numerischer Wert (") + text.trimmed() + QLatin1Char(')'));
}

bool Pruefen(const QString& feld, const QString& text)
{
    // Tests whether a number was read, not its value: "0" and a blank pass.
    if (Anzeige_lesen(text)) return true;
    Fehler_merken(feld, text);
    return false;
}

bool Pruefen(const QString& feld, const QString& text, const QStringList& spalten) { return !spalten.contains(feld) || Pruefen(feld, text); }

} // namespace Volumen
