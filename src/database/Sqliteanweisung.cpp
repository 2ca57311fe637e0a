#include "database/Sqliteanweisung.h"
#include "platform/FixText.h"
#include "database/Datenbank.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringDecoder>
#include <algorithm>
#include <vector>
#include <sqlite3.h>

namespace Datenbank {

sqlite3* Sqlite_Verbindung()
{
    const QSqlDatabase db = Verbindung();
    if (!db.isOpen() || !db.driver()) return nullptr;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

QSqlError Sqlite_Fehler(sqlite3* db, const char* beschreibung, QSqlError::ErrorType art, int rc)
{
    return QSqlError(QString::fromLatin1(beschreibung), QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(db))), art,
                     QString::number(rc));
}

namespace {

// A stored text is read whole: a byte-order mark at its start is one of its characters.
QStringDecoder utf8_decoder()
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

// The statements kept for their text to be run again, the last one used first. What repeats is
// a look-up per save or per row, and the loading of a case between two saves: room for all of
// a case's loading and its saving together, or each round of them would push out the look-ups
// the next round needs first, and none would be found.
struct Aufgehoben {
    sqlite3* db;
    QString sql;
    sqlite3_stmt* stmt;
};
constexpr size_t Aufgehoben_hoechstens = 64;

std::vector<Aufgehoben>& aufgehoben()
{
    static std::vector<Aufgehoben> a;
    return a;
}

} // namespace

void Sqliteanweisung::aufgehobene_verwerfen()
{
    for (const Aufgehoben& a : aufgehoben()) sqlite3_finalize(a.stmt);
    aufgehoben().clear();
}

Sqliteanweisung::~Sqliteanweisung() { freigeben(); }

void Sqliteanweisung::freigeben()
{
    if (!stmt_) return;
    // A statement that failed is not kept: its next run prepares the text anew and reports as
    // a first run does.
    if (aufheben_ && !fehler_.isValid() && sqlite3_reset(stmt_) == SQLITE_OK) {
        auto& a = aufgehoben();
        a.insert(a.begin(), {sqlite3_db_handle(stmt_), std::move(sql_), stmt_});
        if (a.size() > Aufgehoben_hoechstens) {
            sqlite3_finalize(a.back().stmt);
            a.pop_back();
        }
    } else {
        sqlite3_finalize(stmt_);
    }
    stmt_ = nullptr;
    sql_.clear();
    aufheben_ = false;
}

bool Sqliteanweisung::oeffnen(sqlite3* db, const QString& sql, bool aufheben)
{
    freigeben();
    ende_ = true;
    fehler_ = QSqlError();
    aufheben_ = aufheben;
    if (aufheben) {
        sql_ = sql;
        auto& a = aufgehoben();
        const auto it = std::find_if(a.begin(), a.end(), [&](const Aufgehoben& k) { return k.db == db && k.sql == sql; });
        if (it != a.end()) {
            stmt_ = it->stmt;
            a.erase(it);
            if (weiter() || !fehler_.isValid()) return true;
            // A kept statement that fails (its table changed or went) is parsed anew, so that
            // the failure reads as it does on a first run.
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            fehler_ = QSqlError();
        }
    }
    // Parsed from UTF-8, the engine's own form: its UTF-16 entry converts the text first, which
    // costs more than the conversion here.
    const QByteArray utf8 = sql.toUtf8();
    const char* rest = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &stmt_, &rest);
    if (rc != SQLITE_OK) {
        fehler_ = Sqlite_Fehler(db, "Unable to execute statement", QSqlError::StatementError, rc);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return false;
    }
    // A second statement after the first is refused, as the driver refuses it.
    if (rest && rest < utf8.constData() + utf8.size()
        && !QString::fromUtf8(rest, utf8.constData() + utf8.size() - rest).trimmed().isEmpty()) {
        fehler_ = QSqlError(QStringLiteral("Unable to execute multiple statements at a time"),
                            QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(db))), QSqlError::StatementError,
                            QString::number(SQLITE_MISUSE));
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return false;
    }
    if (!stmt_) return true;   // blank statement: no rows
    return weiter() || !fehler_.isValid();
}

bool Sqliteanweisung::weiter()
{
    if (!stmt_) return false;
    const int rc = sqlite3_step(stmt_);
    ende_ = rc != SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fehler_ = Sqlite_Fehler(sqlite3_db_handle(stmt_), "Unable to fetch row", QSqlError::ConnectionError, rc);
    return !ende_;
}

int Sqliteanweisung::spalten() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

QString Sqliteanweisung::name(int spalte) const
{
    // From the engine's UTF-8 form: its UTF-16 form is converted and kept per column first.
    return QString::fromUtf8(sqlite3_column_name(stmt_, spalte)).remove(QLatin1Char('"'));
}

int Sqliteanweisung::typ(int spalte) const { return sqlite3_column_type(stmt_, spalte); }

qint64 Sqliteanweisung::ganz(int spalte) const { return sqlite3_column_int64(stmt_, spalte); }

double Sqliteanweisung::gleit(int spalte) const { return sqlite3_column_double(stmt_, spalte); }

QStringView Sqliteanweisung::text16(int spalte) const
{
    const auto* p = static_cast<const QChar*>(sqlite3_column_text16(stmt_, spalte));
    return QStringView(p, sqlite3_column_bytes16(stmt_, spalte) / static_cast<int>(sizeof(QChar)));
}

QVariant Sqliteanweisung::wert(int spalte) const
{
    switch (sqlite3_column_type(stmt_, spalte)) {
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_INTEGER: return static_cast<qlonglong>(sqlite3_column_int64(stmt_, spalte));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt_, spalte);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, spalte)), sqlite3_column_bytes(stmt_, spalte));
    default: return text(spalte);
    }
}

QString Sqliteanweisung::text(int spalte) const
{
    // Decoded in one piece into a string of its own size; an empty text stays a text, not NULL.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, spalte));
    const int n = sqlite3_column_bytes(stmt_, spalte);
    if (n == 0) return QString(QLatin1String(""));
    // QString::fromUtf8 drops a leading byte-order mark; the decoder here keeps it.
    const bool bom = n >= 3 && p[0] == '\xEF' && p[1] == '\xBB' && p[2] == '\xBF';
    QString t = bom ? utf8_decoder().decode(QByteArrayView(p, n)) : QString::fromUtf8(p, n);
    // Bytes that are no UTF-8 come out as U+FFFD: only a text holding one is read again strictly,
    // to tell them from a stored U+FFFD.
    if (!t.contains(QChar::ReplacementCharacter)) return t;
    QStringDecoder utf8 = utf8_decoder();
    t = utf8.decode(QByteArrayView(p, n));
    return utf8.hasError() ? text16(spalte).toString() : t;
}

// SQLite keeps texts in UTF-8 here: decoded straight into f (its UTF-16 form costs a conversion
// and an allocation per value). Bytes that are no valid UTF-8 take SQLite's form, as the driver
// reads them.
void Sqliteanweisung::text_anhaengen(int spalte, QString& f, qsizetype hoechstens) const
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, spalte));
    const int n = sqlite3_column_bytes(stmt_, spalte);
    // Plain ASCII, most of a register's texts, is widened as it stands: one character a byte.
    if (QtPrivate::isAscii(QLatin1String(p, n))) {
        f.append(QLatin1String(p, hoechstens >= 0 ? std::min<qsizetype>(n, hoechstens) : n));
        return;
    }
    const qsizetype alt = f.size();
    f.resize(alt + n);
    QStringDecoder utf8 = utf8_decoder();
    QChar* ende = utf8.appendToBuffer(f.data() + alt, QByteArrayView(p, n));
    if (utf8.hasError()) {
        f.resize(alt);
        const QStringView t = text16(spalte);
        f += hoechstens < 0 ? t : t.left(Zeichen::Einheiten(t, hoechstens));
        return;
    }
    qsizetype neu = ende - (f.constData() + alt);
    // A width counts characters: a surrogate pair is one, and never cut in half.
    if (hoechstens >= 0 && neu > hoechstens) neu = Zeichen::Einheiten(QStringView(f).mid(alt, neu), hoechstens);
    f.resize(alt + neu);
}

sqlite3_value* Sqliteanweisung::wert_roh(int spalte) const { return sqlite3_column_value(stmt_, spalte); }

bool Sqliteanweisung::latin1_anhaengen(sqlite3_value* text, std::string& f, qsizetype hoechstens)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(text));
    const qsizetype n = sqlite3_value_bytes(text);
    const qsizetype h = hoechstens >= 0 ? std::min(n, hoechstens) : n;
    if (QtPrivate::isAscii(QLatin1StringView(p, h))) {
        f.append(p, static_cast<size_t>(h));
        return true;
    }
    // Characters from 0x80 on take two bytes in UTF-8: C2 or C3 and one after it. Any other
    // lead byte is a character beyond Latin-1 (a byte-order mark too) or no UTF-8.
    const size_t alt = f.size();
    f.resize(alt + static_cast<size_t>(h));
    char* z = f.data() + alt;
    qsizetype zeichen = 0;
    for (qsizetype i = 0; i < n && zeichen < h; ++zeichen) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c < 0x80) {
            z[zeichen] = static_cast<char>(c);
            ++i;
            continue;
        }
        const auto d = i + 1 < n ? static_cast<unsigned char>(p[i + 1]) : 0;
        if ((c != 0xC2 && c != 0xC3) || (d & 0xC0) != 0x80 || (c == 0xC2 && d < 0xA0)) {
            f.resize(alt);
            return false;
        }
        z[zeichen] = static_cast<char>(((c & 0x1F) << 6) | (d & 0x3F));
        i += 2;
    }
    f.resize(alt + static_cast<size_t>(zeichen));
    return true;
}

} // namespace Datenbank
