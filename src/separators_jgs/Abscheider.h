#pragma once
// Table Abscheider: the separators of a case (installation kind "S"), keyed by AZ, Nr and
// MediumNr. Record jobs, follow-up fields, selection lists, look-ups, text file and conversion;
// their media are in AbscheiderMedien.h.
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace Abscheider {

// One field per column, in the table's order. Dates are dd.mm.yyyy or blank.
struct Satz_Abscheider {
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
    FixText<10> EignungDat;
    FixText<100> EignungDurch;
    FixText<25> EignungAZ;
    int16_t Schlammfang = 0;
    int16_t Leichtfluessigkeit = 0;
    int16_t Koaleszenzabscheider = 0;
    int16_t Emulsionsspaltanlage = 0;
    int16_t Probenahmeschacht = 0;
    FixText<50> NS;
    FixText<254> Sonstiges;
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

// The table's 35 columns, its file and order.
const Datenbank::Tabellentext::Tabelle& Beschreibung();
// The record's values in the order of the table's columns, and back.
QStringList Felder(const Satz_Abscheider& satz);
void Satz_fuellen(Satz_Abscheider& satz, const QStringList& felder);

// ---- Administration jobs ----
void Tabelle_erstellen();
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
void Satz_leeren(Satz_Abscheider& satz);
// Row copy of the current row; false when a column could not be read (shown, not counted).
bool Satz_lesen(Satz_Abscheider& satz, const Datenbank::Ergebnismenge& rs);
// Reader over the separators of the record's AZ, Nr and Anlageart, by MediumNr (Recordset_Haupt).
void Anlagen_lesen(Satz_Abscheider& satz);
// The same rows delivering MediumNr and StillegungDat only; the other fields keep what they hold.
void Anlagen_Nr_lesen(Satz_Abscheider& satz);
// The separator of AZ, Nr, MediumNr; Daten_Ende true and the record cleared when there is none.
// False when the query failed (shown).
bool Satz_suchen(Satz_Abscheider& satz);
// The five follow-up fields of the separator of AZ, Nr, MediumNr. False when the query failed (shown).
bool WVL_lesen(Satz_Abscheider& satz);
// Stores a new blank separator under the record's case with the next MediumNr (AZ written with
// eight digits, and counted so); the record then holds it. False when nothing was stored.
bool Naechste_Nr(Satz_Abscheider& satz);
// False when nothing was stored (protocolled, Fehler_Zaehler raised).
bool Satz_einfuegen(Satz_Abscheider& satz);
// Changes every column but the key. The remark is the case window's remark field when that
// window is loaded, else the record's, with apostrophes replaced. Gives the rows changed; a
// separator that is not stored (0) and a failure (-1) are reported and raise Fehler_Zaehler.
int Satz_aendern(Satz_Abscheider& satz);
// Writes the follow-up date, type, notification and hearing dates (not Überwachung).
int WVL_aendern(const Satz_Abscheider& satz);
// Deletes the one separator of AZ, Nr, MediumNr; a MediumNr of 0 or less is refused, never
// widened to the whole case. Gives the rows deleted, -1 when it failed or was refused (the fixed
// message "Der Datensatz konnte nicht gelöscht werden !" shown, Fehler_Zaehler raised).
int Satz_loeschen(const Satz_Abscheider& satz);
// Every separator of the case of AZ and Nr (deleting a whole case).
int Vorgang_loeschen(const Satz_Abscheider& satz);

// ---- Selection lists, case jumps and look-ups ----
QString Auswahl_Bezeichnung(QWidget* aufrufer);
QString Auswahl_Hersteller(QWidget* aufrufer);
// Manufacturer's numbers over all cases, each with the file number of its case; no case jump.
QString Auswahl_HerstellerNr(QWidget* aufrufer);
QString Auswahl_Genehmiger(QWidget* aufrufer);
QString Auswahl_EignungDurch(QWidget* aufrufer);

// List readers (Recordset_Haupt) over the distinct stored values of one column.
void Liste_Bezeichnung(Satz_Abscheider& satz);
void Liste_Hersteller(Satz_Abscheider& satz);
void Liste_Genehmiger(Satz_Abscheider& satz);
void Liste_EignungDurch(Satz_Abscheider& satz);
// Manufacturer's numbers with the case that carries them: Nr, AZ and HerstellerNr.
void Liste_HerstellerNr(Satz_Abscheider& satz);

// Case jumps: the case window's header gets the first case carrying the record's value.
// Daten_Ende true, the record cleared and Vorgang_gewaehlt false when none carries it.
// False when the query failed (passed on).
bool Vorgaenge_zu_Bezeichnung(Satz_Abscheider& satz);
bool Vorgaenge_zu_Hersteller(Satz_Abscheider& satz);

// Type-ahead: the record's field holds the typed text and "%"; the first stored value that
// begins so (any letter case). None: Daten_Ende true and only that field cleared.
// False when the query failed (passed on).
bool Suchen_Bezeichnung(Satz_Abscheider& satz);
bool Suchen_HerstellerNr(Satz_Abscheider& satz);

} // namespace Abscheider
