#pragma once
// Table Strassen, the street catalogue: street, postcode, town and district with two codes.
// Catalogue kind 6 of the selection window's editor.
#include "catalogues/Katalog_Jobs.h"

namespace Strassen {

constexpr int16_t Katalogart = 6;

struct Satz_Strassen {
    int32_t Nr = 0;
    FixText<3> GKZ;
    FixText<6> StrNr;
    FixText<50> StrName;
    FixText<5> PLZ;
    FixText<25> Ort;
    FixText<25> Ortsteil;
};

// The reader goes over the streets of the record's town (all towns when it is blank), ordered
// by town and street.
SATZKATALOG_JOBS(Satz_Strassen, int32_t);
void Tabelle_konvertieren();
// Type-ahead (the searched field holds the typed text and "%"). Daten_Ende true and the record
// cleared when nothing begins so. False when the query failed (passed on).
bool Suchen_PLZ(Satz_Strassen& satz);
bool Suchen_Ort(Satz_Strassen& satz);
bool Suchen_StrName(Satz_Strassen& satz);

// The street list of the town in the calling window (mode 1: the operator's town, 2: the
// site's town); the pick goes into the case window. Returns the chosen street or "".
QString Auswahl_Strassen(QWidget* aufrufer, int16_t modus);
// The catalogue editor's insert, change, delete and list for the streets of a town.
Katalog_Editor::Anbindung Anbindung(const QString& ort);

} // namespace Strassen
