// The tank page: one storage tank of the case with one of its chambers.
#include "case_window/Satzseite.h"
#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "tanks/Gefahrenstufe.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

namespace Anlagen {

namespace {

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

// Leaving either volume copies the chamber's into its nominal volume; leaving a volume or the
// class derives the level.
void nach_verlassen(Vorgaenge& w, int feld)
{
    if (feld == 14 || feld == 16) setzen(w.Text3(24), Textfeld::Text(w.Text3(16)));
    // The level follows the nominal volume and the class; an empty class leaves it alone, a
    // class outside the rule clears it rather than keeping one that no longer fits.
    const QString wgk = Textfeld::Text(w.Text3(17));
    if (wgk.trimmed().isEmpty()) return;
    const QString stufe = LagerBKammern::Stufe_ermitteln(Textfeld::Text(w.Text3(24)), wgk, QString());
    if (stufe != Textfeld::Text(w.Text3(25))) setzen(w.Text3(25), stufe);
}

QString Behaelterwerkstoffe(QWidget* w) { return Lagerbehaelter::Auswahl_BehWerkstoff(w, 13); }

} // namespace

std::unique_ptr<Seite> Seite_Lagerbehaelter(Vorgaenge& v)
{
    using namespace Lagerbehaelter;
    using S = Satz_Lagerbehaelter;
    using K = LagerBKammern::Satz_LagerBKammern;
    Seitendaten d{Seitentexte("Lagerbehälter", true, "Lagerbehälter", "Behälter-Nr", "Lagerbehälter ")};
    Kindtexte(d.texte, {"Lagerbehälter Kammer nicht vorhanden !", "Lagerbehälter Kammer lesen", "Soll eine neue Behälter-Kammer angelegt werden ?",
                        "Behälter-Kammer anlegen", "Behälter-Kammer konnte nicht angelegt werden !", "Lagerbehälter Kammer löschen",
                        "Die letzte Lagerbehälter Kammer kann nur mit dem kompletten Lagerbehälter gelöscht werden !",
                        "Soll die Lagerbehälter Kammer Nr. "});
    d.ableitend = {14, 16, 17, 24};
    d.nach_verlassen = nach_verlassen;
    Seitenliste<S> l(d, 3, Satz_leeren, {Auswahl_Bezeichnung, Auswahl_Hersteller, Auswahl_Genehmiger, Suchen_Bezeichnung, 1, Auswahl_EignungDurch});
    l.text(13, &S::BehWerkstoff, Behaelterwerkstoffe, Suchen_BehWerkstoff).volumen(14, &S::AuffangraumVol, "cbm");
    // The collecting space's location and kind, then the pipes.
    l.haken(1, &S::AuffangraumIG).haken(2, &S::AuffangraumIF).haken(3, &S::StandortO).haken(4, &S::StandortU).haken(5, &S::Auffangraum);
    l.text(18, &S::RohrWerkstoff, Auswahl_RohrWerkstoff, Suchen_RohrWerkstoff).massnahmen(6).bemerkung(19).ueberwachung(20).pflicht(4);
    l.wand(0, &S::BehaelterwandDE).wand(2, &S::RohrleitungDE).schutz(1, &S::BehaelterSchutz).schutz(2, &S::RohrleitungSchutz);
    Seitenliste<K> k(d, 3, LagerBKammern::Satz_leeren);
    k.text(15, &K::MedienInhalt, LagerBKammern::Auswahl_MedienInhalt, LagerBKammern::Suchen_MedienInhalt).volumen(16, &K::Rauminhalt, "Rauminhalt:");
    k.text(17, &K::WGK, LagerBKammern::Auswahl_WGK, LagerBKammern::Suchen_WGK).haken(13, &K::Batterie);
    k.roh(21, &K::AnzVolumen).roh(22, &K::Volumen).roh(23, &K::GesVolumen).volumen(24, &K::NennVolumen, "Nennvolumen:").roh(25, &K::Stufe);
    l.knoepfe({0, 1, 2, 4, 6, 20, 7, 8, 10, 11, 13, -1, 15, 17, 18, -1});
    return std::make_unique<Kinderseite<S, K>>(v, 3, QStringLiteral("L"), &v.Behaelter_Satz,
                                               Satzjobs<S>{Satz_leeren, Anlagen_Nr_lesen, Satz_suchen, Satz_aendern, WVL_lesen, Naechste_Nr, Satz_loeschen, Spalte_zu},
                                               &v.Kammer_Satz,
                                               Kindjobs<K>{LagerBKammern::Satz_leeren, LagerBKammern::Medien_lesen, LagerBKammern::Satz_suchen,
                                                           LagerBKammern::Satz_aendern, LagerBKammern::Naechste_Nr, LagerBKammern::Satz_loeschen,
                                                           LagerBKammern::Medien_loeschen, LagerBKammern::Spalte_zu},
                                               std::move(d));
}

} // namespace Anlagen
