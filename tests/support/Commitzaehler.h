#pragma once
// Counts the transactions the working connection's embedded database commits while it lives,
// through the engine's own commit hook: a statement run on its own counts one, as does each
// transaction, however many statements it holds.
#include "database/Datenbank.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

class Commitzaehler {
public:
    Commitzaehler()
    {
        const QVariant h = Datenbank::Verbindung().driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) handle_ = *static_cast<sqlite3* const*>(h.constData());
        if (handle_) sqlite3_commit_hook(handle_, &gezaehlt, this);
    }
    ~Commitzaehler()
    {
        if (handle_) sqlite3_commit_hook(handle_, nullptr, nullptr);
    }
    Commitzaehler(const Commitzaehler&) = delete;
    Commitzaehler& operator=(const Commitzaehler&) = delete;

    bool bereit() const { return handle_ != nullptr; }
    int anzahl() const { return anzahl_; }

private:
    static int gezaehlt(void* z)
    {
        ++static_cast<Commitzaehler*>(z)->anzahl_;
        return 0;   // the commit goes ahead
    }
    sqlite3* handle_ = nullptr;
    int anzahl_ = 0;
};
