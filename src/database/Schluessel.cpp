#include "database/Schluessel.h"
#include "frame/Module1.h"

#include <algorithm>
#include <cmath>

namespace Schluessel {

namespace {

// The digits of a text that reads as a number, without leading zeros ("0" for zero);
// nullopt when the text holds anything but digits and blanks, or no digit.
std::optional<QString> ziffern(const QString& text)
{
    QString z;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128) z += c;
        else if (c != QLatin1Char(' ')) return std::nullopt;
    }
    if (z.isEmpty()) return std::nullopt;
    qsizetype i = 0;
    while (i + 1 < z.size() && z.at(i) == QLatin1Char('0')) ++i;
    return z.mid(i);
}

// The digits of a text as a display picture shows a number: only when the picture gives back
// exactly this text from them, so a separator of the picture is never taken for another text's.
std::optional<QString> aus_bild(const QString& text, const QString& bild)
{
    if (bild.trimmed().isEmpty()) return std::nullopt;
    QString z;
    for (const QChar c : text)
        if (c.isDigit() && c.unicode() < 128) z += c;
    if (z.isEmpty() || Bild_anwenden(z, bild) != text.trimmed()) return std::nullopt;
    return ziffern(z);
}

} // namespace

QString AZ_formatieren(const QString& text)
{
    auto z = ziffern(text);
    if (!z) z = aus_bild(text, Module1::Format_AZ.text());
    if (!z) return text.trimmed();
    return z->rightJustified(8, QLatin1Char('0'));
}

QString AZ_als_Zahl(const QString& az)
{
    bool zahl = false;
    const qlonglong n = az.trimmed().toLongLong(&zahl);
    return zahl ? QString::number(n) : az.trimmed();
}

QString Bild_anwenden(const QString& wert, const QString& bild)
{
    if (bild.trimmed().isEmpty()) return wert.trimmed();
    const auto z = ziffern(wert);
    if (!z) return wert.trimmed();
    const QString zahl = *z == QLatin1String("0") ? QString() : *z;
    // The digits fill the placeholders from the right; more digits than placeholders stand
    // before the first placeholder, as a number picture does.
    qsizetype platzhalter = 0;
    for (const QChar c : bild)
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) ++platzhalter;
    QString aus;
    qsizetype k = 0;
    for (const QChar c : bild) {
        if (c != QLatin1Char('0') && c != QLatin1Char('#')) {
            aus += c;
            continue;
        }
        if (k == 0 && zahl.size() > platzhalter) aus += zahl.left(zahl.size() - platzhalter);
        const qsizetype pos = zahl.size() - (platzhalter - k);
        if (pos >= 0) aus += zahl.at(pos);
        else if (c == QLatin1Char('0')) aus += QLatin1Char('0');
        ++k;
    }
    return aus.trimmed();
}

QString AZ_anzeigen(const QString& az) { return Bild_anwenden(az, Module1::Format_AZ); }

QString Nr_anzeigen(int32_t nr) { return Bild_anwenden(QString::number(nr), Module1::Format_Nr); }

int32_t Nr_lesen(const QString& text)
{
    auto z = ziffern(text);
    if (!z) z = aus_bild(text, Module1::Format_Nr.text());
    const double n = z ? z->toDouble() : Module1::Zahl_Anfang(text);
    return static_cast<int32_t>(std::lround(std::clamp(n, 0.0, 2147483647.0)));
}

QString Aktenzeichen(const QString& az, int32_t nr)
{
    return AZ_formatieren(az) + QStringLiteral(" / ") + QString::number(nr).rightJustified(6, QLatin1Char('0'));
}

std::optional<Vorgang> Aktenzeichen_lesen(const QString& text)
{
    const qsizetype trenner = text.indexOf(QStringLiteral(" / "));
    if (trenner < 0) return std::nullopt;
    Vorgang v;
    v.AZ = AZ_formatieren(text.left(trenner));
    v.NR = static_cast<int32_t>(Module1::Zahl_Anfang(text.mid(trenner + 3)));
    return v;
}

QString Anlagentabelle(QChar anlageart)
{
    switch (anlageart.unicode()) {
    case 'L': return QStringLiteral("Lagerbehälter");
    case 'A': return QStringLiteral("Abfüllplätze");
    case 'H': return QStringLiteral("HBVAnlagen");
    case 'R': return QStringLiteral("Rohrleitungen");
    case 'S': return QStringLiteral("Abscheider");
    case 'J': return QStringLiteral("JGSAnlagen");
    default: return QString();
    }
}

} // namespace Schluessel
