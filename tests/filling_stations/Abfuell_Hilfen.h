#pragma once
// The filling-station tests' shared set-up: stations and their media stored through the modules.
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "support/Anlagen_Hilfen.h"

#include <utility>

class AbfuellTest : public ArtTest<Abfuellplatz::Satz_Abfuellplaetze, Abfuellplatz::Satz_einfuegen, 'A', AbfuellplatzMedien::Satz_Medien,
                                   AbfuellplatzMedien::Satz_einfuegen> {
protected:
    template <typename... A>
    static void station(A&&... a)
    {
        anlage(std::forward<A>(a)...);
    }
};
