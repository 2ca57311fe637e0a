// Table Abfüllplätze: conversion of the earlier station table, one station per old row.
#include "database/Altspalten.h"
#include "filling_stations/Abfuellplatz.h"

void Abfuellplatz::Tabelle_konvertieren()
{
    using namespace Altspalten;
    // Each entry pairs an old column with its new one, as txtEntwaesserung with Entwässerung. The
    // query and the row transfer both take this one list, so an entry added here reaches both.
    static const Zuordnungen z = Folge({{Als_Text("txtAbfuellplatz", "Bezeichnung"), Als_Text("txtHersteller", "Hersteller")}, Pruefung(),
                                        Genehmigung(), Eignung(),
                                        {Als_Ja("ysnBodenGrundwasseruntersuchung", "Untersuchung"), Als_Text("txtAbfuellplatzbefestigung", "Befestigung"),
                                         Als_Text("txtFugenmaterial", "Fugenmaterial"), Als_Text("txtEntwaesserung", "Entwässerung")},
                                        Rohrleitungen(), Massnahmen(), Wiedervorlage(), {Rohrschutz()}});
    Tabellenjobs::Konvertierung k{QStringLiteral("Abfüllplätze konvertieren"), QStringLiteral("Abfüllplätze"), QStringLiteral("tblAbfuellplatz"),
                                  Abfrage(QStringLiteral("tblAbfuellplatz"), z), [](const Datenbank::Ergebnismenge_Alt& rs, int32_t) {
                                      // Runs for an old row and hands back the transfer's result;
                                      // the number passed in is ignored. The lambda can use z
                                      // without capturing it because z is static.
                                      return Anlage_uebernehmen(rs, z, Beschreibung(), Felder, Satz_fuellen, Satz_einfuegen);
                                  }};
    // This name differs from both the source tblAbfuellplatz and the target Abfüllplätze. It has
    // to be set before Konvertieren receives k.
    k.fehler_tabelle = QStringLiteral("tblAbfüllplätze");
    k.konvertiert = QStringLiteral(" konvertiert (");
    Tabellenjobs::Konvertieren(k);
}
