/*
 * Looks up a level letter by volume band and class column; the text overload parses the volume
 * first and hands it to the numeric one.
 */
#include "tanks/Gefahrenstufe.h"
#include "tanks/Volumen.h"

namespace LagerBKammern {

QString Stufe_ermitteln(double v, const QString& wgk, const QString& bisher)
{
    const QString k = wgk.trimmed();
    if (k.isEmpty()) return bisher;
    // Columns: class "1", "2", "3", any other; an empty entry keeps the level.
    struct Band {
        double bis;
        const char* stufe[4];
    };
    // Must stay ascending, since the first edge not below v wins: 5.0 with class "2" passes 0.22
    // and 1.0, stops at 10.0 and gives "B".
    static const Band baender[] = {
        {0.22, {"A", "A", "A", "A"}},
        {1.0, {"A", "A", "B", "A"}},
        {10.0, {"A", "B", "C", nullptr}},
        {100.0, {"A", "C", "D", nullptr}},
        {1000.0, {"B", "D", "D", "D"}},
    };
    static const Band oben = {0.0, {"C", "D", "D", "D"}};
    const int spalte = k == QLatin1String("1") ? 0 : k == QLatin1String("2") ? 1 : k == QLatin1String("3") ? 2 : 3;
    const Band* band = &oben;
    for (const Band& b : baender) {
        if (v <= b.bis) {
            band = &b;
            break;
        }
    }
    const char* s = band->stufe[spalte];
    return s ? QString::fromLatin1(s) : bisher;
}

QString Stufe_ermitteln(const QString& nennvolumen, const QString& wgk, const QString& bisher)
{
    // An unreadable volume lands in the first band, giving "A" for any non-blank class.
    return Stufe_ermitteln(Volumen::Anzeige_lesen(nennvolumen).value_or(0.0), wgk, bisher);
}

} // namespace LagerBKammern
