// How the sheets read the installations of a kind.
#include "printing/Datenblaetter.h"

#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "frame/Module1.h"
#include "hbv/HBV.h"
#include "pipelines/Rohrleitung.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"
#include "separators_jgs/JGS.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

namespace Datenblaetter {

using Datenblatt::Satzwerte;

namespace {

template <class Satz>
std::vector<Satzwerte> anlagen(const QString& az8, int32_t nr, QChar art, void (*leeren)(Satz&), void (*lesen)(Satz&),
                               QStringList (*felder)(const Satz&), const Datenbank::Tabellentext::Tabelle& t)
{
    Satz satz;
    leeren(satz);
    satz.AZ = az8;
    satz.Nr = nr;
    satz.Anlageart = QString(art);
    return Datenblatt::Alle_lesen([&] { lesen(satz); }, [&] { return felder(satz); }, Datenblatt::Spaltennamen(t));
}

template <class Satz>
std::vector<Satzwerte> kinder(const Satzwerte& anlage, void (*leeren)(Satz&), void (*lesen)(Satz&), QStringList (*felder)(const Satz&),
                              const Datenbank::Tabellentext::Tabelle& t)
{
    Satz satz;
    leeren(satz);
    satz.AZ = anlage.wert(QStringLiteral("AZ"));
    satz.Nr = anlage.zahl(QStringLiteral("Nr"));
    satz.Anlageart = anlage.wert(QStringLiteral("Anlageart"));
    satz.MediumNr = static_cast<int16_t>(anlage.zahl(QStringLiteral("MediumNr")));
    return Datenblatt::Alle_lesen([&] { lesen(satz); }, [&] { return felder(satz); }, Datenblatt::Spaltennamen(t));
}

} // namespace

Anlagenleser Leser(QChar art)
{
    Anlagenleser l;
    switch (art.unicode()) {
    case u'L':
        l.anlagen = [](const QString& az, int32_t nr) {
            return anlagen(az, nr, QLatin1Char('L'), Lagerbehaelter::Satz_leeren, Lagerbehaelter::Anlagen_lesen, Lagerbehaelter::Felder,
                           Lagerbehaelter::Beschreibung());
        };
        l.kinder = [](const Satzwerte& a) {
            return kinder(a, LagerBKammern::Satz_leeren, LagerBKammern::Medien_lesen, LagerBKammern::Felder, LagerBKammern::Beschreibung());
        };
        break;
    case u'A':
        l.anlagen = [](const QString& az, int32_t nr) {
            return anlagen(az, nr, QLatin1Char('A'), Abfuellplatz::Satz_leeren, Abfuellplatz::Anlagen_lesen, Abfuellplatz::Felder,
                           Abfuellplatz::Beschreibung());
        };
        l.kinder = [](const Satzwerte& a) {
            return kinder(a, AbfuellplatzMedien::Satz_leeren, AbfuellplatzMedien::Medien_lesen, AbfuellplatzMedien::Felder,
                          AbfuellplatzMedien::Beschreibung());
        };
        break;
    case u'H':
        l.anlagen = [](const QString& az, int32_t nr) {
            return anlagen(az, nr, QLatin1Char('H'), HBV::Satz_leeren, HBV::Anlagen_lesen, HBV::Felder, HBV::Beschreibung());
        };
        break;
    case u'R':
        l.anlagen = [](const QString& az, int32_t nr) {
            return anlagen(az, nr, QLatin1Char('R'), Rohrleitung::Satz_leeren, Rohrleitung::Anlagen_lesen, Rohrleitung::Felder,
                           Rohrleitung::Beschreibung());
        };
        break;
    case u'S':
        l.anlagen = [](const QString& az, int32_t nr) {
            return anlagen(az, nr, QLatin1Char('S'), Abscheider::Satz_leeren, Abscheider::Anlagen_lesen, Abscheider::Felder,
                           Abscheider::Beschreibung());
        };
        l.kinder = [](const Satzwerte& a) {
            return kinder(a, AbscheiderMedien::Satz_leeren, AbscheiderMedien::Medien_lesen, AbscheiderMedien::Felder,
                          AbscheiderMedien::Beschreibung());
        };
        break;
    case u'J':
        l.anlagen = [](const QString& az, int32_t nr) {
            return anlagen(az, nr, QLatin1Char('J'), JGS::Satz_leeren, JGS::Anlagen_lesen, JGS::Felder, JGS::Beschreibung());
        };
        break;
    default: return l;
    }
    // The case window lists a decommissioned installation only while the search keeps them.
    l.anzahl = [f = l.anlagen](const QString& az, int32_t nr) {
        int n = 0;
        for (const Satzwerte& a : f(az, nr))
            if (Module1::Suche_ohne_Stillgelegte != 1 || !(a.wert(QStringLiteral("StillegungDat")) > QStringLiteral("01.01.1900"))) ++n;
        return n;
    };
    return l;
}

} // namespace Datenblaetter
