#include "database/SqliteFunktionen.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>
#include <cstdint>
#include <vector>

namespace Datenbank {

namespace {

QString text16(sqlite3_value* v)
{
    const auto* p = static_cast<const char16_t*>(sqlite3_value_text16(v));
    const int bytes = sqlite3_value_bytes16(v);
    return p ? QString::fromUtf16(p, bytes / 2) : QString();
}

void ergebnis16(sqlite3_context* ctx, const QString& s)
{
    sqlite3_result_text16(ctx, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
}

// Simple (one-to-one) case mapping, as the server databases do: "ß" stays "ß".
void upper_fn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QString s = text16(argv[0]);
    for (QChar& c : s) c = c.toUpper();
    ergebnis16(ctx, s);
}

// SQLite calls like(pattern, text[, escape]) for "text LIKE pattern [ESCAPE e]".
void like_fn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    QChar escape;
    if (argc == 3) {
        const QString e = text16(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0);
    }
    sqlite3_result_int(ctx, Wie(text16(argv[1]), text16(argv[0]), escape) ? 1 : 0);
}

struct Zeichen {
    enum Art : unsigned char { Gleich, Eins, Viele } art;
    QChar c;
};

} // namespace

bool Wie(const QString& text, const QString& muster, QChar escape)
{
    std::vector<Zeichen> m;
    m.reserve(static_cast<size_t>(muster.size()));
    for (qsizetype i = 0; i < muster.size(); ++i) {
        const QChar c = muster.at(i);
        if (!escape.isNull() && c == escape && i + 1 < muster.size()) {
            m.push_back({Zeichen::Gleich, muster.at(++i).toCaseFolded()});
        } else if (c == QLatin1Char('%')) {
            if (m.empty() || m.back().art != Zeichen::Viele) m.push_back({Zeichen::Viele, QChar()});
        } else if (c == QLatin1Char('_')) {
            m.push_back({Zeichen::Eins, QChar()});
        } else {
            m.push_back({Zeichen::Gleich, c.toCaseFolded()});
        }
    }
    // Greedy match that falls back to the last % when a later part does not fit.
    size_t t = 0, s = 0, stern = SIZE_MAX, stern_s = 0;
    const size_t n = static_cast<size_t>(text.size());
    while (s < n) {
        if (t < m.size() && m[t].art == Zeichen::Viele) {
            stern = t++;
            stern_s = s;
        } else if (t < m.size() && (m[t].art == Zeichen::Eins || m[t].c == text.at(static_cast<qsizetype>(s)).toCaseFolded())) {
            ++t;
            ++s;
        } else if (stern != SIZE_MAX) {
            t = stern + 1;
            s = ++stern_s;
        } else {
            return false;
        }
    }
    while (t < m.size() && m[t].art == Zeichen::Viele) ++t;
    return t == m.size();
}

namespace {

// lesbar(value, kind): 1 where the one reading of a column of that kind (Lesbar_Art) can carry
// the value, else 0; so that a statement selects, counts or groups only rows it can read, and a
// job finds the others to name them.
void lesbar_fn(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    using namespace Tabellentext;
    QVariant w;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: sqlite3_result_int(ctx, 1); return;
    case SQLITE_INTEGER: w = static_cast<qlonglong>(sqlite3_value_int64(argv[0])); break;
    case SQLITE_FLOAT: w = sqlite3_value_double(argv[0]); break;
    case SQLITE_BLOB: w = QByteArray(static_cast<const char*>(sqlite3_value_blob(argv[0])), sqlite3_value_bytes(argv[0])); break;
    default: w = text16(argv[0]); break;
    }
    const int art = sqlite3_value_int(argv[1]);
    Spalte s;
    s.art = art == Lesbar_Datum ? Art::Datum : art == Lesbar_Dezimal ? Art::Gleitkomma : art == Lesbar_Nummernliste ? Art::Text : Art::Zahl;
    s.breite = art == 16 || art == 64 ? art : 0;
    s.nummernliste = art == Lesbar_Nummernliste;
    sqlite3_result_int(ctx, Wert_pruefen(s, w) == Lesegrund::Keiner ? 1 : 0);
}

} // namespace

bool Sqlite_Funktionen_registrieren(sqlite3* db)
{
    if (!db) return false;
    const int art = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
    bool ok = sqlite3_create_function_v2(db, "upper", 1, art, nullptr, &upper_fn, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_create_function_v2(db, "like", 2, art, nullptr, &like_fn, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_create_function_v2(db, "like", 3, art, nullptr, &like_fn, nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_create_function_v2(db, "lesbar", 2, art, nullptr, &lesbar_fn, nullptr, nullptr, nullptr) == SQLITE_OK;
    return ok;
}

namespace {

// Waiting for another program's write lock: Schreibsperre_warten_ms (ten seconds) in steps of
// 2 ms. SQLite's own timeout sleeps up to 100 ms at a time, so a program that writes case after
// case could take the lock again each time before a waiting one wakes up, and the waiting one
// would give up.
int warten(void*, int versuch)
{
    static thread_local QElapsedTimer uhr;
    if (versuch == 0) uhr.start();
    if (uhr.elapsed() >= Schreibsperre_warten_ms) return 0;
    sqlite3_sleep(2);
    return 1;
}

} // namespace

bool Sqlite_Funktionen_registrieren(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver()) return false;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return false;
    sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
    if (!Sqlite_Funktionen_registrieren(handle)) return false;
    return sqlite3_busy_handler(handle, &warten, nullptr) == SQLITE_OK;
}

} // namespace Datenbank
