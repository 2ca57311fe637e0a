// Table HBVAnlagen: conversion of the earlier HBV table, one installation per old row.
#include "database/Altspalten.h"
#include "hbv/HBV.h"
#include "tanks/Altwerte.h"

// Builds one column mapping and uses it twice, for the query on the old table and for taking over
// each row, so a column added to the mapping reaches both.
void HBV::Tabelle_konvertieren()
{
    using namespace Altspalten;
    // Static, so the lambda below can use it without a capture, and it is built on the first call
    // only.
    static const Zuordnungen z =
        Folge({{Als_Text("txtAnlage", "Bezeichnung")}, Pruefung(), Genehmigung(),
               {Als_Text("txtGehandhabteStoffe", "Stoffe"), Als_Zahltext("intWassergefaehrdungsklasse_1", "WGK", false),
                Lager_Alt::Als_Volumen("intMasseRauminhaltImSchadensfall", "Rauminhalt"), Als_Text("txtFugenabdichtung", "Fugenabdichtung"),
                Als_Text("txtBodenabdichtung", "Bodenabdichtung"), Lager_Alt::Als_Volumen("intRueckhaltevolumen", "Rückhaltevolumen"),
                Als_Text("txtEntwaesserung", "Entwässerung")},
               Rohrleitungen(), Massnahmen(), Wiedervorlage(), {Rohrschutz({{"ysnRohrleitung", 10}})}});
    Tabellenjobs::Konvertieren({QStringLiteral("HBV-Anlagen konvertieren"), QStringLiteral("HBVAnlagen"), QStringLiteral("tblHBVAnlagen"),
                                Abfrage(QStringLiteral("tblHBVAnlagen"), z), [](const Datenbank::Ergebnismenge_Alt& rs, int32_t) {
                                    // Each old row passes through the same Satz_einfuegen as other
                                    // new records, including its check of the two volumes.
                                    return Anlage_uebernehmen(rs, z, Beschreibung(), Felder, Satz_fuellen, Satz_einfuegen);
                                }});
}
