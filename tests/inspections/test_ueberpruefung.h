#pragma once
// The inspection tests' shared set-up: a fresh embedded database with the inspection and the
// tank table, rows inserted through the module, and the rows of a query as text.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "inspections/Ueberpruefung.h"
#include "support/Umgebung.h"
#include "tanks/Lagerbehaelter.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

class UeberpruefungTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_oeffnen();
        Ueberpruefung::Tabelle_erstellen();
        Lagerbehaelter::Tabelle_erstellen();
        ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    }

    void ausfuehren(const QString& sql)
    {
        Datenbank::SQL_Text = sql;
        ASSERT_TRUE(Datenbank::SQL_ausfuehren()) << sql.toStdString();
    }

    // The rows of a query, each as its values joined by "|" (NULL as "NULL").
    QStringList zeilen(const QString& sql)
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

    static Ueberpruefung::Satz_Ueberpruefung satz(const QString& az, int32_t nr, const QString& art, int16_t medien,
                                                 const QString& datum = QString(), const QString& pruefer = QString())
    {
        Ueberpruefung::Satz_Ueberpruefung s;
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = art;
        s.MedienNr = medien;
        s.PruefungDat = datum;
        s.Pruefer = pruefer;
        return s;
    }

    void pruefung(const QString& az, int32_t nr, const QString& art, int16_t medien, const QString& datum = QString(),
                  const QString& pruefer = QString())
    {
        ASSERT_TRUE(Ueberpruefung::Satz_einfuegen(satz(az, nr, art, medien, datum, pruefer)));
    }

    QString protokolltext() { return protokoll().join(QLatin1Char('\n')); }
};
