// The one reading of a stored value and the statement conditions that judge it alike.
#include "database/Wertlesung.h"
#include "database/Datum_im_Index.h"
#include "database/Tabellentext.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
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

// Blank as a text column holds no date: empty or blanks alone (a fixed width's padding).
bool blank(QStringView t)
{
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

// The date a text holds in exactly the form the connected database stores a date in a text:
// yyyy-mm-dd on the embedded database (what the statements compare, order and take the year
// of), dd.mm.yyyy on a server; nullopt for any other text ("2024-2-3", a time of day, "3.2.",
// 30 February).
std::optional<QDate> gespeichertes_datum(QStringView t)
{
    if (t.size() != 10) return std::nullopt;
    const bool iso = Eingebettet();
    const qsizetype trenner[2] = {iso ? 4 : 2, iso ? 7 : 5};
    const QChar zeichen = iso ? QLatin1Char('-') : QLatin1Char('.');
    int z[8];
    int k = 0;
    for (qsizetype i = 0; i < 10; ++i) {
        if (i == trenner[0] || i == trenner[1]) {
            if (t[i] != zeichen) return std::nullopt;
            continue;
        }
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9')) return std::nullopt;
        z[k++] = t[i].unicode() - u'0';
    }
    const int a = z[0] * 10 + z[1], b = z[2] * 10 + z[3], c = z[4] * 1000 + z[5] * 100 + z[6] * 10 + z[7];
    const QDate d = iso ? QDate(a * 100 + b, z[4] * 10 + z[5], z[6] * 10 + z[7]) : QDate(c, b, a);
    if (!d.isValid()) return std::nullopt;
    return d;
}

// A date as the record holds it: dd.mm.yyyy; "" for no date (a year before 1901, among them
// the stored empty date 01.01.1900).
QString datum_feld(const QDate& d) { return d.isValid() && d.year() >= 1901 ? Ueberpruefung::Datum_Text(d) : QString(); }

// Whether a date column can carry the value: NULL, a blank text, a date in the stored form, a
// date the server's driver hands as one.
Lesegrund datum_pruefen(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString();
        return blank(t) || gespeichertes_datum(t) ? Lesegrund::Keiner : Lesegrund::Kein_Datum;
    }
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime ? Lesegrund::Keiner : Lesegrund::Kein_Datum;
}

// A date as dd.mm.yyyy; "" for no date (blank, the empty-date sentinel, years before 1901).
Lesegrund datum_lesen(const QVariant& v, QString& datum)
{
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString t = v.toString();
        if (blank(t)) {
            datum.clear();
            return Lesegrund::Keiner;
        }
        const auto d = gespeichertes_datum(t);
        if (!d) return Lesegrund::Kein_Datum;
        datum = datum_feld(*d);
        return Lesegrund::Keiner;
    }
    case QMetaType::QDate: datum = datum_feld(v.toDate()); return Lesegrund::Keiner;
    case QMetaType::QDateTime: datum = datum_feld(v.toDateTime().date()); return Lesegrund::Keiner;
    default: return Lesegrund::Kein_Datum;
    }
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
    // Trailing blanks are a fixed width's padding; one last "," is where converted data end.
    while (!liste.isEmpty() && liste.back() == QLatin1Char(' ')) liste.chop(1);
    std::vector<int16_t> l;
    if (liste.isEmpty()) return l;
    if (liste.back() == QLatin1Char(',')) liste.chop(1);
    for (const QStringView teil : liste.split(QLatin1Char(','))) {
        // Each number as the program writes it: digits with a leading "-" at most, no leading
        // zero, no blank; so that a statement finds it in the text as ",<number>,".
        const QStringView ziffern = teil.startsWith(QLatin1Char('-')) ? teil.mid(1) : teil;
        if (ziffern.isEmpty() || ziffern.size() > 5 || (ziffern.front() == QLatin1Char('0') && teil.size() > 1)) return std::nullopt;
        if (!std::all_of(ziffern.begin(), ziffern.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })) return std::nullopt;
        const int n = teil.toInt();
        if (n < INT16_MIN || n > INT16_MAX) return std::nullopt;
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
    case Art::Memo:
        if (!s.nummernliste) return QString();
        art = Lesbar_Nummernliste;
        break;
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
        // (its plain date() passes a day such as 30 February through); IS, as a day it cannot count
        // gives NULL, and a condition is true or false, never unknown under a NOT.
        return null + QStringLiteral("(") + typ + QStringLiteral("'text' AND ") + a + QStringLiteral(" GLOB '[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' AND date(") + a
               + QStringLiteral(", '+0 days') IS ") + a + QStringLiteral("))");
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

// ---- Stored dates compared as they are read ----

namespace {

QString datum_literal(const QDate& d) { return Literal_Datum(Ueberpruefung::Datum_Text(d)); }

// The first date the reading reads as one: 1 January 1901.
const QDate Erstes_Datum(1901, 1, 1);

// On the embedded database: a text in the stored form of a calendar date, as the reading reads
// one. The engine's day count gives such a date back unchanged (its plain date() would pass a
// day such as 30 February through), and only in that form: a number, a blob or any other text
// is never IS its result, so no check of type or pattern is needed beside it (each costs every
// row of an open range). No date (NULL) is false, not unknown, so that a NOT over it holds. The
// engine's own functions only, so that any statement, the engine's shell's too, judges it alike.
QString kalendertag(const QString& a)
{
    return a + QStringLiteral(" IS NOT NULL AND date(") + a + QStringLiteral(", '+0 days') IS ") + a;
}

// On the embedded database each condition is a range of the column's text (an index range) with
// the reading's judgement beside it, and no date the NULL range beside that: the engine seeks
// the rows in the column's index instead of judging every row. Blank texts sort before every
// date; a number sorts before, a blob after every text, and neither is blank or a date.

// A text up to the range's end that the reading reads: blank, or a date from year 1 on (the
// years before 1901 read as no date).
QString leer_oder_tag(const QString& a)
{
    return QStringLiteral("(trim(") + a + QStringLiteral(", ' ') = '' OR (") + a + QStringLiteral(" >= '0001-01-01' AND ") + kalendertag(a) + QStringLiteral("))");
}

// No date (NULL) in a; where a is a column of tabelle, the rows' numbers from the column's index
// (Datum_im_Index.h).
QString ist_null(const QString& a, const QString& tabelle)
{
    if (tabelle.isEmpty()) return a + QStringLiteral(" IS NULL");
    return tabelle + QStringLiteral(".rowid IN (SELECT rowid FROM ") + tabelle + QStringLiteral(" WHERE ") + a + QStringLiteral(" IS NULL)");
}

// No date or a date up to the range's end (op: "<" or "<=", bis: a date literal).
QString bis_zu(const QString& a, const QString& op, const QString& bis, const QString& tabelle = QString())
{
    return QStringLiteral("(") + ist_null(a, tabelle) + QStringLiteral(" OR (") + a + QLatin1Char(' ') + op + QLatin1Char(' ') + bis + QStringLiteral(" AND ")
           + leer_oder_tag(a) + QStringLiteral("))");
}

// A date from the range's start on (op: ">" or ">=", ab: a date literal from 1901 on).
QString ab_von(const QString& a, const QString& op, const QString& ab)
{
    return QStringLiteral("(") + a + QLatin1Char(' ') + op + QLatin1Char(' ') + ab + QStringLiteral(" AND ") + kalendertag(a) + QLatin1Char(')');
}

} // namespace

QString Datum_leer_Bedingung(const QString& a)
{
    if (!Eingebettet()) return QStringLiteral("(") + a + QStringLiteral(" IS NULL OR ") + a + QStringLiteral(" < ") + datum_literal(Erstes_Datum) + QLatin1Char(')');
    return bis_zu(a, QStringLiteral("<"), QStringLiteral("'1901-01-01'"));
}

QString Datum_gesetzt_Bedingung(const QString& a)
{
    if (!Eingebettet()) return QStringLiteral("(") + a + QStringLiteral(" IS NOT NULL AND ") + a + QStringLiteral(" >= ") + datum_literal(Erstes_Datum) + QLatin1Char(')');
    return ab_von(a, QStringLiteral(">="), QStringLiteral("'1901-01-01'"));
}

QString Datum_Bedingung(const QString& tabelle, const QString& a, Vergleich v, const QDate& datum)
{
    const QString leer = Datum_leer_Bedingung(a);
    const QString gesetzt = Datum_gesetzt_Bedingung(a);
    const QString nie = QStringLiteral("1 = 0");
    const auto oder_leer = [&](const QString& b) { return QStringLiteral("(") + leer + QStringLiteral(" OR ") + b + QLatin1Char(')'); };
    if (!datum.isValid() || datum.year() < 1901) {
        // No date: earlier than every date.
        switch (v) {
        case Vergleich::Gleich:
        case Vergleich::Bis: return leer;
        case Vergleich::Vor: return nie;
        case Vergleich::Nach: return gesetzt;
        case Vergleich::Ab: return oder_leer(gesetzt);
        }
    }
    const QString tag = datum_literal(datum);
    // The servers keep a time of day beside the date: a day is compared as the span up to the
    // next one. The embedded database's dates hold none.
    const bool letzter = datum == QDate(9999, 12, 31);
    const QString folgetag = letzter ? QString() : datum_literal(datum.addDays(1));
    if (Eingebettet()) {
        switch (v) {
        // Only the stored form of that date equals it; no date (NULL) is no other date.
        case Vergleich::Gleich: return a + QStringLiteral(" IS ") + tag;
        case Vergleich::Vor: return bis_zu(a, QStringLiteral("<"), tag, tabelle);
        case Vergleich::Bis: return bis_zu(a, QStringLiteral("<="), tag, tabelle);
        case Vergleich::Nach: return ab_von(a, QStringLiteral(">"), tag);
        case Vergleich::Ab: return ab_von(a, QStringLiteral(">="), tag);
        }
    }
    // No date (NULL) answers false, not unknown, so that a NOT over a condition keeps it.
    const auto gesetzt_und = [&](const QString& b) { return QStringLiteral("(") + a + QStringLiteral(" IS NOT NULL AND ") + b + QLatin1Char(')'); };
    switch (v) {
    case Vergleich::Gleich: return gesetzt_und(a + QStringLiteral(" >= ") + tag + (letzter ? QString() : QStringLiteral(" AND ") + a + QStringLiteral(" < ") + folgetag));
    case Vergleich::Vor: return oder_leer(a + QStringLiteral(" < ") + tag);
    case Vergleich::Bis: return letzter ? oder_leer(gesetzt) : oder_leer(a + QStringLiteral(" < ") + folgetag);
    case Vergleich::Nach: return letzter ? nie : gesetzt_und(a + QStringLiteral(" >= ") + folgetag);
    case Vergleich::Ab: return gesetzt_und(a + QStringLiteral(" >= ") + tag);
    }
    return nie;
}

QString Datum_Bedingung(const QString& a, Vergleich v, const QDate& datum) { return Datum_Bedingung(QString(), a, v, datum); }

QString Datum_Jahr_Ausdruck(const QString& a)
{
    QString jahr;
    switch (Module1::DB_Typ) {
    case 2: jahr = QStringLiteral("TO_NUMBER(TO_CHAR(") + a + QStringLiteral(",'YYYY'))"); break;
    case 3: jahr = QStringLiteral("CAST(SUBSTR(") + a + QStringLiteral(",1,4) AS INTEGER)"); break;
    default: jahr = QStringLiteral("YEAR(") + a + QLatin1Char(')'); break;
    }
    return QStringLiteral("CASE WHEN ") + Datum_gesetzt_Bedingung(a) + QStringLiteral(" THEN ") + jahr + QStringLiteral(" END");
}

} // namespace Datenbank::Tabellentext
