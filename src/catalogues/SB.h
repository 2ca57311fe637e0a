#pragma once
// Table SB, the clerks' catalogue: what the operator conversion needs of it (the table, the
// record, the look-up by name).
#include "platform/FixText.h"

#include <cstdint>

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace SB {

struct Satz_SB {
    int16_t Nr = 0;
    FixText<25> Anrede;
    FixText<25> Name;
    FixText<25> Vorname;
    FixText<25> Amt;
    FixText<25> Zimmer;
    FixText<25> Telefon;
    FixText<25> Telefax;
    FixText<50> EMail;
};

const Datenbank::Tabellentext::Tabelle& Beschreibung();

void Tabelle_erstellen();
void Satz_leeren(Satz_SB& satz);
// Row copy; a number outside 16 bits is shown as a failure and the row is not counted.
bool Satz_lesen(Satz_SB& satz, const Datenbank::Ergebnismenge& rs);
// The first clerk whose name equals the record's Name. Daten_Ende true and the record cleared
// when there is none. False when the query failed (its error waits in the collector).
bool Satz_suchen_Name(Satz_SB& satz);

} // namespace SB
