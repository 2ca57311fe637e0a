#pragma once
// The hazard level of a tank chamber, derived from its nominal volume and water-hazard class.
#include <QString>

namespace LagerBKammern {

// The level letter for a nominal volume v in cubic metres and a class text compared with
// "1", "2" and "3" (blank padding aside). Bands end at 0.22, 1, 10, 100 and 1000 cubic
// metres, each upper edge belonging to its band. Where the rule keeps the level (an
// unknown class between 1 and 100 cubic metres), and for a blank class, bisher comes back.
QString Stufe_ermitteln(double v, const QString& wgk, const QString& bisher);

// The same for the nominal volume as the tank page shows it ("1.234,50" is 1234.5);
// a text that is no number, the empty text included, counts as 0.
QString Stufe_ermitteln(const QString& nennvolumen, const QString& wgk, const QString& bisher);

} // namespace LagerBKammern
