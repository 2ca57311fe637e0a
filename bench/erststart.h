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

// Makes the folder and the database once; false when they were made before. vor_verbinden runs
// on the fresh settings before the connection is opened (an answerer for messages, say).
inline bool erststart_anlegen(const std::function<void()>& vor_verbinden = {})
{
    if (ordner()) return false;
    ordner() = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(ordner()->path()));
    Module1::Werte_zuruecksetzen();
    Datenbank::Werte_zuruecksetzen();
    Module1::Pfad_Programm = ordner()->path();
    Module1::Pfade_festlegen();
    QDir().mkpath(Module1::Pfad_Daten);
    Module1::Verzeichnisse_anlegen();
    if (vor_verbinden) vor_verbinden();
    Module1::DB_Typ = 3;
    Module1::DB_Name = QDir(Module1::Pfad_Daten).filePath(QStringLiteral("Bench.db"));
    Datenbank::DB_verbinden(1);
    Verwaltung::Erststart_pruefen();
    return true;
}
