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

void schluessel(Satz_Abscheider& s, const Schluessel::Vorgang& v, int16_t nr)
{
    s.AZ = v.AZ;
    s.Nr = v.NR;
    s.Anlageart = QStringLiteral("S");
    s.MediumNr = nr;
}

void schluessel(Satz_Medien& s, const Schluessel::Vorgang& v, int16_t nr, int16_t knr)
{
    s.AZ = v.AZ;
    s.Nr = v.NR;
    s.Anlageart = QStringLiteral("S");
    s.MediumNr = nr;
    s.MedienNr = knr;
}

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

} // namespace

Seite_Abscheider::Seite_Abscheider(Vorgaenge& v) : Seite(v, 7, QStringLiteral("S"))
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

std::vector<Seite::Nummer> Seite_Abscheider::nummern_lesen(const Schluessel::Vorgang& v)
{
    Satz_Abscheider& s = Abscheider_Satz;
    Abscheider::Satz_leeren(s);
    schluessel(s, v, 0);
    std::vector<Nummer> l;
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        Abscheider::Anlagen_Nr_lesen(s);
        if (Datenbank::Daten_Ende) break;
        l.push_back({s.MediumNr, s.StillegungDat.text()});
    }
    return l;
}

Gelesen Seite_Abscheider::satz_suchen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_Abscheider& s = Abscheider_Satz;
    schluessel(s, v, nr);
    if (!Abscheider::Satz_suchen(s)) {
        Abscheider::Satz_leeren(s);
        schluessel(s, v, nr);
        return Gelesen::Fehler;
    }
    return Datenbank::Daten_Ende ? Gelesen::Fehlt : Gelesen::Gefunden;
}

void Seite_Abscheider::maske_schreiben()
{
    const Satz_Abscheider& s = Abscheider_Satz;
    Vorgaenge& w = v_;
    Vorgaenge::Liste_sperren = true;
    Module1::Maske_fuellen = true;
    w.LabelCombo7(0)->setText(QStringLiteral(" / ") + QString::number(w.Combo7(0)->count()));
    Letzte_Position[0] = static_cast<int16_t>(w.Combo7(0)->currentIndex());

    // A value outside the three leaves no button chosen.
    for (QRadioButton* o : {w.Option7(0), w.Option7(1), w.Option7(2)}) o->setAutoExclusive(false), o->setChecked(false), o->setAutoExclusive(true);
    if (s.Pruefpflichtig == 1) w.Option7(0)->setChecked(true);
    else if (s.Pruefpflichtig == 0) w.Option7(1)->setChecked(true);
    else if (s.Pruefpflichtig == 2) w.Option7(2)->setChecked(true);

    setzen(w.Text7(0), s.StillegungDat.getrimmt());
    setzen(w.Text7(1), s.Bezeichnung.getrimmt());
    setzen(w.Text7(2), s.Hersteller.getrimmt());
    setzen(w.Text7(3), s.HerstellerNr.getrimmt());
    setzen(w.Text7(4), QString::number(s.Prueffrist));
    setzen(w.Text7(5), s.Pruefer.getrimmt());
    setzen(w.Text7(6), s.Ueberwachung.getrimmt());
    setzen(w.Text7(7), s.Baujahr.getrimmt());
    setzen(w.Text7(8), s.AufstellungDat.getrimmt());
    setzen(w.Text7(9), s.GenehmigungDat.getrimmt());
    setzen(w.Text7(10), s.Genehmiger.getrimmt());
    setzen(w.Text7(11), s.GenehmigerAZ.getrimmt());
    setzen(w.Text7(12), s.EignungDat.getrimmt());
    setzen(w.Text7(13), s.EignungDurch.getrimmt());
    setzen(w.Text7(14), s.EignungAZ.getrimmt());
    setzen(w.Text7(17), s.NS.getrimmt());
    setzen(w.Text7(18), s.Sonstiges.getrimmt());
    setzen(w.Text7(19), s.Bemerkung.trimmed());

    w.Check7(1)->setChecked(s.Schlammfang == 1);
    w.Check7(2)->setChecked(s.Leichtfluessigkeit == 1);
    w.Check7(3)->setChecked(s.Koaleszenzabscheider == 1);
    w.Check7(4)->setChecked(s.Emulsionsspaltanlage == 1);
    w.Check7(5)->setChecked(s.Probenahmeschacht == 1);
    w.Check7(6)->setChecked(s.MassnahmeK == 1);
    w.Check7(7)->setChecked(s.MassnahmeS == 1);
    w.Check7(8)->setChecked(s.MassnahmeA == 1);

    Vorgaenge::Liste_sperren = false;
    Module1::Maske_fuellen = false;
}

std::vector<int16_t> Seite_Abscheider::kinder_lesen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_Medien& k = AbscheiderMedium_Satz;
    AbscheiderMedien::Satz_leeren(k);
    schluessel(k, v, nr, 0);
    std::vector<int16_t> l;
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        AbscheiderMedien::Medien_lesen(k);
        if (Datenbank::Daten_Ende) break;
        l.push_back(k.MedienNr);
    }
    // The record holds no medium until one is picked.
    AbscheiderMedien::Satz_leeren(k);
    schluessel(k, v, nr, 0);
    return l;
}

Gelesen Seite_Abscheider::kind_suchen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr)
{
    Satz_Medien& k = AbscheiderMedium_Satz;
    schluessel(k, v, nr, knr);
    if (!AbscheiderMedien::Satz_suchen(k)) {
        Module1::DB_Fehler_melden(1);
        AbscheiderMedien::Satz_leeren(k);
        schluessel(k, v, nr, knr);
        return Gelesen::Fehler;
    }
    return Datenbank::Daten_Ende ? Gelesen::Fehlt : Gelesen::Gefunden;
}

void Seite_Abscheider::kind_schreiben()
{
    const Satz_Medien& k = AbscheiderMedium_Satz;
    Vorgaenge& w = v_;
    Vorgaenge::Liste_sperren = true;
    Module1::Maske_fuellen = true;
    w.LabelCombo7(1)->setText(QStringLiteral(" / ") + QString::number(w.Combo7(1)->count()));
    Letzte_Position[1] = static_cast<int16_t>(w.Combo7(1)->currentIndex());
    const int i = w.Combo7(1)->findText(QString::number(k.MedienNr));
    if (i >= 0) w.Combo7(1)->setCurrentIndex(i);
    setzen(w.Text7(15), k.MedienInhalt.getrimmt());
    setzen(w.Text7(16), k.WGK.getrimmt());
    Vorgaenge::Liste_sperren = false;
    Module1::Maske_fuellen = false;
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
    if (w.Combo7(0)->count() == 0) {
        Meldung_anzeigen(QString::fromUtf8(texte_.leer), 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
        w.Combo7(0)->setFocus();
        return false;
    }
    Satz_Abscheider& s = Abscheider_Satz;
    const Schluessel::Vorgang v = w.Vorgangsschluessel();
    schluessel(s, v, Zahl16(w.Combo7(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = 0;
    if (w.Option7(0)->isChecked()) s.Pruefpflichtig = 1;
    else if (w.Option7(1)->isChecked()) s.Pruefpflichtig = 0;
    else if (w.Option7(2)->isChecked()) s.Pruefpflichtig = 2;

    // Dates as typed: the table module stores a text that is no date as the empty date.
    s.StillegungDat = Textfeld::Text(w.Text7(0));
    s.Bezeichnung = bereinigt(w.Text7(1));
    s.Hersteller = bereinigt(w.Text7(2));
    s.HerstellerNr = bereinigt(w.Text7(3));
    s.Prueffrist = Zahl16(Textfeld::Text(w.Text7(4)), s.Prueffrist);
    s.Pruefer = bereinigt(w.Text7(5));
    s.Ueberwachung = bereinigt(w.Text7(6));
    s.Baujahr = bereinigt(w.Text7(7));
    s.AufstellungDat = Textfeld::Text(w.Text7(8));
    s.GenehmigungDat = Textfeld::Text(w.Text7(9));
    s.Genehmiger = bereinigt(w.Text7(10));
    s.GenehmigerAZ = bereinigt(w.Text7(11));
    s.EignungDat = Textfeld::Text(w.Text7(12));
    s.EignungDurch = bereinigt(w.Text7(13));
    s.EignungAZ = bereinigt(w.Text7(14));

    s.Schlammfang = Haken(w.Check7(1));
    s.Leichtfluessigkeit = Haken(w.Check7(2));
    s.Koaleszenzabscheider = Haken(w.Check7(3));
    s.Emulsionsspaltanlage = Haken(w.Check7(4));
    s.Probenahmeschacht = Haken(w.Check7(5));
    s.NS = bereinigt(w.Text7(17));
    s.Sonstiges = bereinigt(w.Text7(18));

    Satz_Medien& k = AbscheiderMedium_Satz;
    k.AZ = s.AZ;
    k.Nr = s.Nr;
    k.MediumNr = s.MediumNr;
    k.MedienNr = Zahl16(w.Combo7(1)->currentText(), k.MedienNr);
    k.MedienInhalt = bereinigt(w.Text7(15));
    k.WGK = bereinigt(w.Text7(16));

    s.MassnahmeK = Haken(w.Check7(6));
    s.MassnahmeS = Haken(w.Check7(7));
    s.MassnahmeA = Haken(w.Check7(8));
    s.Bemerkung = bereinigt(w.Text7(19));
    return true;
}

void Seite_Abscheider::speichern()
{
    Abscheider::Satz_aendern(Abscheider_Satz);
    // A separator without media has no medium row to change.
    if (v_.Combo7(1)->count() > 0 && AbscheiderMedium_Satz.MedienNr > 0) AbscheiderMedien::Satz_aendern(AbscheiderMedium_Satz);
}

void Seite_Abscheider::wvl_lesen() { Abscheider::WVL_lesen(Abscheider_Satz); }

std::optional<int16_t> Seite_Abscheider::naechste_nr(const Schluessel::Vorgang& v)
{
    Satz_Abscheider& s = Abscheider_Satz;
    schluessel(s, v, 0);
    if (!Abscheider::Naechste_Nr(s)) return std::nullopt;
    return s.MediumNr;
}

std::optional<int16_t> Seite_Abscheider::kind_naechste_nr(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_Medien& k = AbscheiderMedium_Satz;
    schluessel(k, v, nr, 0);
    if (!AbscheiderMedien::Naechste_Nr(k)) return std::nullopt;
    return k.MedienNr;
}

bool Seite_Abscheider::loeschen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_Abscheider& s = Abscheider_Satz;
    schluessel(s, v, nr);
    if (Abscheider::Satz_loeschen(s) < 0) return false;
    Satz_Medien& k = AbscheiderMedium_Satz;
    schluessel(k, v, nr, 0);
    return AbscheiderMedien::Medien_loeschen(k) >= 0;
}

bool Seite_Abscheider::kind_loeschen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr)
{
    Satz_Medien& k = AbscheiderMedium_Satz;
    schluessel(k, v, nr, knr);
    return AbscheiderMedien::Satz_loeschen(k) >= 0;
}

} // namespace Anlagen
