// Text, number and date conversions and the input checks of text fields.
#include "frame/Module1.h"
#include "frame/Datumseingabe.h"

#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <climits>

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
    // The year's digits as the text wrote them; 0 where the current year stands in for none.
    int jahr_stellen = 4;
};

// A cursor over a text for the two date forms; digits and blanks are ASCII only.
struct Leser {
    const QChar* p;
    const QChar* e;

    static bool blank(QChar c)
    {
        const char16_t u = c.unicode();
        return u == u' ' || (u >= u'\t' && u <= u'\r');
    }
    void blanks() { while (p < e && blank(*p)) ++p; }
    bool zeichen(char16_t c)
    {
        if (p == e || p->unicode() != c) return false;
        ++p;
        return true;
    }
    // From min to max digits, as many as stand there; -1 when fewer than min.
    int ziffern(int min, int max, int* stellen = nullptr)
    {
        int wert = 0, n = 0;
        while (n < max && p < e && p->unicode() >= u'0' && p->unicode() <= u'9') {
            wert = wert * 10 + (p->unicode() - u'0');
            ++p;
            ++n;
        }
        if (stellen) *stellen = n;
        return n < min ? -1 : wert;
    }
    bool am_ende()
    {
        blanks();
        return p == e;
    }
};

// "hh:mm", "hh:mm:ss" or, with nachkomma, "hh:mm:ss.f..."; false leaves the cursor where it stood.
bool uhrzeit(Leser& l, bool nachkomma)
{
    const Leser vorher = l;
    if (l.ziffern(1, 2) < 0 || !l.zeichen(u':') || l.ziffern(2, 2) < 0) {
        l = vorher;
        return false;
    }
    const Leser ohne_sekunden = l;
    if (!l.zeichen(u':') || l.ziffern(2, 2) < 0) {
        l = ohne_sekunden;
        return true;
    }
    if (nachkomma) {
        const Leser ohne_bruch = l;
        if (!l.zeichen(u'.') || l.ziffern(1, INT_MAX) < 0) l = ohne_bruch;
    }
    return true;
}

// yyyy-m-d, optionally followed by "T" or one blank and a time of day.
std::optional<Teile> iso_lesen(Leser l)
{
    Teile t;
    if ((t.jahr = l.ziffern(4, 4)) < 0 || !l.zeichen(u'-') || (t.monat = l.ziffern(1, 2)) < 0 || !l.zeichen(u'-')
        || (t.tag = l.ziffern(1, 2)) < 0)
        return std::nullopt;
    const Leser datum_ende = l;
    if ((l.zeichen(u'T') || l.zeichen(u' ')) && uhrzeit(l, true) && l.am_ende()) return t;
    l = datum_ende;
    if (l.am_ende()) return t;
    return std::nullopt;
}

// d.m, d.m., d.m.y (one to four year digits), or d.m.y (two to four) with blanks and a time of day.
std::optional<Teile> deutsch_lesen(Leser l)
{
    Teile t;
    if ((t.tag = l.ziffern(1, 2)) < 0 || !l.zeichen(u'.') || (t.monat = l.ziffern(1, 2)) < 0) return std::nullopt;
    // Day and month alone stand for that day of the current year. The clock (and the time zone
    // it reads) is asked only then: a whole column of dates goes through here.
    if (l.am_ende()) {
        t.jahr = QDate::currentDate().year();
        t.jahr_stellen = 0;
        return t;
    }
    if (!l.zeichen(u'.')) return std::nullopt;
    int stellen = 0;
    const int jahr = l.ziffern(0, 4, &stellen);
    t.jahr = stellen > 0 ? jahr_ergaenzen(jahr, stellen) : QDate::currentDate().year();
    t.jahr_stellen = stellen;
    const Leser jahr_ende = l;
    if (l.am_ende()) return t;
    l = jahr_ende;
    if (stellen >= 2 && l.p < l.e && Leser::blank(*l.p)) {
        l.blanks();
        if (uhrzeit(l, false) && l.am_ende()) return t;
    }
    return std::nullopt;
}

// Day, month and year of a text in the German forms, without checking the calendar.
std::optional<Teile> teile_lesen(const QString& text)
{
    Leser l{text.constData(), text.constData() + text.size()};
    l.blanks();
    if (auto t = iso_lesen(l)) return t;
    return deutsch_lesen(l);
}

void zwei_stellen(QChar*& z, int wert)
{
    *z++ = QLatin1Char(static_cast<char>('0' + wert / 10 % 10));
    *z++ = QLatin1Char(static_cast<char>('0' + wert % 10));
}

// A date with a four-digit year as dd.mm.yyyy or yyyy-mm-dd.
QString datum_schreiben(const QDate& d, bool iso)
{
    QString s(10, Qt::Uninitialized);
    QChar* z = s.data();
    const int jahr = d.year();
    if (iso) {
        zwei_stellen(z, jahr / 100);
        zwei_stellen(z, jahr);
        *z++ = QLatin1Char('-');
        zwei_stellen(z, d.month());
        *z++ = QLatin1Char('-');
        zwei_stellen(z, d.day());
    } else {
        zwei_stellen(z, d.day());
        *z++ = QLatin1Char('.');
        zwei_stellen(z, d.month());
        *z++ = QLatin1Char('.');
        zwei_stellen(z, jahr / 100);
        zwei_stellen(z, jahr);
    }
    return s;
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
    return datum_schreiben(*d, false);
}

QString Datum_Text(const QDate& datum) { return datum_schreiben(datum, false); }

QString Datum_SQL(const QString& text) { return Datum_SQL(Datum_lesen(text).value_or(QDate())); }

QString Datum_SQL(const QDate& datum)
{
    const QDate d = datum.isValid() && datum.year() >= 1901 ? datum : QDate(1900, 1, 1);
    // The embedded database keeps ISO dates, so that ranges, MAX and ORDER BY work on text.
    return datum_schreiben(d, Module1::DB_Typ == 3);
}

std::optional<QDate> Datum_aus_Datei(const QString& feld)
{
    const QString t = Module1::Leerzeichen_trimmen(feld);
    if (t.isEmpty()) return QDate();
    const Module1::Datumseingabe e = Module1::Datum_eingabe_lesen(t);
    // A day and month alone would take the current year, which the file never gave.
    if (e.jahr_stellen == 0) return std::nullopt;
    // The earlier files' empty date: 01.01.1900, and any day of a whole year before 1901.
    if (e.jahr < 1901 && e.jahr_stellen == 4 && t.size() == 10 && t.at(2) == QLatin1Char('.') && t.at(5) == QLatin1Char('.')) return QDate();
    if (!e.datum) return std::nullopt;
    if (e.datum->year() < 1901) return e.jahr_stellen == 4 ? std::optional<QDate>(QDate()) : std::nullopt;
    return e.datum;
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

Datumseingabe Datum_eingabe_lesen(const QString& eingabe)
{
    // The clock only where the text leaves month or year out: a file's whole column comes here.
    const auto monat = [] { return QDate::currentDate().toString(QStringLiteral("MM")); };
    const auto jahr = [] { return QDate::currentDate().toString(QStringLiteral("yyyy")); };
    const auto ist_datum = [&eingabe] { return Ueberpruefung::Datum_lesen(eingabe).has_value(); };

    Datumseingabe e;
    QString& t = e.text;
    t = eingabe;
    bool jahr_von_heute = false;
    switch (eingabe.size()) {
    case 1:
        t = QLatin1Char('0') + eingabe + QLatin1Char('.') + monat() + QLatin1Char('.') + jahr();
        jahr_von_heute = true;
        break;
    case 2:
        t = eingabe + QLatin1Char('.') + monat() + QLatin1Char('.') + jahr();
        jahr_von_heute = true;
        break;
    case 4:
        t = eingabe.left(2) + QLatin1Char('.') + eingabe.mid(2, 2) + QLatin1Char('.') + jahr();
        jahr_von_heute = true;
        break;
    case 6:
        if (!ist_datum()) t = eingabe.left(2) + QLatin1Char('.') + eingabe.mid(2, 2) + QLatin1Char('.') + eingabe.mid(4, 2);
        break;
    case 8:
        if (!ist_datum()) t = eingabe.left(2) + QLatin1Char('.') + eingabe.mid(2, 2) + QLatin1Char('.') + eingabe.mid(4, 4);
        break;
    default: break;
    }

    // The year is read from the split text even when day or month are out of range,
    // so that a wrong day is reported as such and not as a wrong year.
    const auto teile = teile_lesen(t);
    if (!teile) return e;
    e.jahr = teile->jahr;
    e.jahr_stellen = jahr_von_heute ? 0 : teile->jahr_stellen;
    if (const QDate d(teile->jahr, teile->monat, teile->tag); d.isValid()) e.datum = d;
    return e;
}

QString Datum_pruefen(const QString& eingabe, const QString& titel)
{
    const Datumseingabe e = Datum_eingabe_lesen(eingabe);
    if (e.jahr < 1901) {
        Meldung_anzeigen(QStringLiteral("Kein gültiges Jahr !"), 64, titel, 0);
        return eingabe.left(6) + QStringLiteral("????");
    }
    if (!e.datum) {
        Meldung_anzeigen(QStringLiteral("Kein gültiges Datum !"), 64, titel, 0);
        return e.text;
    }
    return datum_schreiben(*e.datum, false);
}

std::optional<double> Zahl_lesen(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty()) return std::nullopt;
    bool ok = false;
    // Made once: a locale costs more to make than a field costs to read.
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    const double d = deutsch.toDouble(s, &ok);
    if (!ok) return std::nullopt;
    return d;
}

double Zahl_Anfang(const QString& text)
{
    // As "^\\s*([+-]?\\d+(?:[.,]\\d+)?)" reads it (ASCII blanks and digits), without an expression.
    const qsizetype n = text.size();
    const auto ziffer = [&text, n](qsizetype k) { return k < n && text.at(k) >= u'0' && text.at(k) <= u'9'; };
    qsizetype i = 0;
    while (i < n && (text.at(i) == u' ' || (text.at(i) >= u'\t' && text.at(i) <= u'\r'))) ++i;
    const qsizetype anfang = i;
    const bool minus = i < n && text.at(i) == u'-';
    if (i < n && (minus || text.at(i) == u'+')) ++i;
    const qsizetype ziffern = i;
    while (ziffer(i)) ++i;
    if (i == ziffern) return 0.0;
    if (i < n && (text.at(i) == u'.' || text.at(i) == u',') && ziffer(i + 1)) {
        qsizetype k = i + 1;
        while (ziffer(k)) ++k;
        QString z = text.mid(anfang, k - anfang);
        z.replace(QLatin1Char(','), QLatin1Char('.'));
        return z.toDouble();
    }
    if (i - ziffern > 15) return text.mid(anfang, i - anfang).toDouble();
    // Up to 15 digits are a whole number a double holds exactly.
    qint64 v = 0;
    for (qsizetype k = ziffern; k < i; ++k) v = v * 10 + (text.at(k).unicode() - u'0');
    return minus ? -static_cast<double>(v) : static_cast<double>(v);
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
