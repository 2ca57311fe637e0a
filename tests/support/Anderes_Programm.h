#pragma once
// Another program on the register file that writes while a message of this program stands and
// waits for no lock: its write goes through at once, or fails busy where this program still holds
// the file (a statement begun and not ended, an open transaction) while the clerk reads.
#include "frame/Module1.h"
#include "support/Echte_Meldungen.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace Anderes_Programm {

// SQLite's result of the other program's statement, run without waiting for a lock.
inline int schreiben(const QString& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(Module1::DB_Name).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return SQLITE_CANTOPEN;
    }
    sqlite3_busy_timeout(db, 0);
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

// The real message windows, each answered with OK as a clerk answers it; while one that names a
// row this program could not read stands, the other program runs sql, and its result is kept.
class Schreibt_waehrend_Meldungen {
public:
    explicit Schreibt_waehrend_Meldungen(QString sql)
        : sql_(std::move(sql))
        , fenster_([this](const QString& text, frmDialog&) {
            if (text.contains(QStringLiteral(" konnte nicht gelesen werden"))) ergebnisse << schreiben(sql_);
            return 6;
        })
    {
    }
    // Every message shown, in order.
    const QStringList& texte() const { return fenster_.texte; }
    // The messages that named an unreadable row were exactly genannt, and while each stood the
    // other program's write went through.
    testing::AssertionResult geschrieben_waehrend(const QStringList& genannt) const
    {
        const QStringList nicht_gelesen = texte().filter(QStringLiteral(" konnte nicht gelesen werden"));
        if (nicht_gelesen != genannt)
            return testing::AssertionFailure() << "named instead:\n" << nicht_gelesen.join(QLatin1Char('\n')).toStdString();
        for (const int rc : ergebnisse)
            if (rc != SQLITE_OK) return testing::AssertionFailure() << "the write waited for the message: " << sqlite3_errstr(rc);
        return testing::AssertionSuccess();
    }
    // SQLite's result of each write, one per message naming an unreadable row.
    QList<int> ergebnisse;

private:
    QString sql_;
    Echte_Meldungen fenster_;
};

} // namespace Anderes_Programm
