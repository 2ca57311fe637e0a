#pragma once
// Table ServerOptionen: options shared by every user of the database.
#include "platform/FixText.h"

#include <QString>
#include <cstdint>

namespace ServerOptionen {

struct Satz_ServerOptionen {
    int32_t Nr = 0;
    FixText<250> Bezeichnung;
    FixText<250> Wert;
};

void Tabelle_erstellen();
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();
void Satz_leeren(Satz_ServerOptionen& satz);
void Satz_suchen(Satz_ServerOptionen& satz);
void Satz_suchen_Bezeichnung(Satz_ServerOptionen& satz);
bool Satz_vorhanden(Satz_ServerOptionen& satz);
bool Satz_vorhanden_Bezeichnung(Satz_ServerOptionen& satz);
bool Satz_einfuegen(Satz_ServerOptionen& satz);
bool Satz_aendern(Satz_ServerOptionen& satz);
QString Benutzer_lesen();

} // namespace ServerOptionen
