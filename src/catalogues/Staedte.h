#pragma once
// Table Städte, the town catalogue: each town with its eight-digit code AZ, the first part of
// every file number. Catalogue kind 5 of the selection window's editor.
#include "catalogues/Katalog_Jobs.h"

#include <optional>

namespace Staedte {

constexpr int16_t Katalogart = 5;

struct Satz_Staedte {
    int32_t Nr = 0;
    FixText<8> AZ;
    FixText<25> Stadt;
};

// The reader over all towns ordered by name.
SATZKATALOG_JOBS(Satz_Staedte, int32_t);
void Tabelle_konvertieren();
// The town of the record's AZ exactly as given (callers format it "00000000"). Daten_Ende true
// and the record cleared when there is none. False when the query failed (passed on).
bool Satz_suchen(Satz_Staedte& satz);
// Type-ahead: the record's Stadt holds the typed text and "%"; the first town that begins so.
bool Suchen_Stadt(Satz_Staedte& satz);
// The town named stadt, whatever the case of its letters and the blanks around it (of two with
// one name, the lower number): into satz. Daten_Ende true and satz cleared when the catalogue
// holds none. False when the query failed or its row could not be read (passed on).
bool Satz_suchen_Stadt(const QString& stadt, Satz_Staedte& satz);
// Whether the town of satz is named stadt, as Satz_suchen_Stadt compares.
bool Heisst(const Satz_Staedte& satz, const QString& stadt);
// The catalogue town a criterion or header field names, as typed (any case of letters),
// completed or picked: the town of the file number az shown beside it when it is so named (of
// two with one name, the one picked), else the town of that name. stadt empty when the field is
// empty or the catalogue holds no such town. False when a look-up failed (passed on).
bool Stadt_lesen(const QString& name, const QString& az, std::optional<Satz_Staedte>& stadt);
// The refusal of a town the catalogue does not hold, naming it.
QString Unbekannt_Text(const QString& name);

// The town list (mode 0: the case window's header town and file number, 1: the operator's
// town, 2: the site's town, 3: the calling window's town filter and file number). Returns the
// chosen town or "".
QString Auswahl_Staedte(QWidget* aufrufer, int16_t modus);
// The catalogue editor's insert, change, delete and list of this table.
Katalog_Editor::Anbindung Anbindung();

} // namespace Staedte
