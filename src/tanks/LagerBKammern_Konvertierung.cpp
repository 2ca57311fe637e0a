// Table LagerBKammern: conversion of the earlier tank table, up to three chambers per old row:
// chamber 1 always, chambers 2 and 3 when they have contents. A chamber without a volume is
// stored with 0: never a blank in the number column.
#include "database/Altspalten.h"
#include "tanks/Altwerte.h"
#include "tanks/LagerBKammern.h"

void LagerBKammern::Tabelle_konvertieren()
{
    using namespace Altspalten;
    static const Zuordnungen z = {Als_Text("txtBehaelterinhalt_", "MedienInhalt"), Lager_Alt::Als_Volumen("intRauminhalt_", "Rauminhalt"),
                                  Als_Zahltext("intWassergefaehrdungsklasse_", "WGK", false)};
    Tabellenjobs::Konvertieren({QStringLiteral("LagerBehälter Kammern konvertieren"), QStringLiteral("LagerBKammern"), QStringLiteral("tblLagerbehaelter"),
                                Abfrage(QStringLiteral("tblLagerbehaelter"), z, 3),
                                [](const Datenbank::Ergebnismenge_Alt& rs, int32_t) {
                                    return Kinder_uebernehmen(rs, z, 3, true, Beschreibung(), Felder, Satz_fuellen, Satz_einfuegen);
                                },
                                QString(), QStringLiteral("tblLagerBKammern")});
}
