#pragma once
// Row sources over the earlier system's database, read only for the conversions:
// an Access file (.mdb/.accdb, read through libmdb) or a SQLite copy of it.
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>

namespace Datenbank {

// Values arrive as QVariant: whole numbers as int/qlonglong, floating and currency values as
// double, dates as QDateTime, texts and memos as QString, yes/no as -1/0; NULL as a null QVariant.
class Zeilenquelle {
public:
    virtual ~Zeilenquelle() = default;
    virtual bool oeffnen(const QString& datei) = 0;
    virtual QStringList tabellen() = 0;
    // Reads one table in its stored order.
    virtual bool tabelle(const QString& name) = 0;
    // Runs a SELECT statement.
    virtual bool abfrage(const QString& sql) = 0;
    // Moves to the next row (the first after tabelle/abfrage); false at the end or on failure.
    virtual bool naechste() = 0;
    // Rows of the current table or query, -1 on failure; the position is kept.
    virtual int64_t anzahl() = 0;
    virtual int spalten() const = 0;
    virtual QString spaltenname(int spalte) const = 0;
    virtual QVariant wert(int spalte) const = 0;
    const QSqlError& fehler() const { return fehler_; }

protected:
    void fehler_setzen(const QString& text, const QString& quelle)
    {
        fehler_ = QSqlError(quelle, text, QSqlError::ConnectionError);
    }
    void fehler_setzen(const QSqlError& f) { fehler_ = f; }
    void fehler_loeschen() { fehler_ = QSqlError(); }

private:
    QSqlError fehler_;
};

std::unique_ptr<Zeilenquelle> Mdb_Quelle();
std::unique_ptr<Zeilenquelle> Sqlite_Quelle();
// Opens a file with the source that fits it: SQLite by its file header, anything else through libmdb.
// On failure the returned source is still given, with fehler() set and nothing open.
std::unique_ptr<Zeilenquelle> Zeilenquelle_oeffnen(const QString& datei);

// The result set of a conversion over the earlier database (the register's Recordset_Alt):
// it opens the file named by the last DB_verbinden(2) when a query is opened on it.
class Ergebnismenge_Alt {
public:
    bool oeffnen();                       // SQL_Text
    bool oeffnen(const QString& sql);     // a SELECT, or a table name alone
    void schliessen();
    bool offen() const { return offen_; }
    bool ende() const { return ende_; }
    bool weiter();
    int32_t anzahl();
    int spalten() const;
    int spalte(const QString& name) const;
    QVariant wert(int spalte) const;
    QVariant wert(const QString& name) const { return wert(spalte(name)); }
    const QSqlError& fehler() const { return fehler_; }

    // Set by DB_verbinden(2); another name (or none) lets the open file go.
    void datei_setzen(const QString& datei);
    const QString& datei() const { return datei_; }

private:
    bool fehlgeschlagen(const QSqlError& f);

    std::unique_ptr<Zeilenquelle> quelle_;
    QString quelle_datei_;
    bool offen_ = false;
    bool ende_ = true;
    QString datei_;
    QSqlError fehler_;
};

} // namespace Datenbank
