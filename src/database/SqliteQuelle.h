#pragma once
// Row source over a SQLite file, on its own handle (not the working connection).
// It also serves the libmdb source as the engine for queries on Access tables.
#include "database/Zeilenquelle.h"

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Datenbank {

class SqliteQuelle : public Zeilenquelle {
public:
    ~SqliteQuelle() override;
    bool oeffnen(const QString& datei) override;     // read only
    bool oeffnen_im_Speicher();                        // an empty writable database in memory
    QStringList tabellen() override;
    bool tabelle(const QString& name) override;
    bool abfrage(const QString& sql) override;
    bool naechste() override;
    int64_t anzahl() override;
    int spalten() const override { return static_cast<int>(namen_.size()); }
    QString spaltenname(int spalte) const override;
    QVariant wert(int spalte) const override;

    // For filling the database in memory.
    sqlite3* handle() const { return db_; }
    bool ausfuehren(const QString& sql);

private:
    void schliessen();
    void anweisung_beenden();
    bool sqlite_fehler(const QString& quelle);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
    QString sql_;
    QStringList namen_;
    std::vector<bool> datum_;   // column declared as a date: its ISO text is read as a date
};

QString Sqlite_Name(const QString& name);   // a quoted identifier

} // namespace Datenbank
