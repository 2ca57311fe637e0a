#pragma once
// A shared result set over the working connection. It behaves like the register's
// recordsets: after opening it stands on the first row, ende() is true past the last row.
#include <QByteArrayView>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

class QSqlQuery;

namespace Datenbank {

class Sqliteanweisung;

class Ergebnismenge {
public:
    Ergebnismenge() = default;
    // Closes the query while the program runs. At the process end the global sets leave it
    // alone: they may outlive the SQL driver, and finalising a statement then would crash.
    ~Ergebnismenge();
    Ergebnismenge(const Ergebnismenge&) = delete;
    Ergebnismenge& operator=(const Ergebnismenge&) = delete;

    // Runs SQL_Text (or sql) on the connection. On failure the error is handed to
    // Module1::DB_Fehler_merken, kept in fehler(), and the set stays closed.
    bool oeffnen();
    bool oeffnen(const QString& sql);
    void schliessen();

    bool offen() const { return q_ != nullptr || a_ != nullptr; }
    // Exchanges the open statements and rows of two sets (a job's set stands aside this way
    // while another window reads).
    void tauschen(Ergebnismenge& andere);
    // Closes every open set; the connection calls it before it goes, since a statement
    // still open on the embedded database would keep its file from closing.
    static void alle_schliessen();
    bool ende() const { return ende_; }
    // Moves to the next row; false at the end or when the database failed (fehler() set).
    bool weiter();

    // Number of rows of the open query; counted once when first asked.
    int32_t anzahl();
    // The rows a statement gives, counted by a statement of its own (0 when it fails).
    static int32_t zaehlen(const QString& sql);
    const QString& sql() const { return sql_; }

    int spalten() const;
    int spalte(const QString& name) const;   // -1 when the query has no such column
    QVariant wert(int spalte) const;         // null QVariant for NULL or a missing column
    QVariant wert(const QString& name) const { return wert(spalte(name)); }
    bool ist_null(int spalte) const { return wert(spalte).isNull(); }
    // Convenience readers: NULL gives "" or 0.
    QString text(int spalte) const;
    // The same appended to f, which spares a string of its own where f has room.
    void text_anhaengen(int spalte, QString& f) const;
    double zahl(int spalte) const;
    // A stored date as dd.mm.yyyy, "" for no date (NULL, the empty-date sentinel, years before 1901).
    QString datum(int spalte) const;
    // The same for a value as the driver gives it.
    static QString datum(const QVariant& wert);

    const QSqlError& fehler() const { return fehler_; }

    // The current value of a column as the embedded database holds it, for a reader that keeps
    // what it made of a value and meets the same value in the next row: its storage class and,
    // for a text, its UTF-8 bytes (valid until the column is read otherwise or the set moves on),
    // for a whole number the number. False where the set does not read the embedded database
    // directly.
    enum class Speicherart : unsigned char { Null, Ganzzahl, Gleitkomma, Text, Binaer };
    bool roh(int spalte, Speicherart& art, QByteArrayView& text, qint64& zahl) const;

private:
    bool fehlgeschlagen(const QSqlError& f);
    // True, with the value's storage class, when the current row is read directly.
    bool direkt(int spalte, int& typ) const;

    // On the embedded database the rows come through SQLite's own calls (a_), elsewhere
    // through the driver (q_); one of them is set while the set is open.
    QSqlQuery* q_ = nullptr;
    Sqliteanweisung* a_ = nullptr;
    QString sql_;
    QStringList namen_;
    bool ende_ = true;
    int32_t anzahl_ = -1;
    QSqlError fehler_;
};

} // namespace Datenbank
