#pragma once
// The filling-station tests' shared set-up: stations and their media stored through the modules.
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "support/Anlagen_Hilfen.h"

class AbfuellTest : public AnlagenTest {
protected:
    static void station(const QString& az, int32_t nr, int16_t medium,
                        const std::function<void(Abfuellplatz::Satz_Abfuellplaetze&)>& mehr = {})
    {
        einfuegen<Abfuellplatz::Satz_Abfuellplaetze>(Abfuellplatz::Satz_einfuegen, "A", az, nr, medium, mehr);
    }
    static void medium(const QString& az, int32_t nr, int16_t station, int16_t medium, const QString& inhalt, const QString& wgk = QString())
    {
        kind_einfuegen<AbfuellplatzMedien::Satz_Medien>(AbfuellplatzMedien::Satz_einfuegen, "A", az, nr, station, medium, inhalt, wgk);
    }
};
