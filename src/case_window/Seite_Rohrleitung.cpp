// The pipeline page: one pipeline of the case, without chambers or media.
#include "case_window/Satzseite.h"
#include "pipelines/Rohrleitung.h"

namespace Anlagen {

// Describes the page as data instead of overriding methods: l enters the fields, lists and buttons
// into d, and the generic Satzseite returned here takes d over.
std::unique_ptr<Seite> Seite_Rohrleitung(Vorgaenge& v)
{
    using namespace Rohrleitung;
    using S = Satz_Rohrleitungen;
    Seitendaten d{Seitentexte("Rohrleitung-Anlage", false, "Rohrleitung", "Rohrleitung-Anlagen-Nr", "Rohrleitung-Nr ")};
    Seitenliste<S> l(d, 6, Satz_leeren, {Auswahl_Bezeichnung, Auswahl_Hersteller, Auswahl_Genehmiger, Suchen_Bezeichnung, 9});
    // What the pipe carries, its class and material.
    l.text(10, &S::Produkt, Auswahl_Produkt, Suchen_Produkt).text(11, &S::WGK, Auswahl_WGK, Suchen_WGK);
    l.text(12, &S::RohrWerkstoff, Auswahl_RohrWerkstoff, Suchen_RohrWerkstoff).massnahmen(1).bemerkung(13).ueberwachung(14);
    l.pflicht(2).wand(0, &S::RohrleitungDE).schutz(5, &S::RohrleitungSchutz).knoepfe({0, 1, 2, 4, 6, 7, 8, 10, 11, 12, -1, 14});
    // The jobs are matched by position, so their order must stay that of Satzjobs. d is moved from
    // here, so every entry made through l has to come before this line.
    return std::make_unique<Satzseite<S>>(v, 6, QStringLiteral("R"), nullptr,
                                          Satzjobs<S>{Satz_leeren, Anlagen_Nr_lesen, Satz_suchen, Satz_aendern, WVL_lesen, Naechste_Nr, Satz_loeschen, Spalte_zu},
                                          std::move(d));
}

} // namespace Anlagen
