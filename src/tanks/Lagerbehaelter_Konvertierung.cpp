// Table Lagerbehälter: conversion of the earlier tank table, one tank per old row.
#include "database/Altspalten.h"
#include "tanks/Altwerte.h"
#include "tanks/Lagerbehaelter.h"

// Converts through one mapping z that goes both to Abfrage and to the row handler, so the query
// and the reading of its rows rest on the same column pairs. Each old row is passed to
// Anlage_uebernehmen, which gets this table's declaration and its Satz_fuellen and Satz_einfuegen
// to work with.
void Lagerbehaelter::Tabelle_konvertieren()
{
    using namespace Altspalten;
    // The first two pairs cross over on purpose: the record keeps the maker's name in Bezeichnung
    // and the maker's number in Hersteller. A double wall is stored as -1, not 1. The protection
    // flags become list numbers, so a tank with flags 1 and 3 set gets "1,3".
    static const Zuordnungen z = Folge(
        {{Als_Text("txtHersteller", "Bezeichnung"), Als_Text("txtHerstellernummer", "Hersteller")}, Pruefung(), Genehmigung(), Eignung(),
         {Als_Datum("dtmAufstellungsdatum", "AufstellungDat"), Als_Text("txtWerkstoff", "BehWerkstoff"),
          Als_Ja("ysnBehaelterwandDoppelwandig", "BehälterwandDE", -1), Als_Ja("ysnStandortOberirdisch", "StandortO"),
          Als_Ja("ysnStandortUnterirdirsch", "StandortU"), Als_Ja("ysnAuffangraum", "Auffangraum"), Als_Ja("ysnAuffangraumImGebaeude", "AuffangraumIG"),
          Als_Ja("ysnAuffangraumImFreien", "AuffangraumIF"), Lager_Alt::Als_Volumen("intRueckhaltevolumen", "AuffangraumVol")},
         Rohrleitungen(), Massnahmen(), Wiedervorlage(),
         {Als_Schutz("BehälterSchutz", {{"ysnSchutzvorkehrungLeckanzeiger", 1}, {"ysnSchutzvorkehrungLeckschutzauskleidung", 2},
                                        {"ysnSchutzvorkehrungKathodenschutz", 3}, {"ysnSchutzvorkehrungKunstoffbeschichtung", 4},
                                        {"ysnSchutzvorkehrungUeberfuellsicherung", 5}}),
          Rohrschutz()}});
    Tabellenjobs::Konvertieren({QStringLiteral("Lagerbehälter konvertieren"), QStringLiteral("Lagerbehälter"), QStringLiteral("tblLagerbehaelter"),
                                Abfrage(QStringLiteral("tblLagerbehaelter"), z),
                                [](const Datenbank::Ergebnismenge_Alt& rs, int32_t) {
                                    // The lambda needs no capture to use z because z is static.
                                    return Anlage_uebernehmen(rs, z, Beschreibung(), Felder, Satz_fuellen, Satz_einfuegen);
                                },
                                QString(), QStringLiteral("tblLagerbehälter")});
}
