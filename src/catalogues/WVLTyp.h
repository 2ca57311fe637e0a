#pragma once
// Table WVLTyp, the follow-up types (catalogue kind 9): a number, a level and the type's name.
// The types with a level above 0, in the order of their levels, form the escalation chain along
// which the follow-up run raises an installation's follow-up. Its selection window is also its
// editor.

#include "catalogues/Katalog_Jobs.h"
#include <optional>
#include <vector>

namespace WVLTyp {

constexpr int16_t Katalogart = 9;

// Names that carry a meaning of their own for the follow-up window and run.
inline const QString Alle_Wiedervorlagen = QStringLiteral("alle Wiedervorlagen");
inline const QString Regelmaessige_Ueberpruefungen = QStringLiteral("Regelmäßige Überprüfungen");
inline const QString Pruefdatum_leer = QStringLiteral("Prüfdatum leer");

struct Satz_WVLTyp {
    int32_t Nr = 0;      // 0: the insert takes the next free number
    int32_t Stufe = 0;   // 1 or more: a link of the escalation chain
    FixText<100> WVLTyp;
};

// One link of the escalation chain: the level and the type's name (100 characters, padded).
struct Stufe {
    int32_t stufe = 0;
    QString name;
};
// The chain, by level and then by name, of the types whose level is above 0; rebuilt by
// Stufen_laden. Its count is WVL_Stufen_Anzahl.
inline std::vector<Stufe> WVL_Stufen;
inline int16_t WVL_Stufen_Anzahl = 0;

// "WVLTyp.txt" in the export folder, by level, then name; the reader in the same order. The
// chain is reloaded after a change or delete that met its row.
SATZKATALOG_JOBS(Satz_WVLTyp, int32_t);
// Replaces every row by the nine default types (numbers 1 to 9; levels 1 to 5 for the first
// five, 0 for the rest), in one transaction.
void Standardsaetze_erstellen();
// Type-ahead: WVLTyp holds the typed text followed by "%"; the first type whose name begins so,
// blind to case. Daten_Ende true and the record cleared when none does; false when the query failed.
bool Suchen_WVLTyp(Satz_WVLTyp& satz);
// The type whose name equals the record's WVLTyp (trailing blanks aside); as Suchen_WVLTyp.
bool Satz_suchen(Satz_WVLTyp& satz);

// The number of types with a level above 0 into WVL_Stufen_Anzahl.
void Anzahl_Stufen();
// Rebuilds WVL_Stufen and WVL_Stufen_Anzahl from the table.
void Stufen_laden();
// The link that follows the given level: the type with the smallest level above it (of equal
// levels the first by name). nullopt when no type stands above it: the follow-up stays.
std::optional<Stufe> Naechste_Stufe(int32_t stufe);

Katalog_Editor::Anbindung Anbindung();
// The selection window "WVLTyp" (its editor offered); a taken type goes, trimmed, into the
// caller's TextPrüf(index), which gets the focus. Returns the type taken or "".
QString Auswahl_WVLTyp(QWidget* aufrufer, int16_t index);

} // namespace WVLTyp
