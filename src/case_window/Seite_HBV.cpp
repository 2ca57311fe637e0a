// The HBV page: one installation that produces, treats or uses substances hazardous to water.
// It has no chambers or media.
#include "case_window/Satzseite.h"
#include "case_window/Vorgaenge.h"
#include "hbv/HBV.h"

namespace Anlagen {

std::unique_ptr<Seite> Seite_HBV(Vorgaenge& v)
{
    using namespace HBV;
    using S = Satz_HBVAnlagen;
    Seitendaten d{Seitentexte("HBV-Anlage", false, "HBV", "HBV-Anlagen-Nr", "HBV-Anlage Nr ")};
    Seitenliste<S> l(d, 5, Satz_leeren,
                     {Auswahl_Bezeichnung, Auswahl_Hersteller, Auswahl_Genehmiger, Suchen_Bezeichnung, 7, nullptr, Auswahl_HerstellerNr, Suchen_HerstellerNr});
    // The substances handled, what they would set free, and how the ground holds them back.
    l.text(12, &S::Stoffe, Auswahl_Stoffe, Suchen_Stoffe).text(13, &S::WGK, Auswahl_WGK, Suchen_WGK);
    l.volumen(14, &S::Rauminhalt, "Masse oder Rauminhalt der im Schadensfall freigesetzten Stoffe:");
    l.text(15, &S::Fugenabdichtung, Auswahl_Fugenabdichtung, Suchen_Fugenabdichtung);
    l.text(16, &S::Bodenabdichtung, Auswahl_Bodenabdichtung, Suchen_Bodenabdichtung);
    l.volumen(17, &S::Rueckhaltevolumen, "Rückhaltevolumen der Bodenabdichtung:").text(18, &S::Entwaesserung);
    l.text(19, &S::RohrWerkstoff, Auswahl_RohrWerkstoff, Suchen_RohrWerkstoff).bemerkung(20).massnahmen(1);
    l.haken(8, &S::StandortO).haken(9, &S::StandortU).pflicht(2).wand(0, &S::RohrleitungDE).schutz(4, &S::RohrleitungSchutz);
    l.knoepfe({0, 1, 2, 3, 5, 6, 8, 9, 10, 12, 13, 15, 16, 19, -1});
    return std::make_unique<Satzseite<S>>(v, 5, QStringLiteral("H"), &v.HBV_Satz,
                                          Satzjobs<S>{Satz_leeren, Anlagen_Nr_lesen, Satz_suchen, Satz_aendern, WVL_lesen, Naechste_Nr, Satz_loeschen, Spalte_zu},
                                          std::move(d));
}

} // namespace Anlagen
