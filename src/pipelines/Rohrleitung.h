#pragma once
// Table Rohrleitungen: the pipelines of a case (installation kind "R"), keyed by AZ, Nr and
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

namespace Rohrleitung {

// One field per column, in the table's order. Dates are dd.mm.yyyy or blank.
struct Satz_Rohrleitungen {
    FixText<25> AZ;
    int32_t Nr = 0;
    FixText<1> Anlageart;
    int16_t MediumNr = 0;
    FixText<50> Bezeichnung;
    FixText<50> Hersteller;
    int16_t Pruefpflichtig = 0;     // 1, 0 or 2 (not recurring)
    FixText<10> StillegungDat;
    int16_t Prueffrist = 0;
    FixText<100> Pruefer;
    FixText<4> Baujahr;
    FixText<10> AufstellungDat;
    FixText<10> GenehmigungDat;
    FixText<100> Genehmiger;
    FixText<25> GenehmigerAZ;
    FixText<100> Produkt;
    FixText<25> WGK;
    FixText<100> RohrWerkstoff;
    QString RohrleitungSchutz;      // numbers of protective measures joined by ","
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

// The table's 33 columns, its file and order.
const Datenbank::Tabellentext::Tabelle& Beschreibung();
// The record's values in the order of the table's columns, and back.
QStringList Felder(const Satz_Rohrleitungen& satz);
void Satz_fuellen(Satz_Rohrleitungen& satz, const QStringList& felder);

// ---- Administration jobs ----
void Tabelle_erstellen();
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
void Satz_leeren(Satz_Rohrleitungen& satz);
// Row copy of the current row; false when a column could not be read (shown, not counted).
bool Satz_lesen(Satz_Rohrleitungen& satz, const Datenbank::Ergebnismenge& rs);
// Reader over the pipelines of the record's AZ, Nr and Anlageart, by MediumNr (Recordset_Haupt).
void Anlagen_lesen(Satz_Rohrleitungen& satz);
// Reader over the same pipelines delivering MediumNr and StillegungDat only; the other fields
// keep what they hold.
void Anlagen_Nr_lesen(Satz_Rohrleitungen& satz);
// The five follow-up fields of the pipeline of AZ, Nr, MediumNr; Daten_Ende true when it is
// not stored. False when the query failed (shown).
bool WVL_lesen(Satz_Rohrleitungen& satz);
// The pipeline of AZ, Nr, MediumNr; Daten_Ende true and the record cleared when there is none.
// False when the query failed (shown).
bool Satz_suchen(Satz_Rohrleitungen& satz);
// Stores a new blank pipeline under the record's case with the next MediumNr (AZ written with
// eight digits); the record then holds it. False when nothing was stored.
bool Naechste_Nr(Satz_Rohrleitungen& satz);
// False when nothing was stored (write failure protocolled, Fehler_Zaehler raised).
bool Satz_einfuegen(Satz_Rohrleitungen& satz);
// Changes every column but the key. The remark is the case window's remark field when that
// window is loaded, else the record's, with apostrophes replaced. Gives the rows changed; a
// pipeline that is not stored (0) and a failure (-1) are reported and raise Fehler_Zaehler.
int Satz_aendern(Satz_Rohrleitungen& satz);
// Writes the follow-up date, type, notification and hearing dates (not Überwachung); as
// Satz_aendern for its result.
int WVL_aendern(const Satz_Rohrleitungen& satz);
// Deletes the one pipeline of AZ, Nr, MediumNr. A MediumNr of 0 or less is refused, never
// widened to the whole case. Gives the rows deleted, -1 when it failed or was refused (the
// fixed message "Der Datensatz konnte nicht gelöscht werden !" shown, Fehler_Zaehler raised).
int Satz_loeschen(const Satz_Rohrleitungen& satz);
// Deletes every pipeline of the case of AZ and Nr; as Satz_loeschen for its result.
int Vorgang_loeschen(const Satz_Rohrleitungen& satz);

// ---- Selection lists, case jumps and look-ups ----
QString Auswahl_Bezeichnung(QWidget* aufrufer);
QString Auswahl_Hersteller(QWidget* aufrufer);
QString Auswahl_Genehmiger(QWidget* aufrufer);
QString Auswahl_Produkt(QWidget* aufrufer);
QString Auswahl_WGK(QWidget* aufrufer);
QString Auswahl_RohrWerkstoff(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_Bezeichnung(Satz_Rohrleitungen& satz);
void Liste_Hersteller(Satz_Rohrleitungen& satz);
void Liste_Genehmiger(Satz_Rohrleitungen& satz);
void Liste_Produkt(Satz_Rohrleitungen& satz);
void Liste_WGK(Satz_Rohrleitungen& satz);
void Liste_RohrWerkstoff(Satz_Rohrleitungen& satz);

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed (passed on).
bool Vorgaenge_zu_Bezeichnung(Satz_Rohrleitungen& satz);
bool Vorgaenge_zu_Hersteller(Satz_Rohrleitungen& satz);
bool Vorgaenge_zu_Produkt(Satz_Rohrleitungen& satz);
bool Vorgaenge_zu_WGK(Satz_Rohrleitungen& satz);
bool Vorgaenge_zu_RohrWerkstoff(Satz_Rohrleitungen& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). Daten_Ende true and the record cleared when none does.
// False when the query failed (passed on).
bool Suchen_Bezeichnung(Satz_Rohrleitungen& satz);
bool Suchen_Produkt(Satz_Rohrleitungen& satz);
bool Suchen_WGK(Satz_Rohrleitungen& satz);
bool Suchen_RohrWerkstoff(Satz_Rohrleitungen& satz);

} // namespace Rohrleitung
