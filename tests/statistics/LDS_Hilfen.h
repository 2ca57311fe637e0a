#pragma once
// The statistics-office tests' shared set-up (on the HBV tests' first-start database): its
// rows inserted through the table modules, and the options window driven by keys and clicks.
#include "catalogues/Staedte.h"
#include "database/Datenbank.h"
#include "filling_stations/Abfuellplatz.h"
#include "frame/Module1.h"
#include "hbv/HBV_Hilfen.h"
#include "settings/test_optionen_hilfen.h"
#include "operators/Betriebsdaten.h"
#include "pipelines/Rohrleitung.h"
#include "statistics/LDSOptionen.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

#include <QTest>

class LDSTest : public HBVTest {
protected:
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
        const char* az;
        int32_t nr;
        int16_t medium;
        const char* baujahr = "";
        int16_t oben = 0, unten = 0;
        int16_t pruefpflichtig = 1;
        const char* stillegung = "";
    };

    template <class Satz>
    static void fuellen(Satz& s, const Anlage& a, const char* art)
    {
        s.AZ = QString::fromUtf8(a.az);
        s.Nr = a.nr;
        s.Anlageart = QString::fromUtf8(art);
        s.MediumNr = a.medium;
        s.Pruefpflichtig = a.pruefpflichtig;
        s.StillegungDat = QString::fromUtf8(a.stillegung);
        s.Baujahr = QString::fromUtf8(a.baujahr);
    }

    static void tank(const Anlage& a)
    {
        Lagerbehaelter::Satz_Lagerbehaelter s;
        fuellen(s, a, "L");
        s.StandortO = a.oben;
        s.StandortU = a.unten;
        ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s)) << Module1::DB_Fehlertext.toStdString();
    }

    static void kammer(const char* az, int32_t nr, int16_t medium, int16_t kammer, const char* inhalt, const char* volumen, const char* wgk)
    {
        LagerBKammern::Satz_LagerBKammern s;
        s.AZ = QString::fromUtf8(az);
        s.Nr = nr;
        s.Anlageart = QStringLiteral("L");
        s.MediumNr = medium;
        s.MedienNr = kammer;
        s.MedienInhalt = QString::fromUtf8(inhalt);
        s.Rauminhalt = QString::fromUtf8(volumen);
        s.WGK = QString::fromUtf8(wgk);
        ASSERT_TRUE(LagerBKammern::Satz_einfuegen(s)) << Module1::DB_Fehlertext.toStdString();
    }

    static void abfuellplatz(const Anlage& a)
    {
        Abfuellplatz::Satz_Abfuellplaetze s;
        fuellen(s, a, "A");
        ASSERT_TRUE(Abfuellplatz::Satz_einfuegen(s)) << Module1::DB_Fehlertext.toStdString();
    }

    static void hbv(const Anlage& a)
    {
        anlage(QString::fromUtf8(a.az), a.nr, a.medium, [&a](HBV::Satz_HBVAnlagen& s) {
            fuellen(s, a, "H");
            s.StandortO = a.oben;
            s.StandortU = a.unten;
        });
    }

    static void rohrleitung(const Anlage& a)
    {
        Rohrleitung::Satz_Rohrleitungen s;
        fuellen(s, a, "R");
        ASSERT_TRUE(Rohrleitung::Satz_einfuegen(s)) << Module1::DB_Fehlertext.toStdString();
    }

    // The options window, shown, with the seven fields typed in.
    std::unique_ptr<LDSOptionen> fenster_mit(const QStringList& werte)
    {
        auto w = std::make_unique<LDSOptionen>(fenster.get());
        w->show();
        for (int i = 0; i < werte.size(); ++i) tippen(w->Text1(i), werte[i]);
        return w;
    }
};
