#pragma once
// Helpers of the installation pages' field events, shared by every kind.
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"

#include <QString>
#include <optional>

namespace Anlagen {

// The first stored value that begins with the pattern; nothing when none does or the look-up
// failed (its error is dropped: the field keeps what was typed). The look-up works on a record
// of its own, so a miss never clears the page's record.
template <typename Satz, typename Feld>
std::optional<QString> nachschlagen(Feld Satz::*feld, bool (*suchen)(Satz&), void (*leeren)(Satz&), const QString& muster)
{
    Satz s;
    leeren(s);
    s.*feld = muster;
    if (!suchen(s)) {
        Module1::DB_Fehler_verwerfen();
        return std::nullopt;
    }
    if (Datenbank::Daten_Ende) return std::nullopt;
    return (s.*feld).getrimmt();
}

// The calendar for a date field of the page shown; it writes the date itself.
inline QString kalender(Vorgaenge& v, int feld)
{
    v.Maske_Datum(static_cast<int16_t>(feld));
    return QString();
}

} // namespace Anlagen
