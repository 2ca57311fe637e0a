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
#include <algorithm>
#include <utility>
#include <vector>

inline sqlite3* programm_handle()
{
    const QVariant h = Datenbank::Verbindung().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

// Catches the statements of the program's connection while it lives, as run (values in place),
// without the transaction statements, or with them where the caught statements are to run again
// in the program's own transactions (a look-up outside, the writes inside).
class Mitschnitt {
public:
    explicit Mitschnitt(bool mit_transaktionen = false) : db_(programm_handle()), mit_transaktionen_(mit_transaktionen)
    {
        if (db_) sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &Mitschnitt::spur, this);
    }
    ~Mitschnitt()
    {
        if (db_) sqlite3_trace_v2(db_, 0, nullptr, nullptr);
    }
    const QList<QByteArray>& anweisungen() const { return anweisungen_; }
    // Beside each statement: the prepared text with its parameters where values were bound to
    // it, else empty.
    const QList<QByteArray>& vorlagen() const { return vorlagen_; }

    // Runs the statements on db one by one, as caught; false when one failed.
    static bool einzeln(sqlite3* db, const QList<QByteArray>& anweisungen)
    {
        for (const QByteArray& a : anweisungen)
            if (sqlite3_exec(db, a.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        return true;
    }

    // Runs the statements on db one by one as the program's connection runs them: a read (a
    // SELECT) is parsed once and its statement kept by its text for the next run of the same
    // text, the last used first, at most 64 of them; every other statement is parsed anew. False
    // when one failed. The kept statements are finalized with aufgehobene_verwerfen.
    struct Aufgehoben {
        QByteArray text;
        sqlite3_stmt* stmt;
    };
    static bool einzeln_lesungen_aufgehoben(sqlite3* db, const QList<QByteArray>& anweisungen, std::vector<Aufgehoben>& aufgehoben)
    {
        for (const QByteArray& a : anweisungen) {
            if (!a.trimmed().toUpper().startsWith("SELECT")) {
                if (sqlite3_exec(db, a.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
                continue;
            }
            sqlite3_stmt* st = nullptr;
            const auto it = std::find_if(aufgehoben.begin(), aufgehoben.end(), [&](const Aufgehoben& k) { return k.text == a; });
            if (it != aufgehoben.end()) {
                st = it->stmt;
                aufgehoben.erase(it);
            } else if (sqlite3_prepare_v2(db, a.constData(), -1, &st, nullptr) != SQLITE_OK) {
                return false;
            }
            int rc = SQLITE_ROW;
            while (rc == SQLITE_ROW) rc = sqlite3_step(st);
            sqlite3_reset(st);
            aufgehoben.insert(aufgehoben.begin(), {a, st});
            if (aufgehoben.size() > 64) {
                sqlite3_finalize(aufgehoben.back().stmt);
                aufgehoben.pop_back();
            }
            if (rc != SQLITE_DONE) return false;
        }
        return true;
    }
    static void aufgehobene_verwerfen(std::vector<Aufgehoben>& aufgehoben)
    {
        for (const Aufgehoben& a : aufgehoben) sqlite3_finalize(a.stmt);
        aufgehoben.clear();
    }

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
        if (kopf.startsWith("PRAGMA")) return 0;
        if (!m->mit_transaktionen_)
            for (const char* t : {"BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE", "END"})
                if (kopf.startsWith(t)) return 0;
        m->anweisungen_ << a;
        auto* st = static_cast<sqlite3_stmt*>(p);
        m->vorlagen_ << (sqlite3_bind_parameter_count(st) > 0 ? QByteArray(sqlite3_sql(st)) : QByteArray());
        return 0;
    }
    sqlite3* db_;
    bool mit_transaktionen_;
    QList<QByteArray> anweisungen_, vorlagen_;
};

// The caught statements run again as the program runs them: a statement whose values were bound
// is prepared once and bound for each row with the same values (of the same types), every other
// statement runs as its text. The values are read from the caught texts once, before the runs.
class Gebundener_Lauf {
public:
    // False when a bound statement's values could not be read back.
    bool lesen(const QList<QByteArray>& anweisungen, const QList<QByteArray>& vorlagen)
    {
        freigeben();
        sqlite3* mem = nullptr;
        sqlite3_open(":memory:", &mem);
        bool ok = true;
        for (qsizetype i = 0; i < anweisungen.size() && ok; ++i) {
            Schritt s;
            const QByteArray vorlage = vorlagen.value(i);
            if (vorlage.isEmpty()) {
                s.text = anweisungen[i];
            } else {
                // The values stand where VALUES stood with its parameters: read back as a row.
                const qsizetype pos = vorlage.toUpper().indexOf("VALUES");
                ok = pos > 0 && anweisungen[i].left(pos) == vorlage.left(pos) && werte(mem, anweisungen[i].mid(pos), s.werte);
                s.text = vorlage;
                s.gebunden = true;
            }
            schritte_.push_back(std::move(s));
        }
        sqlite3_close(mem);
        return ok;
    }
    ~Gebundener_Lauf() { freigeben(); }

    // One run on db in one transaction; false when a statement failed.
    bool ausfuehren(sqlite3* db) const
    {
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        std::vector<std::pair<const QByteArray*, sqlite3_stmt*>> vorbereitet;
        for (const Schritt& s : schritte_) {
            if (!ok) break;
            if (!s.gebunden) {
                ok = sqlite3_exec(db, s.text.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
                continue;
            }
            sqlite3_stmt* st = nullptr;
            for (const auto& [text, v] : vorbereitet)
                if (*text == s.text) st = v;
            if (!st) {
                if (sqlite3_prepare_v2(db, s.text.constData(), -1, &st, nullptr) != SQLITE_OK) {
                    ok = false;
                    break;
                }
                vorbereitet.emplace_back(&s.text, st);
            }
            for (int k = 0; k < static_cast<int>(s.werte.size()) && ok; ++k) ok = sqlite3_bind_value(st, k + 1, s.werte[static_cast<size_t>(k)]) == SQLITE_OK;
            ok = ok && sqlite3_step(st) == SQLITE_DONE;
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
        for (const auto& [text, st] : vorbereitet) sqlite3_finalize(st);
        return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }
    // How many statements are bound rather than run as text.
    int gebunden() const
    {
        int n = 0;
        for (const Schritt& s : schritte_) n += s.gebunden ? 1 : 0;
        return n;
    }

private:
    struct Schritt {
        QByteArray text;
        bool gebunden = false;
        std::vector<sqlite3_value*> werte;
    };
    static bool werte(sqlite3* mem, const QByteArray& values, std::vector<sqlite3_value*>& w)
    {
        sqlite3_stmt* st = nullptr;
        bool ok = sqlite3_prepare_v2(mem, values.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW;
        for (int k = 0; ok && k < sqlite3_column_count(st); ++k) w.push_back(sqlite3_value_dup(sqlite3_column_value(st, k)));
        sqlite3_finalize(st);
        return ok;
    }
    void freigeben()
    {
        for (Schritt& s : schritte_)
            for (sqlite3_value* v : s.werte) sqlite3_value_free(v);
        schritte_.clear();
    }
    std::vector<Schritt> schritte_;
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
