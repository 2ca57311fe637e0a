#include "case_window/Seite_Lagerbehaelter.h"

#include "case_window/Seitenhilfen.h"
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

void schluessel(Satz_Lagerbehaelter& s, const Schluessel::Vorgang& v, int16_t nr)
{
    s.AZ = v.AZ;
    s.Nr = v.NR;
    s.Anlageart = QStringLiteral("L");
    s.MediumNr = nr;
}

void schluessel(Satz_LagerBKammern& s, const Schluessel::Vorgang& v, int16_t nr, int16_t knr)
{
    s.AZ = v.AZ;
    s.Nr = v.NR;
    s.Anlageart = QStringLiteral("L");
    s.MediumNr = nr;
    s.MedienNr = knr;
}

void setzen(QWidget* feld, const QString& text) { Textfeld::Text_setzen(feld, text); }

int16_t haken(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

} // namespace

Seite_Lagerbehaelter::Seite_Lagerbehaelter(Vorgaenge& v) : Seite(v, 3, QStringLiteral("L"))
{
    using LB = Satz_Lagerbehaelter;
    using LK = Satz_LagerBKammern;
    auto tank = []<typename F>(F LB::*f, bool (*s)(LB&)) {
        return [f, s](const QString& m) { return nachschlagen<LB>(f, s, Lagerbehaelter::Satz_leeren, m); };
    };
    auto katalog = [](bool (*s)(Katalog::Satz_Katalog&)) {
        return [s](const QString& m) {
            return nachschlagen<Katalog::Satz_Katalog>(&Katalog::Satz_Katalog::Text, s, Pruefer::Satz_leeren, m);
        };
    };
    ereignisse_.vervollstaendigen = {
        {1, tank(&LB::Bezeichnung, Lagerbehaelter::Suchen_Bezeichnung)},
        {4, katalog(Pruefer::Suchen_Pruefer)},
        {13, tank(&LB::BehWerkstoff, Lagerbehaelter::Suchen_BehWerkstoff)},
        {15, [](const QString& m) { return nachschlagen<LK>(&LK::MedienInhalt, LagerBKammern::Suchen_MedienInhalt, LagerBKammern::Satz_leeren, m); }},
        {17, [](const QString& m) { return nachschlagen<LK>(&LK::WGK, LagerBKammern::Suchen_WGK, LagerBKammern::Satz_leeren, m); }},
        {18, tank(&LB::RohrWerkstoff, Lagerbehaelter::Suchen_RohrWerkstoff)},
        {20, katalog(Ueberwachung::Suchen_Ueberwachung)},
    };
    ereignisse_.auswahlen = {
        {0, 0, [](Vorgaenge& v) { return kalender(v, 0); }},
        {1, 1, [](Vorgaenge& v) { return Lagerbehaelter::Auswahl_Bezeichnung(&v); }},
        {2, 2, [](Vorgaenge& v) { return Lagerbehaelter::Auswahl_Hersteller(&v); }},
        {3, 4, [](Vorgaenge& v) { return Pruefer::Auswahl_Pruefer(&v, 1); }},
        {4, 6, [](Vorgaenge& v) { return kalender(v, 6); }},
        {5, 20, [](Vorgaenge& v) { return Ueberwachung::Auswahl_Ueberwachung(&v, 1); }},
        {6, 7, [](Vorgaenge& v) { return kalender(v, 7); }},
        {7, 8, [](Vorgaenge& v) { return Lagerbehaelter::Auswahl_Genehmiger(&v); }},
        {8, 10, [](Vorgaenge& v) { return kalender(v, 10); }},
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

std::vector<Seite::Nummer> Seite_Lagerbehaelter::nummern_lesen(const Schluessel::Vorgang& v)
{
    Satz_Lagerbehaelter& s = v_.Behaelter_Satz;
    Lagerbehaelter::Satz_leeren(s);
    schluessel(s, v, 0);
    std::vector<Nummer> l;
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        Lagerbehaelter::Anlagen_Nr_lesen(s);
        if (Datenbank::Daten_Ende) break;
        l.push_back({s.MediumNr, s.StillegungDat.text()});
    }
    return l;
}

Gelesen Seite_Lagerbehaelter::satz_suchen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_Lagerbehaelter& s = v_.Behaelter_Satz;
    schluessel(s, v, nr);
    if (!Lagerbehaelter::Satz_suchen(s)) {
        Lagerbehaelter::Satz_leeren(s);
        schluessel(s, v, nr);
        return Gelesen::Fehler;
    }
    return Datenbank::Daten_Ende ? Gelesen::Fehlt : Gelesen::Gefunden;
}

void Seite_Lagerbehaelter::maske_schreiben()
{
    const Satz_Lagerbehaelter& s = v_.Behaelter_Satz;
    Vorgaenge& w = v_;
    Vorgaenge::Liste_sperren = true;
    Module1::Maske_fuellen = true;
    w.LabelCombo3(0)->setText(QStringLiteral(" / ") + QString::number(w.Combo3(0)->count()));
    Letzte_Position[0] = static_cast<int16_t>(w.Combo3(0)->currentIndex());

    if (s.Pruefpflichtig == 1) w.Option3(4)->setChecked(true);
    else if (s.Pruefpflichtig == 0) w.Option3(5)->setChecked(true);
    else if (s.Pruefpflichtig == 2) w.Option3(6)->setChecked(true);

    setzen(w.Text3(0), s.StillegungDat.getrimmt());
    setzen(w.Text3(1), s.Bezeichnung.getrimmt());
    setzen(w.Text3(2), s.Hersteller.getrimmt());
    setzen(w.Text3(3), QString::number(s.Prueffrist));
    setzen(w.Text3(4), s.Pruefer.getrimmt());
    setzen(w.Text3(5), s.Baujahr.getrimmt());
    setzen(w.Text3(6), s.AufstellungDat.getrimmt());
    setzen(w.Text3(7), s.GenehmigungDat.getrimmt());
    setzen(w.Text3(8), s.Genehmiger.getrimmt());
    setzen(w.Text3(9), s.GenehmigerAZ.getrimmt());
    setzen(w.Text3(10), s.EignungDat.getrimmt());
    setzen(w.Text3(11), s.EignungDurch.getrimmt());
    setzen(w.Text3(12), s.EignungAZ.getrimmt());
    setzen(w.Text3(13), s.BehWerkstoff.getrimmt());

    w.Option3(0)->setChecked(true);
    if (s.BehaelterwandDE == -1) w.Option3(1)->setChecked(true);
    const int n1 = w.ComboS(1)->count();
    w.LabelComboS(1)->setText(n1 > 0 ? QString::number(n1) : QStringLiteral("- keine -"));
    w.Check3(1)->setChecked(s.AuffangraumIG == 1);
    w.Check3(2)->setChecked(s.AuffangraumIF == 1);
    w.Check3(3)->setChecked(s.StandortO == 1);
    w.Check3(4)->setChecked(s.StandortU == 1);
    w.Check3(5)->setChecked(s.Auffangraum == 1);
    setzen(w.Text3(14), Volumen_anzeigen(s.AuffangraumVol));

    const int n2 = w.ComboS(2)->count();
    w.LabelComboS(2)->setText(n2 > 0 ? QString::number(n2) : QStringLiteral("- keine -"));
    setzen(w.Text3(18), s.RohrWerkstoff.getrimmt());
    w.Option3(2)->setChecked(true);
    if (s.RohrleitungDE == -1) w.Option3(3)->setChecked(true);
    w.Check3(6)->setChecked(s.RohrleitungIG == 1);
    w.Check3(7)->setChecked(s.RohrleitungIF == 1);
    w.Check3(8)->setChecked(s.RohrleitungO == 1);
    w.Check3(9)->setChecked(s.RohrleitungU == 1);
    w.Check3(10)->setChecked(s.MassnahmeK == 1);
    w.Check3(11)->setChecked(s.MassnahmeS == 1);
    w.Check3(12)->setChecked(s.MassnahmeA == 1);
    setzen(w.Text3(19), s.Bemerkung.trimmed());
    setzen(w.Text3(20), s.Ueberwachung.getrimmt());

    Vorgaenge::Liste_sperren = false;
    Module1::Maske_fuellen = false;
}

std::vector<int16_t> Seite_Lagerbehaelter::kinder_lesen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_LagerBKammern& k = v_.Kammer_Satz;
    LagerBKammern::Satz_leeren(k);
    schluessel(k, v, nr, 0);
    std::vector<int16_t> l;
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        LagerBKammern::Medien_lesen(k);
        if (Datenbank::Daten_Ende) break;
        l.push_back(k.MedienNr);
    }
    // The record holds no chamber until one is picked.
    LagerBKammern::Satz_leeren(k);
    schluessel(k, v, nr, 0);
    return l;
}

Gelesen Seite_Lagerbehaelter::kind_suchen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr)
{
    Satz_LagerBKammern& k = v_.Kammer_Satz;
    schluessel(k, v, nr, knr);
    if (!LagerBKammern::Satz_suchen(k)) {
        Module1::DB_Fehler_melden(1);
        LagerBKammern::Satz_leeren(k);
        schluessel(k, v, nr, knr);
        return Gelesen::Fehler;
    }
    return Datenbank::Daten_Ende ? Gelesen::Fehlt : Gelesen::Gefunden;
}

void Seite_Lagerbehaelter::kind_schreiben()
{
    const Satz_LagerBKammern& k = v_.Kammer_Satz;
    Vorgaenge& w = v_;
    Vorgaenge::Liste_sperren = true;
    Module1::Maske_fuellen = true;
    w.LabelCombo3(1)->setText(QStringLiteral(" / ") + QString::number(w.Combo3(1)->count()));
    Letzte_Position[1] = static_cast<int16_t>(w.Combo3(1)->currentIndex());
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
    Vorgaenge::Liste_sperren = false;
    Module1::Maske_fuellen = false;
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
    if (w.Combo3(0)->count() == 0) {
        Meldung_anzeigen(QString::fromUtf8(texte_.leer), 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
        w.Combo3(0)->setFocus();
        return false;
    }
    Satz_Lagerbehaelter& s = w.Behaelter_Satz;
    const Schluessel::Vorgang v = w.Vorgangsschluessel();
    schluessel(s, v, Zahl16(w.Combo3(0)->currentText(), s.MediumNr));

    s.Pruefpflichtig = 0;
    if (w.Option3(4)->isChecked()) s.Pruefpflichtig = 1;
    else if (w.Option3(5)->isChecked()) s.Pruefpflichtig = 0;
    else if (w.Option3(6)->isChecked()) s.Pruefpflichtig = 2;

    // Dates as typed: the tank module stores a text that is no date as the empty date.
    s.StillegungDat = Textfeld::Text(w.Text3(0));
    s.Bezeichnung = bereinigt(w.Text3(1));
    s.Hersteller = bereinigt(w.Text3(2));
    s.Prueffrist = Zahl16(Textfeld::Text(w.Text3(3)), s.Prueffrist);
    s.Pruefer = bereinigt(w.Text3(4));
    s.Baujahr = bereinigt(w.Text3(5));
    s.AufstellungDat = Textfeld::Text(w.Text3(6));
    s.GenehmigungDat = Textfeld::Text(w.Text3(7));
    s.Genehmiger = bereinigt(w.Text3(8));
    s.GenehmigerAZ = bereinigt(w.Text3(9));
    s.EignungDat = Textfeld::Text(w.Text3(10));
    s.EignungDurch = bereinigt(w.Text3(11));
    s.EignungAZ = bereinigt(w.Text3(12));
    s.BehWerkstoff = bereinigt(w.Text3(13));

    s.BehaelterwandDE = w.Option3(1)->isChecked() ? -1 : 0;
    s.AuffangraumIG = haken(w.Check3(1));
    s.AuffangraumIF = haken(w.Check3(2));
    s.StandortO = haken(w.Check3(3));
    s.StandortU = haken(w.Check3(4));
    s.Auffangraum = haken(w.Check3(5));
    // Volumes stay in the form the page shows; the tank module turns them into numbers in the
    // database's own form, so a grouped "1.234,50" never reaches a statement as text.
    s.AuffangraumVol = Volumen_gelesen(w.Text3(14));
    s.BehaelterSchutz = Schutz_Liste(w.ComboS(1));

    s.RohrWerkstoff = bereinigt(w.Text3(18));
    s.RohrleitungDE = w.Option3(3)->isChecked() ? -1 : 0;
    s.RohrleitungIG = haken(w.Check3(6));
    s.RohrleitungIF = haken(w.Check3(7));
    s.RohrleitungO = haken(w.Check3(8));
    s.RohrleitungU = haken(w.Check3(9));

    Satz_LagerBKammern& k = w.Kammer_Satz;
    k.AZ = s.AZ;
    k.Nr = s.Nr;
    k.MediumNr = s.MediumNr;
    k.MedienNr = Zahl16(w.Combo3(1)->currentText(), k.MedienNr);
    k.MedienInhalt = bereinigt(w.Text3(15));
    k.Rauminhalt = Volumen_gelesen(w.Text3(16));
    k.NennVolumen = Volumen_gelesen(w.Text3(24));
    k.Stufe = ohne_Hochkomma(w.Text3(25));
    k.Batterie = haken(w.Check3(13));
    k.AnzVolumen = ohne_Hochkomma(w.Text3(21));
    k.Volumen = ohne_Hochkomma(w.Text3(22));
    k.GesVolumen = ohne_Hochkomma(w.Text3(23));
    k.WGK = bereinigt(w.Text3(17));

    s.RohrleitungSchutz = Schutz_Liste(w.ComboS(2));
    s.MassnahmeK = haken(w.Check3(10));
    s.MassnahmeS = haken(w.Check3(11));
    s.MassnahmeA = haken(w.Check3(12));
    s.Bemerkung = bereinigt(w.Text3(19));
    s.Ueberwachung = bereinigt(w.Text3(20));
    return true;
}

void Seite_Lagerbehaelter::speichern()
{
    Lagerbehaelter::Satz_aendern(v_.Behaelter_Satz);
    // A tank without chambers has no chamber row to change.
    if (v_.Combo3(1)->count() > 0 && v_.Kammer_Satz.MedienNr > 0) LagerBKammern::Satz_aendern(v_.Kammer_Satz);
}

int16_t Seite_Lagerbehaelter::nummer() const { return v_.Behaelter_Satz.MediumNr; }

void Seite_Lagerbehaelter::wvl_lesen() { Lagerbehaelter::WVL_lesen(v_.Behaelter_Satz); }

std::optional<int16_t> Seite_Lagerbehaelter::naechste_nr(const Schluessel::Vorgang& v)
{
    Satz_Lagerbehaelter& s = v_.Behaelter_Satz;
    schluessel(s, v, 0);
    if (!Lagerbehaelter::Naechste_Nr(s)) return std::nullopt;
    return s.MediumNr;
}

std::optional<int16_t> Seite_Lagerbehaelter::kind_naechste_nr(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_LagerBKammern& k = v_.Kammer_Satz;
    schluessel(k, v, nr, 0);
    if (!LagerBKammern::Naechste_Nr(k)) return std::nullopt;
    return k.MedienNr;
}

bool Seite_Lagerbehaelter::loeschen(const Schluessel::Vorgang& v, int16_t nr)
{
    Satz_Lagerbehaelter& s = v_.Behaelter_Satz;
    schluessel(s, v, nr);
    if (Lagerbehaelter::Satz_loeschen(s) < 0) return false;
    Satz_LagerBKammern& k = v_.Kammer_Satz;
    schluessel(k, v, nr, 0);
    return LagerBKammern::Medien_loeschen(k) >= 0;
}

bool Seite_Lagerbehaelter::kind_loeschen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr)
{
    Satz_LagerBKammern& k = v_.Kammer_Satz;
    schluessel(k, v, nr, knr);
    return LagerBKammern::Satz_loeschen(k) >= 0;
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
