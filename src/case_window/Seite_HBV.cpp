#include "case_window/Seite_HBV.h"

#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "catalogues/Pruefer.h"
#include "catalogues/Schutz.h"
#include "catalogues/Ueberwachung.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "hbv/HBV.h"
#include "lists/Fenster4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace Anlagen {

namespace {

using HBV::Satz_HBVAnlagen;

const Texte texte_ = {
    "HBV-Anlage nicht vorhanden !",
    "HBV-Anlage lesen",
    "",
    "",
    "Soll eine neue HBV-Anlage angelegt werden ?",
    "HBV-Anlage anlegen",
    "HBV-Anlage konnte nicht angelegt werden !",
    "",
    "",
    "",
    "HBV-Anlage löschen",
    "Soll die HBV-Anlage Nr. ",
    "HBV Nr. ",
    "",
    "",
    "",
    "",
    "Bitte erst eine HBV-Anlagen-Nr eingeben !",
    "HBV-Anlage speichern",
    "HBV-Anlage Nr ",
};

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

// The check boxes of the page and the record fields they stand for.
constexpr int16_t Satz_HBVAnlagen::*Haken_Felder[] = {
    nullptr,
    &Satz_HBVAnlagen::RohrleitungIG, &Satz_HBVAnlagen::RohrleitungIF, &Satz_HBVAnlagen::RohrleitungO, &Satz_HBVAnlagen::RohrleitungU,
    &Satz_HBVAnlagen::MassnahmeK,    &Satz_HBVAnlagen::MassnahmeS,    &Satz_HBVAnlagen::MassnahmeA,   &Satz_HBVAnlagen::StandortO,
    &Satz_HBVAnlagen::StandortU,
};

// The page's fields and the record fields they show.
const Seitenfelder& seitenfelder()
{
    using F = Feldform;
    using S = HBV::Satz_HBVAnlagen;
    using Satzfelder::feld;
    static const Seitenfelder f = {
        {F::Datum, 0, feld(&S::StillegungDat)}, {F::Text, 1, feld(&S::Bezeichnung)}, {F::Text, 2, feld(&S::Hersteller)},
        {F::Text, 3, feld(&S::HerstellerNr)}, {F::Zahl, 4, feld(&S::Prueffrist)}, {F::Text, 5, feld(&S::Pruefer)},
        {F::Text, 6, feld(&S::Ueberwachung)}, {F::Text, 7, feld(&S::Baujahr)}, {F::Datum, 8, feld(&S::AufstellungDat)},
        {F::Datum, 9, feld(&S::GenehmigungDat)}, {F::Text, 10, feld(&S::Genehmiger)}, {F::Text, 11, feld(&S::GenehmigerAZ)},
        {F::Text, 12, feld(&S::Stoffe)}, {F::Text, 13, feld(&S::WGK)}, {F::Volumen, 14, feld(&S::Rauminhalt)},
        {F::Text, 15, feld(&S::Fugenabdichtung)}, {F::Text, 16, feld(&S::Bodenabdichtung)},
        {F::Volumen, 17, feld(&S::Rueckhaltevolumen)}, {F::Text, 18, feld(&S::Entwaesserung)}, {F::Text, 19, feld(&S::RohrWerkstoff)},
        {F::Text, 20, feld(&S::Bemerkung)}
    };
    return f;
}

} // namespace

Seite_HBV::Seite_HBV(Vorgaenge& v)
    : Satzseite<HBV::Satz_HBVAnlagen>(v, 5, QStringLiteral("H"), v.HBV_Satz,
                  {HBV::Satz_leeren, HBV::Anlagen_Nr_lesen, HBV::Satz_suchen, HBV::Satz_aendern, HBV::WVL_lesen, HBV::Naechste_Nr, HBV::Satz_loeschen})
{
    using S = Satz_HBVAnlagen;
    auto hbv = [](auto S::*f, bool (*s)(S&)) { return Suche<S>(f, s, HBV::Satz_leeren); };
    ereignisse_.vervollstaendigen = {
        {1, hbv(&S::Bezeichnung, HBV::Suchen_Bezeichnung)},
        {3, hbv(&S::HerstellerNr, HBV::Suchen_HerstellerNr)},
        {5, Katalog_nachschlagen(Pruefer::Suchen_Pruefer)},
        {6, Katalog_nachschlagen(Ueberwachung::Suchen_Ueberwachung)},
        {12, hbv(&S::Stoffe, HBV::Suchen_Stoffe)},
        {13, hbv(&S::WGK, HBV::Suchen_WGK)},
        {15, hbv(&S::Fugenabdichtung, HBV::Suchen_Fugenabdichtung)},
        {16, hbv(&S::Bodenabdichtung, HBV::Suchen_Bodenabdichtung)},
        {19, hbv(&S::RohrWerkstoff, HBV::Suchen_RohrWerkstoff)},
    };
    ereignisse_.auswahlen = {
        {0, 0, [](Vorgaenge& v) { return Kalender(v, 0); }},
        {1, 1, [](Vorgaenge& v) { return HBV::Auswahl_Bezeichnung(&v); }},
        {2, 2, [](Vorgaenge& v) { return HBV::Auswahl_Hersteller(&v); }},
        {3, 3, [](Vorgaenge& v) { return HBV::Auswahl_HerstellerNr(&v); }},
        {4, 5, [](Vorgaenge& v) { return Pruefer::Auswahl_Pruefer(&v, 7); }},
        {5, 6, [](Vorgaenge& v) { return Ueberwachung::Auswahl_Ueberwachung(&v, 3); }},
        {6, 8, [](Vorgaenge& v) { return Kalender(v, 8); }},
        {7, 9, [](Vorgaenge& v) { return Kalender(v, 9); }},
        {8, 10, [](Vorgaenge& v) { return HBV::Auswahl_Genehmiger(&v); }},
        {9, 12, [](Vorgaenge& v) { return HBV::Auswahl_Stoffe(&v); }},
        {10, 13, [](Vorgaenge& v) { return HBV::Auswahl_WGK(&v); }},
        {11, 15, [](Vorgaenge& v) { return HBV::Auswahl_Fugenabdichtung(&v); }},
        {12, 16, [](Vorgaenge& v) { return HBV::Auswahl_Bodenabdichtung(&v); }},
        {13, 19, [](Vorgaenge& v) { return HBV::Auswahl_RohrWerkstoff(&v); }},
        {14, -1, [](Vorgaenge& v) { return Schutz::Auswahl_Schutz(&v, 4); }},
    };
    ereignisse_.pruefen = {
        {0, Pruefung::Datum, "stillgelegt am:"},
        {8, Pruefung::Datum, "Aufstellung:"},
        {9, Pruefung::Datum, "Genehmigung:"},
        {4, Pruefung::Ziffern, "Prüffrist alle:"},
        {7, Pruefung::Ziffern, "Baujahr:"},
        {14, Pruefung::Volumen, "Masse oder Rauminhalt der im Schadensfall freigesetzten Stoffe:"},
        {17, Pruefung::Volumen, "Rückhaltevolumen der Bodenabdichtung:"},
    };
    ereignisse_.datumsfelder = {0, 8, 9};
    ereignisse_.bemerkung = 20;
}

const Texte& Seite_HBV::texte() const { return texte_; }

QString Seite_HBV::schutzliste(int) const { return v_.HBV_Satz.RohrleitungSchutz; }

void Seite_HBV::maske_schreiben()
{
    const Satz_HBVAnlagen& s = v_.HBV_Satz;
    Vorgaenge& w = v_;
    schreiben_beginnen(0);

    Pruefpflicht_zeigen(w.Option5(2), w.Option5(3), w.Option5(4), s.Pruefpflichtig);

    Felder_schreiben(w, 5, seitenfelder(), &s);

    const int n = w.ComboS(4)->count();
    w.LabelComboS(4)->setText(n > 0 ? QString::number(n) : QStringLiteral("- keine -"));
    w.Option5(0)->setChecked(true);
    if (s.RohrleitungDE == -1) w.Option5(1)->setChecked(true);
    for (int i = 1; i <= 9; ++i) w.Check5(i)->setChecked(s.*Haken_Felder[i] == 1);

    schreiben_beenden();
}

bool Seite_HBV::maske_lesen()
{
    using namespace Module1;
    Vorgaenge& w = v_;
    if (!nummer_gewaehlt()) return false;
    Satz_HBVAnlagen& s = w.HBV_Satz;
    schluessel(s, w.Vorgangsschluessel(), Zahl16(w.Combo5(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = Pruefpflicht(w.Option5(2), w.Option5(3), w.Option5(4));

    Felder_lesen(w, 5, seitenfelder(), &s);
    s.RohrleitungSchutz = Schutz_Liste(w.ComboS(4));
    s.RohrleitungDE = w.Option5(1)->isChecked() ? -1 : 0;
    for (int i = 1; i <= 9; ++i) s.*Haken_Felder[i] = Haken(w.Check5(i));
    return true;
}

} // namespace Anlagen
