#pragma once
// The rows the benchmarks fill into a register: every column's value made from the table's
// declaration by its kind, as the register holds it (whole numbers within their bits, decimals,
// dates in the stored form, number lists as lists, texts within their width), the bench naming
// only the columns its measurement depends on. Every value is judged by the program's one
// reading before it is stored: a value the program could not read stops the fill, naming it,
// so that no benchmark measures a register the program refuses.
#include "database/Datenbank.h"
#include "database/Tabellentext.h"

#include <QDate>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace Fuellung {

using Datenbank::Tabellentext::Art;
using Datenbank::Tabellentext::Spalte;
using Datenbank::Tabellentext::Tabelle;

// A date in the form the register stores it.
inline QString Datum(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
// The stored empty date ("01.01.1900" in the windows).
inline QString Kein_Datum() { return QStringLiteral("1900-01-01"); }

// The value of column s in row i: yes/no in 16 bits, small counts in 32, dates over 25 years
// with the empty date in every third row, lists in the two forms the register holds ("3,1," as
// converted data end, "2,15" as the program writes), texts of a few words with umlauts, a remark
// with a line break in every fifth row.
inline QVariant Wert(const Spalte& s, int i)
{
    if (s.nummernliste) return i % 2 ? QStringLiteral("2,15") : QStringLiteral("3,1,");
    switch (s.art) {
    case Art::Zahl: return s.breite == 16 ? i % 2 : i % 1000;
    case Art::Gleitkomma: return 1500.0 + i % 100 / 4.0;
    case Art::Datum: return i % 3 ? Datum(QDate(2000, 1, 1).addDays(i % 9000)) : Kein_Datum();
    case Art::Memo: return i % 5 ? QString() : QStringLiteral("Geprüft; Mängel behoben\r\nNachkontrolle 2024");
    case Art::Text:
        if (s.breite <= 4) return QStringLiteral("1998").left(s.breite);
        if (s.breite <= 10) return QString::number(1000 + i % 9000);
        return ((i % 2 ? QStringLiteral("Heizöltank Keller ") : QStringLiteral("Stahl doppelwandig ")) + QString::number(i % 500)).left(s.breite);
    }
    return {};
}

// One row's values in the table's column order, set by column name.
class Zeile {
public:
    explicit Zeile(const Tabelle& t) : t_(t), werte_(t.spalten.size())
    {
        for (size_t k = 0; k < t.spalten.size(); ++k) stelle_.insert(t.spalten[k].name, static_cast<int>(k));
    }
    QVariant& operator[](const QString& spalte)
    {
        const int k = stelle_.value(spalte, -1);
        if (k < 0) qFatal("table %s has no column %s", qPrintable(t_.name), qPrintable(spalte));
        return werte_[static_cast<size_t>(k)];
    }
    QVariant& operator[](const char* spalte) { return (*this)[QString::fromUtf8(spalte)]; }
    std::vector<QVariant>& werte() { return werte_; }

private:
    const Tabelle& t_;
    std::vector<QVariant> werte_;
    QHash<QString, int> stelle_;
};

// Stops the fill when the program could not read the value of column s as the register holds it.
inline void pruefen(const Tabelle& t, const Spalte& s, const QVariant& wert, int i)
{
    using namespace Datenbank::Tabellentext;
    const Lesegrund g = Wert_pruefen(s, wert);
    if (g != Lesegrund::Keiner)
        qFatal("%s, row %d, column %s%s", qPrintable(t.name), i, qPrintable(s.name), qPrintable(Lesegrund_Text(g, wert)));
    if (s.art == Art::Text && wert.toString().size() > s.breite)
        qFatal("%s, row %d, column %s: \"%s\" is wider than its %d characters", qPrintable(t.name), i, qPrintable(s.name),
               qPrintable(wert.toString()), s.breite);
}

// n rows of t in one transaction (or the caller's), numbered 0 to n - 1: every column's value by
// its kind, then those that setzen sets for the row.
inline void Fuellen(const Tabelle& t, int n, const std::function<void(Zeile&, int)>& setzen = {})
{
    QStringList namen, fragen;
    for (const Spalte& s : t.spalten) {
        namen << QLatin1Char('"') + s.name + QLatin1Char('"');
        fragen << QStringLiteral("?");
    }
    Datenbank::Transaktion transaktion;
    QSqlQuery q(Datenbank::Verbindung());
    if (!q.prepare(QStringLiteral("INSERT INTO \"") + t.name + QStringLiteral("\" (") + namen.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                   + fragen.join(QLatin1Char(',')) + QLatin1Char(')')))
        qFatal("%s: %s", qPrintable(t.name), qPrintable(q.lastError().text()));
    Zeile z(t);
    std::vector<QVariant>& w = z.werte();
    for (int i = 0; i < n; ++i) {
        for (size_t k = 0; k < w.size(); ++k) w[k] = Wert(t.spalten[k], i);
        if (setzen) setzen(z, i);
        for (size_t k = 0; k < w.size(); ++k) {
            pruefen(t, t.spalten[k], w[k], i);
            q.bindValue(static_cast<int>(k), w[k]);
        }
        if (!q.exec()) qFatal("%s, row %d: %s", qPrintable(t.name), i, qPrintable(q.lastError().text()));
    }
    if (!transaktion.bestaetigen()) qFatal("%s: not committed", qPrintable(t.name));
}

} // namespace Fuellung
