#pragma once
// Table Abfüllplätze: the filling stations of a case (installation kind "A"), keyed by AZ, Nr
// and MediumNr. Record jobs, follow-up fields, selection lists, look-ups, text file and
// conversion. The media of a station are in AbfuellplatzMedien.h.
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace Abfuellplatz {

// One field per column. Dates are dd.mm.yyyy or blank. The record puts AufstellungDat before
// Baujahr; the table and its file put Baujahr first.
struct Satz_Abfuellplaetze {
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
    FixText<10> AufstellungDat;
    FixText<4> Baujahr;
    FixText<10> GenehmigungDat;
    FixText<100> Genehmiger;
    FixText<25> GenehmigerAZ;
    FixText<10> EignungDat;
    FixText<100> EignungDurch;
    FixText<25> EignungAZ;
    FixText<100> Befestigung;
    QString Fugenmaterial;
    QString Entwaesserung;
    int16_t Untersuchung = 0;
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
    int16_t Abscheider = 0;
};

// The table's 39 columns, its file and order.
const Datenbank::Tabellentext::Tabelle& Beschreibung();
// The record's values in the order of the table's columns, and back.
QStringList Felder(const Satz_Abfuellplaetze& satz);
void Satz_fuellen(Satz_Abfuellplaetze& satz, const QStringList& felder);

// ---- Administration jobs ----
void Tabelle_erstellen();
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
void Satz_leeren(Satz_Abfuellplaetze& satz);
// Row copy of the current row; false when a column could not be read (shown, not counted).
bool Satz_lesen(Satz_Abfuellplaetze& satz, const Datenbank::Ergebnismenge& rs);
// Reader over the stations of the record's AZ, Nr and Anlageart, by MediumNr (Recordset_Haupt).
void Anlagen_lesen(Satz_Abfuellplaetze& satz);
// Reader over the same stations delivering MediumNr and StillegungDat only; the other fields
// keep what they hold. A NULL date reads as blank (in use).
void Anlagen_Nr_lesen(Satz_Abfuellplaetze& satz);
// The five follow-up fields of the station of AZ, Nr, MediumNr; Daten_Ende true when it is not
// stored. False when the query failed (shown).
bool WVL_lesen(Satz_Abfuellplaetze& satz);
// The station of AZ, Nr, MediumNr; Daten_Ende true and the record cleared when there is none.
// False when the query failed (shown).
bool Satz_suchen(Satz_Abfuellplaetze& satz);
// Stores a new blank station under the record's case with the next MediumNr (AZ written with
// eight digits, also in the MAX query); the record then holds it. False when nothing was stored.
bool Naechste_Nr(Satz_Abfuellplaetze& satz);
// False when nothing was stored (write failure reported, Fehler_Zaehler raised).
bool Satz_einfuegen(const Satz_Abfuellplaetze& satz);
// Changes every column but the key. The remark is the case window's remark field when that
// window is loaded, else the record's, with apostrophes replaced. Gives the rows changed; a
// station that is not stored (0) and a failure (-1) are reported and raise Fehler_Zaehler.
int Satz_aendern(Satz_Abfuellplaetze& satz);
// Writes the follow-up date, type, notification and hearing dates (not Überwachung).
int WVL_aendern(const Satz_Abfuellplaetze& satz);
// Deletes the one station of AZ, Nr, MediumNr; a MediumNr of 0 or less is refused, never
// widened to the whole case. Gives the rows deleted, -1 when it failed or was refused (the
// fixed message "Der Datensatz konnte nicht gelöscht werden !" shown, Fehler_Zaehler raised).
int Satz_loeschen(const Satz_Abfuellplaetze& satz);
// Deletes every station of the case of AZ and Nr (deleting a whole case).
int Vorgang_loeschen(const Satz_Abfuellplaetze& satz);

// ---- Selection lists, case jumps and look-ups ----
QString Auswahl_Bezeichnung(QWidget* aufrufer);
QString Auswahl_Hersteller(QWidget* aufrufer);
QString Auswahl_Genehmiger(QWidget* aufrufer);
QString Auswahl_EignungDurch(QWidget* aufrufer);
QString Auswahl_Befestigung(QWidget* aufrufer);
QString Auswahl_Fugenmaterial(QWidget* aufrufer);
QString Auswahl_RohrWerkstoff(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_Bezeichnung(Satz_Abfuellplaetze& satz);
void Liste_Hersteller(Satz_Abfuellplaetze& satz);
void Liste_Genehmiger(Satz_Abfuellplaetze& satz);
void Liste_EignungDurch(Satz_Abfuellplaetze& satz);
void Liste_Befestigung(Satz_Abfuellplaetze& satz);
void Liste_Fugenmaterial(Satz_Abfuellplaetze& satz);
void Liste_RohrWerkstoff(Satz_Abfuellplaetze& satz);

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed (passed on).
bool Vorgaenge_zu_Bezeichnung(Satz_Abfuellplaetze& satz);
bool Vorgaenge_zu_Hersteller(Satz_Abfuellplaetze& satz);
bool Vorgaenge_zu_Befestigung(Satz_Abfuellplaetze& satz);
bool Vorgaenge_zu_Fugenmaterial(Satz_Abfuellplaetze& satz);
bool Vorgaenge_zu_RohrWerkstoff(Satz_Abfuellplaetze& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). Daten_Ende true and the record cleared when none does.
// False when the query failed (passed on).
bool Suchen_Bezeichnung(Satz_Abfuellplaetze& satz);
bool Suchen_Befestigung(Satz_Abfuellplaetze& satz);
bool Suchen_RohrWerkstoff(Satz_Abfuellplaetze& satz);

} // namespace Abfuellplatz
