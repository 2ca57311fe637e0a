#pragma once
// Table Betriebsdaten: one row per case, the operator, the clerk in charge and the site,
// keyed by AZ and NR. Record jobs, text file, conversion, case search and site lists.
#include "database/Satzfelder.h"
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;
class Fenster4;

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace Betriebsdaten {

// The record keeps its own order: Titel and Zusatz follow Anrede (the text file uses it too).
struct Satz_Betriebsdaten {
    int32_t NR = 0;
    int32_t SBNr = 0;
    FixText<50> SB;
    FixText<25> Amt;
    FixText<25> AZ;
    FixText<50> Name;
    FixText<50> Vorname;
    FixText<50> Anrede;
    FixText<50> Titel;
    FixText<100> Zusatz;
    FixText<50> Strasse;
    FixText<10> HNr;
    FixText<5> PLZ;
    FixText<25> Stadt;
    FixText<25> Telefon;
    FixText<25> Handy;
    FixText<25> Fax;
    FixText<50> EMail;
    FixText<50> AP;
    FixText<25> LagerOrt;
    FixText<50> LagerStr;
    FixText<10> LagerHNr;
    int32_t Rechtswert = 0;
    int32_t Hochwert = 0;
    FixText<25> Gemarkung;
    int32_t Flur = 0;
    FixText<25> Flurstueck;
    FixText<50> Wasserschutzgebiet;
    FixText<50> Schutzzone;
    QString Bemerkung;
    FixText<50> Wirtschaftszweig;
    int32_t Ueberschwemmungsgebiet = 0;
    int32_t Risikogebiet = 0;
    FixText<100> Zustaendig;
};

// The table's 34 columns, its file and order.
const Datenbank::Tabellentext::Tabelle& Beschreibung();
// The record's values in the order of the table's columns, and back.
QStringList Felder(const Satz_Betriebsdaten& satz);
void Satz_fuellen(Satz_Betriebsdaten& satz, const QStringList& felder);
// The column that holds the record field f, found through Felder; empty when none does.
QString Spaltenname(const Satzfelder::Feld& f);

// ---- Administration jobs ----
void Tabelle_erstellen();
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
void Satz_leeren(Satz_Betriebsdaten& satz);
// Row copy of the current row; false when a column could not be read (shown, not counted).
bool Satz_lesen(Satz_Betriebsdaten& satz, const Datenbank::Ergebnismenge& rs);
// The case of the record's AZ and NR. Daten_Ende true when there is none (record cleared).
// False when the query failed: its error waits in the collector for the caller.
bool Satz_suchen(Satz_Betriebsdaten& satz);
// As Satz_suchen, but the record stays unchanged.
bool Satz_vorhanden(const Satz_Betriebsdaten& satz);
// Stores the record as a new case; NR 0 takes the next number (over the whole table, or within
// the town's AZ while lfdNr_je_Stadt is 1), which the record then holds. False when nothing was
// stored (write failure reported, Fehler_Zaehler raised).
bool Satz_einfuegen(Satz_Betriebsdaten& satz);
// Changes every column but the key. The remark is the case window's remark field when that
// window is loaded, else the record's, with apostrophes replaced. Gives the rows changed; a case
// that is not stored (0) and a failure (-1) are reported and raise Fehler_Zaehler.
int Satz_aendern(Satz_Betriebsdaten& satz);
// The same for the named columns only (the case header's clerk and office, say); with none named
// it writes the key over itself, so that a case no longer stored is still reported.
int Satz_aendern(Satz_Betriebsdaten& satz, const QStringList& spalten);
// Deletes the case's operator row: the rows deleted, -1 when it failed (fixed message shown).
int Satz_loeschen(const Satz_Betriebsdaten& satz);

// ---- Case search and site lists ----
// The case list of the selection window; returns "AZ / NR" of the chosen case or "".
QString Auswahl_Vorgaenge(QWidget* aufrufer);
// The case list's statement for the calling window (its LabelAZ limits the town).
QString Vorgaenge_Abfrage(QWidget* aufrufer);
// Reader over the case list (Recordset_Haupt): NR, AZ, Name, LagerOrt, LagerStr, LagerHNr.
void Vorgaenge_lesen(QWidget* aufrufer, Satz_Betriebsdaten& satz);
// Fills a started selection window with the case list; the number of rows.
int Vorgaenge_fuellen(QWidget* aufrufer, Fenster4* f);
// Sites and their streets; index 2 or 3: the calling window's field that receives the pick.
QString Auswahl_Lagerorte(QWidget* aufrufer, int16_t index);
void Liste_LagerOrt(QWidget* aufrufer, Satz_Betriebsdaten& satz);
// Cadastral districts of the site in the calling window's site field.
QString Auswahl_Gemarkung(QWidget* aufrufer);
void Liste_Gemarkung(QWidget* aufrufer, Satz_Betriebsdaten& satz);
// Type-ahead for the district: the record's Gemarkung holds the typed text and "%". Daten_Ende
// true and the record cleared when none begins so. False when the query failed (passed on).
bool Suchen_Gemarkung(Satz_Betriebsdaten& satz);

} // namespace Betriebsdaten
