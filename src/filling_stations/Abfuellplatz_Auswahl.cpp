// Table Abfüllplätze: the selection lists over stored values, the case jumps and the
// type-ahead look-ups of the filling-station page.
#include "filling_stations/Abfuellplatz.h"
#include "lists/Spaltenlisten.h"

namespace Abfuellplatz {

namespace {
const Listenjobs::Spalten<Satz_Abfuellplaetze> spalten{QStringLiteral("Abfüllplätze"), Satz_leeren, QStringLiteral("Text4")};
} // namespace

LISTENJOBS_SPRUNG_SUCHE(Bezeichnung, "Abfüllplätze-Bezeichnungen", 1)
LISTENJOBS_SPRUNG(Hersteller, "Abfüllplätze-Hersteller", 2)
LISTENJOBS_LISTE(Genehmiger, "Abfüllplätze-Genehmiger", 8)
LISTENJOBS_LISTE(EignungDurch, "Abfüllplätze-Eignungdurch", 11)
LISTENJOBS_SPRUNG_SUCHE(Befestigung, "Abfüllplätze-Befestigungen", 13)
LISTENJOBS_SPRUNG(Fugenmaterial, "Abfüllplätze-Fugenmaterial", 14)
LISTENJOBS_SPRUNG_SUCHE(RohrWerkstoff, "Rohrleitungen-Werkstoffe", 18)

} // namespace Abfuellplatz
