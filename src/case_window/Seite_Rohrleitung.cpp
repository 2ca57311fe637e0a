#include "case_window/Seite_Rohrleitung.h"

#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "catalogues/Pruefer.h"
#include "catalogues/Schutz.h"
#include "catalogues/Ueberwachung.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace Anlagen {

namespace {

using Rohrleitung::Satz_Rohrleitungen;

const Texte texte_ = {
    "Rohrleitung-Anlage nicht vorhanden !",
    "Rohrleitung-Anlage lesen",
    "",
    "",
    "Soll eine neue Rohrleitung-Anlage angelegt werden ?",
    "Rohrleitung-Anlage anlegen",
    "Rohrleitung-Anlage konnte nicht angelegt werden !",
    "",
    "",
    "",
    "Rohrleitung-Anlage löschen",
    "Soll die Rohrleitung-Anlage Nr. ",
    "Rohrleitung Nr. ",
    "",
    "",
    "",
    "",
    "Bitte erst eine Rohrleitung-Anlagen-Nr eingeben !",
    "Rohrleitung speichern",
    "Rohrleitung-Nr ",
};

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

// The page's fields and the record fields they show.
const Seitenfelder& seitenfelder()
{
    using F = Feldform;
    using S = Rohrleitung::Satz_Rohrleitungen;
    using Satzfelder::feld;
    static const Seitenfelder f = {
        {F::Datum, 0, feld(&S::StillegungDat)}, {F::Text, 1, feld(&S::Bezeichnung)}, {F::Text, 2, feld(&S::Hersteller)},
        {F::Zahl, 3, feld(&S::Prueffrist)}, {F::Text, 4, feld(&S::Pruefer)}, {F::Text, 5, feld(&S::Baujahr)},
        {F::Datum, 6, feld(&S::AufstellungDat)}, {F::Datum, 7, feld(&S::GenehmigungDat)}, {F::Text, 8, feld(&S::Genehmiger)},
        {F::Text, 9, feld(&S::GenehmigerAZ)}, {F::Text, 10, feld(&S::Produkt)}, {F::Text, 11, feld(&S::WGK)},
        {F::Text, 12, feld(&S::RohrWerkstoff)}, {F::Haken, 1, feld(&S::RohrleitungIG)}, {F::Haken, 2, feld(&S::RohrleitungIF)},
        {F::Haken, 3, feld(&S::RohrleitungO)}, {F::Haken, 4, feld(&S::RohrleitungU)}, {F::Haken, 5, feld(&S::MassnahmeK)},
        {F::Haken, 6, feld(&S::MassnahmeS)}, {F::Haken, 7, feld(&S::MassnahmeA)}, {F::Text, 13, feld(&S::Bemerkung)},
        {F::Text, 14, feld(&S::Ueberwachung)}
    };
    return f;
}

} // namespace

Seite_Rohrleitung::Seite_Rohrleitung(Vorgaenge& v)
    : Satzseite<Rohrleitung::Satz_Rohrleitungen>(v, 6, QStringLiteral("R"), satz_daten_,
                  {Rohrleitung::Satz_leeren, Rohrleitung::Anlagen_Nr_lesen, Rohrleitung::Satz_suchen, Rohrleitung::Satz_aendern, Rohrleitung::WVL_lesen, Rohrleitung::Naechste_Nr, Rohrleitung::Satz_loeschen})
{
    using RS = Satz_Rohrleitungen;
    auto rohr = []<typename F>(F RS::*f, bool (*s)(RS&)) {
        return Suche<RS>(f, s, Rohrleitung::Satz_leeren);
    };
    ereignisse_.vervollstaendigen = {
        {1, rohr(&RS::Bezeichnung, Rohrleitung::Suchen_Bezeichnung)},
        {4, Katalog_nachschlagen(Pruefer::Suchen_Pruefer)},
        {10, rohr(&RS::Produkt, Rohrleitung::Suchen_Produkt)},
        {11, rohr(&RS::WGK, Rohrleitung::Suchen_WGK)},
        {12, rohr(&RS::RohrWerkstoff, Rohrleitung::Suchen_RohrWerkstoff)},
        {14, Katalog_nachschlagen(Ueberwachung::Suchen_Ueberwachung)},
    };
    ereignisse_.auswahlen = {
        {0, 0, [](Vorgaenge& v) { return Kalender(v, 0); }},
        {1, 1, [](Vorgaenge& v) { return Rohrleitung::Auswahl_Bezeichnung(&v); }},
        {2, 2, [](Vorgaenge& v) { return Rohrleitung::Auswahl_Hersteller(&v); }},
        {3, 4, [](Vorgaenge& v) { return Pruefer::Auswahl_Pruefer(&v, 9); }},
        {4, 6, [](Vorgaenge& v) { return Kalender(v, 6); }},
        {5, 7, [](Vorgaenge& v) { return Kalender(v, 7); }},
        {6, 8, [](Vorgaenge& v) { return Rohrleitung::Auswahl_Genehmiger(&v); }},
        {7, 10, [](Vorgaenge& v) { return Rohrleitung::Auswahl_Produkt(&v); }},
        {8, 11, [](Vorgaenge& v) { return Rohrleitung::Auswahl_WGK(&v); }},
        {9, 12, [](Vorgaenge& v) { return Rohrleitung::Auswahl_RohrWerkstoff(&v); }},
        {10, -1, [](Vorgaenge& v) { return Schutz::Auswahl_Schutz(&v, 5); }},
        {11, 14, [](Vorgaenge& v) { return Ueberwachung::Auswahl_Ueberwachung(&v, 4); }},
    };
    ereignisse_.pruefen = {
        {0, Pruefung::Datum, "stillgelegt am:"},   {6, Pruefung::Datum, "Aufstellung:"},
        {7, Pruefung::Datum, "Genehmigung:"},      {3, Pruefung::Ziffern, "Prüffrist alle:"},
        {5, Pruefung::Ziffern, "Baujahr:"},
    };
    ereignisse_.datumsfelder = {0, 6, 7};
    ereignisse_.bemerkung = 13;
}

const Texte& Seite_Rohrleitung::texte() const { return texte_; }

void Seite_Rohrleitung::maske_schreiben()
{
    const Satz_Rohrleitungen& s = satz_;
    Vorgaenge& w = v_;
    schreiben_beginnen(0);

    if (s.Pruefpflichtig == 1) w.Option6(2)->setChecked(true);
    else if (s.Pruefpflichtig == 0) w.Option6(3)->setChecked(true);
    else if (s.Pruefpflichtig == 2) w.Option6(4)->setChecked(true);

    Felder_schreiben(w, 6, seitenfelder(), &s);

    w.Option6(0)->setChecked(true);
    if (s.RohrleitungDE == -1) w.Option6(1)->setChecked(true);

    schreiben_beenden();
}

bool Seite_Rohrleitung::maske_lesen()
{
    using namespace Module1;
    Vorgaenge& w = v_;
    if (!nummer_gewaehlt()) return false;
    Satz_Rohrleitungen& s = satz_;
    schluessel(s, w.Vorgangsschluessel(), Zahl16(w.Combo6(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = Pruefpflicht(w.Option6(2), w.Option6(3), w.Option6(4));

    Felder_lesen(w, 6, seitenfelder(), &s);

    s.RohrleitungDE = w.Option6(1)->isChecked() ? -1 : 0;
    s.RohrleitungSchutz = Schutz_Liste(w.ComboS(5));
    return true;
}

} // namespace Anlagen
