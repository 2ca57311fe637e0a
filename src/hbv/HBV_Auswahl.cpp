// Table HBVAnlagen: the selection lists over stored values, the case jumps and the type-ahead
// look-ups of the HBV page.
#include "hbv/HBV.h"
#include "lists/Spaltenlisten.h"

namespace HBV {

namespace {
const Listenjobs::Spalten<Satz_HBVAnlagen> spalten{QStringLiteral("HBVAnlagen"), Satz_leeren, QStringLiteral("Text5")};
} // namespace

LISTENJOBS_SPRUNG_SUCHE(Bezeichnung, Listenjobs::Koepfe("HBV-Anlagen-Bezeichnungen", "HBV-Anlagen"), 1)
LISTENJOBS_SPRUNG(Hersteller, "HBV-Hersteller", 2)
LISTENJOBS_HERSTELLERNUMMERN("HBV-Hersteller-Nr")
LISTENJOBS_SUCHE(HerstellerNr)
LISTENJOBS_LISTE(Genehmiger, "HBV-Genehmiger", 10)
LISTENJOBS_SPRUNG_SUCHE(Stoffe, "HBV-Anlagen gehandhabte Stoffe", 12)
LISTENJOBS_SPRUNG_SUCHE(WGK, "Wasser-Gefährdungs-Klassen", 13)
LISTENJOBS_SPRUNG_SUCHE(Fugenabdichtung, "HBV-Anlagen Fugenabdichtungen", 15)
LISTENJOBS_SPRUNG_SUCHE(Bodenabdichtung, "HBV-Anlagen Bodenabdichtungen", 16)
LISTENJOBS_SPRUNG_SUCHE(RohrWerkstoff, "Rohrleitungen-Werkstoffe", 19)

} // namespace HBV
