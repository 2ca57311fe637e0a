/*
 * Synchronises a parent test with child copies of the same binary through two signals: the child
 * prints a ready word to its output, and the parent answers by creating a file beside the
 * database. A child connects, reports ready and polls for that file; the parent starts the
 * process, reads its output until the word appears, creates the file and checks how the process
 * ended. Both sides derive the file's name from the database path, so they must use the same path.
 */
#include "support/Zwei_Programme.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <vector>

namespace Zwei_Programme {

namespace {
QString startdatei(const QString& db) { return db + QStringLiteral(".start"); }
} // namespace

bool Kind_beginnt(const char* variable) { return Kind_verbinden(variable) && Start_abwarten(); }

bool Kind_verbinden(const char* variable)
{
    const QString db = qEnvironmentVariable(variable);
    // An unset or empty variable means an ordinary run of the test binary, so this returns false
    // without a test failure.
    if (db.isEmpty()) return false;
    Module1::DB_Typ = 3;
    // Start_abwarten builds the start file's path from this name, so connecting has to come first.
    Module1::DB_Name = db;
    Datenbank::DB_verbinden(1);
    if (!Datenbank::DB_verbunden) {
        ADD_FAILURE() << "no connection to " << db.toStdString();
        return false;
    }
    return true;
}

bool Start_abwarten()
{
    // Each child says it is ready and waits for the start file.
    const QString db = Module1::DB_Name;
    // std::endl also flushes; written to a pipe, the word could otherwise stay buffered while the
    // parent waits for it.
    std::cout << "bereit" << std::endl;
    // 6000 pauses of 10 ms give the parent about a minute.
    for (int i = 0; i < 6000 && !QFile::exists(startdatei(db)); ++i) QThread::msleep(10);
    if (QFile::exists(startdatei(db))) return true;
    ADD_FAILURE() << "the start never came";
    return false;
}

namespace {

// Failures are reported with ADD_FAILURE and nullptr, since the ASSERT macros only work in
// functions returning void.
std::unique_ptr<QProcess> starten(const char* variable, const QString& db, const QString& filter)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), db);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    if (!p->waitForStarted()) {
        ADD_FAILURE() << "the child did not start";
        return nullptr;
    }
    return p;
}

bool bereit(QProcess& p, QByteArray& ausgabe)
{
    while (!ausgabe.contains("bereit") && p.waitForReadyRead(60000)) ausgabe += p.readAll();
    if (ausgabe.contains("bereit")) return true;
    ADD_FAILURE() << "the child never got ready: " << ausgabe.toStdString();
    return false;
}

} // namespace

void laufen_lassen(const char* variable, const QString& db, const QString& filter)
{
    std::vector<std::unique_ptr<QProcess>> kinder;
    for (int k = 0; k < 2; ++k) {
        auto p = starten(variable, db, filter);
        // A failed ASSERT returns from here, and destroying the QProcess objects in kinder kills
        // children already running.
        ASSERT_NE(p, nullptr);
        kinder.push_back(std::move(p));
    }
    std::vector<QByteArray> ausgaben(kinder.size());
    for (size_t k = 0; k < kinder.size(); ++k) ASSERT_TRUE(bereit(*kinder[k], ausgaben[k]));
    // Given only once both children have reported ready, so neither gets a head start.
    Start_geben(db);
    for (auto& p : kinder) {
        ASSERT_TRUE(p->waitForFinished(110000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

std::unique_ptr<QProcess> Kind_starten(const char* variable, const QString& db, const QString& filter)
{
    auto p = starten(variable, db, filter);
    QByteArray ausgabe;
    if (!p || !bereit(*p, ausgabe)) return nullptr;
    return p;
}

void Start_geben(const QString& db)
{
    QFile start(startdatei(db));
    ASSERT_TRUE(start.open(QIODevice::WriteOnly));
    start.close();
}

void Ende_abwarten(QProcess& kind)
{
    ASSERT_TRUE(kind.waitForFinished(110000));
    const QByteArray ausgabe = kind.readAll();
    EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
    // A child whose test was skipped (it found no database) did nothing.
    EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.toStdString();
}

} // namespace Zwei_Programme
