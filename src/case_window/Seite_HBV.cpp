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

void schluessel(Satz_HBVAnlagen& s, const Schluessel::Vorgang& v, int16_t nr)
{
    s.AZ = v.AZ;
    s.Nr = v.NR;
    s.Anlageart = QStringLiteral("H");
    s.MediumNr = nr;
}

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

// The check boxes of the page and the record fields they stand for.
constexpr int16_t Satz_HBVAnlagen::*Haken_Felder[] = {
    nullptr,
    &Satz_HBVAnlagen::RohrleitungIG, &Satz_HBVAnlagen::RohrleitungIF, &Satz_HBVAnlagen::RohrleitungO, &Satz_HBVAnlagen::RohrleitungU,
    &Satz_HBVAnlagen::MassnahmeK,    &Satz_HBVAnlagen::MassnahmeS,    &Satz_HBVAnlagen::MassnahmeA,   &Satz_HBVAnlagen::StandortO,
    &Satz_HBVAnlagen::StandortU,
};

} // namespace

Seite_HBV::Seite_HBV(Vorgaenge& v) : Seite(v, 5, QStringLiteral("H"))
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

std::vector<Seite::Nummer> Seite_HBV::nummern_lesen(const Schluessel::Vorgang& v)
{
    Satz_HBVAnlagen& s = v_.HBV_Satz;
    HBV::Satz_leeren(s);
    schluessel(s, v, 0);
    std::vector<Nummer> l;
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        HBV::Anlagen_Nr_lesen(s);
        if (Datenbank::Daten_Ende) break;
        l.push_back({s.MediumNr, s.StillegungDat.text()});
    }
    return l;
}

Gelesen Seite_HBV::satz_suchen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_HBVAnlagen& s = v_.HBV_Satz;
    schluessel(s, v, nr);
    if (!HBV::Satz_suchen(s)) {
        HBV::Satz_leeren(s);
        schluessel(s, v, nr);
        return Gelesen::Fehler;
    }
    return Datenbank::Daten_Ende ? Gelesen::Fehlt : Gelesen::Gefunden;
}

void Seite_HBV::maske_schreiben()
{
    const Satz_HBVAnlagen& s = v_.HBV_Satz;
    Vorgaenge& w = v_;
    Vorgaenge::Liste_sperren = true;
    Module1::Maske_fuellen = true;
    w.LabelCombo5(0)->setText(QStringLiteral(" / ") + QString::number(w.Combo5(0)->count()));
    Letzte_Position[0] = static_cast<int16_t>(w.Combo5(0)->currentIndex());

    // Any other value selects none of the three.
    w.Option5(2)->setAutoExclusive(false);
    w.Option5(3)->setAutoExclusive(false);
    w.Option5(4)->setAutoExclusive(false);
    w.Option5(2)->setChecked(s.Pruefpflichtig == 1);
    w.Option5(3)->setChecked(s.Pruefpflichtig == 0);
    w.Option5(4)->setChecked(s.Pruefpflichtig == 2);
    w.Option5(2)->setAutoExclusive(true);
    w.Option5(3)->setAutoExclusive(true);
    w.Option5(4)->setAutoExclusive(true);

    setzen(w.Text5(0), s.StillegungDat.getrimmt());
    setzen(w.Text5(1), s.Bezeichnung.getrimmt());
    setzen(w.Text5(2), s.Hersteller.getrimmt());
    setzen(w.Text5(3), s.HerstellerNr.getrimmt());
    setzen(w.Text5(4), QString::number(s.Prueffrist));
    setzen(w.Text5(5), s.Pruefer.getrimmt());
    setzen(w.Text5(6), s.Ueberwachung.getrimmt());
    setzen(w.Text5(7), s.Baujahr.getrimmt());
    setzen(w.Text5(8), s.AufstellungDat.getrimmt());
    setzen(w.Text5(9), s.GenehmigungDat.getrimmt());
    setzen(w.Text5(10), s.Genehmiger.getrimmt());
    setzen(w.Text5(11), s.GenehmigerAZ.getrimmt());
    setzen(w.Text5(12), s.Stoffe.getrimmt());
    setzen(w.Text5(13), s.WGK.getrimmt());
    setzen(w.Text5(14), Volumen_anzeigen(s.Rauminhalt));
    setzen(w.Text5(15), s.Fugenabdichtung.getrimmt());
    setzen(w.Text5(16), s.Bodenabdichtung.getrimmt());
    setzen(w.Text5(17), Volumen_anzeigen(s.Rueckhaltevolumen));
    setzen(w.Text5(18), s.Entwaesserung.trimmed());

    const int n = w.ComboS(4)->count();
    w.LabelComboS(4)->setText(n > 0 ? QString::number(n) : QStringLiteral("- keine -"));
    setzen(w.Text5(19), s.RohrWerkstoff.getrimmt());
    w.Option5(0)->setChecked(true);
    if (s.RohrleitungDE == -1) w.Option5(1)->setChecked(true);
    for (int i = 1; i <= 9; ++i) w.Check5(i)->setChecked(s.*Haken_Felder[i] == 1);
    setzen(w.Text5(20), s.Bemerkung.trimmed());

    Vorgaenge::Liste_sperren = false;
    Module1::Maske_fuellen = false;
}

bool Seite_HBV::maske_lesen()
{
    using namespace Module1;
    Vorgaenge& w = v_;
    if (w.Combo5(0)->count() == 0) {
        Meldung_anzeigen(QString::fromUtf8(texte_.leer), 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
        w.Combo5(0)->setFocus();
        return false;
    }
    Satz_HBVAnlagen& s = w.HBV_Satz;
    schluessel(s, w.Vorgangsschluessel(), Zahl16(w.Combo5(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = 0;
    if (w.Option5(2)->isChecked()) s.Pruefpflichtig = 1;
    else if (w.Option5(3)->isChecked()) s.Pruefpflichtig = 0;
    else if (w.Option5(4)->isChecked()) s.Pruefpflichtig = 2;

    // Dates as typed: the table module stores a text that is no date as the empty date.
    s.StillegungDat = Textfeld::Text(w.Text5(0));
    s.Bezeichnung = bereinigt(w.Text5(1));
    s.Hersteller = bereinigt(w.Text5(2));
    s.HerstellerNr = bereinigt(w.Text5(3));
    s.Prueffrist = Zahl16(Textfeld::Text(w.Text5(4)), s.Prueffrist);
    s.Pruefer = bereinigt(w.Text5(5));
    s.Ueberwachung = bereinigt(w.Text5(6));
    s.Baujahr = bereinigt(w.Text5(7));
    s.AufstellungDat = Textfeld::Text(w.Text5(8));
    s.GenehmigungDat = Textfeld::Text(w.Text5(9));
    s.Genehmiger = bereinigt(w.Text5(10));
    s.GenehmigerAZ = bereinigt(w.Text5(11));
    s.Stoffe = bereinigt(w.Text5(12));
    s.WGK = bereinigt(w.Text5(13));
    // Volumes stay in the form the page shows; the table module turns them into numbers in the
    // database's own form, so a grouped "1.234,50" never reaches a statement as text.
    s.Rauminhalt = Volumen_gelesen(w.Text5(14));
    s.Fugenabdichtung = bereinigt(w.Text5(15));
    s.Bodenabdichtung = bereinigt(w.Text5(16));
    s.Rueckhaltevolumen = Volumen_gelesen(w.Text5(17));
    s.Entwaesserung = bereinigt(w.Text5(18));
    s.RohrleitungSchutz = Schutz_Liste(w.ComboS(4));
    s.RohrWerkstoff = bereinigt(w.Text5(19));
    s.RohrleitungDE = w.Option5(1)->isChecked() ? -1 : 0;
    for (int i = 1; i <= 9; ++i) s.*Haken_Felder[i] = Haken(w.Check5(i));
    s.Bemerkung = bereinigt(w.Text5(20));
    return true;
}

void Seite_HBV::speichern() { HBV::Satz_aendern(v_.HBV_Satz); }

int16_t Seite_HBV::nummer() const { return v_.HBV_Satz.MediumNr; }

void Seite_HBV::wvl_lesen() { HBV::WVL_lesen(v_.HBV_Satz); }

std::optional<int16_t> Seite_HBV::naechste_nr(const Schluessel::Vorgang& v)
{
    Satz_HBVAnlagen& s = v_.HBV_Satz;
    schluessel(s, v, 0);
    if (!HBV::Naechste_Nr(s)) return std::nullopt;
    return s.MediumNr;
}

bool Seite_HBV::loeschen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_HBVAnlagen& s = v_.HBV_Satz;
    schluessel(s, v, nr);
    return HBV::Satz_loeschen(s) >= 0;
}

} // namespace Anlagen
