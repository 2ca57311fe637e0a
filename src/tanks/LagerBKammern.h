#pragma once
// Table LagerBKammern: the chambers of the storage tanks, keyed by the tank's AZ, Nr and
// MediumNr and the chamber's MedienNr. Record jobs, selection lists, look-ups, text file and
// conversion; the hazard level rule is in Gefahrenstufe.h.
#include "database/Anlagensatz.h"

namespace LagerBKammern {

// One field per column, in the table's order. The volume and the nominal volume are held as
// the tank page shows them (German form); the database gets them as parsed numbers.
struct Satz_LagerBKammern {
    ANLAGENSATZ_KINDKOPF;
    FixText<50> MedienInhalt;
    QString Rauminhalt = QStringLiteral("0");
    FixText<25> WGK;
    int16_t Batterie = 0;
    FixText<10> AnzVolumen;
    FixText<10> Volumen;
    FixText<10> GesVolumen;
    QString NennVolumen = QStringLiteral("0");
    FixText<10> Stufe;
};

// The table's 14 columns, its file and order; the jobs of a chamber table. Satz_aendern
// changes every column but the key and Anlageart; a chamber that is not stored (0) is reported
// and raises Fehler_Zaehler. The pick of Auswahl_WGK always goes into the case window's
// Text3(17).
KINDSATZ_JOBS(Satz_LagerBKammern);

// False when nothing was stored (protocolled, Fehler_Zaehler raised; no message).
bool Satz_einfuegen(Satz_LagerBKammern& satz);
// The statistics window's list: the pick goes into its TextPrüf(20); no case jump.
QString Auswahl_MedienInhalt_Statistik(QWidget* aufrufer);

} // namespace LagerBKammern
