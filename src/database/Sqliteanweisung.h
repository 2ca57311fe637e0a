#pragma once
// One reading statement on the embedded database, run through SQLite's own calls. It reads
// what the Qt driver reads (the same value types, names and errors) without a value object and
// a UTF-16 copy per field: texts are decoded from SQLite's UTF-8 straight into the result.
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <string>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace Datenbank {

// The embedded database's own handle under the working connection; nullptr for any other.
sqlite3* Sqlite_Verbindung();
// An error of the embedded database in the driver's form: its description, SQLite's message and
// the result code.
QSqlError Sqlite_Fehler(sqlite3* db, const char* beschreibung, QSqlError::ErrorType art, int rc);

class Sqliteanweisung {
public:
    Sqliteanweisung() = default;
    ~Sqliteanweisung();
    Sqliteanweisung(const Sqliteanweisung&) = delete;
    Sqliteanweisung& operator=(const Sqliteanweisung&) = delete;

    // Prepares sql and steps to its first row. False with fehler() set when it cannot be
    // prepared, holds more than one statement (as the driver refuses it) or the first step fails.
    // aufheben: the prepared statement is kept when this one is done with it, and a later one of
    // the same text on the same handle takes it instead of parsing the text again.
    bool oeffnen(sqlite3* db, const QString& sql, bool aufheben = false);
    // Finalises every kept statement; before their connection closes.
    static void aufgehobene_verwerfen();
    // The next row; false at the end or on a failure (fehler() set).
    bool weiter();
    bool ende() const { return ende_; }
    const QSqlError& fehler() const { return fehler_; }

    int spalten() const;
    QString name(int spalte) const;   // as the driver names it (double quotes removed)
    int typ(int spalte) const;        // SQLite's storage class of the current value
    qint64 ganz(int spalte) const;
    double gleit(int spalte) const;
    // The value as the driver reads it (a NULL is a null text).
    QVariant wert(int spalte) const;
    // A stored text as the driver reads it.
    QString text(int spalte) const;
    // The same appended to f, cut to hoechstens characters when that is not negative.
    void text_anhaengen(int spalte, QString& f, qsizetype hoechstens = -1) const;
    // The current value as SQLite holds it, for reading it with SQLite's value calls: one
    // call for the column instead of one for its kind and each of its forms. Valid until the
    // next row. SQLite does not guard such a value against other threads; a connection here
    // belongs to the one thread that opened it.
    sqlite3_value* wert_roh(int spalte) const;
    // A stored text (SQLite's UTF-8 form of it) appended to f as Latin-1 bytes, one a
    // character, when each character (up to hoechstens) lies below 0x80 or from 0xA0 to 0xFF;
    // false, and f as it was, otherwise.
    static bool latin1_anhaengen(sqlite3_value* text, std::string& f, qsizetype hoechstens = -1);

private:
    QStringView text16(int spalte) const;
    // Done with the statement: kept (reset) where asked for and sound, else finalised.
    void freigeben();

    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;   // the text, while the statement is to be kept
    bool aufheben_ = false;
    bool ende_ = true;
    QSqlError fehler_;
};

} // namespace Datenbank
