#pragma once
// The HBV tests' shared set-up: a database made as the first start makes it, rows inserted
// through the module, and queries read back as text.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "hbv/HBV.h"
#include "support/Umgebung.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

class HBVTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
        meldungen.clear();
    }

    static void ausfuehren(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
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

    // An installation of case AZ/Nr, inserted through the module.
    static void anlage(const QString& az, int32_t nr, int16_t medium, const std::function<void(HBV::Satz_HBVAnlagen&)>& mehr = {})
    {
        HBV::Satz_HBVAnlagen s;
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = QStringLiteral("H");
        s.MediumNr = medium;
        if (mehr) mehr(s);
        ASSERT_TRUE(HBV::Satz_einfuegen(s)) << Module1::DB_Fehlertext.toStdString();
    }
};
