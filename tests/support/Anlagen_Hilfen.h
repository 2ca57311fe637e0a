#pragma once
// The installation kinds' tests' shared set-up: the database a first start makes, statements
// and query rows as text, installations and their chambers or media stored through their
// modules, and a stand-in for the case window with the fields the modules write.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <initializer_list>
#include <memory>

class AnlagenTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_anlegen();
        ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
        meldungen.clear();
    }
    void TearDown() override
    {
        vorgaenge.reset();
        Umgebung::TearDown();
    }
    // The tables as a first start makes them.
    virtual void datenbank_anlegen() { erststart(); }

    static void ausfuehren(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // The rows of a query, each as its values joined by "|" (NULL as "NULL"), trimmed when asked.
    static QStringList zeilen(const QString& sql, bool getrimmt = false)
    {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        if (!q.exec(sql)) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return l;
        }
        while (q.next()) {
            QStringList w;
            for (int i = 0; i < q.record().count(); ++i) {
                const QString t = q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString();
                w << (getrimmt ? t.trimmed() : t);
            }
            l << w.join(QLatin1Char('|'));
        }
        return l;
    }

    // A record of an installation of the kind (letter art) under case az/nr.
    template <typename Satz>
    static Satz schluessel(const char* art, const QString& az, int32_t nr, int16_t medium)
    {
        Satz s;
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = QString::fromLatin1(art);
        s.MediumNr = medium;
        return s;
    }
    // The installation stored through its module's insert (which takes the record as it is or
    // to change), after mehr filled in the rest.
    template <typename Satz, typename Einfuegen>
    static void einfuegen(Einfuegen speichern, const char* art, const QString& az, int32_t nr, int16_t medium,
                          const std::function<void(Satz&)>& mehr)
    {
        Satz s = schluessel<Satz>(art, az, nr, medium);
        if (mehr) mehr(s);
        ASSERT_TRUE(speichern(s)) << Datenbank::SQL_Text.toStdString() << "\n" << Module1::DB_Fehlertext.toStdString();
    }
    // A chamber or medium of the installation, with its contents and water hazard class.
    template <typename Satz, typename Einfuegen>
    static void kind_einfuegen(Einfuegen speichern, const char* art, const QString& az, int32_t nr, int16_t medium, int16_t mediennr,
                               const QString& inhalt, const QString& wgk)
    {
        einfuegen<Satz>(speichern, art, az, nr, medium, [&](Satz& s) {
            s.MedienNr = mediennr;
            s.MedienInhalt = inhalt;
            s.WGK = wgk;
        });
    }

    // The case window's stand-in: found by its name, with the text boxes feld(i) of the page
    // and the header labels.
    void vorgaenge_anlegen(const QString& feld_name, std::initializer_list<int> felder)
    {
        vorgaenge = std::make_unique<QWidget>();
        vorgaenge->setObjectName(QStringLiteral("Vorgaenge"));
        for (int i : felder) feld(feld_name + QStringLiteral("(%1)").arg(i));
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
