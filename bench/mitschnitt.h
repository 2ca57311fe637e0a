#pragma once
// What the clerk waits for, measured beside a reference that does the same database work in
// the least possible way: the statements an action ran, caught through the engine's trace on
// the program's own connection, run again by the engine alone in one transaction.
#include "database/Datenbank.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <sqlite3.h>

inline sqlite3* programm_handle()
{
    const QVariant h = Datenbank::Verbindung().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

// Catches the statements of the program's connection while it lives, as run (values in place),
// without the transaction statements.
class Mitschnitt {
public:
    Mitschnitt() : db_(programm_handle())
    {
        if (db_) sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &Mitschnitt::spur, this);
    }
    ~Mitschnitt()
    {
        if (db_) sqlite3_trace_v2(db_, 0, nullptr, nullptr);
    }
    const QList<QByteArray>& anweisungen() const { return anweisungen_; }

    // Runs the statements on db in one transaction; false when one failed.
    static bool in_einer_transaktion(sqlite3* db, const QList<QByteArray>& anweisungen)
    {
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const QByteArray& a : anweisungen)
            if (ok) ok = sqlite3_exec(db, a.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    static int spur(unsigned, void* ctx, void* p, void*)
    {
        auto* m = static_cast<Mitschnitt*>(ctx);
        char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(p));
        if (!sql) return 0;
        const QByteArray a(sql);
        sqlite3_free(sql);
        const QByteArray kopf = a.trimmed().left(9).toUpper();
        for (const char* t : {"BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE", "PRAGMA", "END"})
            if (kopf.startsWith(t)) return 0;
        m->anweisungen_ << a;
        return 0;
    }
    sqlite3* db_;
    QList<QByteArray> anweisungen_;
};

// Waits until the widget had its first paint, as the clerk sees it; false after 10 s.
inline bool bis_gemalt(QWidget* w, const std::function<void()>& ausloesen)
{
    struct Wache : QObject {
        bool gemalt = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) gemalt = true;
            return false;
        }
    } wache;
    w->installEventFilter(&wache);
    ausloesen();
    QElapsedTimer uhr;
    uhr.start();
    while (!wache.gemalt && uhr.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    w->removeEventFilter(&wache);
    return wache.gemalt;
}
