#pragma once
// Table JGSStoffe: the catalogue of the substance kinds a JGS installation handles, each text
// naming the kind and a volume in parentheses. The JGS page picks its substance from it; the
// installation stores the text itself. Three built-in rows; a fixed catalogue, not edited in the
// program.
#include "catalogues/Satz_Katalog.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace Datenbank { class Ergebnismenge; }
namespace Katalog { struct Einzeltext; }

namespace JGSStoffe {

const Katalog::Einzeltext& Beschreibung();
// The built-in substance kinds, numbered 1, 2, 3 in this order.
const QStringList& Standardtexte();

// ---- Administration jobs ----
void Tabelle_erstellen();
// Replaces the rows by the three built-in ones, numbered 1 to 3 (one transaction).
void Standardsaetze_erstellen();

// ---- Record jobs ----
// Row copy of the current row; Zeilen_Zaehler + 1. False when it could not be read (shown).
bool Satz_lesen(Katalog::Satz_Katalog& satz, const Datenbank::Ergebnismenge& rs);
// Reader over all rows ordered by text (Recordset_Neben).
void Tabelle_lesen(Katalog::Satz_Katalog& satz);
// A record number 0 takes the next free number, which the record then holds. False when
// nothing was stored (protocolled, Fehler_Zaehler raised).
bool Satz_einfuegen(Katalog::Satz_Katalog& satz);

// ---- Selection window ----
// "JGS-Stoffe": the substance kinds to pick from (blank texts left out, no editor, no case jump).
// A taken text goes, trimmed, into the case window's substance field Text8(12), which gets the
// focus. The text taken, "" when none.
QString Auswahl_JGSStoffe(QWidget* aufrufer);

} // namespace JGSStoffe
