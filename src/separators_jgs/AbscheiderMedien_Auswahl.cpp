// Table AbscheiderMedien: the lists of stored contents and water-hazard classes, their case
// jumps and type-ahead look-ups. A type-ahead miss clears the field alone.
#include "lists/Spaltenlisten.h"
#include "separators_jgs/AbscheiderMedien.h"

namespace AbscheiderMedien {

namespace {
const Listenjobs::Spalten<Satz_Medien> spalten{QStringLiteral("AbscheiderMedien"), Satz_leeren, QStringLiteral("Text7"), true, true};
} // namespace

LISTENJOBS_SPRUNG_SUCHE(MedienInhalt, "Abscheider-Kammer-Inhalte", 15)
LISTENJOBS_SPRUNG_SUCHE(WGK, Listenjobs::Koepfe("Wasser-Gefährdungs-Klassen", "Wasser-Gefährdungs-Klasse"), 16)

} // namespace AbscheiderMedien
