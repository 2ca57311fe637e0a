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
