#pragma once
// Table ServerOptionen: options shared by every user of the database.
#include "platform/FixText.h"

#include <QString>
#include <cstdint>

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace ServerOptionen {

struct Satz_ServerOptionen {
    int32_t Nr = 0;
    FixText<250> Bezeichnung;
    FixText<250> Wert;
};

// The table's columns, file and order, from which create, export and import derive.
const Datenbank::Tabellentext::Tabelle& Beschreibung();

void Tabelle_erstellen();
// Replaces the rows by the default row 0 ("lfdNr. je Stadt erhöhen", "0").
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();
void Satz_leeren(Satz_ServerOptionen& satz);
// Copies the current row (columns 0-2) and adds 1 to Zeilen_Zaehler; false when a column
// cannot be read (shown as "Fehlfunktion"), the row then is not counted.
bool Satz_lesen(Satz_ServerOptionen& satz, const Datenbank::Ergebnismenge& rs);
void Satz_suchen(Satz_ServerOptionen& satz);
void Satz_suchen_Bezeichnung(Satz_ServerOptionen& satz);
// These four report no failure of their own: a failed statement answers false and its
// error waits in Module1's collector for the caller.
bool Satz_vorhanden(Satz_ServerOptionen& satz);
bool Satz_vorhanden_Bezeichnung(Satz_ServerOptionen& satz);
bool Satz_einfuegen(Satz_ServerOptionen& satz);
// False also when no row matched: nothing was changed.
bool Satz_aendern(Satz_ServerOptionen& satz);
QString Benutzer_lesen();

// Start-up: option 0 into Module1::lfdNr_je_Stadt, the Windows user's option 1 into
// Module1::Nur_Lesen (the leading number of Wert, 0 when none or no row, and both 0 without a
// connection). A connected database whose options cannot be read gives read-only, with a message.
void Optionen_lesen(Satz_ServerOptionen& satz);

} // namespace ServerOptionen
