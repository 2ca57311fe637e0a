// Table LagerBKammern: the lists of stored contents and water-hazard classes, their case jumps
// and type-ahead look-ups.
#include "lists/Spaltenlisten.h"
#include "tanks/LagerBKammern.h"

namespace LagerBKammern {

namespace {
const Listenjobs::Spalten<Satz_LagerBKammern> spalten{QStringLiteral("LagerBKammern"), Satz_leeren, QStringLiteral("Text3"), true};
} // namespace

LISTENJOBS_SPRUNG_SUCHE(WGK, Listenjobs::Koepfe("Wasser-Gefährdungs-Klassen", "Wasser-Gefährdungs-Klasse"), 17)
LISTENJOBS_SUCHE(MedienInhalt)

void Liste_MedienInhalt(Satz_LagerBKammern& satz) { spalten.liste(satz, &Satz_LagerBKammern::MedienInhalt, "MedienInhalt"); }

bool Vorgaenge_zu_MedienInhalt(Satz_LagerBKammern& satz) { return spalten.springen(satz, &Satz_LagerBKammern::MedienInhalt, "MedienInhalt"); }

// The contents list goes into the calling window itself: the tank page, or the statistics
// window, which shows no case and so offers no "&Vorgang".
QString Auswahl_MedienInhalt(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, "Lagerbehälter-Inhalte", Liste_MedienInhalt, &Satz_LagerBKammern::MedienInhalt, aufrufer, spalten.seite, 15,
                           Vorgaenge_zu_MedienInhalt);
}

QString Auswahl_MedienInhalt_Statistik(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, "Lagerbehälter-Inhalte", Liste_MedienInhalt, &Satz_LagerBKammern::MedienInhalt, aufrufer,
                           QStringLiteral("TextPrüf"), 20, nullptr);
}

} // namespace LagerBKammern
