// Table Rohrleitungen: the selection lists over stored values, the case jumps and the
// type-ahead look-ups of the pipeline page. Every jump names the lowest case carrying the
// value, so the same pick always leads to the same case.
#include "lists/Spaltenlisten.h"
#include "pipelines/Rohrleitung.h"

namespace Rohrleitung {

namespace {
const Listenjobs::Spalten<Satz_Rohrleitungen> spalten{QStringLiteral("Rohrleitungen"), Satz_leeren, QStringLiteral("Text6")};
} // namespace

LISTENJOBS_SPRUNG_SUCHE(Bezeichnung, "Rohrleitung-Anlagen", 1)
LISTENJOBS_SPRUNG(Hersteller, "Rohrleitung-Hersteller", 2)
LISTENJOBS_LISTE(Genehmiger, "Rohrleitung-Genehmiger", 8)
LISTENJOBS_SPRUNG_SUCHE(Produkt, "Rohrleitung-Anlagen Produkte", 10)
LISTENJOBS_SPRUNG_SUCHE(WGK, "Wasser-Gefährdungs-Klassen", 11)
LISTENJOBS_SPRUNG_SUCHE(RohrWerkstoff, "Rohrleitungen-Werkstoffe", 12)

} // namespace Rohrleitung
