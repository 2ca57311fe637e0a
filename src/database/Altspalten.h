#pragma once
// The earlier system's column values as every conversion takes them over: yes/no flags,
// protective-measure flags, dates, small numbers, and the old table's keyed statement.
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Zeilenquelle.h"
#include "platform/FixText.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace Altspalten {

// "SELECT <spalten> FROM <tabelle>" without rows whose four key columns are not all filled,
// ordered by file number and case number.
QString Abfrage(const QString& tabelle, const QStringList& spalten);

// A yes/no column: NULL leaves ziel; any value but 0 gives ja, 0 gives 0.
void Ja_Nein(const Datenbank::Ergebnismenge_Alt& rs, int spalte, int16_t& ziel, int16_t ja);
// A protective-measure flag counts only when it holds exactly -1.
bool Schutz_Flag(const Datenbank::Ergebnismenge_Alt& rs, int spalte);
// The numbers of the set protective-measure flags of the columns from von on, joined by ",".
QString Schutzliste(const Datenbank::Ergebnismenge_Alt& rs, int von, std::initializer_list<int> nummern);
// The pipe material of the four flags copper, steel, plastic, aluminium from von on: the last
// one set decides; blank when none is.
QString Rohrwerkstoff(const Datenbank::Ergebnismenge_Alt& rs, int von);
// A date column: "01.01.1900" unless the value is a date, then dd.mm.yyyy.
QString Datum(const Datenbank::Ergebnismenge_Alt& rs, int spalte);
// A date column's date, whatever its year; nullopt for NULL and for a value that is no date.
std::optional<QDate> Datum_lesen(const Datenbank::Ergebnismenge_Alt& rs, int spalte);
// A whole number held to 16 bits into ziel; NULL leaves it. False (failure in the collector)
// when the value is no number or out of range.
bool Zahl16(const Datenbank::Ergebnismenge_Alt& rs, int spalte, int16_t& ziel);
// The number's text of a column, uncleaned; "" for NULL.
QString Zahltext(const Datenbank::Ergebnismenge_Alt& rs, int spalte);

// A text column into a fixed-width field; NULL leaves the field.
template <int N>
void Text(const Datenbank::Ergebnismenge_Alt& rs, int spalte, FixText<N>& ziel)
{
    if (const auto t = Tabellenjobs::Alt_Text(rs, spalte)) ziel = *t;
}
// The key of an installation row in the first four columns: AZ (NULL leaves it), Nr, the
// Anlageart's first letter and MediumNr. False (failure in the collector) when Nr or MediumNr
// is no number.
template <typename Satz>
bool Anlagenschluessel(const Datenbank::Ergebnismenge_Alt& rs, Satz& satz)
{
    if (const auto t = Tabellenjobs::Alt_Text(rs, 0)) satz.AZ = Schluessel::AZ_formatieren(*t);
    if (!Tabellenjobs::Alt_Zahl(rs, 1, satz.Nr)) return false;
    satz.Anlageart = rs.wert(2).toString().left(1);
    return Zahl16(rs, 3, satz.MediumNr);
}
// The remark of column spalte written to the installation stored before (a row that was not
// stored gets none: its key may belong to an earlier row's installation). A NULL or empty
// remark writes nothing. False when the UPDATE failed.
bool Bemerkung_nachtragen(const Tabellenjobs::Tabelle& t, const Datenbank::Ergebnismenge_Alt& rs, int spalte, const QString& az, int32_t nr,
                          int16_t medium);

} // namespace Altspalten
