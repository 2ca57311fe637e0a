#pragma once
// The program's side of a comparison as the clerk gets it: a job run once in a freshly started
// process of this benchmark program, its first run there, as the shell beside it starts cold
// each round. The parent starts the program with "--erster-lauf <job> <arguments>"; the child
// sets itself up as the program stands before the clerk's click (untimed), runs the job once,
// timed, and prints what it measured.
#include "runden.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <functional>

// Parent: the job in a fresh process; failed (ms < 0) when the child failed.
inline Messung erster_lauf(const QString& job, const QStringList& argumente = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--erster-lauf"), job} + argumente);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    const QStringList t = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (t.size() != 3) return {};
    return {t[0].toDouble(), t[1].toDouble(), t[2].toDouble()};
}

// Whether this process is such a child: argv[1] is "--erster-lauf", argv[2] the job.
inline bool ist_erster_lauf(int argc, char** argv) { return argc >= 3 && std::strcmp(argv[1], "--erster-lauf") == 0; }

// Child: runs lauf once (it returns what it gave) and prints milliseconds, what it gave and the
// processor milliseconds; the exit code says whether it gave something. Where given, gezaehlt
// counts what it gave after the timing.
inline int erster_lauf_melden(const std::function<double()>& lauf, const std::function<double()>& gezaehlt = {})
{
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    double menge = lauf();
    const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    const double cpu_ms = prozessorzeit_ms() - cpu;
    if (menge > 0 && gezaehlt) menge = gezaehlt();
    std::printf("%f %f %f\n", ms, menge, cpu_ms);
    return menge > 0 ? 0 : 1;
}
