// The eight command-line keys, each found anywhere in the line without regard to case.
#include "frame/Module1.h"

namespace Module1 {

namespace {

// Value of the first occurrence of key: the text after "=" up to the next ";".
// A key whose value has no closing ";" is taken as not given.
std::optional<QString> wert(const QString& zeile, const QString& schluessel)
{
    const qsizetype pos = zeile.indexOf(schluessel, 0, Qt::CaseInsensitive);
    if (pos < 0) return std::nullopt;
    const qsizetype anfang = pos + schluessel.size();
    const qsizetype ende = zeile.indexOf(QLatin1Char(';'), anfang);
    if (ende < 0) return std::nullopt;
    return zeile.mid(anfang, ende - anfang);
}

// True or False, or a number where 0 is False; anything else is not a truth value.
std::optional<bool> wahrheitswert(const QString& t)
{
    const QString s = t.trimmed();
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || s.compare(QLatin1String("Falsch"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto z = Zahl_lesen(s)) return *z != 0.0;
    return std::nullopt;
}

} // namespace

void Kommandozeile_lesen(const QString& befehlszeile)
{
    if (const auto v = wert(befehlszeile, QStringLiteral("TS="))) {
        if (const auto b = wahrheitswert(*v)) Trusted_Modus = *b;
    }
    if (const auto v = wert(befehlszeile, QStringLiteral("LW="))) Laufwerk = *v + QStringLiteral(":\\");
    if (const auto v = wert(befehlszeile, QStringLiteral("DB="))) DB_Name = *v;
    if (const auto v = wert(befehlszeile, QStringLiteral("SERV="))) DB_Server = *v;
    if (const auto v = wert(befehlszeile, QStringLiteral("UID="))) DB_Benutzer = *v;
    if (const auto v = wert(befehlszeile, QStringLiteral("PWD="))) DB_Passwort = *v;
    if (const auto v = wert(befehlszeile, QStringLiteral("DSN="))) DB_DSN = *v;
    if (const auto v = wert(befehlszeile, QStringLiteral("DBSQL="))) {
        bool ok = false;
        const int t = v->trimmed().toInt(&ok);
        if (ok && t >= INT16_MIN && t <= INT16_MAX) DB_Typ = static_cast<int16_t>(t);
    }
}

} // namespace Module1
