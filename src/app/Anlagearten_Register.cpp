// The six installation kinds as the windows that work over all kinds read them.
#include "database/Anlagearten.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "hbv/HBV.h"
#include "pipelines/Rohrleitung.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"
#include "separators_jgs/JGS.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

namespace {

// The lambda runs while the program's static objects are initialised, so the kinds are entered
// without a call from elsewhere. The constant only gives that call a place to stand.
const bool registriert = [] {
    using Anlagearten::Art;
    using Anlagearten::Art_registrieren;
    // A kind without a child table passes "" and nullptr together, as H, R and J do. A kind
    // without a manufacturer column passes "" together with false, as A, R and S do.
    const auto art = [](char b, const char* titel, const char* wort, const char* nummer, const char* tabelle, const char* kindtabelle,
                        const Datenbank::Tabellentext::Tabelle& (*beschreibung)(),
                        const Datenbank::Tabellentext::Tabelle& (*kindbeschreibung)(), const char* hersteller, bool anzeigen) {
        Art a;
        a.buchstabe = QLatin1Char(b);
        // The literals hold umlauts, so they are read as UTF-8; the kind letter is plain ASCII and
        // can go through QLatin1Char.
        a.titel = QString::fromUtf8(titel);
        a.wort = QString::fromUtf8(wort);
        a.nummer_text = QString::fromUtf8(nummer);
        a.tabelle = QString::fromUtf8(tabelle);
        a.kindtabelle = QString::fromUtf8(kindtabelle);
        // Both description functions are handed on uncalled, so no table description is asked for
        // during static initialisation.
        a.beschreibung = beschreibung;
        a.kindbeschreibung = kindbeschreibung;
        a.hersteller_spalte = QString::fromUtf8(hersteller);
        a.hersteller_anzeigen = anzeigen;
        Art_registrieren(a);
    };
    // The manufacturer column is called Hersteller here but HerstellerNr for H and J, which is why
    // its name travels with the kind.
    art('L', "Lagerbehälter", "Lagerbehälter", "Behälter Nr.:", "Lagerbehälter", "LagerBKammern", Lagerbehaelter::Beschreibung,
        LagerBKammern::Beschreibung, "Hersteller", true);
    art('A', "Abfüllplätze", "Abfüllplatz", "Abfüllplätze Nr.:", "Abfüllplätze", "AbfüllplätzeMedien", Abfuellplatz::Beschreibung,
        AbfuellplatzMedien::Beschreibung, "", false);
    art('H', "HBV-Anlagen", "HBV-Anlage", "Anlagen Nr.:", "HBVAnlagen", "", HBV::Beschreibung, nullptr, "HerstellerNr", true);
    art('R', "Rohrleitungen", "Rohrleitung", "Rohrleitung Nr.:", "Rohrleitungen", "", Rohrleitung::Beschreibung, nullptr, "", false);
    art('S', "Abscheider", "Abscheider", "Abscheider Nr.:", "Abscheider", "AbscheiderMedien", Abscheider::Beschreibung,
        AbscheiderMedien::Beschreibung, "", false);
    art('J', "JGS-Anlagen", "JGS-Anlage", "Anlagen Nr.:", "JGSAnlagen", "", JGS::Beschreibung, nullptr, "HerstellerNr", true);
    return true;
}();

} // namespace
