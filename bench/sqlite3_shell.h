#pragma once
// The sqlite3 shell run on a database file with a script, for the benchmarks that set the
// program beside the library's own export and import.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <benchmark/benchmark.h>

#include "database/Datenbank.h"

// False (and the benchmark skipped) when the shell is not installed or the script failed. The
// shell runs with the program's own connection settings (page cache, memory-mapped reads), so
// that it does not work with its smaller default cache.
inline bool sqlite3_shell(benchmark::State& state, const QString& db, const QString& skript_ohne_einstellungen)
{
    QString skript;
    for (const char* e : Datenbank::Sqlite_Einstellungen) skript += QString::fromLatin1(e) + QStringLiteral(";\n");
    skript += skript_ohne_einstellungen;
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (programm.isEmpty()) {
        state.SkipWithError("sqlite3 not installed");
        return false;
    }
    QProcess p;
    p.start(programm, {db});
    p.waitForStarted();
    p.write(skript.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(-1);
    if (p.exitCode() != 0) {
        state.SkipWithError(p.readAllStandardError().left(200).constData());
        return false;
    }
    return true;
}

// The shell on a file made anew for each run, outside the timing: empty, or a copy of vorlage.
inline bool sqlite3_shell_frisch(benchmark::State& state, const QString& db, const QString& skript, const QString& vorlage = QString())
{
    state.PauseTiming();
    QFile::remove(db);
    const bool da = vorlage.isEmpty() || QFile::copy(vorlage, db);
    state.ResumeTiming();
    if (!da) {
        state.SkipWithError("copy failed");
        return false;
    }
    return sqlite3_shell(state, db, skript);
}
