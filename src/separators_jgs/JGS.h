#pragma once
// Table JGSAnlagen: the installations for liquid manure, slurry and silage effluent
// (installation kind "J"), keyed by AZ, Nr and MediumNr. Record jobs, follow-up fields,
// selection lists, case jumps and look-ups. The table has no text file and no conversion.
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace JGS {

// One field per column. Dates are dd.mm.yyyy or blank. The volume is held as the page shows
// it (German form, "0" when cleared) and written as the parsed number. StandortO and StandortU
// follow Stoffe here; in the table they are the last two columns.
struct Satz_JGSAnlagen {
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
    QString Rauminhalt = QStringLiteral("0");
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

// The table's 36 columns.
const Datenbank::Tabellentext::Tabelle& Beschreibung();
// The record's values in the order of the table's columns, and back.
QStringList Felder(const Satz_JGSAnlagen& satz);
void Satz_fuellen(Satz_JGSAnlagen& satz, const QStringList& felder);

// ---- Administration job ----
// CREATE TABLE with the indexes JGSI1 (unique key) and JGSI2 (follow-up date).
void Tabelle_erstellen();

// ---- Record jobs ----
void Satz_leeren(Satz_JGSAnlagen& satz);
// Row copy of the current row of SELECT *; false when a column could not be read (shown).
bool Satz_lesen(Satz_JGSAnlagen& satz, const Datenbank::Ergebnismenge& rs);
// Reader over the installations of the record's AZ, Nr and Anlageart, by MediumNr (Recordset_Haupt).
void Anlagen_lesen(Satz_JGSAnlagen& satz);
// The same installations delivering MediumNr and StillegungDat only; other fields keep what they hold.
void Anlagen_Nr_lesen(Satz_JGSAnlagen& satz);
// The installation of AZ, Nr, MediumNr; Daten_Ende true and the record cleared when there is
// none. False when the query failed (shown).
bool Satz_suchen(Satz_JGSAnlagen& satz);
// The five follow-up fields of AZ, Nr, MediumNr; Daten_Ende true when it is not stored.
// False when the query failed (shown).
bool WVL_lesen(Satz_JGSAnlagen& satz);
// False when nothing was stored (write failure protocolled, Fehler_Zaehler raised). A volume
// that is no number is refused before any statement runs.
bool Satz_einfuegen(Satz_JGSAnlagen& satz);
// Changes every column but the key. The remark is the case window's remark field when that
// window is loaded, else the record's, with apostrophes replaced. Gives the rows changed; an
// installation that is not stored (0), a volume that is no number and a failure (-1) are
// reported and raise Fehler_Zaehler.
int Satz_aendern(Satz_JGSAnlagen& satz);
// Writes the follow-up date, type, notification and hearing dates (not Überwachung).
int WVL_aendern(const Satz_JGSAnlagen& satz);
// Deletes the one installation of AZ, Nr, MediumNr. A MediumNr of 0 or less is refused, never
// widened to the whole case. Gives the rows deleted, -1 when it failed or was refused.
int Satz_loeschen(const Satz_JGSAnlagen& satz);
// Deletes every JGS installation of the case of AZ and Nr.
int Vorgang_loeschen(const Satz_JGSAnlagen& satz);
// Stores a new blank installation under the record's case with the next MediumNr (AZ with
// eight digits); the record then holds it. False when nothing was stored.
bool Naechste_Nr(Satz_JGSAnlagen& satz);

// ---- Selection lists, case jumps and look-ups (the case window's JGS page) ----
QString Auswahl_Bezeichnung(QWidget* aufrufer);
QString Auswahl_Hersteller(QWidget* aufrufer);
QString Auswahl_HerstellerNr(QWidget* aufrufer);
QString Auswahl_Genehmiger(QWidget* aufrufer);
QString Auswahl_RohrWerkstoff(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_Bezeichnung(Satz_JGSAnlagen& satz);
void Liste_Hersteller(Satz_JGSAnlagen& satz);
void Liste_Genehmiger(Satz_JGSAnlagen& satz);
void Liste_RohrWerkstoff(Satz_JGSAnlagen& satz);
// Manufacturer's numbers with the case that carries them: Nr, AZ and HerstellerNr.
void Liste_HerstellerNr(Satz_JGSAnlagen& satz);

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed.
bool Vorgaenge_zu_Bezeichnung(Satz_JGSAnlagen& satz);
bool Vorgaenge_zu_Hersteller(Satz_JGSAnlagen& satz);
bool Vorgaenge_zu_RohrWerkstoff(Satz_JGSAnlagen& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). When none does, Daten_Ende is true and only that field is
// cleared. False when the query failed.
bool Suchen_Bezeichnung(Satz_JGSAnlagen& satz);
bool Suchen_HerstellerNr(Satz_JGSAnlagen& satz);
bool Suchen_Stoffe(Satz_JGSAnlagen& satz);
bool Suchen_RohrWerkstoff(Satz_JGSAnlagen& satz);

} // namespace JGS
