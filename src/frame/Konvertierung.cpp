// Text, number and date conversions and the input checks of text fields.
#include "frame/Module1.h"

#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>

namespace {

const QChar Akut(0x00B4);

// Two-digit years: 00-29 are 2000-2029, 30-99 are 1930-1999.
int jahr_ergaenzen(int jahr, int stellen)
{
    if (stellen > 2) return jahr;
    return jahr < 30 ? 2000 + jahr : 1900 + jahr;
}

struct Teile {
    int tag = 0, monat = 0, jahr = 0;
};

// Day, month and year of a text in the German forms, without checking the calendar.
std::optional<Teile> teile_lesen(const QString& text)
{
    static const QRegularExpression deutsch(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})(?:\\.(\\d{1,4})?)?\\s*$"));
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[T ]\\d{1,2}:\\d{2}(?::\\d{2}(?:\\.\\d+)?)?)?\\s*$"));
    static const QRegularExpression deutsch_zeit(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2,4})\\s+\\d{1,2}:\\d{2}(?::\\d{2})?\\s*$"));
    if (auto m = iso.match(text); m.hasMatch())
        return Teile{m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()};
    for (const auto* re : {&deutsch, &deutsch_zeit}) {
        if (auto m = re->match(text); m.hasMatch()) {
            // Day and month alone stand for that day of the current year.
            Teile t{m.captured(1).toInt(), m.captured(2).toInt(), QDate::currentDate().year()};
            if (!m.captured(3).isEmpty())
                t.jahr = jahr_ergaenzen(m.captured(3).toInt(), static_cast<int>(m.captured(3).size()));
            return t;
        }
    }
    return std::nullopt;
}

} // namespace

namespace Ueberpruefung {

std::optional<QDate> Datum_lesen(const QString& text)
{
    const auto t = teile_lesen(text);
    if (!t) return std::nullopt;
    const QDate d(t->jahr, t->monat, t->tag);
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString Text_bereinigen(const QString& text)
{
    QString s = text;
    s.replace(QChar(0), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\''), Akut);
    return Module1::Leerzeichen_trimmen(s);
}

QString Datum_anzeigen(const QString& wert)
{
    const auto d = Datum_lesen(wert);
    if (!d || d->year() < 1901) return QString();
    return d->toString(QStringLiteral("dd.MM.yyyy"));
}

QString Datum_SQL(const QString& text)
{
    QDate d = Datum_lesen(text).value_or(QDate(1900, 1, 1));
    if (d.year() < 1901) d = QDate(1900, 1, 1);
    // The embedded database keeps ISO dates, so that ranges, MAX and ORDER BY work on text.
    return d.toString(Module1::DB_Typ == 3 ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd.MM.yyyy"));
}

} // namespace Ueberpruefung

namespace Module1 {

QString Leerzeichen_trimmen(const QString& s)
{
    qsizetype a = 0, e = s.size();
    while (a < e && s.at(a) == QLatin1Char(' ')) ++a;
    while (e > a && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.mid(a, e - a);
}

QString Hochkomma_tauschen(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), Akut);
    return s;
}

QString Hochkomma_ersetzen(const QString& text) { return Leerzeichen_trimmen(Hochkomma_tauschen(text)); }

QString Zeilenumbruch_entfernen(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return Module1::Leerzeichen_trimmen(s);
}

QString Datum_pruefen(const QString& eingabe, const QString& titel)
{
    const QDate heute = QDate::currentDate();
    const QString monat = heute.toString(QStringLiteral("MM"));
    const QString jahr = heute.toString(QStringLiteral("yyyy"));
    const bool ist_datum = Ueberpruefung::Datum_lesen(eingabe).has_value();

    QString t = eingabe;
    switch (eingabe.size()) {
    case 1: t = QLatin1Char('0') + eingabe + QLatin1Char('.') + monat + QLatin1Char('.') + jahr; break;
    case 2: t = eingabe + QLatin1Char('.') + monat + QLatin1Char('.') + jahr; break;
    case 4: t = eingabe.left(2) + QLatin1Char('.') + eingabe.mid(2, 2) + QLatin1Char('.') + jahr; break;
    case 6:
        if (!ist_datum) t = eingabe.left(2) + QLatin1Char('.') + eingabe.mid(2, 2) + QLatin1Char('.') + eingabe.mid(4, 2);
        break;
    case 8:
        if (!ist_datum) t = eingabe.left(2) + QLatin1Char('.') + eingabe.mid(2, 2) + QLatin1Char('.') + eingabe.mid(4, 4);
        break;
    default: break;
    }

    // The year is read from the parts even when day or month are out of range,
    // so that a wrong day is reported as such and not as a wrong year.
    const auto teile = teile_lesen(t);
    if (!teile || teile->jahr < 1901) {
        Meldung_anzeigen(QStringLiteral("Kein gültiges Jahr !"), 64, titel, 0);
        return eingabe.left(6) + QStringLiteral("????");
    }
    const auto d = Ueberpruefung::Datum_lesen(t);
    if (!d) {
        Meldung_anzeigen(QStringLiteral("Kein gültiges Datum !"), 64, titel, 0);
        return t;
    }
    return d->toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<double> Zahl_lesen(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty()) return std::nullopt;
    bool ok = false;
    const double d = QLocale(QLocale::German, QLocale::Germany).toDouble(s, &ok);
    if (!ok) return std::nullopt;
    return d;
}

double Zahl_Anfang(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?\\d+(?:[.,]\\d+)?)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return 0.0;
    QString z = m.captured(1);
    z.replace(QLatin1Char(','), QLatin1Char('.'));
    return z.toDouble();
}

bool Zahl_pruefen(const QString& text, const QString& feldname)
{
    if (text.trimmed().isEmpty()) return true;
    if (!text.contains(QLatin1Char('.'))) {
        const auto z = Zahl_lesen(text);
        if (z && *z >= 0.0 && *z <= 99999.0) return true;
    }
    Meldung_anzeigen(QStringLiteral("Kein gültiger numerischer Wert !"), 16, QStringLiteral("Eingabe ") + feldname, 0);
    return false;
}

bool Ziffern_pruefen(const QString& text, const QString& feldname)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            Meldung_anzeigen(QStringLiteral("Kein gültiger numerischer Wert !"), 16, QStringLiteral("Eingabe ") + feldname, 0);
            return false;
        }
    }
    return true;
}

void Text_markieren(QLineEdit* feld, int start)
{
    if (!feld) return;
    feld->setSelection(start, static_cast<int>(feld->text().size()));
}

} // namespace Module1
