#pragma once
// One prepared INSERT run row after row. On the embedded database the values are bound through
// SQLite's own calls, by position and without the per-row parameter names the generic query
// builds; any other database, and any value SQLite's calls do not take the same way, goes
// through QSqlQuery. Both bind a value alike, and a failed row reports the same error. A row
// runs once: a row the database refused is not tried again the other way.
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Datenbank {

class Einfuegeanweisung {
public:
    Einfuegeanweisung();
    ~Einfuegeanweisung();
    Einfuegeanweisung(const Einfuegeanweisung&) = delete;
    Einfuegeanweisung& operator=(const Einfuegeanweisung&) = delete;

    // False with the error in fehler() when the statement cannot be prepared.
    bool vorbereiten(const QString& sql);
    // Inserts one row of values in the order of the statement's parameters.
    bool ausfuehren(const std::vector<QVariant>& werte);
    QSqlError fehler() const { return fehler_; }
    // The rows the last statement that ran changed (an UPDATE may meet none).
    int betroffen() const { return betroffen_; }

private:
    bool ueber_abfrage(const std::vector<QVariant>& werte);
    enum class Direkt { Nicht_gebunden, Ausgefuehrt, Abgelehnt };
    Direkt direkt(const std::vector<QVariant>& werte);

    QSqlQuery abfrage_;
    sqlite3_stmt* stmt_ = nullptr;
    QSqlError fehler_;
    QByteArray puffer_;
    int betroffen_ = 0;
};

} // namespace Datenbank
