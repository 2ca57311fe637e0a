#pragma once
// The separator tests' shared set-up: a database made by the first start, separators and their
// media stored through the modules, and the rows of a query as text.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"
#include "support/Umgebung.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

class AbscheiderTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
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

    static void abscheider(const QString& az, int32_t nr, int16_t medium,
                           const std::function<void(Abscheider::Satz_Abscheider&)>& mehr = {})
    {
        Abscheider::Satz_Abscheider s;
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = QStringLiteral("S");
        s.MediumNr = medium;
        if (mehr) mehr(s);
        ASSERT_TRUE(Abscheider::Satz_einfuegen(s));
    }

    static void medium(const QString& az, int32_t nr, int16_t medium, int16_t mediennr, const QString& inhalt = QString(),
                       const QString& wgk = QString())
    {
        AbscheiderMedien::Satz_Medien s;
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = QStringLiteral("S");
        s.MediumNr = medium;
        s.MedienNr = mediennr;
        s.MedienInhalt = inhalt;
        s.WGK = wgk;
        ASSERT_TRUE(AbscheiderMedien::Satz_einfuegen(s));
    }
};
