#include "case_window/Seite_Lagerbehaelter.h"

#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "catalogues/Pruefer.h"
#include "catalogues/Ueberwachung.h"
#include "catalogues/Schutz.h"
#include "tanks/Gefahrenstufe.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace Anlagen {

namespace {

using Lagerbehaelter::Satz_Lagerbehaelter;
using LagerBKammern::Satz_LagerBKammern;

const Texte texte_ = {
    "Lagerbehälter nicht vorhanden !",
    "Lagerbehälter lesen",
    "Lagerbehälter Kammer nicht vorhanden !",
    "Lagerbehälter Kammer lesen",
    "Soll ein neuer Lagerbehälter angelegt werden ?",
    "Lagerbehälter anlegen",
    "Lagerbehälter konnte nicht angelegt werden !",
    "Soll eine neue Behälter-Kammer angelegt werden ?",
    "Behälter-Kammer anlegen",
    "Behälter-Kammer konnte nicht angelegt werden !",
    "Lagerbehälter löschen",
    "Soll der Lagerbehälter Nr. ",
    "Lagerbehälter Nr. ",
    "Lagerbehälter Kammer löschen",
    "Die letzte Lagerbehälter Kammer kann nur mit dem kompletten Lagerbehälter gelöscht werden !",
    "Soll die Lagerbehälter Kammer Nr. ",
    "Lagerbehälter Nr. ",
    "Bitte erst eine Behälter-Nr eingeben !",
    "Lagerbehälter speichern",
    "Lagerbehälter ",
};

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

// The page's fields and the record fields they show.
const Seitenfelder& seitenfelder()
{
    using F = Feldform;
    using S = Lagerbehaelter::Satz_Lagerbehaelter;
    using Satzfelder::feld;
    static const Seitenfelder f = {
        {F::Datum, 0, feld(&S::StillegungDat)}, {F::Text, 1, feld(&S::Bezeichnung)}, {F::Text, 2, feld(&S::Hersteller)},
        {F::Zahl, 3, feld(&S::Prueffrist)}, {F::Text, 4, feld(&S::Pruefer)}, {F::Text, 5, feld(&S::Baujahr)},
        {F::Datum, 6, feld(&S::AufstellungDat)}, {F::Datum, 7, feld(&S::GenehmigungDat)}, {F::Text, 8, feld(&S::Genehmiger)},
        {F::Text, 9, feld(&S::GenehmigerAZ)}, {F::Datum, 10, feld(&S::EignungDat)}, {F::Text, 11, feld(&S::EignungDurch)},
        {F::Text, 12, feld(&S::EignungAZ)}, {F::Text, 13, feld(&S::BehWerkstoff)}, {F::Haken, 1, feld(&S::AuffangraumIG)},
        {F::Haken, 2, feld(&S::AuffangraumIF)}, {F::Haken, 3, feld(&S::StandortO)}, {F::Haken, 4, feld(&S::StandortU)},
        {F::Haken, 5, feld(&S::Auffangraum)}, {F::Volumen, 14, feld(&S::AuffangraumVol)}, {F::Text, 18, feld(&S::RohrWerkstoff)},
        {F::Haken, 6, feld(&S::RohrleitungIG)}, {F::Haken, 7, feld(&S::RohrleitungIF)}, {F::Haken, 8, feld(&S::RohrleitungO)},
        {F::Haken, 9, feld(&S::RohrleitungU)}, {F::Haken, 10, feld(&S::MassnahmeK)}, {F::Haken, 11, feld(&S::MassnahmeS)},
        {F::Haken, 12, feld(&S::MassnahmeA)}, {F::Text, 19, feld(&S::Bemerkung)}, {F::Text, 20, feld(&S::Ueberwachung)}
    };
    return f;
}

} // namespace

Seite_Lagerbehaelter::Seite_Lagerbehaelter(Vorgaenge& v)
    : Kinderseite<Lagerbehaelter::Satz_Lagerbehaelter, LagerBKammern::Satz_LagerBKammern>(v, 3, QStringLiteral("L"), v.Behaelter_Satz,
                  {Lagerbehaelter::Satz_leeren, Lagerbehaelter::Anlagen_Nr_lesen, Lagerbehaelter::Satz_suchen, Lagerbehaelter::Satz_aendern, Lagerbehaelter::WVL_lesen, Lagerbehaelter::Naechste_Nr, Lagerbehaelter::Satz_loeschen},
                  v.Kammer_Satz,
                  {LagerBKammern::Satz_leeren, LagerBKammern::Medien_lesen, LagerBKammern::Satz_suchen, LagerBKammern::Satz_aendern, LagerBKammern::Naechste_Nr, LagerBKammern::Satz_loeschen, LagerBKammern::Medien_loeschen})
{
    using LB = Satz_Lagerbehaelter;
    using LK = Satz_LagerBKammern;
    auto tank = []<typename F>(F LB::*f, bool (*s)(LB&)) {
        return Suche<LB>(f, s, Lagerbehaelter::Satz_leeren);
    };
    ereignisse_.vervollstaendigen = {
        {1, tank(&LB::Bezeichnung, Lagerbehaelter::Suchen_Bezeichnung)},
        {4, Katalog_nachschlagen(Pruefer::Suchen_Pruefer)},
        {13, tank(&LB::BehWerkstoff, Lagerbehaelter::Suchen_BehWerkstoff)},
        {15, [](const QString& m) { return Nachschlagen<LK>(&LK::MedienInhalt, LagerBKammern::Suchen_MedienInhalt, LagerBKammern::Satz_leeren, m); }},
        {17, [](const QString& m) { return Nachschlagen<LK>(&LK::WGK, LagerBKammern::Suchen_WGK, LagerBKammern::Satz_leeren, m); }},
        {18, tank(&LB::RohrWerkstoff, Lagerbehaelter::Suchen_RohrWerkstoff)},
        {20, Katalog_nachschlagen(Ueberwachung::Suchen_Ueberwachung)},
    };
    ereignisse_.auswahlen = {
        {0, 0, [](Vorgaenge& v) { return Kalender(v, 0); }},
        {1, 1, [](Vorgaenge& v) { return Lagerbehaelter::Auswahl_Bezeichnung(&v); }},
        {2, 2, [](Vorgaenge& v) { return Lagerbehaelter::Auswahl_Hersteller(&v); }},
        {3, 4, [](Vorgaenge& v) { return Pruefer::Auswahl_Pruefer(&v, 1); }},
        {4, 6, [](Vorgaenge& v) { return Kalender(v, 6); }},
        {5, 20, [](Vorgaenge& v) { return Ueberwachung::Auswahl_Ueberwachung(&v, 1); }},
        {6, 7, [](Vorgaenge& v) { return Kalender(v, 7); }},
        {7, 8, [](Vorgaenge& v) { return Lagerbehaelter::Auswahl_Genehmiger(&v); }},
        {8, 10, [](Vorgaenge& v) { return Kalender(v, 10); }},
        {9, 11, [](Vorgaenge& v) { return Lagerbehaelter::Auswahl_EignungDurch(&v); }},
        {10, 13, [](Vorgaenge& v) { return Lagerbehaelter::Auswahl_BehWerkstoff(&v, 13); }},
        {11, -1, [](Vorgaenge& v) { return Schutz::Auswahl_Schutz(&v, 1); }},
        {12, 15, [](Vorgaenge& v) { return LagerBKammern::Auswahl_MedienInhalt(&v); }},
        {13, 17, [](Vorgaenge& v) { return LagerBKammern::Auswahl_WGK(&v); }},
        {14, 18, [](Vorgaenge& v) { return Lagerbehaelter::Auswahl_RohrWerkstoff(&v); }},
        {15, -1, [](Vorgaenge& v) { return Schutz::Auswahl_Schutz(&v, 2); }},
    };
    ereignisse_.pruefen = {
        {0, Pruefung::Datum, "stillgelegt am:"},  {6, Pruefung::Datum, "Aufstellung:"},
        {7, Pruefung::Datum, "Genehmigung:"},     {10, Pruefung::Datum, "Feststellung Eignung:"},
        {3, Pruefung::Ziffern, "Prüffrist alle:"}, {5, Pruefung::Ziffern, "Baujahr:"},
        {14, Pruefung::Volumen, "cbm"},           {16, Pruefung::Volumen, "Rauminhalt:"},
        {24, Pruefung::Volumen, "Nennvolumen:"},
    };
    ereignisse_.datumsfelder = {0, 6, 7, 10};
    ereignisse_.bemerkung = 19;
}

const Texte& Seite_Lagerbehaelter::texte() const { return texte_; }

QString Seite_Lagerbehaelter::schutzliste(int k) const
{
    return k == 1 ? v_.Behaelter_Satz.BehaelterSchutz : v_.Behaelter_Satz.RohrleitungSchutz;
}

void Seite_Lagerbehaelter::maske_schreiben()
{
    const Satz_Lagerbehaelter& s = v_.Behaelter_Satz;
    Vorgaenge& w = v_;
    schreiben_beginnen(0);

    if (s.Pruefpflichtig == 1) w.Option3(4)->setChecked(true);
    else if (s.Pruefpflichtig == 0) w.Option3(5)->setChecked(true);
    else if (s.Pruefpflichtig == 2) w.Option3(6)->setChecked(true);

    Felder_schreiben(w, 3, seitenfelder(), &s);

    w.Option3(0)->setChecked(true);
    if (s.BehaelterwandDE == -1) w.Option3(1)->setChecked(true);
    const int n1 = w.ComboS(1)->count();
    w.LabelComboS(1)->setText(n1 > 0 ? QString::number(n1) : QStringLiteral("- keine -"));

    const int n2 = w.ComboS(2)->count();
    w.LabelComboS(2)->setText(n2 > 0 ? QString::number(n2) : QStringLiteral("- keine -"));
    w.Option3(2)->setChecked(true);
    if (s.RohrleitungDE == -1) w.Option3(3)->setChecked(true);

    schreiben_beenden();
}

void Seite_Lagerbehaelter::kind_schreiben()
{
    const Satz_LagerBKammern& k = v_.Kammer_Satz;
    Vorgaenge& w = v_;
    schreiben_beginnen(1);
    const int i = w.Combo3(1)->findText(QString::number(k.MedienNr));
    if (i >= 0) w.Combo3(1)->setCurrentIndex(i);
    setzen(w.Text3(15), k.MedienInhalt.getrimmt());
    setzen(w.Text3(16), Volumen_anzeigen(k.Rauminhalt));
    setzen(w.Text3(17), k.WGK.getrimmt());
    w.Check3(13)->setChecked(k.Batterie == 1);
    setzen(w.Text3(21), k.AnzVolumen.getrimmt());
    setzen(w.Text3(22), k.Volumen.getrimmt());
    setzen(w.Text3(23), k.GesVolumen.getrimmt());
    setzen(w.Text3(24), Volumen_anzeigen(k.NennVolumen));
    setzen(w.Text3(25), k.Stufe.getrimmt());
    schreiben_beenden();
}

void Seite_Lagerbehaelter::kind_leeren()
{
    Vorgaenge& w = v_;
    Module1::Maske_fuellen = true;
    for (int i : {15, 16, 17, 21, 22, 23, 24, 25}) setzen(w.Text3(i), QString());
    w.Check3(13)->setChecked(false);
    w.LabelCombo3(1)->setText(QStringLiteral(" / 0"));
    Module1::Maske_fuellen = false;
}

bool Seite_Lagerbehaelter::maske_lesen()
{
    using namespace Module1;
    Vorgaenge& w = v_;
    if (!nummer_gewaehlt()) return false;
    Satz_Lagerbehaelter& s = w.Behaelter_Satz;
    const Schluessel::Vorgang v = w.Vorgangsschluessel();
    schluessel(s, v, Zahl16(w.Combo3(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = Pruefpflicht(w.Option3(4), w.Option3(5), w.Option3(6));

    Felder_lesen(w, 3, seitenfelder(), &s);

    s.BehaelterwandDE = w.Option3(1)->isChecked() ? -1 : 0;
    s.BehaelterSchutz = Schutz_Liste(w.ComboS(1));

    s.RohrleitungDE = w.Option3(3)->isChecked() ? -1 : 0;

    Satz_LagerBKammern& k = w.Kammer_Satz;
    k.AZ = s.AZ;
    k.Nr = s.Nr;
    k.MediumNr = s.MediumNr;
    k.MedienNr = Zahl16(w.Combo3(1)->currentText(), k.MedienNr);
    k.MedienInhalt = bereinigt(w.Text3(15));
    k.Rauminhalt = Volumen_gelesen(w.Text3(16));
    k.NennVolumen = Volumen_gelesen(w.Text3(24));
    k.Stufe = ohne_Hochkomma(w.Text3(25));
    k.Batterie = Haken(w.Check3(13));
    k.AnzVolumen = ohne_Hochkomma(w.Text3(21));
    k.Volumen = ohne_Hochkomma(w.Text3(22));
    k.GesVolumen = ohne_Hochkomma(w.Text3(23));
    k.WGK = bereinigt(w.Text3(17));

    s.RohrleitungSchutz = Schutz_Liste(w.ComboS(2));
    return true;
}

void Seite_Lagerbehaelter::nach_verlassen(int feld)
{
    Vorgaenge& w = v_;
    if (feld == 14 || feld == 16) setzen(w.Text3(24), Textfeld::Text(w.Text3(16)));
    if (feld != 14 && feld != 16 && feld != 17 && feld != 24) return;
    // The level follows the nominal volume and the class; an empty class leaves it alone, a
    // class outside the rule clears it rather than keeping one that no longer fits.
    const QString wgk = Textfeld::Text(w.Text3(17));
    if (wgk.trimmed().isEmpty()) return;
    const QString stufe = LagerBKammern::Stufe_ermitteln(Textfeld::Text(w.Text3(24)), wgk, QString());
    if (stufe != Textfeld::Text(w.Text3(25))) setzen(w.Text3(25), stufe);
}

} // namespace Anlagen
