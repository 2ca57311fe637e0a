// Table LagerBKammern: conversion of the earlier tank table, up to three chambers per old row.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "tanks/Altwerte.h"
#include "tanks/LagerBKammern.h"

namespace LagerBKammern {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

const char* const Alte_Spalten[] = {"txtAktenzeichen",   "lngLfdNummer",
                                    "txtIndex",          "intZaehler",
                                    "txtBehaelterinhalt_1", "intRauminhalt_1", "intWassergefaehrdungsklasse_1",
                                    "txtBehaelterinhalt_2", "intRauminhalt_2", "intWassergefaehrdungsklasse_2",
                                    "txtBehaelterinhalt_3", "intRauminhalt_3", "intWassergefaehrdungsklasse_3"};

// Chamber 1 always, chambers 2 and 3 when they have contents. Counted as written when every
// chamber of the row that was due has been stored.
Zeilenergebnis zeile(const Ergebnismenge_Alt& rs, int32_t)
{
    Satz_LagerBKammern satz;
    if (!Altspalten::Anlagenschluessel(rs, satz)) return Zeilenergebnis::Fehler;
    bool alle = true;
    for (int i = 1; i <= 3; ++i) {
        const int spalte = 4 + 3 * (i - 1);
        satz.MedienNr = static_cast<int16_t>(i);
        satz.MedienInhalt = Tabellenjobs::Alt_Text(rs, spalte).value_or(QString());
        // A chamber without a volume is stored with 0: never a blank in the number column.
        const auto vol = Lager_Alt::Volumen(rs, spalte + 1, QStringLiteral("0"));
        if (!vol) return Zeilenergebnis::Fehler;
        satz.Rauminhalt = *vol;
        satz.WGK = Lager_Alt::Zahltext(rs, spalte + 2);
        if (i == 1 || !satz.MedienInhalt.leer()) alle = Satz_einfuegen(satz) && alle;
        satz.MedienInhalt = QString();
        satz.Rauminhalt = QString();
        satz.WGK = QString();
        satz.Batterie = 0;
        satz.AnzVolumen = QString();
        satz.Volumen = QString();
        satz.GesVolumen = QString();
    }
    return alle ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
}

} // namespace

void Tabelle_konvertieren()
{
    QStringList spalten;
    for (const char* s : Alte_Spalten) spalten << QString::fromLatin1(s);
    Tabellenjobs::Konvertieren({QStringLiteral("LagerBehälter Kammern konvertieren"), QStringLiteral("LagerBKammern"),
                                QStringLiteral("tblLagerbehaelter"), Lager_Alt::Abfrage(spalten), zeile, QString(),
                                QStringLiteral("tblLagerBKammern")});
}

} // namespace LagerBKammern
