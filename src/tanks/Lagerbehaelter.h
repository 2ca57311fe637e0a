#pragma once
// Table Lagerbehälter: the storage tanks of a case (installation kind "L"), keyed by AZ, Nr and
// MediumNr. Record jobs, follow-up fields, selection lists, look-ups, text file and conversion.
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace Lagerbehaelter {

// One field per column, in the table's order. Dates are dd.mm.yyyy or blank. The catch-basin
// volume is held as the tank page shows it (German form) and is written as a parsed number.
struct Satz_Lagerbehaelter {
    FixText<25> AZ;
    int32_t Nr = 0;
    FixText<1> Anlageart;
    int16_t MediumNr = 0;
    FixText<50> Bezeichnung;        // the tank's manufacturer
    FixText<50> Hersteller;         // the manufacturer's number
    int16_t Pruefpflichtig = 0;     // 1, 0 or 2 (not recurring)
    FixText<10> StillegungDat;
    int16_t Prueffrist = 0;
    FixText<100> Pruefer;
    FixText<4> Baujahr;
    FixText<10> AufstellungDat;
    FixText<10> GenehmigungDat;
    FixText<100> Genehmiger;
    FixText<25> GenehmigerAZ;
    FixText<10> EignungDat;
    FixText<100> EignungDurch;
    FixText<25> EignungAZ;
    FixText<100> BehWerkstoff;
    QString BehaelterSchutz;        // numbers of protective measures joined by ","
    int16_t BehaelterwandDE = 0;    // -1 double-walled, 0 single-walled
    int16_t StandortO = 0;
    int16_t StandortU = 0;
    int16_t Auffangraum = 0;
    int16_t AuffangraumIG = 0;
    int16_t AuffangraumIF = 0;
    QString AuffangraumVol = QStringLiteral("0");
    FixText<100> RohrWerkstoff;
    QString RohrleitungSchutz;
    int16_t RohrleitungDE = 0;      // -1 double-walled, 0 single-walled
    int16_t RohrleitungO = 0;
    int16_t RohrleitungU = 0;
    int16_t RohrleitungIG = 0;
    int16_t RohrleitungIF = 0;
    int16_t MassnahmeK = 0;
    int16_t MassnahmeS = 0;
    int16_t MassnahmeA = 0;
    QString Bemerkung;
    FixText<10> WiedervorlageDat;
    FixText<50> WiedervorlageTyp;
    FixText<100> Ueberwachung;
    FixText<10> BenachrichtigungDat;
    FixText<10> AnhoerungDat;
};

// The table's 43 columns, its file and order.
const Datenbank::Tabellentext::Tabelle& Beschreibung();
// The record's values in the order of the table's columns, and back.
QStringList Felder(const Satz_Lagerbehaelter& satz);
void Satz_fuellen(Satz_Lagerbehaelter& satz, const QStringList& felder);

// ---- Administration jobs ----
void Tabelle_erstellen();
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
void Satz_leeren(Satz_Lagerbehaelter& satz);
// Row copy of the current row; false when a column could not be read (shown, not counted).
bool Satz_lesen(Satz_Lagerbehaelter& satz, const Datenbank::Ergebnismenge& rs);
// Reader over the tanks of the record's AZ, Nr and Anlageart, by MediumNr (Recordset_Haupt).
void Anlagen_lesen(Satz_Lagerbehaelter& satz);
// Reader over the same tanks delivering MediumNr, Hersteller and StillegungDat only; the
// other fields keep what they hold. A NULL manufacturer's number or date reads as blank.
void Anlagen_Nr_lesen(Satz_Lagerbehaelter& satz);
// The five follow-up fields of the tank of AZ, Nr, MediumNr; Daten_Ende true when it is not
// stored. False when the query failed (shown).
bool WVL_lesen(Satz_Lagerbehaelter& satz);
// The tank of AZ, Nr, MediumNr; Daten_Ende true and the record cleared when there is none.
// False when the query failed (shown).
bool Satz_suchen(Satz_Lagerbehaelter& satz);
// Stores a new blank tank under the record's case with the next MediumNr (AZ written with eight
// digits); the record then holds it. False when nothing was stored.
bool Naechste_Nr(Satz_Lagerbehaelter& satz);
// False when nothing was stored (write failure reported, Fehler_Zaehler raised).
bool Satz_einfuegen(Satz_Lagerbehaelter& satz);
// Changes every column but the key. The remark is the case window's remark field when that
// window is loaded, else the record's, with apostrophes replaced. Gives the rows changed; a tank
// that is not stored (0) and a failure (-1) are reported and raise Fehler_Zaehler.
int Satz_aendern(Satz_Lagerbehaelter& satz);
// Writes the follow-up date, type, notification and hearing dates (not Überwachung); as
// Satz_aendern for its result.
int WVL_aendern(const Satz_Lagerbehaelter& satz);
// Deletes the one tank of AZ, Nr, MediumNr. A MediumNr of 0 or less is refused, never widened
// to the whole case. Gives the rows deleted, -1 when it failed or was refused (the fixed
// message "Der Datensatz konnte nicht gelöscht werden !" shown, Fehler_Zaehler raised).
int Satz_loeschen(const Satz_Lagerbehaelter& satz);
// Deletes every tank of the case of AZ and Nr (deleting a whole case); as Satz_loeschen for
// its result.
int Vorgang_loeschen(const Satz_Lagerbehaelter& satz);

// ---- Selection lists, case jumps and look-ups ----
QString Auswahl_Bezeichnung(QWidget* aufrufer);
QString Auswahl_Hersteller(QWidget* aufrufer);
QString Auswahl_Genehmiger(QWidget* aufrufer);
QString Auswahl_EignungDurch(QWidget* aufrufer);
// index 13: the calling window's Text3(13); any other: its TextPrüf(index).
QString Auswahl_BehWerkstoff(QWidget* aufrufer, int16_t index);
QString Auswahl_RohrWerkstoff(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_Bezeichnung(Satz_Lagerbehaelter& satz);
void Liste_Genehmiger(Satz_Lagerbehaelter& satz);
void Liste_EignungDurch(Satz_Lagerbehaelter& satz);
void Liste_BehWerkstoff(Satz_Lagerbehaelter& satz);
void Liste_RohrWerkstoff(Satz_Lagerbehaelter& satz);
// Manufacturer's numbers with the case that carries them: Nr, AZ and Hersteller.
void Liste_Hersteller(Satz_Lagerbehaelter& satz);

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed (passed on).
bool Vorgaenge_zu_Bezeichnung(Satz_Lagerbehaelter& satz);
bool Vorgaenge_zu_BehWerkstoff(Satz_Lagerbehaelter& satz);
bool Vorgaenge_zu_RohrWerkstoff(Satz_Lagerbehaelter& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). Daten_Ende true and the record cleared when none does.
// False when the query failed (passed on).
bool Suchen_Bezeichnung(Satz_Lagerbehaelter& satz);
bool Suchen_BehWerkstoff(Satz_Lagerbehaelter& satz);
bool Suchen_RohrWerkstoff(Satz_Lagerbehaelter& satz);

} // namespace Lagerbehaelter
