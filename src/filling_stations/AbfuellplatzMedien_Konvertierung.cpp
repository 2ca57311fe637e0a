// Table AbfüllplätzeMedien: conversion of the earlier station table, up to three media per old row.
#include "database/Altspalten.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "filling_stations/AbfuellplatzMedien.h"

namespace AbfuellplatzMedien {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

const char* const Alte_Spalten[] = {"txtAktenzeichen",    "lngLfdNummer",
                                    "txtIndex",           "intZaehler",
                                    "txtAbfuellmedium_1", "intWassergefaehrdungsklasse_1",
                                    "txtAbfuellmedium_2", "intWassergefaehrdungsklasse_2",
                                    "txtAbfuellmedium_3", "intWassergefaehrdungsklasse_3"};

// Medium 1 always, media 2 and 3 when they have contents; the numbers are not closed up.
// Counted as written when every medium of the row that was due has been stored.
Zeilenergebnis zeile(const Ergebnismenge_Alt& rs, int32_t)
{
    Satz_Medien satz;
    satz.AZ = Schluessel::AZ_formatieren(rs.wert(0).toString());
    if (!Tabellenjobs::Alt_Zahl(rs, 1, satz.Nr)) return Zeilenergebnis::Fehler;
    satz.Anlageart = rs.wert(2).toString().left(1);
    if (!Altspalten::Zahl16(rs, 3, satz.MediumNr)) return Zeilenergebnis::Fehler;
    bool alle = true;
    for (int i = 1; i <= 3; ++i) {
        const int spalte = 4 + 2 * (i - 1);
        satz.MedienNr = static_cast<int16_t>(i);
        satz.MedienInhalt = Tabellenjobs::Alt_Text(rs, spalte).value_or(QString());
        satz.WGK = Altspalten::Zahltext(rs, spalte + 1);
        if (i == 1 || !satz.MedienInhalt.leer()) alle = Satz_einfuegen(satz) && alle;
    }
    return alle ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
}

} // namespace

void Tabelle_konvertieren()
{
    QStringList spalten;
    for (const char* s : Alte_Spalten) spalten << QString::fromLatin1(s);
    Tabellenjobs::Konvertierung k{QStringLiteral("Abfüllplätze Medien konvertieren"), QStringLiteral("AbfüllplätzeMedien"),
                                  QStringLiteral("tblAbfuellplatz"), Altspalten::Abfrage(QStringLiteral("tblAbfuellplatz"), spalten), zeile};
    k.fehler_tabelle = QStringLiteral("tblAbfüllplätzeMedien");
    Tabellenjobs::Konvertieren(k);
}

} // namespace AbfuellplatzMedien
