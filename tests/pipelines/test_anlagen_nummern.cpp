// Two programs adding pipelines, filling stations and their media to one case at the same time:
// each new installation takes its number and is stored in one write transaction.
#include "database/Datenbank.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "frame/Module1.h"
#include "pipelines/Rohrleitung.h"
#include "support/Umgebung.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>
#include <iostream>
#include <memory>

namespace {

const char Kind_Variable[] = "VELTRANA_ANLAGEN_NUMMERN_DB";
constexpr int Anlagen_je_Kind = 120;
const QString AZ = QStringLiteral("00004711");

class AnlagenNummern : public Umgebung {
protected:
    static QString wert(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toString() : QString();
    }
};

// Run only as the second program of ZweiProgrammeLegenAnlagenZugleichAn.
TEST_F(AnlagenNummern, Kindprozess)
{
    const QString db = qEnvironmentVariable(Kind_Variable);
    if (db.isEmpty()) GTEST_SKIP() << "only as a child of ZweiProgrammeLegenAnlagenZugleichAn";
    Module1::DB_Typ = 3;
    Module1::DB_Name = db;
    Datenbank::DB_verbinden(1);
    ASSERT_TRUE(Datenbank::DB_verbunden);
    const QString start = db + QStringLiteral(".start");
    std::cout << "bereit" << std::endl;
    for (int i = 0; i < 6000 && !QFile::exists(start); ++i) QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(start));
    for (int i = 0; i < Anlagen_je_Kind; ++i) {
        Rohrleitung::Satz_Rohrleitungen r;
        r.AZ = AZ;
        r.Nr = 1;
        ASSERT_TRUE(Rohrleitung::Naechste_Nr(r)) << "pipeline " << i;
        Abfuellplatz::Satz_Abfuellplaetze a;
        a.AZ = AZ;
        a.Nr = 1;
        ASSERT_TRUE(Abfuellplatz::Naechste_Nr(a)) << "station " << i;
        AbfuellplatzMedien::Satz_Medien m;
        m.AZ = AZ;
        m.Nr = 1;
        m.MediumNr = 1;
        ASSERT_TRUE(AbfuellplatzMedien::Naechste_Nr(m)) << "medium " << i;
        QThread::usleep(300);
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(AnlagenNummern, ZweiProgrammeLegenAnlagenZugleichAn)
{
    erststart();
    const QString db = Module1::DB_Name;
    Datenbank::DB_trennen();

    std::vector<std::unique_ptr<QProcess>> kinder;
    for (int k = 0; k < 2; ++k) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(Kind_Variable), db);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=AnlagenNummern.Kindprozess")});
        ASSERT_TRUE(p->waitForStarted());
        kinder.push_back(std::move(p));
    }
    std::vector<QByteArray> ausgaben(kinder.size());
    for (size_t k = 0; k < kinder.size(); ++k) {
        while (!ausgaben[k].contains("bereit") && kinder[k]->waitForReadyRead(60000)) ausgaben[k] += kinder[k]->readAll();
        ASSERT_TRUE(ausgaben[k].contains("bereit")) << ausgaben[k].toStdString();
    }
    QFile start(db + QStringLiteral(".start"));
    ASSERT_TRUE(start.open(QIODevice::WriteOnly));
    start.close();
    for (auto& p : kinder) {
        ASSERT_TRUE(p->waitForFinished(110000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }

    Datenbank::DB_verbinden(1);
    ASSERT_TRUE(Datenbank::DB_verbunden);
    const QString alle = QString::number(2 * Anlagen_je_Kind);
    for (const QString& tabelle : {QStringLiteral("Rohrleitungen"), QStringLiteral("Abfüllplätze")}) {
        EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle), alle) << tabelle.toStdString();
        EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(DISTINCT MediumNr) FROM ") + tabelle), alle) << tabelle.toStdString();
    }
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(DISTINCT MedienNr) FROM AbfüllplätzeMedien WHERE MediumNr = 1")), alle);
}

} // namespace
