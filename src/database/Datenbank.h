#pragma once
// The one database connection, its SQL dialect, the shared statement text, the row-reader
// protocol and the small database services every table module calls.
#include "platform/FixText.h"

#include <QString>
#include <cstdint>

namespace Datenbank {

// ---- Connection state ----
inline bool DB_verbunden = false;
inline bool DB2_verbunden = false;
inline QString DB_Verbindungstext;

// ---- Statement text and dialect ----
inline QString SQL_Text;
inline FixText<2> SQL_Verkettung;
inline FixText<17> SQL_Konvertierung;
inline FixText<9> SQL_Typ_Datum;
inline FixText<7> SQL_Laenge;
inline FixText<5> SQL_Typ_Memo;
inline FixText<14> SQL_Spalte_aendern;
inline QString DB_Praefix;

// ---- Row-reader protocol ----
inline int32_t Zeilen_Zaehler = 0;
inline int16_t Daten_Ende = 0;      // -1 true, 0 false
inline int32_t Zeilen_Anzahl = 0;

// ---- Import line splitter and job counters ----
inline QString Import_Zeile;
inline int32_t Import_Feldanfang = 0;
inline int32_t Import_Trennerpos = 0;
inline int16_t SB_Version = 0;
inline double Tabellen_Zaehler = 0;

void Werte_zuruecksetzen();

// mode 1: the main database; mode 2: the earlier system's file.
void DB_verbinden(int16_t modus);
void DB_trennen();

bool Nur_Lesezugriff();

} // namespace Datenbank
