// The inspection window by its name, and each installation kind's jobs it works through.
#include "database/Datenbank.h"
#include "filling_stations/Abfuellplatz.h"
#include "frame/Fensterregister.h"
#include "frame/Module1.h"
#include "hbv/HBV.h"
#include "inspections/frmPruefung.h"
#include "inspections/frmPruefung_Anlagen.h"
#include "pipelines/Rohrleitung.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/JGS.h"
#include "tanks/Lagerbehaelter.h"

namespace {

using frmPruefung_Anlagen::Anlage;
using frmPruefung_Anlagen::Folgefelder;

// One kind's jobs over its record type; hnr names the column shown as manufacturer's number.
template <typename Satz>
frmPruefung_Anlagen::Art art(QChar buchstabe, void (*leeren)(Satz&), void (*nummern_lesen)(Satz&), bool (*suchen)(Satz&),
                             int (*wvl_aendern)(const Satz&), FixText<50> Satz::*hnr)
{
    const auto schluessel = [=](Satz& s, const QString& az, int32_t nr, int16_t medium) {
        leeren(s);
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = QString(buchstabe);
        s.MediumNr = medium;
    };
    frmPruefung_Anlagen::Art a;
    a.nummern = [=](const QString& az, int32_t nr) {
        Satz s;
        schluessel(s, az, nr, 0);
        std::vector<int16_t> l;
        Datenbank::Zeilen_Zaehler = 1;
        for (;;) {
            nummern_lesen(s);
            if (Datenbank::Daten_Ende) break;
            l.push_back(s.MediumNr);
        }
        return l;
    };
    a.lesen = [=](const QString& az, int32_t nr, int16_t medium) {
        Satz s;
        schluessel(s, az, nr, medium);
        Anlage r;
        if (!suchen(s) || Datenbank::Daten_Ende) return r;
        r.gefunden = true;
        if (hnr) r.hersteller_nr = (s.*hnr).getrimmt();
        r.prueffrist = s.Prueffrist;
        r.wvl = {s.WiedervorlageTyp.getrimmt(), s.WiedervorlageDat.getrimmt(), s.BenachrichtigungDat.getrimmt(), s.AnhoerungDat.getrimmt()};
        return r;
    };
    a.wvl_aendern = [=](const QString& az, int32_t nr, int16_t medium, const Folgefelder& f) {
        Satz s;
        schluessel(s, az, nr, medium);
        s.WiedervorlageTyp = Module1::Hochkomma_ersetzen(f.typ);
        s.WiedervorlageDat = Module1::Hochkomma_ersetzen(f.datum);
        s.BenachrichtigungDat = Module1::Hochkomma_ersetzen(f.benachrichtigung);
        s.AnhoerungDat = Module1::Hochkomma_ersetzen(f.anhoerung);
        return wvl_aendern(s);
    };
    return a;
}

const bool registriert = [] {
    Fensterregister::Fenster_registrieren(QStringLiteral("frmPruefung"), [](QWidget* z) -> QWidget* { return new frmPruefung(z); });
    using namespace frmPruefung_Anlagen;
    Art_registrieren(QLatin1Char('L'), art<Lagerbehaelter::Satz_Lagerbehaelter>(QLatin1Char('L'), Lagerbehaelter::Satz_leeren,
                                                                                Lagerbehaelter::Anlagen_Nr_lesen, Lagerbehaelter::Satz_suchen,
                                                                                Lagerbehaelter::WVL_aendern,
                                                                                &Lagerbehaelter::Satz_Lagerbehaelter::Hersteller));
    Art_registrieren(QLatin1Char('A'), art<Abfuellplatz::Satz_Abfuellplaetze>(QLatin1Char('A'), Abfuellplatz::Satz_leeren,
                                                                              Abfuellplatz::Anlagen_Nr_lesen, Abfuellplatz::Satz_suchen,
                                                                              Abfuellplatz::WVL_aendern, nullptr));
    Art_registrieren(QLatin1Char('H'), art<HBV::Satz_HBVAnlagen>(QLatin1Char('H'), HBV::Satz_leeren, HBV::Anlagen_Nr_lesen, HBV::Satz_suchen,
                                                                 HBV::WVL_aendern, &HBV::Satz_HBVAnlagen::HerstellerNr));
    Art_registrieren(QLatin1Char('R'), art<Rohrleitung::Satz_Rohrleitungen>(QLatin1Char('R'), Rohrleitung::Satz_leeren,
                                                                            Rohrleitung::Anlagen_Nr_lesen, Rohrleitung::Satz_suchen,
                                                                            Rohrleitung::WVL_aendern, nullptr));
    Art_registrieren(QLatin1Char('S'), art<Abscheider::Satz_Abscheider>(QLatin1Char('S'), Abscheider::Satz_leeren, Abscheider::Anlagen_Nr_lesen,
                                                                        Abscheider::Satz_suchen, Abscheider::WVL_aendern, nullptr));
    Art_registrieren(QLatin1Char('J'), art<JGS::Satz_JGSAnlagen>(QLatin1Char('J'), JGS::Satz_leeren, JGS::Anlagen_Nr_lesen, JGS::Satz_suchen,
                                                                 JGS::WVL_aendern, &JGS::Satz_JGSAnlagen::HerstellerNr));
    return true;
}();

} // namespace
