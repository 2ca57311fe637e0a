#pragma once
// The pipeline tests' set-up: the database a first start makes, and a stand-in for the case
// window with the fields and header labels the pipeline module writes.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "pipelines/Rohrleitung.h"
#include "platform/AnsiDatei.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

class RohrTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    }
    void TearDown() override
    {
        vorgaenge.reset();
        Umgebung::TearDown();
    }

    // The rows of a query, each as its values joined by "|" (NULL as "NULL").
    static QStringList zeilen(const QString& sql)
    {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        if (!q.exec(sql)) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return l;
        }
        while (q.next()) {
            QStringList w;
            for (int i = 0; i < q.record().count(); ++i) w << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            l << w.join(QLatin1Char('|'));
        }
        return l;
    }

    static Rohrleitung::Satz_Rohrleitungen satz(const QString& az, int32_t nr, int16_t medium)
    {
        Rohrleitung::Satz_Rohrleitungen s;
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = QStringLiteral("R");
        s.MediumNr = medium;
        return s;
    }
    // A pipeline inserted through the module.
    static void rohr(const QString& az, int32_t nr, int16_t medium, const std::function<void(Rohrleitung::Satz_Rohrleitungen&)>& mehr = {})
    {
        auto s = satz(az, nr, medium);
        if (mehr) mehr(s);
        ASSERT_TRUE(Rohrleitung::Satz_einfuegen(s)) << Datenbank::SQL_Text.toStdString();
    }

    // The case window's stand-in: found by its name, with the fields the module reads and writes.
    void vorgaenge_anlegen()
    {
        vorgaenge = std::make_unique<QWidget>();
        vorgaenge->setObjectName(QStringLiteral("Vorgaenge"));
        for (int i : {1, 2, 8, 10, 11, 12, 13}) feld(QStringLiteral("Text6(%1)").arg(i));
        feld(QStringLiteral("LabelAZ"));
        feld(QStringLiteral("LabelNr"));
        vorgaenge->show();
    }
    QLineEdit* feld(const QString& name)
    {
        if (auto* e = vorgaenge->findChild<QLineEdit*>(name)) return e;
        auto* e = new QLineEdit(vorgaenge.get());
        e->setObjectName(name);
        return e;
    }

    std::unique_ptr<QWidget> vorgaenge;
};
