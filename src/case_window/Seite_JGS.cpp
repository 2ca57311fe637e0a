#include "case_window/Seite_JGS.h"

#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "catalogues/Pruefer.h"
#include "catalogues/Schutz.h"
#include "catalogues/Ueberwachung.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "separators_jgs/JGSStoffe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace Anlagen {

namespace {

using JGS::Satz_JGSAnlagen;

const Texte texte_ = {
    "JGS-Anlage nicht vorhanden !",
    "JGS-Anlage lesen",
    "",
    "",
    "Soll eine neue JGS-Anlage angelegt werden ?",
    "JGS-Anlage anlegen",
    "JGS-Anlage konnte nicht angelegt werden !",
    "",
    "",
    "",
    "JGS-Anlage löschen",
    "Soll die JGS-Anlage Nr. ",
    "JGS Nr. ",
    "",
    "",
    "",
    "",
    "Bitte erst eine JGSAnlagen-Nr eingeben !",
    "JGS-Anlage speichern",
    "JGS-Anlage Nr ",
};

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

// The check boxes of the page and the record fields they stand for: 1 to 4 the pipes' location,
// 5 to 7 the measures, 8 and 9 the installation's own location.
constexpr int16_t Satz_JGSAnlagen::*Haken_Felder[] = {
    nullptr,
    &Satz_JGSAnlagen::RohrleitungIG, &Satz_JGSAnlagen::RohrleitungIF, &Satz_JGSAnlagen::RohrleitungO, &Satz_JGSAnlagen::RohrleitungU,
    &Satz_JGSAnlagen::MassnahmeK,    &Satz_JGSAnlagen::MassnahmeS,    &Satz_JGSAnlagen::MassnahmeA,   &Satz_JGSAnlagen::StandortO,
    &Satz_JGSAnlagen::StandortU,
};

// The page's fields and the record fields they show.
const Seitenfelder& seitenfelder()
{
    using F = Feldform;
    using S = JGS::Satz_JGSAnlagen;
    using Satzfelder::feld;
    static const Seitenfelder f = {
        {F::Datum, 0, feld(&S::StillegungDat)}, {F::Text, 1, feld(&S::Bezeichnung)}, {F::Text, 2, feld(&S::Hersteller)},
        {F::Text, 3, feld(&S::HerstellerNr)}, {F::Zahl, 4, feld(&S::Prueffrist)}, {F::Text, 5, feld(&S::Pruefer)},
        {F::Text, 6, feld(&S::Ueberwachung)}, {F::Text, 7, feld(&S::Baujahr)}, {F::Datum, 8, feld(&S::AufstellungDat)},
        {F::Datum, 9, feld(&S::GenehmigungDat)}, {F::Text, 10, feld(&S::Genehmiger)}, {F::Text, 11, feld(&S::GenehmigerAZ)},
        {F::Text, 12, feld(&S::Stoffe)}, {F::Volumen, 13, feld(&S::Rauminhalt)}, {F::Text, 14, feld(&S::RohrWerkstoff)},
        {F::Text, 15, feld(&S::Bemerkung)}
    };
    return f;
}

} // namespace

Seite_JGS::Seite_JGS(Vorgaenge& v)
    : Satzseite<JGS::Satz_JGSAnlagen>(v, 8, QStringLiteral("J"), satz_daten_,
                  {JGS::Satz_leeren, JGS::Anlagen_Nr_lesen, JGS::Satz_suchen, JGS::Satz_aendern, JGS::WVL_lesen, JGS::Naechste_Nr, JGS::Satz_loeschen})
{
    using S = Satz_JGSAnlagen;
    auto jgs = [](auto S::*f, bool (*s)(S&)) { return Suche<S>(f, s, JGS::Satz_leeren); };
    ereignisse_.vervollstaendigen = {
        {1, jgs(&S::Bezeichnung, JGS::Suchen_Bezeichnung)},
        {3, jgs(&S::HerstellerNr, JGS::Suchen_HerstellerNr)},
        {5, Katalog_nachschlagen(Pruefer::Suchen_Pruefer)},
        {6, Katalog_nachschlagen(Ueberwachung::Suchen_Ueberwachung)},
        // Completes from the substances stored with installations; its list is the catalogue.
        {12, jgs(&S::Stoffe, JGS::Suchen_Stoffe)},
        {14, jgs(&S::RohrWerkstoff, JGS::Suchen_RohrWerkstoff)},
    };
    ereignisse_.auswahlen = {
        {0, 0, [](Vorgaenge& v) { return Kalender(v, 0); }},
        {1, 1, [](Vorgaenge& v) { return JGS::Auswahl_Bezeichnung(&v); }},
        {2, 2, [](Vorgaenge& v) { return JGS::Auswahl_Hersteller(&v); }},
        {3, 3, [](Vorgaenge& v) { return JGS::Auswahl_HerstellerNr(&v); }},
        {4, 5, [](Vorgaenge& v) { return Pruefer::Auswahl_Pruefer(&v, 16); }},
        {5, 6, [](Vorgaenge& v) { return Ueberwachung::Auswahl_Ueberwachung(&v, 6); }},
        {6, 8, [](Vorgaenge& v) { return Kalender(v, 8); }},
        {7, 9, [](Vorgaenge& v) { return Kalender(v, 9); }},
        {8, 10, [](Vorgaenge& v) { return JGS::Auswahl_Genehmiger(&v); }},
        {9, 12, [](Vorgaenge& v) { return JGSStoffe::Auswahl_JGSStoffe(&v); }},
        {10, 14, [](Vorgaenge& v) { return JGS::Auswahl_RohrWerkstoff(&v); }},
        {11, -1, [](Vorgaenge& v) { return Schutz::Auswahl_Schutz(&v, 6); }},
    };
    // Checked on leaving as on the other installation pages, so that a volume, a date or a
    // number that the table cannot take is named while the clerk is still in the field.
    ereignisse_.pruefen = {
        {0, Pruefung::Datum, "stillgelegt am:"},
        {8, Pruefung::Datum, "Aufstellung:"},
        {9, Pruefung::Datum, "Genehmigung:"},
        {4, Pruefung::Ziffern, "Prüffrist alle:"},
        {7, Pruefung::Ziffern, "Baujahr:"},
        {13, Pruefung::Volumen, "Rauminhalt der im Schadensfall freigesetzten Stoffe:"},
    };
    ereignisse_.datumsfelder = {0, 8, 9};
    ereignisse_.bemerkung = 15;
}

const Texte& Seite_JGS::texte() const { return texte_; }

void Seite_JGS::maske_schreiben()
{
    const Satz_JGSAnlagen& s = satz_;
    Vorgaenge& w = v_;
    schreiben_beginnen(0);

    // Any other value selects none of the three.
    Pruefpflicht_zeigen(w.Option8(2), w.Option8(3), w.Option8(4), s.Pruefpflichtig);

    Felder_schreiben(w, 8, seitenfelder(), &s);

    w.Option8(0)->setChecked(true);
    if (s.RohrleitungDE == -1) w.Option8(1)->setChecked(true);
    for (int i = 1; i <= 9; ++i) w.Check8(i)->setChecked(s.*Haken_Felder[i] == 1);

    schreiben_beenden();
}

bool Seite_JGS::maske_lesen()
{
    using namespace Module1;
    Vorgaenge& w = v_;
    if (!nummer_gewaehlt()) return false;
    Satz_JGSAnlagen& s = satz_;
    schluessel(s, w.Vorgangsschluessel(), Zahl16(w.Combo8(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = Pruefpflicht(w.Option8(2), w.Option8(3), w.Option8(4));

    Felder_lesen(w, 8, seitenfelder(), &s);
    // The volume stays in the form the page shows; the table module writes the parsed number,
    // so "12,5" and a grouped "1.234,50" are stored as the numbers they are on every database.
    s.RohrleitungDE = w.Option8(1)->isChecked() ? -1 : 0;
    for (int i = 1; i <= 9; ++i) s.*Haken_Felder[i] = Haken(w.Check8(i));
    s.RohrleitungSchutz = Schutz_Liste(w.ComboS(6));
    return true;
}

} // namespace Anlagen
