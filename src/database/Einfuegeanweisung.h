#pragma once
// One prepared INSERT run row after row. On the embedded database the values are bound through
// SQLite's own calls, by position and without the per-row parameter names the generic query
// builds; any other database, and any value SQLite's calls do not take the same way, goes
// through QSqlQuery. Both bind a value alike, and a failed row reports the same error. A row
// runs once: a row the database refused is not tried again the other way.
#include <QByteArrayView>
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
    // A value given as it is bound, without a variant: a text as its UTF-8 bytes (valid until
    // the row has run), a whole or decimal number, or NULL. It stores what the variant of the
    // same text or number stores.
    struct Bindung {
        enum class Art : unsigned char { Null, Text, Ganz, Dezimal };
        Art art = Art::Null;
        QByteArrayView utf8;
        qint64 ganz = 0;
        double dezimal = 0;
    };
    bool ausfuehren(const std::vector<Bindung>& werte);
    QSqlError fehler() const { return fehler_; }
    // The rows the last statement that ran changed (an UPDATE may meet none).
    int betroffen() const { return betroffen_; }

private:
    enum class Direkt { Nicht_gebunden, Ausgefuehrt, Abgelehnt };
    // False (and fehler_ set) where a row would run outside the transaction the database rolled back.
    bool transaktion_verloren();
    bool ueber_abfrage(const std::vector<QVariant>& werte);
    // After the values are bound: the row run, reset and unbound.
    Direkt schritt();
    Direkt direkt(const std::vector<QVariant>& werte);

    QSqlQuery abfrage_;
    sqlite3_stmt* stmt_ = nullptr;
    QSqlError fehler_;
    QByteArray puffer_;
    int betroffen_ = 0;
};

} // namespace Datenbank
