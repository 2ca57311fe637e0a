// The filling-station page: one filling station of the case with one of its media.
#include "case_window/Satzseite.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"

namespace Anlagen {

// Builds the filling-station page by collecting texts, field bindings and buttons in one
// Seitendaten and moving it into a Kinderseite. Each binding ties a numbered control to a record
// member; the constructor then looks up the member's column through Spalte_zu, so a field has to
// be entered before the move. The finished page saves the station before the medium shown, and
// deletes the station before all its media.
std::unique_ptr<Seite> Seite_Abfuellplatz(Vorgaenge& v)
{
    using namespace Abfuellplatz;
    using S = Satz_Abfuellplaetze;
    using M = AbfuellplatzMedien::Satz_Medien;
    Seitendaten d{Seitentexte("Abfüllplätze", true, "Abfüllplätze", "Abfüllplätze-Nr", "Abfüllplätze-Nr ")};
    d.texte.neu_fehler = QStringLiteral("Abfüllplatz konnte nicht angelegt werden !");
    Kindtexte(d.texte, {"Abfüllplätze Medium nicht vorhanden !", "Abfüllplätze Medien lesen", "Soll ein neues Abfüllplätze-Medium angelegt werden ?",
                        "Abfüllplätze-Medium anlegen", "Abfüllplatz-Medium konnte nicht angelegt werden !", "Abfüllplätze Medium löschen",
                        "Das letzte Abfüllplätze Medium kann nur mit dem kompletten Abfüllbehälter gelöscht werden !",
                        "Soll das Abfüllplätze Medium Nr. "});
    Seitenliste<S> l(d, 4, Satz_leeren, {Auswahl_Bezeichnung, Auswahl_Hersteller, Auswahl_Genehmiger, Suchen_Bezeichnung, 4, Auswahl_EignungDurch});
    // The surface, its joints and drainage, and whether it was examined.
    l.text(13, &S::Befestigung, Auswahl_Befestigung, Suchen_Befestigung).text(14, &S::Fugenmaterial, Auswahl_Fugenmaterial);
    l.text(15, &S::Entwaesserung).haken(1, &S::Untersuchung).massnahmen(2).bemerkung(19).ueberwachung(20);
    l.text(18, &S::RohrWerkstoff, Auswahl_RohrWerkstoff, Suchen_RohrWerkstoff).haken(9, &S::Abscheider, Feldform::Positiv);
    l.pflicht(2).wand(0, &S::RohrleitungDE).schutz(3, &S::RohrleitungSchutz);
    // The media are a record type of their own, so they get a second list over the same d.
    // Satz_leeren without its prefix would mean the station's function.
    Seitenliste<M> m(d, 4, AbfuellplatzMedien::Satz_leeren);
    m.text(16, &M::MedienInhalt, AbfuellplatzMedien::Auswahl_MedienInhalt, AbfuellplatzMedien::Suchen_MedienInhalt);
    m.text(17, &M::WGK, AbfuellplatzMedien::Auswahl_WGK, AbfuellplatzMedien::Suchen_WGK);
    l.knoepfe({0, 1, 2, 4, 6, 7, 8, 10, 11, 13, 14, 16, 17, 18, -1, 20});
    // With nullptr for both records the page keeps its own station and medium. The media calls go
    // by position: Satz_loeschen and Medien_loeschen share one signature, so swapping them would
    // compile, and deleting one medium would run the call for all.
    return std::make_unique<Kinderseite<S, M>>(
        v, 4, QStringLiteral("A"), nullptr, Satzjobs<S>{Satz_leeren, Anlagen_Nr_lesen, Satz_suchen, Satz_aendern, WVL_lesen, Naechste_Nr, Satz_loeschen, Spalte_zu},
        nullptr,
        Kindjobs<M>{AbfuellplatzMedien::Satz_leeren, AbfuellplatzMedien::Medien_lesen, AbfuellplatzMedien::Satz_suchen, AbfuellplatzMedien::Satz_aendern,
                    AbfuellplatzMedien::Naechste_Nr, AbfuellplatzMedien::Satz_loeschen, AbfuellplatzMedien::Medien_loeschen, AbfuellplatzMedien::Spalte_zu},
        std::move(d));
}

} // namespace Anlagen
