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

void schluessel(Satz_JGSAnlagen& s, const Schluessel::Vorgang& v, int16_t nr)
{
    s.AZ = v.AZ;
    s.Nr = v.NR;
    s.Anlageart = QStringLiteral("J");
    s.MediumNr = nr;
}

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

// The check boxes of the page and the record fields they stand for: 1 to 4 the pipes' location,
// 5 to 7 the measures, 8 and 9 the installation's own location.
constexpr int16_t Satz_JGSAnlagen::*Haken_Felder[] = {
    nullptr,
    &Satz_JGSAnlagen::RohrleitungIG, &Satz_JGSAnlagen::RohrleitungIF, &Satz_JGSAnlagen::RohrleitungO, &Satz_JGSAnlagen::RohrleitungU,
    &Satz_JGSAnlagen::MassnahmeK,    &Satz_JGSAnlagen::MassnahmeS,    &Satz_JGSAnlagen::MassnahmeA,   &Satz_JGSAnlagen::StandortO,
    &Satz_JGSAnlagen::StandortU,
};

} // namespace

Seite_JGS::Seite_JGS(Vorgaenge& v) : Seite(v, 8, QStringLiteral("J"))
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

std::vector<Seite::Nummer> Seite_JGS::nummern_lesen(const Schluessel::Vorgang& v)
{
    JGS::Satz_leeren(satz_);
    schluessel(satz_, v, 0);
    std::vector<Nummer> l;
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        JGS::Anlagen_Nr_lesen(satz_);
        if (Datenbank::Daten_Ende) break;
        l.push_back({satz_.MediumNr, satz_.StillegungDat.text()});
    }
    return l;
}

Gelesen Seite_JGS::satz_suchen(const Schluessel::Vorgang& v, int16_t nr)
{
    schluessel(satz_, v, nr);
    if (!JGS::Satz_suchen(satz_)) {
        JGS::Satz_leeren(satz_);
        schluessel(satz_, v, nr);
        return Gelesen::Fehler;
    }
    return Datenbank::Daten_Ende ? Gelesen::Fehlt : Gelesen::Gefunden;
}

void Seite_JGS::maske_schreiben()
{
    const Satz_JGSAnlagen& s = satz_;
    Vorgaenge& w = v_;
    Vorgaenge::Liste_sperren = true;
    Module1::Maske_fuellen = true;
    w.LabelCombo8(0)->setText(QStringLiteral(" / ") + QString::number(w.Combo8(0)->count()));
    Letzte_Position[0] = static_cast<int16_t>(w.Combo8(0)->currentIndex());

    // Any other value selects none of the three.
    for (int i = 2; i <= 4; ++i) w.Option8(i)->setAutoExclusive(false);
    w.Option8(2)->setChecked(s.Pruefpflichtig == 1);
    w.Option8(3)->setChecked(s.Pruefpflichtig == 0);
    w.Option8(4)->setChecked(s.Pruefpflichtig == 2);
    for (int i = 2; i <= 4; ++i) w.Option8(i)->setAutoExclusive(true);

    setzen(w.Text8(0), s.StillegungDat.getrimmt());
    setzen(w.Text8(1), s.Bezeichnung.getrimmt());
    setzen(w.Text8(2), s.Hersteller.getrimmt());
    setzen(w.Text8(3), s.HerstellerNr.getrimmt());
    setzen(w.Text8(4), QString::number(s.Prueffrist));
    setzen(w.Text8(5), s.Pruefer.getrimmt());
    setzen(w.Text8(6), s.Ueberwachung.getrimmt());
    setzen(w.Text8(7), s.Baujahr.getrimmt());
    setzen(w.Text8(8), s.AufstellungDat.getrimmt());
    setzen(w.Text8(9), s.GenehmigungDat.getrimmt());
    setzen(w.Text8(10), s.Genehmiger.getrimmt());
    setzen(w.Text8(11), s.GenehmigerAZ.getrimmt());
    setzen(w.Text8(12), s.Stoffe.getrimmt());
    setzen(w.Text8(13), Volumen_anzeigen(s.Rauminhalt));
    setzen(w.Text8(14), s.RohrWerkstoff.getrimmt());

    w.Option8(0)->setChecked(true);
    if (s.RohrleitungDE == -1) w.Option8(1)->setChecked(true);
    for (int i = 1; i <= 9; ++i) w.Check8(i)->setChecked(s.*Haken_Felder[i] == 1);
    setzen(w.Text8(15), s.Bemerkung.trimmed());

    Vorgaenge::Liste_sperren = false;
    Module1::Maske_fuellen = false;
}

bool Seite_JGS::maske_lesen()
{
    using namespace Module1;
    Vorgaenge& w = v_;
    if (w.Combo8(0)->count() == 0) {
        Meldung_anzeigen(QString::fromUtf8(texte_.leer), 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
        w.Combo8(0)->setFocus();
        return false;
    }
    Satz_JGSAnlagen& s = satz_;
    schluessel(s, w.Vorgangsschluessel(), Zahl16(w.Combo8(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = 0;
    if (w.Option8(2)->isChecked()) s.Pruefpflichtig = 1;
    else if (w.Option8(3)->isChecked()) s.Pruefpflichtig = 0;
    else if (w.Option8(4)->isChecked()) s.Pruefpflichtig = 2;

    // Dates as typed: the table module stores a text that is no date as the empty date.
    s.StillegungDat = Textfeld::Text(w.Text8(0));
    s.Bezeichnung = bereinigt(w.Text8(1));
    s.Hersteller = bereinigt(w.Text8(2));
    s.HerstellerNr = bereinigt(w.Text8(3));
    s.Prueffrist = Zahl16(Textfeld::Text(w.Text8(4)), s.Prueffrist);
    s.Pruefer = bereinigt(w.Text8(5));
    s.Ueberwachung = bereinigt(w.Text8(6));
    s.Baujahr = bereinigt(w.Text8(7));
    s.AufstellungDat = Textfeld::Text(w.Text8(8));
    s.GenehmigungDat = Textfeld::Text(w.Text8(9));
    s.Genehmiger = bereinigt(w.Text8(10));
    s.GenehmigerAZ = bereinigt(w.Text8(11));
    s.Stoffe = bereinigt(w.Text8(12));
    // The volume stays in the form the page shows; the table module writes the parsed number,
    // so "12,5" and a grouped "1.234,50" are stored as the numbers they are on every database.
    s.Rauminhalt = Volumen_gelesen(w.Text8(13));
    s.RohrWerkstoff = bereinigt(w.Text8(14));
    s.RohrleitungDE = w.Option8(1)->isChecked() ? -1 : 0;
    for (int i = 1; i <= 9; ++i) s.*Haken_Felder[i] = Haken(w.Check8(i));
    s.RohrleitungSchutz = Schutz_Liste(w.ComboS(6));
    s.Bemerkung = bereinigt(w.Text8(15));
    return true;
}

void Seite_JGS::speichern() { JGS::Satz_aendern(satz_); }

void Seite_JGS::wvl_lesen() { JGS::WVL_lesen(satz_); }

std::optional<int16_t> Seite_JGS::naechste_nr(const Schluessel::Vorgang& v)
{
    schluessel(satz_, v, 0);
    if (!JGS::Naechste_Nr(satz_)) return std::nullopt;
    return satz_.MediumNr;
}

bool Seite_JGS::loeschen(const Schluessel::Vorgang& v, int16_t nr)
{
    schluessel(satz_, v, nr);
    return JGS::Satz_loeschen(satz_) >= 0;
}

} // namespace Anlagen
