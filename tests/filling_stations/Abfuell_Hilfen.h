#pragma once
// The filling-station tests' shared set-up: the database a first start of the program makes,
// and rows written through the modules.
#include "database/Datenbank.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

class AbfuellTest : public Umgebung {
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
        Datenbank::SQL_Text = sql;
        ASSERT_TRUE(Datenbank::SQL_ausfuehren()) << sql.toStdString();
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

    static void station(const QString& az, int32_t nr, int16_t medium,
                        const std::function<void(Abfuellplatz::Satz_Abfuellplaetze&)>& mehr = {})
    {
        Abfuellplatz::Satz_Abfuellplaetze s;
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = QStringLiteral("A");
        s.MediumNr = medium;
        if (mehr) mehr(s);
        ASSERT_TRUE(Abfuellplatz::Satz_einfuegen(s));
    }

    static void medium(const QString& az, int32_t nr, int16_t station, int16_t medium, const QString& inhalt, const QString& wgk = QString())
    {
        AbfuellplatzMedien::Satz_Medien s;
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = QStringLiteral("A");
        s.MediumNr = station;
        s.MedienNr = medium;
        s.MedienInhalt = inhalt;
        s.WGK = wgk;
        ASSERT_TRUE(AbfuellplatzMedien::Satz_einfuegen(s));
    }
};
