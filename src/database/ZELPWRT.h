#pragma once
// Table ZELPWRT: the one administrator password, stored as a salted PBKDF2 hash
// (SHA-256) with its iteration count and salt beside it.
#include "platform/FixText.h"

#include <QString>
#include <cstdint>

namespace Datenbank { class Ergebnismenge; }

namespace ZELPWRT {

// True once the administrator password was accepted or newly stored in this run.
inline bool Kennwort_frei = false;
// Iterations for a password stored from now on; a stored hash keeps its own count.
inline int32_t Hash_Runden = 600000;

void Werte_zuruecksetzen();

struct Satz_ZELPWRT {
    int32_t PWRTSL = 0;
    FixText<20> PWRTTEXT;     // a password the earlier program stored scrambled; blank once hashed
    int32_t PWRTRUNDEN = 0;   // PBKDF2 iterations
    FixText<32> PWRTSALZ;     // salt, hexadecimal
    FixText<64> PWRTHASH;     // derived key, hexadecimal
};

void Tabelle_erstellen();
// Adds the hash columns that a table of the earlier program lacks.
void Tabelle_pruefen();
// Reads row 1. False when the query failed; its error then waits in the collector and the
// record is as it was. Without a row Daten_Ende is set and the record cleared.
bool Satz_suchen(Satz_ZELPWRT& satz);
// Copies the current row (columns by name; missing or NULL ones stay cleared) and adds 1 to
// Zeilen_Zaehler; false when a number column holds no number.
bool Satz_lesen(Satz_ZELPWRT& satz, const Datenbank::Ergebnismenge& rs);
void Satz_leeren(Satz_ZELPWRT& satz);
// Inserts or changes the row of the record's PWRTSL. False on failure, the error in the collector.
bool Satz_schreiben(Satz_ZELPWRT& satz);

// The earlier program's scramble of a password (Windows-1252 code plus a fixed offset, in
// upper-case hexadecimal), read only to accept such a password once.
QString Verwuerfeln(const QString& text);

enum class Stand { Keins, Gesetzt, Fehler };
// Whether a password is stored; Fehler when the table cannot be read (the error is dropped).
Stand Kennwort_Stand();

enum class Pruefung { Richtig, Falsch, Fehler };
// Checks a typed password. An empty one is always wrong, so is any while none is stored.
// A scrambled password of the earlier program is accepted and stored as a hash at once.
// Fehler: the table could not be read, the error waits in the collector.
Pruefung Kennwort_pruefen(const QString& eingabe);

// Stores the password (as typed) as a new hash with a fresh salt. False on failure, the
// error in the collector; the stored password is then unchanged.
bool Kennwort_setzen(const QString& eingabe);

} // namespace ZELPWRT
