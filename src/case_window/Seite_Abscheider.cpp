// The separator page: one separator of the case with one of its media.
#include "case_window/Satzseite.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"

namespace Anlagen {

// Puts together the separator page: texts, field bindings and buttons gather in d, which the
// returned Kinderseite takes over. The page then works through the function pointers passed to it,
// keying a separator by case and number and a medium by its own number on top. Reading the page
// notes the columns taken, and saving passes on just those, the medium's only while one is picked.
std::unique_ptr<Seite> Seite_Abscheider(Vorgaenge& v)
{
    using namespace Abscheider;
    using S = Satz_Abscheider;
    using M = AbscheiderMedien::Satz_Medien;
    Seitendaten d{Seitentexte("Abscheider-Anlage", false, "Abscheider", "Abscheider-Anlagen-Nr", "Abscheider-Nr ")};
    // These entries go by position and are all texts, so the compiler would not notice a swapped
    // pair. The last one stops after "Nr. " for the number to follow.
    Kindtexte(d.texte, {"Abscheider Medium nicht vorhanden !", "Abscheider Medien lesen", "Soll ein neues Abscheider-Medium angelegt werden ?",
                        "Abscheider-Medium anlegen", "Abscheider-Medium konnte nicht angelegt werden !", "Abscheider Medium löschen",
                        "Das letzte Abscheider Medium kann nur mit dem kompletten Abscheider gelöscht werden !", "Soll die Abscheider Medium Nr. "});
    // The HerstellerNr pair comes after the EignungDurch chooser, so a page without that chooser
    // has to hold its place with nullptr, as the HBV page does.
    Seitenliste<S> l(d, 7, Satz_leeren,
                     {Auswahl_Bezeichnung, Auswahl_Hersteller, Auswahl_Genehmiger, Suchen_Bezeichnung, 11, Auswahl_EignungDurch, Auswahl_HerstellerNr,
                      Suchen_HerstellerNr});
    // The nominal size, what else there is, and the separator's parts.
    d.ereignisse.frei = {17, 18};
    l.text(17, &S::NS).text(18, &S::Sonstiges).bemerkung(19).haken(1, &S::Schlammfang).haken(2, &S::Leichtfluessigkeit);
    l.haken(3, &S::Koaleszenzabscheider).haken(4, &S::Emulsionsspaltanlage).haken(5, &S::Probenahmeschacht).massnahmen(6).pflicht(0);
    Seitenliste<M> m(d, 7, AbscheiderMedien::Satz_leeren);
    m.text(15, &M::MedienInhalt, AbscheiderMedien::Auswahl_MedienInhalt, AbscheiderMedien::Suchen_MedienInhalt);
    m.text(16, &M::WGK, AbscheiderMedien::Auswahl_WGK, AbscheiderMedien::Suchen_WGK);
    l.knoepfe({0, 1, 2, 3, 5, 6, 8, 9, 10, 12, 13, 15, 16});
    // "S" goes into Anlageart of the separator's key and the medium's alike.
    return std::make_unique<Kinderseite<S, M>>(
        v, 7, QStringLiteral("S"), nullptr, Satzjobs<S>{Satz_leeren, Anlagen_Nr_lesen, Satz_suchen, Satz_aendern, WVL_lesen, Naechste_Nr, Satz_loeschen, Spalte_zu},
        nullptr,
        Kindjobs<M>{AbscheiderMedien::Satz_leeren, AbscheiderMedien::Medien_lesen, AbscheiderMedien::Satz_suchen, AbscheiderMedien::Satz_aendern,
                    AbscheiderMedien::Naechste_Nr, AbscheiderMedien::Satz_loeschen, AbscheiderMedien::Medien_loeschen, AbscheiderMedien::Spalte_zu},
        std::move(d));
}

} // namespace Anlagen
