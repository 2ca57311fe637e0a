// Table AbfüllplätzeMedien: the lists of stored contents and water-hazard classes, their case
// jumps and type-ahead look-ups.
#include "filling_stations/AbfuellplatzMedien.h"
#include "lists/Spaltenlisten.h"

namespace AbfuellplatzMedien {

namespace {
const Listenjobs::Spalten<Satz_Medien> spalten{QStringLiteral("AbfüllplätzeMedien"), Satz_leeren, QStringLiteral("Text4"), true};
} // namespace

LISTENJOBS_SPRUNG_SUCHE(MedienInhalt, "Abfüllplätze-Kammer-Inhalte", 16)
LISTENJOBS_SPRUNG_SUCHE(WGK, Listenjobs::Koepfe("Wasser-Gefährdungs-Klassen", "Wasser-Gefährdungs-Klasse"), 17)

} // namespace AbfuellplatzMedien
