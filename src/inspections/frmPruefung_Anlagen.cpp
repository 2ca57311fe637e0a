/*
 * Holds each installation kind's jobs under its upper-cased letter, from registration to lookup.
 */
#include "inspections/frmPruefung_Anlagen.h"

#include <map>

namespace frmPruefung_Anlagen {

namespace {
std::map<char16_t, Art>& arten()
{
    // Built on first use, so registration order cannot matter.
    static std::map<char16_t, Art> a;
    return a;
}
} // namespace

void Art_registrieren(QChar art, Art a) { arten()[art.toUpper().unicode()] = std::move(a); }

const Art* Art_zu(QChar art)
{
    const auto it = arten().find(art.toUpper().unicode());
    // Map nodes never move: the pointer outlasts later registrations.
    return it == arten().end() ? nullptr : &it->second;
}

} // namespace frmPruefung_Anlagen
