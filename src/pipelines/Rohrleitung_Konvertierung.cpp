// Table Rohrleitungen: conversion of the earlier pipeline table, one pipeline per old row.
#include "database/Altspalten.h"
#include "pipelines/Rohrleitung.h"

void Rohrleitung::Tabelle_konvertieren()
{
    using namespace Altspalten;
    // The class as the earlier system held it; no class is folded into another.
    static const Zuordnungen z = Folge({{Als_Text("txtBezeichnung", "Bezeichnung")}, Pruefung(),
                                        {Als_Text("txtProdukt", "Produkt"), Als_Zahltext("intWassergefaehrdungsklasse_1", "WGK", true)},
                                        Rohrleitungen(), Wiedervorlage(), {Rohrschutz()}});
    Tabellenjobs::Konvertierung k{QStringLiteral("Rohrleitungen konvertieren"), QStringLiteral("Rohrleitungen"), QStringLiteral("tblRohrleitungen"),
                                  Abfrage(QStringLiteral("tblRohrleitungen"), z), [](const Datenbank::Ergebnismenge_Alt& rs, int32_t) {
                                      return Anlage_uebernehmen(rs, z, Beschreibung(), Felder, Satz_fuellen, Satz_einfuegen);
                                  }};
    k.protokollname = QStringLiteral("Rohrleitung");
    Tabellenjobs::Konvertieren(k);
}
