// Tables Abscheider and AbscheiderMedien: conversion of the earlier separator table, one
// separator per old row and its first medium.
#include "database/Altspalten.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"

// Reads the same old table as the conversion of the media below, each in a run of its own.
void Abscheider::Tabelle_konvertieren()
{
    using namespace Altspalten;
    // Static so that the lambda below can use it without capturing it. Each entry pairs an old
    // column with its new one; the old names have to stay spelled as the old table has them,
    // "ysnEmulsionspalteanlage" included.
    static const Zuordnungen z = Folge({{Als_Text("txtAbscheider", "Bezeichnung")}, Pruefung(), Genehmigung(), Eignung(), Wiedervorlage(),
                                        {Als_Ja("ysnKoaleszenzabscheider", "Koaleszenzabscheider"), Als_Text("txtNS", "NS"),
                                         Als_Ja("ysnEmulsionspalteanlage", "Emulsionsspaltanlage"), Als_Ja("ysnSchlammfang", "Schlammfang"),
                                         Als_Text("txtSonstiges", "Sonstiges")}});
    // The one mapping list serves both the query and the takeover, so an entry added to it is read
    // and copied alike.
    Tabellenjobs::Konvertieren({QStringLiteral("Abscheider konvertieren"), QStringLiteral("Abscheider"), QStringLiteral("tblAbscheider"),
                                Abfrage(QStringLiteral("tblAbscheider"), z), [](const Datenbank::Ergebnismenge_Alt& rs, int32_t) {
                                    return Anlage_uebernehmen(rs, z, Beschreibung(), Felder, Satz_fuellen, Satz_einfuegen);
                                }});
}

// An old separator without a medium is passed over; it is no failure.
void AbscheiderMedien::Tabelle_konvertieren()
{
    using namespace Altspalten;
    // The 1 given with this list to Abfrage and again to Kinder_uebernehmen has to stay the same
    // in both calls.
    static const Zuordnungen z = {Als_Text("txtAbscheidermedium_", "MedienInhalt")};
    Tabellenjobs::Konvertierung k{QStringLiteral("Abscheider Medien konvertieren"), QStringLiteral("AbscheiderMedien"), QStringLiteral("tblAbscheider"),
                                  Abfrage(QStringLiteral("tblAbscheider"), z, 1), [](const Datenbank::Ergebnismenge_Alt& rs, int32_t) {
                                      return Kinder_uebernehmen(rs, z, 1, false, Beschreibung(), Felder, Satz_fuellen, Satz_einfuegen);
                                  }};
    // Differs from tblAbscheider, the table the rows come from, and has to be set before k is
    // handed over.
    k.fehler_tabelle = QStringLiteral("tblAbscheiderMedien");
    Tabellenjobs::Konvertieren(k);
}
