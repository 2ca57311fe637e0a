/*
 * Gives the tests a way to fill the database and export folder, then read back what an export
 * wrote. Towns and operating data go straight to their modules' insert functions; the four
 * installation kinds share one template, and tank chambers take a similar path with their own
 * fields. The file helpers work out the month's path afresh on each call, so writing an earlier
 * export and reading the result meet at the same file.
 */
#pragma once
// The statistics-office tests' shared set-up: the first-start database of the installation tests,
// towns, cases and installations stored through their modules, and the options window typed in.
#include "catalogues/Staedte.h"
#include "filling_stations/Abfuellplatz.h"
#include "hbv/HBV.h"
#include "operators/Betriebsdaten.h"
#include "pipelines/Rohrleitung.h"
#include "settings/test_optionen_hilfen.h"
#include "statistics/LDSOptionen.h"
#include "support/Anlagen_Hilfen.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>

class LDSTest : public AnlagenTest {
protected:
    // The month's file in the export folder, its bytes, and an earlier export of the month.
    static QString monatsdatei()
    {
        // The name carries only year and month, so exports on different days of one month share a
        // file, and a run that crosses the month's end looks for another one.
        return Module1::Pfad_Export + QLatin1Char('/') + QStringLiteral("ZELLDS") + QDate::currentDate().toString(QStringLiteral("yyyyMM"))
               + QStringLiteral(".txt");
    }
    static QByteArray datei()
    {
        QFile f(monatsdatei());
        // A missing file and an empty one both give an empty array; a test that must tell them
        // apart has to check for the file itself.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void frueherer_export(const QByteArray& inhalt)
    {
        // Opening for writing creates the file but not its folder, so the folder has to come
        // first.
        QDir().mkpath(Module1::Pfad_Export);
        QFile f(monatsdatei());
        // A failed assertion leaves only this helper, which must return void for it; the calling
        // test runs on unless it checks for the failure.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    static void stadt(const char* az, const char* name)
    {
        Staedte::Satz_Staedte s;
        s.AZ = QString::fromUtf8(az);
        s.Stadt = QString::fromUtf8(name);
        ASSERT_TRUE(Staedte::Satz_einfuegen(s)) << Module1::DB_Fehlertext.toStdString();
    }

    static void fall(const char* az, int32_t nr, const char* zone)
    {
        Betriebsdaten::Satz_Betriebsdaten s;
        s.AZ = QString::fromUtf8(az);
        s.NR = nr;
        s.Name = QStringLiteral("Betrieb");
        s.Schutzzone = QString::fromUtf8(zone);
        ASSERT_TRUE(Betriebsdaten::Satz_einfuegen(s)) << Module1::DB_Fehlertext.toStdString();
    }

    // An installation subject to inspection and in use unless the values say otherwise.
    struct Anlage {
        // The first three values have no default and the order counts: {"1", 2, 3} sets az, nr and
        // medium and keeps the rest.
        const char* az;
        int32_t nr;
        int16_t medium;
        const char* baujahr = "";
        int16_t oben = 0, unten = 0;
        int16_t pruefpflichtig = 1;
        const char* stillegung = "";
    };

    // The installation of the kind (letter art) stored through its module.
    template <class Satz, class Einfuegen>
    static void anlage(Einfuegen speichern, const char* art, const Anlage& a)
    {
        einfuegen<Satz>(speichern, art, QString::fromUtf8(a.az), a.nr, a.medium, [&](Satz& s) {
            s.Pruefpflichtig = a.pruefpflichtig;
            s.StillegungDat = QString::fromUtf8(a.stillegung);
            s.Baujahr = QString::fromUtf8(a.baujahr);
            // Record types without StandortO skip this block at compile time, so oben and unten
            // have no effect for them.
            if constexpr (requires { s.StandortO; }) {
                s.StandortO = a.oben;
                s.StandortU = a.unten;
            }
        });
    }
    static void tank(const Anlage& a) { anlage<Lagerbehaelter::Satz_Lagerbehaelter>(Lagerbehaelter::Satz_einfuegen, "L", a); }
    static void abfuellplatz(const Anlage& a) { anlage<Abfuellplatz::Satz_Abfuellplaetze>(Abfuellplatz::Satz_einfuegen, "A", a); }
    static void hbv(const Anlage& a) { anlage<HBV::Satz_HBVAnlagen>(HBV::Satz_einfuegen, "H", a); }
    static void rohrleitung(const Anlage& a) { anlage<Rohrleitung::Satz_Rohrleitungen>(Rohrleitung::Satz_einfuegen, "R", a); }

    static void kammer(const char* az, int32_t nr, int16_t medium, int16_t kammer, const char* inhalt, const char* volumen, const char* wgk)
    {
        // Uses the same letter as tank(), so az, nr and medium should match the tank the chamber
        // belongs to.
        einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", QString::fromUtf8(az), nr, medium,
                                                     [&](LagerBKammern::Satz_LagerBKammern& s) {
                                                         s.MedienNr = kammer;
                                                         s.MedienInhalt = QString::fromUtf8(inhalt);
                                                         s.Rauminhalt = QString::fromUtf8(volumen);
                                                         s.WGK = QString::fromUtf8(wgk);
                                                     });
    }

    // The options window, shown, with the seven fields typed in.
    std::unique_ptr<LDSOptionen> fenster_mit(const QStringList& werte)
    {
        auto w = std::make_unique<LDSOptionen>(fenster.get());
        w->show();
        // Values fill the fields from index 0; an empty one clears its field, and a shorter list
        // leaves the later fields as the window set them.
        for (int i = 0; i < werte.size(); ++i) tippen(w->Text1(i), werte[i]);
        return w;
    }
};
