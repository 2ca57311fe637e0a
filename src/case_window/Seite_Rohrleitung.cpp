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

void schluessel(Satz_Rohrleitungen& s, const Schluessel::Vorgang& v, int16_t nr)
{
    s.AZ = v.AZ;
    s.Nr = v.NR;
    s.Anlageart = QStringLiteral("R");
    s.MediumNr = nr;
}

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

} // namespace

Seite_Rohrleitung::Seite_Rohrleitung(Vorgaenge& v) : Seite(v, 6, QStringLiteral("R"))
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

std::vector<Seite::Nummer> Seite_Rohrleitung::nummern_lesen(const Schluessel::Vorgang& v)
{
    Rohrleitung::Satz_leeren(satz_);
    schluessel(satz_, v, 0);
    std::vector<Nummer> l;
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        Rohrleitung::Anlagen_Nr_lesen(satz_);
        if (Datenbank::Daten_Ende) break;
        l.push_back({satz_.MediumNr, satz_.StillegungDat.text()});
    }
    return l;
}

Gelesen Seite_Rohrleitung::satz_suchen(const Schluessel::Vorgang& v, int16_t nr)
{
    schluessel(satz_, v, nr);
    if (!Rohrleitung::Satz_suchen(satz_)) {
        Rohrleitung::Satz_leeren(satz_);
        schluessel(satz_, v, nr);
        return Gelesen::Fehler;
    }
    return Datenbank::Daten_Ende ? Gelesen::Fehlt : Gelesen::Gefunden;
}

void Seite_Rohrleitung::maske_schreiben()
{
    const Satz_Rohrleitungen& s = satz_;
    Vorgaenge& w = v_;
    Vorgaenge::Liste_sperren = true;
    Module1::Maske_fuellen = true;
    w.LabelCombo6(0)->setText(QStringLiteral(" / ") + QString::number(w.Combo6(0)->count()));
    Letzte_Position[0] = static_cast<int16_t>(w.Combo6(0)->currentIndex());

    if (s.Pruefpflichtig == 1) w.Option6(2)->setChecked(true);
    else if (s.Pruefpflichtig == 0) w.Option6(3)->setChecked(true);
    else if (s.Pruefpflichtig == 2) w.Option6(4)->setChecked(true);

    setzen(w.Text6(0), s.StillegungDat.getrimmt());
    setzen(w.Text6(1), s.Bezeichnung.getrimmt());
    setzen(w.Text6(2), s.Hersteller.getrimmt());
    setzen(w.Text6(3), QString::number(s.Prueffrist));
    setzen(w.Text6(4), s.Pruefer.getrimmt());
    setzen(w.Text6(5), s.Baujahr.getrimmt());
    setzen(w.Text6(6), s.AufstellungDat.getrimmt());
    setzen(w.Text6(7), s.GenehmigungDat.getrimmt());
    setzen(w.Text6(8), s.Genehmiger.getrimmt());
    setzen(w.Text6(9), s.GenehmigerAZ.getrimmt());
    setzen(w.Text6(10), s.Produkt.getrimmt());
    setzen(w.Text6(11), s.WGK.getrimmt());
    setzen(w.Text6(12), s.RohrWerkstoff.getrimmt());

    w.Option6(0)->setChecked(true);
    if (s.RohrleitungDE == -1) w.Option6(1)->setChecked(true);
    w.Check6(1)->setChecked(s.RohrleitungIG == 1);
    w.Check6(2)->setChecked(s.RohrleitungIF == 1);
    w.Check6(3)->setChecked(s.RohrleitungO == 1);
    w.Check6(4)->setChecked(s.RohrleitungU == 1);
    w.Check6(5)->setChecked(s.MassnahmeK == 1);
    w.Check6(6)->setChecked(s.MassnahmeS == 1);
    w.Check6(7)->setChecked(s.MassnahmeA == 1);
    setzen(w.Text6(13), s.Bemerkung.trimmed());
    setzen(w.Text6(14), s.Ueberwachung.getrimmt());

    Vorgaenge::Liste_sperren = false;
    Module1::Maske_fuellen = false;
}

bool Seite_Rohrleitung::maske_lesen()
{
    using namespace Module1;
    Vorgaenge& w = v_;
    if (w.Combo6(0)->count() == 0) {
        Meldung_anzeigen(QString::fromUtf8(texte_.leer), 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
        w.Combo6(0)->setFocus();
        return false;
    }
    Satz_Rohrleitungen& s = satz_;
    schluessel(s, w.Vorgangsschluessel(), Zahl16(w.Combo6(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = 0;
    if (w.Option6(2)->isChecked()) s.Pruefpflichtig = 1;
    else if (w.Option6(3)->isChecked()) s.Pruefpflichtig = 0;
    else if (w.Option6(4)->isChecked()) s.Pruefpflichtig = 2;

    // Dates as typed: the table module stores a text that is no date as the empty date.
    s.StillegungDat = Textfeld::Text(w.Text6(0));
    s.Bezeichnung = bereinigt(w.Text6(1));
    s.Hersteller = bereinigt(w.Text6(2));
    s.Prueffrist = Zahl16(Textfeld::Text(w.Text6(3)), s.Prueffrist);
    s.Pruefer = bereinigt(w.Text6(4));
    s.Baujahr = bereinigt(w.Text6(5));
    s.AufstellungDat = Textfeld::Text(w.Text6(6));
    s.GenehmigungDat = Textfeld::Text(w.Text6(7));
    s.Genehmiger = bereinigt(w.Text6(8));
    s.GenehmigerAZ = bereinigt(w.Text6(9));
    s.Produkt = bereinigt(w.Text6(10));
    s.WGK = bereinigt(w.Text6(11));
    s.RohrWerkstoff = bereinigt(w.Text6(12));

    s.RohrleitungDE = w.Option6(1)->isChecked() ? -1 : 0;
    s.RohrleitungIG = Haken(w.Check6(1));
    s.RohrleitungIF = Haken(w.Check6(2));
    s.RohrleitungO = Haken(w.Check6(3));
    s.RohrleitungU = Haken(w.Check6(4));
    s.RohrleitungSchutz = Schutz_Liste(w.ComboS(5));
    s.MassnahmeK = Haken(w.Check6(5));
    s.MassnahmeS = Haken(w.Check6(6));
    s.MassnahmeA = Haken(w.Check6(7));
    s.Bemerkung = bereinigt(w.Text6(13));
    s.Ueberwachung = bereinigt(w.Text6(14));
    return true;
}

void Seite_Rohrleitung::speichern() { Rohrleitung::Satz_aendern(satz_); }

void Seite_Rohrleitung::wvl_lesen() { Rohrleitung::WVL_lesen(satz_); }

std::optional<int16_t> Seite_Rohrleitung::naechste_nr(const Schluessel::Vorgang& v)
{
    schluessel(satz_, v, 0);
    if (!Rohrleitung::Naechste_Nr(satz_)) return std::nullopt;
    return satz_.MediumNr;
}

bool Seite_Rohrleitung::loeschen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_Rohrleitungen s;
    schluessel(s, v, nr);
    return Rohrleitung::Satz_loeschen(s) >= 0;
}

} // namespace Anlagen
