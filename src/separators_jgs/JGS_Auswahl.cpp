// Table JGSAnlagen: the selection lists over stored values, the case jumps and the type-ahead
// look-ups of the JGS page. A type-ahead miss clears the field alone.
#include "lists/Spaltenlisten.h"
#include "separators_jgs/JGS.h"

namespace JGS {

namespace {
const Listenjobs::Spalten<Satz_JGSAnlagen> spalten{QStringLiteral("JGSAnlagen"), Satz_leeren, QStringLiteral("Text8"), false, true};
} // namespace

LISTENJOBS_SPRUNG_SUCHE(Bezeichnung, Listenjobs::Koepfe("JGS-Anlagen-Bezeichnungen", "JGS-Anlagen"), 1)
LISTENJOBS_SPRUNG(Hersteller, "JGS-Hersteller", 2)
LISTENJOBS_HERSTELLERNUMMERN("JGS-Hersteller-Nr")
LISTENJOBS_SUCHE(HerstellerNr)
LISTENJOBS_LISTE(Genehmiger, "JGS-Genehmiger", 10)
LISTENJOBS_SPRUNG_SUCHE(RohrWerkstoff, "Rohrleitungen-Werkstoffe", 14)
LISTENJOBS_SUCHE(Stoffe)

} // namespace JGS
