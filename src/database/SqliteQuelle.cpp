/*
 * Reads rows from a SQLite database through the C interface, either from a file opened read only
 * or from an in-memory database that ausfuehren can fill. abfrage prepares a statement and notes
 * the name and date flag of its columns; naechste then steps to a row and wert reads from it, so
 * they are called in that order. One query is current at a time: a new one, a listing of the
 * tables or a reopening ends it. ausfuehren and anzahl run statements of their own beside it.
 */
#include "database/SqliteQuelle.h"
#include "database/SqliteFunktionen.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <sqlite3.h>

namespace Datenbank {

namespace {

// "yyyy-mm-dd" with an optional time after "T" or a blank; as a calendar value without a zone.
QDateTime iso_datum(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const auto m = re.match(s.trimmed());
    if (!m.hasMatch()) return QDateTime();
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Groups that did not take part are empty and toInt gives 0 for them, so "2024-03-05" becomes
    // midnight and "2024-03-05 14:30" gets 0 seconds.
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // The pattern checks digits only; "2024-02-30" matches it and is turned away here.
    if (!d.isValid() || !t.isValid()) return QDateTime();
    return QDateTime(d, t, Qt::UTC);
}

} // namespace

QString Sqlite_Name(const QString& name)
{
    QString s = name;
    // A quote inside the name is doubled, so that it does not end the identifier: a"b becomes
    // "a""b".
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

SqliteQuelle::~SqliteQuelle() { schliessen(); }

// Names and date flags go together with the statement, as both are indexed by its columns. sql_
// stays, so anzahl can still count the last query.
void SqliteQuelle::anweisung_beenden()
{
    if (st_) sqlite3_finalize(st_);
    st_ = nullptr;
    namen_.clear();
    datum_.clear();
}

void SqliteQuelle::schliessen()
{
    anweisung_beenden();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqliteQuelle::sqlite_fehler(const QString& quelle)
{
    // There is no handle when SQLite could not allocate one on opening.
    const QString text = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
    const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
    fehler_setzen(QSqlError(quelle, text, QSqlError::StatementError, QString::number(code)));
    return false;
}

bool SqliteQuelle::oeffnen(const QString& datei)
{
    schliessen();
    fehler_loeschen();
    // A failed open can still leave a handle, which holds the error text; the next schliessen
    // releases it.
    if (sqlite3_open_v2(QFile::encodeName(datei).constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return sqlite_fehler(datei);
    Sqlite_Funktionen_registrieren(db_);
    // A file that is no database fails here, not at the first query.
    return ausfuehren(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
}

bool SqliteQuelle::oeffnen_im_Speicher()
{
    schliessen();
    fehler_loeschen();
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return sqlite_fehler(QStringLiteral(":memory:"));
    return Sqlite_Funktionen_registrieren(db_);
}

bool SqliteQuelle::ausfuehren(const QString& sql)
{
    if (!db_) return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare16_v2(db_, sql.utf16(), -1, &st, nullptr) != SQLITE_OK) return sqlite_fehler(sql);
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE || sqlite_fehler(sql);
}

QStringList SqliteQuelle::tabellen()
{
    QStringList liste;
    // The escape makes the underscore literal: "sqlite_sequence" is left out, while a table
    // "sqlitex" is listed.
    if (!abfrage(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite~_%' ESCAPE '~' ORDER BY name")))
        return liste;
    while (naechste()) liste << wert(0).toString();
    anweisung_beenden();
    return liste;
}

bool SqliteQuelle::tabelle(const QString& name)
{
    return abfrage(QStringLiteral("SELECT * FROM ") + Sqlite_Name(name));
}

bool SqliteQuelle::abfrage(const QString& sql)
{
    anweisung_beenden();
    fehler_loeschen();
    sql_ = sql;
    if (!db_) {
        fehler_setzen(QStringLiteral("Keine Datei geöffnet"), QStringLiteral("SQLite"));
        return false;
    }
    if (sqlite3_prepare16_v2(db_, sql.utf16(), -1, &st_, nullptr) != SQLITE_OK) {
        st_ = nullptr;
        return sqlite_fehler(sql);
    }
    const int n = sqlite3_column_count(st_);
    for (int i = 0; i < n; ++i) {
        namen_ << QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_name16(st_, i)));
        const char* typ = sqlite3_column_decltype(st_, i);
        // An expression such as COUNT(*) has no declared type, so its text is never read as a
        // date; "datetime" and "timestamp" both count as one.
        const QByteArray t = typ ? QByteArray(typ).toUpper() : QByteArray();
        datum_.push_back(t.contains("DATE") || t.contains("TIME"));
    }
    return true;
}

// False means the end of the rows or a failure; only the failure sets an error.
bool SqliteQuelle::naechste()
{
    if (!st_) return false;
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) sqlite_fehler(sql_);
    return false;
}

// Counts by wrapping the last query as a subquery, so the row position of the current statement is
// not moved. The result is -1 when no count could be had.
int64_t SqliteQuelle::anzahl()
{
    if (!db_ || sql_.isEmpty()) return -1;
    sqlite3_stmt* st = nullptr;
    const QString z = QStringLiteral("SELECT COUNT(*) FROM (") + sql_ + QLatin1Char(')');
    if (sqlite3_prepare16_v2(db_, z.utf16(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite_fehler(z);
        return -1;
    }
    int64_t n = -1;
    if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

QString SqliteQuelle::spaltenname(int spalte) const
{
    return spalte >= 0 && spalte < namen_.size() ? namen_.at(spalte) : QString();
}

QVariant SqliteQuelle::wert(int spalte) const
{
    if (!st_ || spalte < 0 || spalte >= namen_.size()) return QVariant();
    switch (sqlite3_column_type(st_, spalte)) {
    case SQLITE_INTEGER: {
        const qint64 z = sqlite3_column_int64(st_, spalte);
        // Values that fit go out as int, larger ones as 64 bits: 2147483647 is an int, 2147483648
        // is not.
        if (z >= INT32_MIN && z <= INT32_MAX) return static_cast<int>(z);
        return z;
    }
    case SQLITE_FLOAT:
        return sqlite3_column_double(st_, spalte);
    case SQLITE_TEXT: {
        const auto* p = static_cast<const char16_t*>(sqlite3_column_text16(st_, spalte));
        // The length is asked for after the text, once it is in UTF-16; it is in bytes, hence the
        // half.
        const QString s = QString::fromUtf16(p, sqlite3_column_bytes16(st_, spalte) / 2);
        if (datum_[static_cast<size_t>(spalte)]) {
            // Text in a date column that is no valid ISO date is handed out unchanged as a string.
            if (const QDateTime d = iso_datum(s); d.isValid()) return d;
        }
        return s;
    }
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st_, spalte)), sqlite3_column_bytes(st_, spalte));
    default:
        return QVariant();
    }
}

} // namespace Datenbank
