// Table Abscheider: the selection lists over stored values, the case jumps and the type-ahead
// look-ups of the separator page. A type-ahead miss clears the field alone.
#include "lists/Spaltenlisten.h"
#include "separators_jgs/Abscheider.h"

namespace Abscheider {

namespace {
const Listenjobs::Spalten<Satz_Abscheider> spalten{QStringLiteral("Abscheider"), Satz_leeren, QStringLiteral("Text7"), false, true};
} // namespace

LISTENJOBS_SPRUNG_SUCHE(Bezeichnung, "Abscheider-Anlagen", 1)
LISTENJOBS_SPRUNG(Hersteller, "Abscheider-Hersteller", 2)
LISTENJOBS_HERSTELLERNUMMERN("Abscheider-Hersteller-Nr")
LISTENJOBS_SUCHE(HerstellerNr)
LISTENJOBS_LISTE(Genehmiger, "Abscheider-Genehmiger", 10)
LISTENJOBS_LISTE(EignungDurch, "Abscheider-Eignungdurch", 13)

} // namespace Abscheider
