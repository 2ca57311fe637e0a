// How the sheets read the installations of a kind: through the kinds' shared description.
#include "printing/Datenblaetter.h"

#include "database/Anlagearten.h"
#include "frame/Module1.h"

namespace Datenblaetter {

using Datenblatt::Satzwerte;

namespace {

std::vector<Satzwerte> satzwerte(std::vector<Anlagearten::Werte> zeilen)
{
    std::vector<Satzwerte> v;
    v.reserve(zeilen.size());
    for (Anlagearten::Werte& w : zeilen) v.emplace_back(std::move(w));
    return v;
}

// As the case window's lists judge it: a date after the stored empty date, which any date
// before 1901 stands for in a statement.
bool stillgelegt(const Satzwerte& anlage)
{
    const auto d = Ueberpruefung::Datum_lesen(anlage.wert(QStringLiteral("StillegungDat")).trimmed());
    return d && d->year() > 1900;
}

} // namespace

Anlagenleser Leser(QChar buchstabe)
{
    Anlagenleser l;
    const Anlagearten::Art* art = Anlagearten::Art_zu(buchstabe);
    if (!art) return l;
    l.anlagen = [art](const QString& az, int32_t nr) { return satzwerte(Anlagearten::Anlagen_lesen(*art, az, nr)); };
    if (art->hat_kinder())
        l.kinder = [art](const Satzwerte& a) {
            return satzwerte(Anlagearten::Kinder_lesen(*art, a.wert(QStringLiteral("AZ")), a.zahl(QStringLiteral("Nr")),
                                                       static_cast<int16_t>(a.zahl(QStringLiteral("MediumNr")))));
        };
    // The case window lists a decommissioned installation only while the search keeps them.
    l.anzahl = [f = l.anlagen](const QString& az, int32_t nr) {
        int n = 0;
        for (const Satzwerte& a : f(az, nr))
            if (Module1::Suche_ohne_Stillgelegte != 1 || !stillgelegt(a)) ++n;
        return n;
    };
    return l;
}

} // namespace Datenblaetter
