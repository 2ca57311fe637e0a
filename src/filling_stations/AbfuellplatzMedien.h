#pragma once
// Table AbfüllplätzeMedien: the media filled at a filling station, keyed by the station's AZ,
// Nr and MediumNr and the medium's MedienNr. Record jobs, selection lists, look-ups, text file
// and conversion. The record type serves the separator media too.
#include "database/Anlagensatz.h"

namespace AbfuellplatzMedien {

struct Satz_Medien {
    ANLAGENSATZ_KINDKOPF;
    FixText<50> MedienInhalt;
    FixText<25> WGK;
};

// The table's 7 columns, its file and order; the jobs of a medium table. The pick of
// Auswahl_MedienInhalt goes into the case window's Text4(16) and Text4(17).
KINDSATZ_JOBS(Satz_Medien);

// False when nothing was stored (shown and protocolled, Fehler_Zaehler raised).
bool Satz_einfuegen(const Satz_Medien& satz);
// Satz_aendern changes the contents and the class; a medium that is not stored changes nothing
// and is no failure.

} // namespace AbfuellplatzMedien
