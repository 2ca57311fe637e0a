// Table AbfüllplätzeMedien: conversion of the earlier station table, up to three media per old
// row: medium 1 always, media 2 and 3 when they have contents; the numbers are not closed up.
#include "database/Altspalten.h"
#include "filling_stations/AbfuellplatzMedien.h"

void AbfuellplatzMedien::Tabelle_konvertieren()
{
    using namespace Altspalten;
    static const Zuordnungen z = {Als_Text("txtAbfuellmedium_", "MedienInhalt"), Als_Zahltext("intWassergefaehrdungsklasse_", "WGK", false)};
    Tabellenjobs::Konvertierung k{QStringLiteral("Abfüllplätze Medien konvertieren"), QStringLiteral("AbfüllplätzeMedien"),
                                  QStringLiteral("tblAbfuellplatz"), Abfrage(QStringLiteral("tblAbfuellplatz"), z, 3),
                                  [](const Datenbank::Ergebnismenge_Alt& rs, int32_t) {
                                      return Kinder_uebernehmen(rs, z, 3, true, Beschreibung(), Felder, Satz_fuellen, Satz_einfuegen);
                                  }};
    k.fehler_tabelle = QStringLiteral("tblAbfüllplätzeMedien");
    Tabellenjobs::Konvertieren(k);
}
