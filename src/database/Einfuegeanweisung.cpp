#include "database/Einfuegeanweisung.h"
#include "database/Datenbank.h"
#include "database/Sqliteanweisung.h"

#include <sqlite3.h>

namespace Datenbank {

namespace {

// A value the generic query binds as NULL: no value, or a null text or byte array.
bool leer(const QVariant& v)
{
    // A text first, which most values are: its own test spares the variant's general one.
    if (v.typeId() == QMetaType::QString) return static_cast<const QString*>(v.constData())->isNull();
    if (v.isNull()) return true;
    if (v.typeId() == QMetaType::QByteArray) return static_cast<const QByteArray*>(v.constData())->isNull();
    return false;
}

// UTF-16 as UTF-8 from z on, the end returned; nullptr at a lone surrogate, whose form is left to SQLite.
char* utf8(QStringView t, char* z)
{
    const char16_t* q = t.utf16();
    const char16_t* const e = q + t.size();
    while (q < e) {
        char32_t c = *q++;
        if (c < 0x80) {
            *z++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *z++ = static_cast<char>(0xC0 | (c >> 6));
            *z++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0xD800 || c > 0xDFFF) {
            *z++ = static_cast<char>(0xE0 | (c >> 12));
            *z++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *z++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            if (c > 0xDBFF || q == e || *q < 0xDC00 || *q > 0xDFFF) return nullptr;
            c = 0x10000 + ((c - 0xD800) << 10) + (*q++ - 0xDC00);
            *z++ = static_cast<char>(0xF0 | (c >> 18));
            *z++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *z++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *z++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return z;
}

} // namespace

Einfuegeanweisung::Einfuegeanweisung() : abfrage_(Verbindung()) {}

Einfuegeanweisung::~Einfuegeanweisung()
{
    if (stmt_) sqlite3_finalize(stmt_);
}

bool Einfuegeanweisung::vorbereiten(const QString& sql)
{
    if (stmt_) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    // Inside a guard whose transaction could not begin nothing is written.
    if (const QSqlError f = Transaktion::nicht_begonnen(); f.isValid()) {
        fehler_ = f;
        return false;
    }
    if (!abfrage_.prepare(sql)) {
        fehler_ = abfrage_.lastError();
        return false;
    }
    if (sqlite3* db = Sqlite_Verbindung()) {
        if (sqlite3_prepare16_v2(db, sql.constData(), static_cast<int>(sql.size() * sizeof(QChar)), &stmt_, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
        }
    }
    return true;
}

bool Einfuegeanweisung::transaktion_verloren()
{
    // Inside a transaction the database has rolled back, a row would be committed on its own.
    if (!Transaktion::laeuft() || !(stmt_ ? sqlite3_get_autocommit(sqlite3_db_handle(stmt_)) != 0 : Transaktion::verloren())) return false;
    fehler_ = Transaktion::verloren_fehler();
    return true;
}

bool Einfuegeanweisung::ausfuehren(const std::vector<Bindung>& werte)
{
    if (transaktion_verloren()) return false;
    if (stmt_ && static_cast<int>(werte.size()) == sqlite3_bind_parameter_count(stmt_)) {
        bool gebunden = true;
        for (int i = 0; gebunden && i < static_cast<int>(werte.size()); ++i) {
            const Bindung& b = werte[static_cast<size_t>(i)];
            switch (b.art) {
            // An empty text stays a text: SQLite takes a text without bytes for NULL.
            case Bindung::Art::Text: gebunden = sqlite3_bind_text(stmt_, i + 1, b.utf8.isEmpty() ? "" : b.utf8.data(), static_cast<int>(b.utf8.size()), SQLITE_STATIC) == SQLITE_OK; break;
            case Bindung::Art::Ganz: gebunden = sqlite3_bind_int64(stmt_, i + 1, b.ganz) == SQLITE_OK; break;
            case Bindung::Art::Dezimal: gebunden = sqlite3_bind_double(stmt_, i + 1, b.dezimal) == SQLITE_OK; break;
            case Bindung::Art::Null: gebunden = sqlite3_bind_null(stmt_, i + 1) == SQLITE_OK; break;
            }
        }
        if (gebunden) return schritt() == Direkt::Ausgefuehrt;
        sqlite3_clear_bindings(stmt_);
    }
    // Not bound here: the generic query takes the same values as variants.
    std::vector<QVariant> v;
    v.reserve(werte.size());
    for (const Bindung& b : werte) {
        switch (b.art) {
        case Bindung::Art::Text: v.emplace_back(b.utf8.isEmpty() ? QStringLiteral("") : QString::fromUtf8(b.utf8)); break;
        case Bindung::Art::Ganz: v.emplace_back(static_cast<qlonglong>(b.ganz)); break;
        case Bindung::Art::Dezimal: v.emplace_back(b.dezimal); break;
        case Bindung::Art::Null: v.emplace_back(); break;
        }
    }
    return ueber_abfrage(v);
}

bool Einfuegeanweisung::ausfuehren(const std::vector<QVariant>& werte)
{
    if (transaktion_verloren()) return false;
    if (stmt_) {
        switch (direkt(werte)) {
        case Direkt::Ausgefuehrt: return true;
        case Direkt::Abgelehnt: return false;
        case Direkt::Nicht_gebunden: break;
        }
    }
    // Not bound here: the generic query inserts the row or reports its error as always.
    return ueber_abfrage(werte);
}

bool Einfuegeanweisung::ueber_abfrage(const std::vector<QVariant>& werte)
{
    for (int i = 0; i < static_cast<int>(werte.size()); ++i) abfrage_.bindValue(i, werte[static_cast<size_t>(i)]);
    if (abfrage_.exec()) {
        betroffen_ = abfrage_.numRowsAffected();
        return true;
    }
    fehler_ = abfrage_.lastError();
    return false;
}

// Binds as QSQLITE binds and runs the row; Nicht_gebunden (nothing run) for a value of a kind
// left to the generic query, Abgelehnt with the driver's error when the database refused the row.
Einfuegeanweisung::Direkt Einfuegeanweisung::direkt(const std::vector<QVariant>& werte)
{
    if (static_cast<int>(werte.size()) != sqlite3_bind_parameter_count(stmt_)) return Direkt::Nicht_gebunden;
    // Texts go in as UTF-8, the file's own form, all in one reused buffer: bound as UTF-16 each
    // would be converted and copied by SQLite once more. The buffer holds the longest form of
    // every text, so it does not move while the values are bound.
    qsizetype platz = 0;
    for (const QVariant& v : werte)
        if (v.typeId() == QMetaType::QString) platz += 3 * static_cast<const QString*>(v.constData())->size();
    if (puffer_.size() < platz) puffer_.resize(platz);
    char* frei = puffer_.data();
    for (int i = 0; i < static_cast<int>(werte.size()); ++i) {
        const QVariant& v = werte[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        if (leer(v)) {
            rc = sqlite3_bind_null(stmt_, i + 1);
        } else {
            switch (v.typeId()) {
            case QMetaType::QString: {
                const QString* s = static_cast<const QString*>(v.constData());
                if (char* ende = utf8(*s, frei)) {
                    rc = sqlite3_bind_text(stmt_, i + 1, frei, static_cast<int>(ende - frei), SQLITE_STATIC);
                    frei = ende;
                } else {
                    rc = sqlite3_bind_text16(stmt_, i + 1, s->constData(), static_cast<int>(s->size() * sizeof(QChar)), SQLITE_STATIC);
                }
                break;
            }
            case QMetaType::LongLong:
            case QMetaType::UInt: rc = sqlite3_bind_int64(stmt_, i + 1, v.toLongLong()); break;
            case QMetaType::Int:
            case QMetaType::Bool: rc = sqlite3_bind_int(stmt_, i + 1, v.toInt()); break;
            case QMetaType::Double: rc = sqlite3_bind_double(stmt_, i + 1, v.toDouble()); break;
            default: rc = SQLITE_MISUSE; break;
            }
        }
        if (rc != SQLITE_OK) {
            sqlite3_clear_bindings(stmt_);
            return Direkt::Nicht_gebunden;
        }
    }
    return schritt();
}

Einfuegeanweisung::Direkt Einfuegeanweisung::schritt()
{
    const int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_DONE) fehler_ = Sqlite_Fehler(sqlite3_db_handle(stmt_), "Unable to fetch row", QSqlError::ConnectionError, rc);
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (rc != SQLITE_DONE) return Direkt::Abgelehnt;
    betroffen_ = sqlite3_changes(sqlite3_db_handle(stmt_));
    return Direkt::Ausgefuehrt;
}

} // namespace Datenbank
