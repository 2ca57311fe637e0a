// Table Schutzvorkehrungen: where the installation tables name its numbers. The installation
// modules register their list columns; numbering and deleting look there, so that a number an
// installation still names is neither handed out again nor deleted unasked.
#include "catalogues/Schutz.h"
#include "database/Datenbank.h"
#include "database/Ergebnismenge.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"

#include <QSqlDatabase>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace Schutz {

namespace {

std::vector<std::pair<QString, QString>>& listen()
{
    static std::vector<std::pair<QString, QString>> l;
    return l;
}

// Every number of every registered list, handed to sieh; false when a list could not be read
// (the failure waits in the collector).
template <typename F>
bool alle_nummern(F sieh)
{
    const QStringList vorhanden = Datenbank::Verbindung().tables();
    for (const auto& [tabelle, spalte] : listen()) {
        // A kind whose table the database does not hold names nothing.
        if (!vorhanden.contains(tabelle, Qt::CaseInsensitive)
            && !vorhanden.contains(Datenbank::DB_Praefix.trimmed() + tabelle, Qt::CaseInsensitive))
            continue;
        Datenbank::Ergebnismenge rs;
        if (!rs.oeffnen(QStringLiteral("SELECT ") + spalte + QStringLiteral(" FROM ") + Tabellenjobs::Praefix(tabelle) + QStringLiteral(" WHERE ")
                        + spalte + QStringLiteral(" IS NOT NULL")))
            return false;
        for (; !rs.ende(); rs.weiter())
            for (const QString& teil : rs.text(0).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int n = teil.trimmed().toInt(&ok);
                if (ok) sieh(n);
            }
        rs.schliessen();
    }
    return true;
}

} // namespace

void Liste_eintragen(const QString& tabelle, const QString& spalte)
{
    for (const auto& l : listen())
        if (l.first == tabelle && l.second == spalte) return;
    listen().emplace_back(tabelle, spalte);
}

int Verwendungen(int16_t nr)
{
    int n = 0;
    if (!alle_nummern([&](int z) { n += z == nr ? 1 : 0; })) return -1;
    return n;
}

std::optional<int> Hoechste_verwendete_Nummer()
{
    int hoechste = 0;
    if (!alle_nummern([&](int z) { hoechste = std::max(hoechste, z); })) return std::nullopt;
    return hoechste;
}

} // namespace Schutz
