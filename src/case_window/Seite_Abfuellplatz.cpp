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

void schluessel(Satz_Abfuellplaetze& s, const Schluessel::Vorgang& v, int16_t nr)
{
    s.AZ = v.AZ;
    s.Nr = v.NR;
    s.Anlageart = QStringLiteral("A");
    s.MediumNr = nr;
}

void schluessel(Satz_Medien& s, const Schluessel::Vorgang& v, int16_t nr, int16_t knr)
{
    s.AZ = v.AZ;
    s.Nr = v.NR;
    s.Anlageart = QStringLiteral("A");
    s.MediumNr = nr;
    s.MedienNr = knr;
}

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

} // namespace

Seite_Abfuellplatz::Seite_Abfuellplatz(Vorgaenge& v) : Seite(v, 4, QStringLiteral("A"))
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

std::vector<Seite::Nummer> Seite_Abfuellplatz::nummern_lesen(const Schluessel::Vorgang& v)
{
    Satz_Abfuellplaetze& s = Abfuellplatz_Satz;
    Abfuellplatz::Satz_leeren(s);
    schluessel(s, v, 0);
    std::vector<Nummer> l;
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        Abfuellplatz::Anlagen_Nr_lesen(s);
        if (Datenbank::Daten_Ende) break;
        l.push_back({s.MediumNr, s.StillegungDat.text()});
    }
    return l;
}

Gelesen Seite_Abfuellplatz::satz_suchen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_Abfuellplaetze& s = Abfuellplatz_Satz;
    schluessel(s, v, nr);
    if (!Abfuellplatz::Satz_suchen(s)) {
        Abfuellplatz::Satz_leeren(s);
        schluessel(s, v, nr);
        return Gelesen::Fehler;
    }
    return Datenbank::Daten_Ende ? Gelesen::Fehlt : Gelesen::Gefunden;
}

void Seite_Abfuellplatz::maske_schreiben()
{
    const Satz_Abfuellplaetze& s = Abfuellplatz_Satz;
    Vorgaenge& w = v_;
    Vorgaenge::Liste_sperren = true;
    Module1::Maske_fuellen = true;
    w.LabelCombo4(0)->setText(QStringLiteral(" / ") + QString::number(w.Combo4(0)->count()));
    Letzte_Position[0] = static_cast<int16_t>(w.Combo4(0)->currentIndex());

    if (s.Pruefpflichtig == 1) w.Option4(2)->setChecked(true);
    else if (s.Pruefpflichtig == 0) w.Option4(3)->setChecked(true);
    else if (s.Pruefpflichtig == 2) w.Option4(4)->setChecked(true);

    setzen(w.Text4(0), s.StillegungDat.getrimmt());
    setzen(w.Text4(1), s.Bezeichnung.getrimmt());
    setzen(w.Text4(2), s.Hersteller.getrimmt());
    setzen(w.Text4(3), QString::number(s.Prueffrist));
    setzen(w.Text4(4), s.Pruefer.getrimmt());
    setzen(w.Text4(5), s.Baujahr.getrimmt());
    setzen(w.Text4(6), s.AufstellungDat.getrimmt());
    setzen(w.Text4(7), s.GenehmigungDat.getrimmt());
    setzen(w.Text4(8), s.Genehmiger.getrimmt());
    setzen(w.Text4(9), s.GenehmigerAZ.getrimmt());
    setzen(w.Text4(10), s.EignungDat.getrimmt());
    setzen(w.Text4(11), s.EignungDurch.getrimmt());
    setzen(w.Text4(12), s.EignungAZ.getrimmt());
    setzen(w.Text4(13), s.Befestigung.getrimmt());
    setzen(w.Text4(14), s.Fugenmaterial.trimmed());
    setzen(w.Text4(15), s.Entwaesserung.trimmed());
    w.Check4(1)->setChecked(s.Untersuchung == 1);
    w.Check4(9)->setChecked(s.Abscheider > 0);

    const int n = w.ComboS(3)->count();
    w.LabelComboS(3)->setText(n > 0 ? QString::number(n) : QStringLiteral("- keine -"));
    setzen(w.Text4(18), s.RohrWerkstoff.getrimmt());
    w.Option4(0)->setChecked(true);
    if (s.RohrleitungDE == -1) w.Option4(1)->setChecked(true);
    w.Check4(2)->setChecked(s.RohrleitungIG == 1);
    w.Check4(3)->setChecked(s.RohrleitungIF == 1);
    w.Check4(4)->setChecked(s.RohrleitungO == 1);
    w.Check4(5)->setChecked(s.RohrleitungU == 1);
    w.Check4(6)->setChecked(s.MassnahmeK == 1);
    w.Check4(7)->setChecked(s.MassnahmeS == 1);
    w.Check4(8)->setChecked(s.MassnahmeA == 1);
    setzen(w.Text4(19), s.Bemerkung.trimmed());
    setzen(w.Text4(20), s.Ueberwachung.getrimmt());

    Vorgaenge::Liste_sperren = false;
    Module1::Maske_fuellen = false;
}

std::vector<int16_t> Seite_Abfuellplatz::kinder_lesen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_Medien& k = AbfuellplatzMedium_Satz;
    AbfuellplatzMedien::Satz_leeren(k);
    schluessel(k, v, nr, 0);
    std::vector<int16_t> l;
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        AbfuellplatzMedien::Medien_lesen(k);
        if (Datenbank::Daten_Ende) break;
        l.push_back(k.MedienNr);
    }
    // The record holds no medium until one is picked.
    AbfuellplatzMedien::Satz_leeren(k);
    schluessel(k, v, nr, 0);
    return l;
}

Gelesen Seite_Abfuellplatz::kind_suchen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr)
{
    Satz_Medien& k = AbfuellplatzMedium_Satz;
    schluessel(k, v, nr, knr);
    if (!AbfuellplatzMedien::Satz_suchen(k)) {
        Module1::DB_Fehler_melden(1);
        AbfuellplatzMedien::Satz_leeren(k);
        schluessel(k, v, nr, knr);
        return Gelesen::Fehler;
    }
    return Datenbank::Daten_Ende ? Gelesen::Fehlt : Gelesen::Gefunden;
}

void Seite_Abfuellplatz::kind_schreiben()
{
    const Satz_Medien& k = AbfuellplatzMedium_Satz;
    Vorgaenge& w = v_;
    Vorgaenge::Liste_sperren = true;
    Module1::Maske_fuellen = true;
    w.LabelCombo4(1)->setText(QStringLiteral(" / ") + QString::number(w.Combo4(1)->count()));
    Letzte_Position[1] = static_cast<int16_t>(w.Combo4(1)->currentIndex());
    const int i = w.Combo4(1)->findText(QString::number(k.MedienNr));
    if (i >= 0) w.Combo4(1)->setCurrentIndex(i);
    setzen(w.Text4(16), k.MedienInhalt.getrimmt());
    setzen(w.Text4(17), k.WGK.getrimmt());
    Vorgaenge::Liste_sperren = false;
    Module1::Maske_fuellen = false;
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
    if (w.Combo4(0)->count() == 0) {
        Meldung_anzeigen(QString::fromUtf8(texte_.leer), 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
        w.Combo4(0)->setFocus();
        return false;
    }
    Satz_Abfuellplaetze& s = Abfuellplatz_Satz;
    const Schluessel::Vorgang v = w.Vorgangsschluessel();
    schluessel(s, v, Zahl16(w.Combo4(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = 0;
    if (w.Option4(2)->isChecked()) s.Pruefpflichtig = 1;
    else if (w.Option4(3)->isChecked()) s.Pruefpflichtig = 0;
    else if (w.Option4(4)->isChecked()) s.Pruefpflichtig = 2;

    // Dates as typed: the table module stores a text that is no date as the empty date.
    s.StillegungDat = Textfeld::Text(w.Text4(0));
    s.Bezeichnung = bereinigt(w.Text4(1));
    s.Hersteller = bereinigt(w.Text4(2));
    s.Prueffrist = Zahl16(Textfeld::Text(w.Text4(3)), s.Prueffrist);
    s.Pruefer = bereinigt(w.Text4(4));
    s.Baujahr = bereinigt(w.Text4(5));
    s.AufstellungDat = Textfeld::Text(w.Text4(6));
    s.GenehmigungDat = Textfeld::Text(w.Text4(7));
    s.Genehmiger = bereinigt(w.Text4(8));
    s.GenehmigerAZ = bereinigt(w.Text4(9));
    s.EignungDat = Textfeld::Text(w.Text4(10));
    s.EignungDurch = bereinigt(w.Text4(11));
    s.EignungAZ = bereinigt(w.Text4(12));
    s.Befestigung = bereinigt(w.Text4(13));
    s.Fugenmaterial = bereinigt(w.Text4(14));
    s.Entwaesserung = bereinigt(w.Text4(15));
    s.Untersuchung = Haken(w.Check4(1));
    s.Abscheider = Haken(w.Check4(9));
    s.RohrWerkstoff = bereinigt(w.Text4(18));
    s.RohrleitungDE = w.Option4(1)->isChecked() ? -1 : 0;
    s.RohrleitungIG = Haken(w.Check4(2));
    s.RohrleitungIF = Haken(w.Check4(3));
    s.RohrleitungO = Haken(w.Check4(4));
    s.RohrleitungU = Haken(w.Check4(5));

    Satz_Medien& k = AbfuellplatzMedium_Satz;
    k.AZ = s.AZ;
    k.Nr = s.Nr;
    k.MediumNr = s.MediumNr;
    k.MedienNr = Zahl16(w.Combo4(1)->currentText(), k.MedienNr);
    k.MedienInhalt = bereinigt(w.Text4(16));
    k.WGK = bereinigt(w.Text4(17));

    s.RohrleitungSchutz = Schutz_Liste(w.ComboS(3));
    s.MassnahmeK = Haken(w.Check4(6));
    s.MassnahmeS = Haken(w.Check4(7));
    s.MassnahmeA = Haken(w.Check4(8));
    s.Bemerkung = bereinigt(w.Text4(19));
    s.Ueberwachung = bereinigt(w.Text4(20));
    return true;
}

void Seite_Abfuellplatz::speichern()
{
    Abfuellplatz::Satz_aendern(Abfuellplatz_Satz);
    // A station without media has no medium row to change.
    if (v_.Combo4(1)->count() > 0 && AbfuellplatzMedium_Satz.MedienNr > 0) AbfuellplatzMedien::Satz_aendern(AbfuellplatzMedium_Satz);
}

int16_t Seite_Abfuellplatz::nummer() const { return Abfuellplatz_Satz.MediumNr; }

void Seite_Abfuellplatz::wvl_lesen() { Abfuellplatz::WVL_lesen(Abfuellplatz_Satz); }

std::optional<int16_t> Seite_Abfuellplatz::naechste_nr(const Schluessel::Vorgang& v)
{
    Satz_Abfuellplaetze& s = Abfuellplatz_Satz;
    schluessel(s, v, 0);
    if (!Abfuellplatz::Naechste_Nr(s)) return std::nullopt;
    return s.MediumNr;
}

std::optional<int16_t> Seite_Abfuellplatz::kind_naechste_nr(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_Medien& k = AbfuellplatzMedium_Satz;
    schluessel(k, v, nr, 0);
    if (!AbfuellplatzMedien::Naechste_Nr(k)) return std::nullopt;
    return k.MedienNr;
}

bool Seite_Abfuellplatz::loeschen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_Abfuellplaetze& s = Abfuellplatz_Satz;
    schluessel(s, v, nr);
    if (Abfuellplatz::Satz_loeschen(s) < 0) return false;
    Satz_Medien& k = AbfuellplatzMedium_Satz;
    schluessel(k, v, nr, 0);
    return AbfuellplatzMedien::Medien_loeschen(k) >= 0;
}

bool Seite_Abfuellplatz::kind_loeschen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr)
{
    Satz_Medien& k = AbfuellplatzMedium_Satz;
    schluessel(k, v, nr, knr);
    return AbfuellplatzMedien::Satz_loeschen(k) >= 0;
}

} // namespace Anlagen
