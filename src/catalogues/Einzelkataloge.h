#pragma once
// The one-text catalogues of the operator and site fields: salutations (Anrede, kind 1), titles
// (Titel, kind 13), water-protection areas (WSG, kind 7), protection zones (WSZ, kind 12, with
// nine built-in zones) and responsible units (Zustaendig, kind 14), each on the shared jobs.
#include "catalogues/Katalog_Jobs.h"
#include "catalogues/Katalog.h"

#include <QStringList>

// The record of salutations and titles: a number and a text of 50 characters.
struct Satz_Anrede_Titel {
    int32_t Nr = 0;   // 0: the insert takes the next free number
    FixText<50> Text;
};

// Each module: the table's jobs for the administration, the reader of its list, the type-ahead
// (the record's Text holds the pattern followed by "%"; Daten_Ende and a cleared record when
// nothing matches; false when the query failed), insert, change and delete for the editor, and
// its selection window, which returns the text taken or "".
namespace Anrede {
constexpr int16_t Katalogart = 1;
EINZELTEXT_JOBS(Satz_Anrede_Titel);
EINZELTEXT_AENDERN_JOBS;
// "Anrede.txt" in the export folder.
KATALOG_DATEI_JOBS;
// From the earlier system's tblAnrede.
void Tabelle_konvertieren();
void Satz_leeren(Satz_Anrede_Titel& satz);
bool Suchen_Anrede(Satz_Anrede_Titel& satz);
// A taken salutation goes, trimmed, into the case window's Text1(1), which gets the focus.
QString Auswahl_Anrede(QWidget* aufrufer);
} // namespace Anrede

namespace Titel {
constexpr int16_t Katalogart = 13;
EINZELTEXT_JOBS(Satz_Anrede_Titel);
EINZELTEXT_AENDERN_JOBS;
bool Suchen_Titel(Satz_Anrede_Titel& satz);
// A taken title goes, trimmed, into the case window's Text1(2), which gets the focus.
QString Auswahl_Titel(QWidget* aufrufer);
} // namespace Titel

// The three catalogues of the site page and the statistics filters: their lists start with
// "alle" (number 0, never stored) when the calling window is the statistics window, and write
// no field; the caller does.
namespace WSG {
constexpr int16_t Katalogart = 7;
EINZELTEXT_JOBS(Katalog::Satz_Katalog);
EINZELTEXT_AENDERN_JOBS;
// "Wasserschutzgebiet.txt" in the export folder.
KATALOG_DATEI_JOBS;
// From the earlier system's tblWasserschutzgebiet.
void Tabelle_konvertieren();
bool Suchen_WSG(Katalog::Satz_Katalog& satz);
QString Auswahl_WSG(QWidget* aufrufer);
} // namespace WSG

// Listed in the order of the numbers.
namespace WSZ {
constexpr int16_t Katalogart = 12;
EINZELTEXT_JOBS(Katalog::Satz_Katalog);
EINZELTEXT_AENDERN_JOBS;
// Replaces every row by the nine zones, numbered 1 to 9.
void Standardsaetze_erstellen();
// The nine built-in zones in their order (rows 1 to 9).
const QStringList& Standardzonen();
bool Suchen_WSZ(Katalog::Satz_Katalog& satz);
QString Auswahl_WSZ(QWidget* aufrufer);
} // namespace WSZ

namespace Zustaendig {
constexpr int16_t Katalogart = 14;
EINZELTEXT_JOBS(Katalog::Satz_Katalog);
EINZELTEXT_AENDERN_JOBS;
bool Suchen_Zustaendig(Katalog::Satz_Katalog& satz);
QString Auswahl_Zustaendig(QWidget* aufrufer);
} // namespace Zustaendig
