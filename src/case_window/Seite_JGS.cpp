// The JGS page: one installation for liquid manure, slurry or silage effluent of the case,
// without chambers or media.
#include "case_window/Satzseite.h"
#include "separators_jgs/JGS.h"
#include "separators_jgs/JGSStoffe.h"

namespace Anlagen {

std::unique_ptr<Seite> Seite_JGS(Vorgaenge& v)
{
    using namespace JGS;
    using S = Satz_JGSAnlagen;
    Seitendaten d{Seitentexte("JGS-Anlage", false, "JGS", "JGSAnlagen-Nr", "JGS-Anlage Nr ")};
    Seitenliste<S> l(d, 8, Satz_leeren,
                     {Auswahl_Bezeichnung, Auswahl_Hersteller, Auswahl_Genehmiger, Suchen_Bezeichnung, 16, nullptr, Auswahl_HerstellerNr, Suchen_HerstellerNr});
    // The substances complete from those stored with installations; their list is the catalogue.
    l.text(12, &S::Stoffe, JGSStoffe::Auswahl_JGSStoffe, Suchen_Stoffe);
    l.volumen(13, &S::Rauminhalt, "Rauminhalt der im Schadensfall freigesetzten Stoffe:");
    l.text(14, &S::RohrWerkstoff, Auswahl_RohrWerkstoff, Suchen_RohrWerkstoff).bemerkung(15).massnahmen(1);
    // The installation's own location, after the pipes' and the measures.
    l.haken(8, &S::StandortO).haken(9, &S::StandortU).pflicht(2).wand(0, &S::RohrleitungDE).schutz(6, &S::RohrleitungSchutz);
    l.knoepfe({0, 1, 2, 3, 5, 6, 8, 9, 10, 12, 14, -1});
    return std::make_unique<Satzseite<S>>(v, 8, QStringLiteral("J"), nullptr,
                                          Satzjobs<S>{Satz_leeren, Anlagen_Nr_lesen, Satz_suchen, Satz_aendern, WVL_lesen, Naechste_Nr, Satz_loeschen, Spalte_zu},
                                          std::move(d));
}

} // namespace Anlagen
