#pragma once
// The earlier system's database for the conversion tests: a file in the test's folder holding
// one table with the given rows, named as the conversion's source (DB2_Datei).
#include "frame/Module1.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>

namespace Altdatenbank {

// spalten: the column list of CREATE TABLE; each entry of zeilen follows "INSERT INTO tabelle VALUES ".
inline void anlegen(const QString& ordner, const QString& tabelle, const QString& spalten, const QStringList& zeilen)
{
    const QString datei = ordner + QStringLiteral("/alt.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alt"));
        db.setDatabaseName(datei);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE ") + tabelle + QStringLiteral(" (") + spalten + QLatin1Char(')')));
        for (const QString& z : zeilen)
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" VALUES ") + z)) << q.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("alt"));
    Module1::DB2_Datei = datei;
}

} // namespace Altdatenbank
