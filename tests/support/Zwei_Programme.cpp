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

bool Kind_beginnt(const char* variable)
{
    const QString db = qEnvironmentVariable(variable);
    if (db.isEmpty()) return false;
    Module1::DB_Typ = 3;
    Module1::DB_Name = db;
    Datenbank::DB_verbinden(1);
    if (!Datenbank::DB_verbunden) {
        ADD_FAILURE() << "no connection to " << db.toStdString();
        return false;
    }
    // Both programs begin together: each says it is ready and waits for the start file.
    std::cout << "bereit" << std::endl;
    for (int i = 0; i < 6000 && !QFile::exists(startdatei(db)); ++i) QThread::msleep(10);
    if (QFile::exists(startdatei(db))) return true;
    ADD_FAILURE() << "the start never came";
    return false;
}

void laufen_lassen(const char* variable, const QString& db, const QString& filter)
{
    std::vector<std::unique_ptr<QProcess>> kinder;
    for (int k = 0; k < 2; ++k) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(variable), db);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
        ASSERT_TRUE(p->waitForStarted());
        kinder.push_back(std::move(p));
    }
    std::vector<QByteArray> ausgaben(kinder.size());
    for (size_t k = 0; k < kinder.size(); ++k) {
        while (!ausgaben[k].contains("bereit") && kinder[k]->waitForReadyRead(60000)) ausgaben[k] += kinder[k]->readAll();
        ASSERT_TRUE(ausgaben[k].contains("bereit")) << ausgaben[k].toStdString();
    }
    QFile start(startdatei(db));
    ASSERT_TRUE(start.open(QIODevice::WriteOnly));
    start.close();
    for (auto& p : kinder) {
        ASSERT_TRUE(p->waitForFinished(110000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
}

} // namespace Zwei_Programme
