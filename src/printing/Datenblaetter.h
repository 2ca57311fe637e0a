#pragma once
// The eight data sheets of a case: operator and site, the six installation kinds, inspections.
// Each is a description of its rows on the common template; one builder writes them all.
#include "printing/Datenblatt_Vorlage.h"

#include <QChar>
#include <QStringList>

namespace Datenblaetter {

// The sheet names in the order of the preview's list.
const QStringList& Namen();

// The installations of one kind of a case, as the sheets read them.
struct Anlagenleser {
    // The case's installations of the kind, by number, decommissioned ones included; a failed
    // read gives those read before it.
    std::function<std::vector<Datenblatt::Satzwerte>(const QString& az8, int32_t nr)> anlagen;
    // The chambers or media of one installation (empty function: the kind has none).
    std::function<std::vector<Datenblatt::Satzwerte>(const Datenblatt::Satzwerte& anlage)> kinder;
    // How many installations of the case the case window lists for the kind (decommissioned
    // ones left out when the search leaves them out).
    std::function<int(const QString& az8, int32_t nr)> anzahl;
};
// The reader of a kind letter (L, A, H, R, S, J).
Anlagenleser Leser(QChar art);

// Builds the named sheet of the case into blatt; false (and nothing built) for a name that is
// none of the eight. The window's two label texts come back in beschriftungen.
bool Bauen(const QString& name, const Datenblatt::Fall& fall, Datenblatt::Blatt& blatt, Datenblatt::Beschriftungen& beschriftungen);

} // namespace Datenblaetter
