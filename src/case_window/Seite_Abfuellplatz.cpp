#include "case_window/Seite_Abfuellplatz.h"

#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "catalogues/Pruefer.h"
#include "catalogues/Schutz.h"
#include "catalogues/Ueberwachung.h"
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace Anlagen {

namespace {

using Abfuellplatz::Satz_Abfuellplaetze;
using AbfuellplatzMedien::Satz_Medien;

const Texte texte_ = {
    "Abfüllplätze nicht vorhanden !",
    "Abfüllplätze lesen",
    "Abfüllplätze Medium nicht vorhanden !",
    "Abfüllplätze Medien lesen",
    "Soll ein neuer Abfüllplätze angelegt werden ?",
    "Abfüllplätze anlegen",
    "Abfüllplatz konnte nicht angelegt werden !",
    "Soll ein neues Abfüllplätze-Medium angelegt werden ?",
    "Abfüllplätze-Medium anlegen",
    "Abfüllplatz-Medium konnte nicht angelegt werden !",
    "Abfüllplätze löschen",
    "Soll der Abfüllplätze Nr. ",
    "Abfüllplätze Nr. ",
    "Abfüllplätze Medium löschen",
    "Das letzte Abfüllplätze Medium kann nur mit dem kompletten Abfüllbehälter gelöscht werden !",
    "Soll das Abfüllplätze Medium Nr. ",
    "Abfüllplätze Nr. ",
    "Bitte erst eine Abfüllplätze-Nr eingeben !",
    "Abfüllplätze speichern",
    "Abfüllplätze-Nr ",
};

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

// The page's fields and the record fields they show.
const Seitenfelder& seitenfelder()
{
    using F = Feldform;
    using S = Abfuellplatz::Satz_Abfuellplaetze;
    using Satzfelder::feld;
    static const Seitenfelder f = {
        {F::Datum, 0, feld(&S::StillegungDat)}, {F::Text, 1, feld(&S::Bezeichnung)}, {F::Text, 2, feld(&S::Hersteller)},
        {F::Zahl, 3, feld(&S::Prueffrist)}, {F::Text, 4, feld(&S::Pruefer)}, {F::Text, 5, feld(&S::Baujahr)},
        {F::Datum, 6, feld(&S::AufstellungDat)}, {F::Datum, 7, feld(&S::GenehmigungDat)}, {F::Text, 8, feld(&S::Genehmiger)},
        {F::Text, 9, feld(&S::GenehmigerAZ)}, {F::Datum, 10, feld(&S::EignungDat)}, {F::Text, 11, feld(&S::EignungDurch)},
        {F::Text, 12, feld(&S::EignungAZ)}, {F::Text, 13, feld(&S::Befestigung)}, {F::Text, 14, feld(&S::Fugenmaterial)},
        {F::Text, 15, feld(&S::Entwaesserung)}, {F::Haken, 1, feld(&S::Untersuchung)}, {F::Text, 18, feld(&S::RohrWerkstoff)},
        {F::Haken, 2, feld(&S::RohrleitungIG)}, {F::Haken, 3, feld(&S::RohrleitungIF)}, {F::Haken, 4, feld(&S::RohrleitungO)},
        {F::Haken, 5, feld(&S::RohrleitungU)}, {F::Haken, 6, feld(&S::MassnahmeK)}, {F::Haken, 7, feld(&S::MassnahmeS)},
        {F::Haken, 8, feld(&S::MassnahmeA)}, {F::Text, 19, feld(&S::Bemerkung)}, {F::Text, 20, feld(&S::Ueberwachung)}
    };
    return f;
}

} // namespace

Seite_Abfuellplatz::Seite_Abfuellplatz(Vorgaenge& v)
    : Kinderseite<Abfuellplatz::Satz_Abfuellplaetze, AbfuellplatzMedien::Satz_Medien>(v, 4, QStringLiteral("A"), Abfuellplatz_Satz,
                  {Abfuellplatz::Satz_leeren, Abfuellplatz::Anlagen_Nr_lesen, Abfuellplatz::Satz_suchen, Abfuellplatz::Satz_aendern, Abfuellplatz::WVL_lesen, Abfuellplatz::Naechste_Nr, Abfuellplatz::Satz_loeschen},
                  AbfuellplatzMedium_Satz,
                  {AbfuellplatzMedien::Satz_leeren, AbfuellplatzMedien::Medien_lesen, AbfuellplatzMedien::Satz_suchen, AbfuellplatzMedien::Satz_aendern, AbfuellplatzMedien::Naechste_Nr, AbfuellplatzMedien::Satz_loeschen, AbfuellplatzMedien::Medien_loeschen})
{
    using AP = Satz_Abfuellplaetze;
    using AM = Satz_Medien;
    ereignisse_.vervollstaendigen = {
        {1, Suche<AP>(&AP::Bezeichnung, Abfuellplatz::Suchen_Bezeichnung, Abfuellplatz::Satz_leeren)},
        {4, Katalog_nachschlagen(Pruefer::Suchen_Pruefer)},
        {13, Suche<AP>(&AP::Befestigung, Abfuellplatz::Suchen_Befestigung, Abfuellplatz::Satz_leeren)},
        {16, Suche<AM>(&AM::MedienInhalt, AbfuellplatzMedien::Suchen_MedienInhalt, AbfuellplatzMedien::Satz_leeren)},
        {17, Suche<AM>(&AM::WGK, AbfuellplatzMedien::Suchen_WGK, AbfuellplatzMedien::Satz_leeren)},
        {18, Suche<AP>(&AP::RohrWerkstoff, Abfuellplatz::Suchen_RohrWerkstoff, Abfuellplatz::Satz_leeren)},
        {20, Katalog_nachschlagen(Ueberwachung::Suchen_Ueberwachung)},
    };
    ereignisse_.auswahlen = {
        {0, 0, [](Vorgaenge& v) { return Kalender(v, 0); }},
        {1, 1, [](Vorgaenge& v) { return Abfuellplatz::Auswahl_Bezeichnung(&v); }},
        {2, 2, [](Vorgaenge& v) { return Abfuellplatz::Auswahl_Hersteller(&v); }},
        {3, 4, [](Vorgaenge& v) { return Pruefer::Auswahl_Pruefer(&v, 4); }},
        {4, 6, [](Vorgaenge& v) { return Kalender(v, 6); }},
        {5, 7, [](Vorgaenge& v) { return Kalender(v, 7); }},
        {6, 8, [](Vorgaenge& v) { return Abfuellplatz::Auswahl_Genehmiger(&v); }},
        {7, 10, [](Vorgaenge& v) { return Kalender(v, 10); }},
        {8, 11, [](Vorgaenge& v) { return Abfuellplatz::Auswahl_EignungDurch(&v); }},
        {9, 13, [](Vorgaenge& v) { return Abfuellplatz::Auswahl_Befestigung(&v); }},
        {10, 14, [](Vorgaenge& v) { return Abfuellplatz::Auswahl_Fugenmaterial(&v); }},
        {11, 16, [](Vorgaenge& v) { return AbfuellplatzMedien::Auswahl_MedienInhalt(&v); }},
        {12, 17, [](Vorgaenge& v) { return AbfuellplatzMedien::Auswahl_WGK(&v); }},
        {13, 18, [](Vorgaenge& v) { return Abfuellplatz::Auswahl_RohrWerkstoff(&v); }},
        {14, -1, [](Vorgaenge& v) { return Schutz::Auswahl_Schutz(&v, 3); }},
        {15, 20, [](Vorgaenge& v) { return Ueberwachung::Auswahl_Ueberwachung(&v, 2); }},
    };
    ereignisse_.pruefen = {
        {0, Pruefung::Datum, "stillgelegt am:"}, {6, Pruefung::Datum, "Aufstellung:"},
        {7, Pruefung::Datum, "Genehmigung:"},    {10, Pruefung::Datum, "Feststellung Eignung:"},
        {3, Pruefung::Ziffern, "Prüffrist alle:"}, {5, Pruefung::Ziffern, "Baujahr:"},
    };
    ereignisse_.datumsfelder = {0, 6, 7, 10};
    ereignisse_.bemerkung = 19;
}

const Texte& Seite_Abfuellplatz::texte() const { return texte_; }

QString Seite_Abfuellplatz::schutzliste(int) const { return Abfuellplatz_Satz.RohrleitungSchutz; }

void Seite_Abfuellplatz::maske_schreiben()
{
    const Satz_Abfuellplaetze& s = Abfuellplatz_Satz;
    Vorgaenge& w = v_;
    schreiben_beginnen(0);

    if (s.Pruefpflichtig == 1) w.Option4(2)->setChecked(true);
    else if (s.Pruefpflichtig == 0) w.Option4(3)->setChecked(true);
    else if (s.Pruefpflichtig == 2) w.Option4(4)->setChecked(true);

    Felder_schreiben(w, 4, seitenfelder(), &s);
    w.Check4(9)->setChecked(s.Abscheider > 0);

    const int n = w.ComboS(3)->count();
    w.LabelComboS(3)->setText(n > 0 ? QString::number(n) : QStringLiteral("- keine -"));
    w.Option4(0)->setChecked(true);
    if (s.RohrleitungDE == -1) w.Option4(1)->setChecked(true);

    schreiben_beenden();
}

void Seite_Abfuellplatz::kind_schreiben()
{
    const Satz_Medien& k = AbfuellplatzMedium_Satz;
    Vorgaenge& w = v_;
    schreiben_beginnen(1);
    const int i = w.Combo4(1)->findText(QString::number(k.MedienNr));
    if (i >= 0) w.Combo4(1)->setCurrentIndex(i);
    setzen(w.Text4(16), k.MedienInhalt.getrimmt());
    setzen(w.Text4(17), k.WGK.getrimmt());
    schreiben_beenden();
}

void Seite_Abfuellplatz::kind_leeren()
{
    Vorgaenge& w = v_;
    Module1::Maske_fuellen = true;
    setzen(w.Text4(16), QString());
    setzen(w.Text4(17), QString());
    w.LabelCombo4(1)->setText(QStringLiteral(" / 0"));
    Module1::Maske_fuellen = false;
}

bool Seite_Abfuellplatz::maske_lesen()
{
    using namespace Module1;
    Vorgaenge& w = v_;
    if (!nummer_gewaehlt()) return false;
    Satz_Abfuellplaetze& s = Abfuellplatz_Satz;
    const Schluessel::Vorgang v = w.Vorgangsschluessel();
    schluessel(s, v, Zahl16(w.Combo4(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = Pruefpflicht(w.Option4(2), w.Option4(3), w.Option4(4));

    Felder_lesen(w, 4, seitenfelder(), &s);
    s.Abscheider = Haken(w.Check4(9));
    s.RohrleitungDE = w.Option4(1)->isChecked() ? -1 : 0;

    Satz_Medien& k = AbfuellplatzMedium_Satz;
    k.AZ = s.AZ;
    k.Nr = s.Nr;
    k.MediumNr = s.MediumNr;
    k.MedienNr = Zahl16(w.Combo4(1)->currentText(), k.MedienNr);
    k.MedienInhalt = bereinigt(w.Text4(16));
    k.WGK = bereinigt(w.Text4(17));

    s.RohrleitungSchutz = Schutz_Liste(w.ComboS(3));
    return true;
}

} // namespace Anlagen
