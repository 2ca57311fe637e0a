#pragma once
// Another program holding the database's write lock while a test's steps run: the program's
// connections wait only briefly, so a save meets the lock at once. With a path, the lock is on
// that file (the working database by default).
#include "database/Datenbank.h"
#include "frame/Module1.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <utility>

inline void gesperrt(const std::function<void()>& schritte, const QString& pfad = QString())
{
    sqlite3* andere = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(pfad.isEmpty() ? Module1::DB_Name : pfad).constData(), &andere), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(andere, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const int warten = std::exchange(Datenbank::Schreibsperre_warten_ms, 50);
    schritte();
    Datenbank::Schreibsperre_warten_ms = warten;
    sqlite3_exec(andere, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(andere);
}

// Another program in the middle of reading (its statement begun, not ended) while a test's
// steps run: the program's own commit waits only briefly for it.
inline void gelesen(const char* sql, const std::function<void()>& schritte)
{
    sqlite3* andere = nullptr;
    sqlite3_stmt* leser = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(Module1::DB_Name).constData(), &andere), SQLITE_OK);
    ASSERT_EQ(sqlite3_prepare_v2(andere, sql, -1, &leser, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(leser), SQLITE_ROW);
    const int warten = std::exchange(Datenbank::Schreibsperre_warten_ms, 50);
    schritte();
    Datenbank::Schreibsperre_warten_ms = warten;
    sqlite3_finalize(leser);
    sqlite3_close(andere);
}
