#pragma once
// Table AbscheiderMedien: the media held in a separator, keyed by the separator's AZ, Nr and
// MediumNr and the medium's MedienNr (nothing in the database enforces the key). Record jobs,
// selection lists, look-ups, text file and conversion.
#include "database/Anlagensatz.h"

namespace AbscheiderMedien {

// One field per column, in the table's order.
struct Satz_Medien {
    ANLAGENSATZ_KINDKOPF;
    FixText<50> MedienInhalt;
    FixText<25> WGK;
};

// The table's 7 columns, its file and order; the jobs of a medium table. Tabelle_importieren
// leaves out a line repeating the key of a line before (protocolled), so the table holds each
// medium once. Satz_aendern changes content and water-hazard class; a medium that is not stored
// (0) is reported and raises Fehler_Zaehler. The pick of Auswahl_MedienInhalt goes into the case
// window's Text7(15) and Text7(16). Suchen_MedienInhalt and Suchen_WGK: none found clears only
// the looked-up field (Daten_Ende true).
KINDSATZ_JOBS(Satz_Medien);

bool Satz_einfuegen(Satz_Medien& satz);

} // namespace AbscheiderMedien
