#include "case_window/Seite_Abscheider.h"

#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "catalogues/Pruefer.h"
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

using Abscheider::Satz_Abscheider;
using AbscheiderMedien::Satz_Medien;

const Texte texte_ = {
    "Abscheider-Anlage nicht vorhanden !",
    "Abscheider-Anlage lesen",
    "Abscheider-Medium nicht vorhanden !",
    "Abscheider-Medium lesen",
    "Soll eine neue Abscheider-Anlage angelegt werden ?",
    "Abscheider-Anlage anlegen",
    "Abscheider-Anlage konnte nicht angelegt werden !",
    "Soll ein neues Abscheider-Medium angelegt werden ?",
    "Abscheider-Medium anlegen",
    "Abscheider-Medium konnte nicht angelegt werden !",
    "Abscheider-Anlage löschen",
    "Soll die Abscheider-Anlage Nr. ",
    "Abscheider Nr. ",
    "Abscheider Medium löschen",
    "Das letzte Abscheider Medium kann nur mit dem kompletten Abscheider gelöscht werden !",
    "Soll die Abscheider Medium Nr. ",
    "Abscheider Nr. ",
    "Bitte erst eine Abscheider-Anlagen-Nr eingeben !",
    "Abscheider speichern",
    "Abscheider-Nr ",
};

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

// The page's fields and the record fields they show.
const Seitenfelder& seitenfelder()
{
    using F = Feldform;
    using S = Abscheider::Satz_Abscheider;
    using Satzfelder::feld;
    static const Seitenfelder f = {
        {F::Datum, 0, feld(&S::StillegungDat)}, {F::Text, 1, feld(&S::Bezeichnung)}, {F::Text, 2, feld(&S::Hersteller)},
        {F::Text, 3, feld(&S::HerstellerNr)}, {F::Zahl, 4, feld(&S::Prueffrist)}, {F::Text, 5, feld(&S::Pruefer)},
        {F::Text, 6, feld(&S::Ueberwachung)}, {F::Text, 7, feld(&S::Baujahr)}, {F::Datum, 8, feld(&S::AufstellungDat)},
        {F::Datum, 9, feld(&S::GenehmigungDat)}, {F::Text, 10, feld(&S::Genehmiger)}, {F::Text, 11, feld(&S::GenehmigerAZ)},
        {F::Datum, 12, feld(&S::EignungDat)}, {F::Text, 13, feld(&S::EignungDurch)}, {F::Text, 14, feld(&S::EignungAZ)},
        {F::Text, 17, feld(&S::NS)}, {F::Text, 18, feld(&S::Sonstiges)}, {F::Text, 19, feld(&S::Bemerkung)},
        {F::Haken, 1, feld(&S::Schlammfang)}, {F::Haken, 2, feld(&S::Leichtfluessigkeit)}, {F::Haken, 3, feld(&S::Koaleszenzabscheider)},
        {F::Haken, 4, feld(&S::Emulsionsspaltanlage)}, {F::Haken, 5, feld(&S::Probenahmeschacht)}, {F::Haken, 6, feld(&S::MassnahmeK)},
        {F::Haken, 7, feld(&S::MassnahmeS)}, {F::Haken, 8, feld(&S::MassnahmeA)}
    };
    return f;
}

} // namespace

Seite_Abscheider::Seite_Abscheider(Vorgaenge& v)
    : Kinderseite<Abscheider::Satz_Abscheider, AbscheiderMedien::Satz_Medien>(v, 7, QStringLiteral("S"), Abscheider_Satz,
                  {Abscheider::Satz_leeren, Abscheider::Anlagen_Nr_lesen, Abscheider::Satz_suchen, Abscheider::Satz_aendern, Abscheider::WVL_lesen, Abscheider::Naechste_Nr, Abscheider::Satz_loeschen},
                  AbscheiderMedium_Satz,
                  {AbscheiderMedien::Satz_leeren, AbscheiderMedien::Medien_lesen, AbscheiderMedien::Satz_suchen, AbscheiderMedien::Satz_aendern, AbscheiderMedien::Naechste_Nr, AbscheiderMedien::Satz_loeschen, AbscheiderMedien::Medien_loeschen})
{
    using AS = Satz_Abscheider;
    using AM = Satz_Medien;
    ereignisse_.vervollstaendigen = {
        {1, Suche<AS>(&AS::Bezeichnung, Abscheider::Suchen_Bezeichnung, Abscheider::Satz_leeren)},
        {3, Suche<AS>(&AS::HerstellerNr, Abscheider::Suchen_HerstellerNr, Abscheider::Satz_leeren)},
        {5, Katalog_nachschlagen(Pruefer::Suchen_Pruefer)},
        {6, Katalog_nachschlagen(Ueberwachung::Suchen_Ueberwachung)},
        {15, Suche<AM>(&AM::MedienInhalt, AbscheiderMedien::Suchen_MedienInhalt, AbscheiderMedien::Satz_leeren)},
        {16, Suche<AM>(&AM::WGK, AbscheiderMedien::Suchen_WGK, AbscheiderMedien::Satz_leeren)},
    };
    ereignisse_.auswahlen = {
        {0, 0, [](Vorgaenge& v) { return Kalender(v, 0); }},
        {1, 1, [](Vorgaenge& v) { return Abscheider::Auswahl_Bezeichnung(&v); }},
        {2, 2, [](Vorgaenge& v) { return Abscheider::Auswahl_Hersteller(&v); }},
        {3, 3, [](Vorgaenge& v) { return Abscheider::Auswahl_HerstellerNr(&v); }},
        {4, 5, [](Vorgaenge& v) { return Pruefer::Auswahl_Pruefer(&v, 11); }},
        {5, 6, [](Vorgaenge& v) { return Ueberwachung::Auswahl_Ueberwachung(&v, 5); }},
        {6, 8, [](Vorgaenge& v) { return Kalender(v, 8); }},
        {7, 9, [](Vorgaenge& v) { return Kalender(v, 9); }},
        {8, 10, [](Vorgaenge& v) { return Abscheider::Auswahl_Genehmiger(&v); }},
        {9, 12, [](Vorgaenge& v) { return Kalender(v, 12); }},
        {10, 13, [](Vorgaenge& v) { return Abscheider::Auswahl_EignungDurch(&v); }},
        {11, 15, [](Vorgaenge& v) { return AbscheiderMedien::Auswahl_MedienInhalt(&v); }},
        {12, 16, [](Vorgaenge& v) { return AbscheiderMedien::Auswahl_WGK(&v); }},
    };
    ereignisse_.pruefen = {
        {0, Pruefung::Datum, "stillgelegt am:"},  {8, Pruefung::Datum, "Aufstellung:"},
        {9, Pruefung::Datum, "Genehmigung:"},     {12, Pruefung::Datum, "Feststellung Eignung:"},
        {4, Pruefung::Ziffern, "Prüffrist alle:"}, {7, Pruefung::Ziffern, "Baujahr:"},
    };
    ereignisse_.datumsfelder = {0, 8, 9, 12};
    ereignisse_.bemerkung = 19;
}

const Texte& Seite_Abscheider::texte() const { return texte_; }

void Seite_Abscheider::maske_schreiben()
{
    const Satz_Abscheider& s = Abscheider_Satz;
    Vorgaenge& w = v_;
    schreiben_beginnen(0);

    // A value outside the three leaves no button chosen.
    Pruefpflicht_zeigen(w.Option7(0), w.Option7(1), w.Option7(2), s.Pruefpflichtig);

    Felder_schreiben(w, 7, seitenfelder(), &s);


    schreiben_beenden();
}

void Seite_Abscheider::kind_schreiben()
{
    const Satz_Medien& k = AbscheiderMedium_Satz;
    Vorgaenge& w = v_;
    schreiben_beginnen(1);
    const int i = w.Combo7(1)->findText(QString::number(k.MedienNr));
    if (i >= 0) w.Combo7(1)->setCurrentIndex(i);
    setzen(w.Text7(15), k.MedienInhalt.getrimmt());
    setzen(w.Text7(16), k.WGK.getrimmt());
    schreiben_beenden();
}

void Seite_Abscheider::kind_leeren()
{
    Vorgaenge& w = v_;
    Module1::Maske_fuellen = true;
    setzen(w.Text7(15), QString());
    setzen(w.Text7(16), QString());
    w.LabelCombo7(1)->setText(QStringLiteral(" / 0"));
    Module1::Maske_fuellen = false;
}

bool Seite_Abscheider::maske_lesen()
{
    using namespace Module1;
    Vorgaenge& w = v_;
    if (!nummer_gewaehlt()) return false;
    Satz_Abscheider& s = Abscheider_Satz;
    const Schluessel::Vorgang v = w.Vorgangsschluessel();
    schluessel(s, v, Zahl16(w.Combo7(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = Pruefpflicht(w.Option7(0), w.Option7(1), w.Option7(2));

    Felder_lesen(w, 7, seitenfelder(), &s);


    Satz_Medien& k = AbscheiderMedium_Satz;
    k.AZ = s.AZ;
    k.Nr = s.Nr;
    k.MediumNr = s.MediumNr;
    k.MedienNr = Zahl16(w.Combo7(1)->currentText(), k.MedienNr);
    k.MedienInhalt = bereinigt(w.Text7(15));
    k.WGK = bereinigt(w.Text7(16));

    return true;
}

} // namespace Anlagen
