#pragma once
// Table HBVAnlagen: the installations that produce, treat or use substances hazardous to water
// (installation kind "H"), keyed by AZ, Nr and MediumNr. Record jobs, follow-up fields,
// selection lists, look-ups, text file and conversion.
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace HBV {

// One field per column. Dates are dd.mm.yyyy or blank. The two volumes are held as the page
// shows them (German form) and written as parsed numbers. StandortO and StandortU stand after
// Stoffe here, at the end of the table.
struct Satz_HBVAnlagen {
    FixText<25> AZ;
    int32_t Nr = 0;
    FixText<1> Anlageart;
    int16_t MediumNr = 0;
    FixText<50> Bezeichnung;
    FixText<50> Hersteller;
    FixText<50> HerstellerNr;
    int16_t Pruefpflichtig = 0;     // 1, 0 or 2 (not recurring)
    FixText<10> StillegungDat;
    int16_t Prueffrist = 0;
    FixText<100> Pruefer;
    FixText<4> Baujahr;
    FixText<10> AufstellungDat;
    FixText<10> GenehmigungDat;
    FixText<100> Genehmiger;
    FixText<25> GenehmigerAZ;
    FixText<100> Stoffe;
    int16_t StandortO = 0;
    int16_t StandortU = 0;
    FixText<25> WGK;
    QString Rauminhalt = QStringLiteral("0");
    FixText<50> Fugenabdichtung;
    FixText<50> Bodenabdichtung;
    QString Rueckhaltevolumen = QStringLiteral("0");
    QString Entwaesserung;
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

// The table's 41 columns, its file "HBV.txt" and order.
const Datenbank::Tabellentext::Tabelle& Beschreibung();
// The record's values in the order of the table's columns, and back.
QStringList Felder(const Satz_HBVAnlagen& satz);
void Satz_fuellen(Satz_HBVAnlagen& satz, const QStringList& felder);

// ---- Administration jobs ----
void Tabelle_erstellen();
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
void Satz_leeren(Satz_HBVAnlagen& satz);
// Row copy of the current row of SELECT *; false when a column could not be read (shown).
bool Satz_lesen(Satz_HBVAnlagen& satz, const Datenbank::Ergebnismenge& rs);
// Reader over the installations of the record's AZ, Nr and Anlageart, by MediumNr (Recordset_Haupt).
void Anlagen_lesen(Satz_HBVAnlagen& satz);
// The same installations delivering MediumNr and StillegungDat only; other fields keep what they hold.
void Anlagen_Nr_lesen(Satz_HBVAnlagen& satz);
// The installation of AZ, Nr, MediumNr; Daten_Ende true and the record cleared when there is
// none. False when the query failed (shown).
bool Satz_suchen(Satz_HBVAnlagen& satz);
// The five follow-up fields of AZ, Nr, MediumNr; Daten_Ende true when it is not stored.
// False when the query failed (shown).
bool WVL_lesen(Satz_HBVAnlagen& satz);
// False when nothing was stored (write failure protocolled, Fehler_Zaehler raised).
bool Satz_einfuegen(Satz_HBVAnlagen& satz);
// Changes every column but the key. The remark is the case window's remark field when that
// window is loaded, else the record's, with apostrophes replaced. Gives the rows changed; an
// installation that is not stored (0) and a failure (-1) are reported and raise Fehler_Zaehler.
int Satz_aendern(Satz_HBVAnlagen& satz);
// Writes the follow-up date, type, notification and hearing dates (not Überwachung).
int WVL_aendern(const Satz_HBVAnlagen& satz);
// Deletes the one installation of AZ, Nr, MediumNr. A MediumNr of 0 or less is refused, never
// widened to the whole case. Gives the rows deleted, -1 when it failed or was refused.
int Satz_loeschen(const Satz_HBVAnlagen& satz);
// Deletes every HBV installation of the case of AZ and Nr.
int Vorgang_loeschen(const Satz_HBVAnlagen& satz);
// Stores a new blank installation under the record's case with the next MediumNr (AZ with
// eight digits); the record then holds it. False when nothing was stored.
bool Naechste_Nr(Satz_HBVAnlagen& satz);

// ---- Selection lists, case jumps and look-ups ----
QString Auswahl_Bezeichnung(QWidget* aufrufer);
QString Auswahl_Hersteller(QWidget* aufrufer);
QString Auswahl_HerstellerNr(QWidget* aufrufer);
QString Auswahl_Genehmiger(QWidget* aufrufer);
QString Auswahl_Stoffe(QWidget* aufrufer);
QString Auswahl_WGK(QWidget* aufrufer);
QString Auswahl_Fugenabdichtung(QWidget* aufrufer);
QString Auswahl_Bodenabdichtung(QWidget* aufrufer);
QString Auswahl_RohrWerkstoff(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_Bezeichnung(Satz_HBVAnlagen& satz);
void Liste_Hersteller(Satz_HBVAnlagen& satz);
void Liste_Genehmiger(Satz_HBVAnlagen& satz);
void Liste_Stoffe(Satz_HBVAnlagen& satz);
void Liste_WGK(Satz_HBVAnlagen& satz);
void Liste_Fugenabdichtung(Satz_HBVAnlagen& satz);
void Liste_Bodenabdichtung(Satz_HBVAnlagen& satz);
void Liste_RohrWerkstoff(Satz_HBVAnlagen& satz);
// Manufacturer's numbers with the case that carries them: Nr, AZ and HerstellerNr.
void Liste_HerstellerNr(Satz_HBVAnlagen& satz);

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed.
bool Vorgaenge_zu_Bezeichnung(Satz_HBVAnlagen& satz);
bool Vorgaenge_zu_Hersteller(Satz_HBVAnlagen& satz);
bool Vorgaenge_zu_Stoffe(Satz_HBVAnlagen& satz);
bool Vorgaenge_zu_WGK(Satz_HBVAnlagen& satz);
bool Vorgaenge_zu_Fugenabdichtung(Satz_HBVAnlagen& satz);
bool Vorgaenge_zu_Bodenabdichtung(Satz_HBVAnlagen& satz);
bool Vorgaenge_zu_RohrWerkstoff(Satz_HBVAnlagen& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). Daten_Ende true and the record cleared when none does.
// False when the query failed.
bool Suchen_Bezeichnung(Satz_HBVAnlagen& satz);
bool Suchen_HerstellerNr(Satz_HBVAnlagen& satz);
bool Suchen_Stoffe(Satz_HBVAnlagen& satz);
bool Suchen_WGK(Satz_HBVAnlagen& satz);
bool Suchen_Fugenabdichtung(Satz_HBVAnlagen& satz);
bool Suchen_Bodenabdichtung(Satz_HBVAnlagen& satz);
bool Suchen_RohrWerkstoff(Satz_HBVAnlagen& satz);

} // namespace HBV
