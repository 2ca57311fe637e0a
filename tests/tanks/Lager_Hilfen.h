#pragma once
// The storage-tank tests' shared set-up: a fresh embedded database with both tables, and a
// stand-in for the case window with the fields and header labels the tank modules write.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

class LagerTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_oeffnen();
        Lagerbehaelter::Tabelle_erstellen();
        LagerBKammern::Tabelle_erstellen();
        ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    }

    void TearDown() override
    {
        vorgaenge.reset();
        Umgebung::TearDown();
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

    // A tank of case AZ/Nr with number and manufacturer, inserted through the module.
    void tank(const QString& az, int32_t nr, int16_t medium, const QString& bezeichnung = QString())
    {
        Lagerbehaelter::Satz_Lagerbehaelter s;
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = QStringLiteral("L");
        s.MediumNr = medium;
        s.Bezeichnung = bezeichnung;
        ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s));
    }

    void kammer(const QString& az, int32_t nr, int16_t medium, int16_t medien, const QString& inhalt = QString(),
                const QString& wgk = QString())
    {
        LagerBKammern::Satz_LagerBKammern s;
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = QStringLiteral("L");
        s.MediumNr = medium;
        s.MedienNr = medien;
        s.MedienInhalt = inhalt;
        s.WGK = wgk;
        ASSERT_TRUE(LagerBKammern::Satz_einfuegen(s));
    }

    // The case window's stand-in: found by its name, with text boxes named as its layout names them.
    void vorgaenge_anlegen()
    {
        vorgaenge = std::make_unique<QWidget>();
        vorgaenge->setObjectName(QStringLiteral("Vorgaenge"));
        for (int i : {1, 2, 8, 11, 13, 15, 17, 18, 19}) feld(QStringLiteral("Text3(%1)").arg(i));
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
