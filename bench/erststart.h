#pragma once
// A database as the program makes it on a clerk's first start, in a temporary data folder that
// lives until the benchmark program ends (reset it last in main).
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

inline std::unique_ptr<QTemporaryDir>& ordner()
{
    static std::unique_ptr<QTemporaryDir> d;
    return d;
}

// The program's settings on the data folder pfad and its database, connected and checked as a
// start checks it. vor_verbinden runs on the fresh settings before the connection is opened (an
// answerer for messages, say).
inline void erststart_verbinden(const QString& pfad, const std::function<void()>& vor_verbinden = {})
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(pfad));
    Module1::Werte_zuruecksetzen();
    Datenbank::Werte_zuruecksetzen();
    Module1::Pfad_Programm = pfad;
    Module1::Pfade_festlegen();
    QDir().mkpath(Module1::Pfad_Daten);
    Module1::Verzeichnisse_anlegen();
    if (vor_verbinden) vor_verbinden();
    Module1::DB_Typ = 3;
    Module1::DB_Name = QDir(Module1::Pfad_Daten).filePath(QStringLiteral("Bench.db"));
    Datenbank::DB_verbinden(1);
    Verwaltung::Erststart_pruefen();
}

// Makes the folder and the database once; false when they were made before.
inline bool erststart_anlegen(const std::function<void()>& vor_verbinden = {})
{
    if (ordner()) return false;
    ordner() = std::make_unique<QTemporaryDir>();
    erststart_verbinden(ordner()->path(), vor_verbinden);
    return true;
}
