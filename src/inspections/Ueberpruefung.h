#pragma once
// Table Überprüfung: the inspections of the installations, one row per inspection date of one
// installation (AZ, Nr, Anlageart, MedienNr = the installation's MediumNr, PrüfungDat). Record
// jobs, readers, the inspector names used so far, the inspected installation's interval and the
// text file. The date conversions of this namespace live in frame/Module1.h.
#include "platform/FixText.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace Datenbank {
class Einfuegeanweisung;
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace Ueberpruefung {

// One field per column, in the table's order. Dates are dd.mm.yyyy or blank.
struct Satz_Ueberpruefung {
    FixText<25> AZ;
    int32_t Nr = 0;
    FixText<1> Anlageart;               // L, A, H, R, S or J
    int16_t MedienNr = 0;               // the inspected installation's number
    FixText<10> PruefungDat;
    FixText<10> NaechstePruefungDat;
    FixText<100> Pruefer;
    int16_t Nachpruefung = 0;           // 1 re-inspection required, 0 not
    FixText<10> NachpruefungDat;
    FixText<100> Maengelzuordnung;      // defect class
    QString Maengeltext;
    QString Empfehlung;
    FixText<10> MPruefungDat;           // decisive inspection date
};

// The table's 13 columns, its file and order.
const Datenbank::Tabellentext::Tabelle& Beschreibung();
// The record's values in the order of the table's columns, and back.
QStringList Felder(const Satz_Ueberpruefung& satz);
void Satz_fuellen(Satz_Ueberpruefung& satz, const QStringList& felder);

// ---- Administration jobs ----
void Tabelle_erstellen();
void Tabelle_exportieren();
void Tabelle_importieren();
// From the earlier system's tblUeberpruefung: one inspection per old row with a full key, its
// next date computed from the inspected installation's interval. The source is opened and its
// columns checked before the table is emptied; emptying and filling are one transaction.
void Tabelle_konvertieren();

// ---- Record jobs ----
void Satz_leeren(Satz_Ueberpruefung& satz);
// Row copy of the current row; false when a column could not be read (shown, not counted).
bool Satz_lesen(Satz_Ueberpruefung& satz, const Datenbank::Ergebnismenge& rs);
// Reader (Recordset_Neben) over the inspections of the installation of AZ, Nr, Anlageart,
// MedienNr, newest first.
void Prueftermine_lesen(Satz_Ueberpruefung& satz);
// Reader (Recordset_Neben) over the inspections of the case of AZ and Nr, by kind, installation
// and newest date.
void Pruefungen_lesen(Satz_Ueberpruefung& satz);
// The inspection of AZ, Nr, Anlageart, MedienNr and PruefungDat (blank: the installation's first
// in the database's order). Daten_Ende true and the record cleared when there is none. False
// when the query failed or PruefungDat is no date (shown).
bool Satz_suchen(Satz_Ueberpruefung& satz);
// Daten_Ende true when the inspection of the full key is not stored; the record is not written.
// False when the query failed or PruefungDat is no date (shown, counted, "- DBAction" line;
// Daten_Ende true).
bool Satz_vorhanden(const Satz_Ueberpruefung& satz);
// False when nothing was stored (write failure protocolled with AZ/Nr, Fehler_Zaehler raised).
bool Satz_einfuegen(const Satz_Ueberpruefung& satz);
// The installations of the record's kind in its case (AZ, Nr, Anlageart) that hold an
// inspection of its PruefungDat, read at once for a save over many installations. False when
// the query failed or PruefungDat is no date (counted and shown as Satz_vorhanden does).
bool Gespeicherte_Anlagen(const Satz_Ueberpruefung& satz, QSet<int16_t>& medien);
// The installations of the record's kind in its case whose inspection of its PruefungDat cannot
// be read, each with the sentence naming row, column and value; nothing is shown. A save never
// writes over these. False when the query failed (collected and counted).
bool Unlesbare_Pruefungen(const Satz_Ueberpruefung& satz, QHash<int16_t, QString>& unlesbar);
// An inspection row the one reading cannot read: its installation number (nullopt where that
// cannot be read either) and the sentence naming row, column and value.
struct Unlesbare_Pruefung {
    std::optional<int16_t> medium;
    QString grund;
};
// The inspections Pruefungen_loeschen would delete for the record that cannot be read; nothing
// is shown. A delete never takes a row the window could not show. False when the query failed
// or the date is none (shown and counted).
bool Unlesbare_zu_loeschen(const Satz_Ueberpruefung& satz, std::vector<Unlesbare_Pruefung>& unlesbar);
// Whole inspections inserted one after another through one prepared statement, for a save over
// many installations; a refused row is reported and counted as Satz_einfuegen does it.
class Einfuegelauf {
public:
    Einfuegelauf();
    ~Einfuegelauf();
    Einfuegelauf(const Einfuegelauf&) = delete;
    Einfuegelauf& operator=(const Einfuegelauf&) = delete;
    bool einfuegen(const Satz_Ueberpruefung& satz);

private:
    std::unique_ptr<Datenbank::Einfuegeanweisung> anweisung_;
    bool vorbereitet_ = false;
    // The row before's texts and bound values: a column whose text is unchanged keeps its value.
    QStringList texte_;
    std::vector<QVariant> werte_;
};
// Changes every column but the key of the inspection of the full key. The defect text and the
// recommendation come from the caller (the inspection window's fields as they stand), apostrophes
// replaced. The statement is protocolled on every call. Gives the rows changed; an inspection that
// is not stored (0) and a failure (-1) raise Fehler_Zaehler with a "- DBAction" line.
int Satz_aendern(const Satz_Ueberpruefung& satz, const QString& maengeltext, const QString& empfehlung);
// The same for the named columns of the findings only (Befundspalten): the others keep what is
// stored, also what another window stored after this one read the row.
int Satz_aendern(const Satz_Ueberpruefung& satz, const QString& maengeltext, const QString& empfehlung, const QStringList& spalten);
// The columns of an inspection's findings, every column but the key, in the table's order.
const QStringList& Befundspalten();
// Deletes the inspections of AZ and Nr, narrowed to Anlageart when it is not blank and to
// MedienNr when it is above 0, and by PruefungDat: blank every date, "-leer-" (trimmed) the
// inspections without date, else that one date. Gives the rows deleted; -1 when it failed or
// the date is none (Fehler_Zaehler + 1, "Der Datensatz konnte nicht gelöscht werden !" with
// style 64 under Meldung_Titel, "DBAction " protocol line).
int Pruefungen_loeschen(const Satz_Ueberpruefung& satz);
// The same without any date condition: every inspection of the case, kind or installation,
// whatever PruefungDat holds.
int Pruefungen_loeschen_alle(const Satz_Ueberpruefung& satz);

// The inspection interval in months of the installation of AZ, Nr, Anlageart, MedienNr in its own
// table: its stored Prüffrist (nullopt when NULL), or 0 with Daten_Ende true when there is no
// such installation (also for a kind whose table is not part of the program). False when the
// query failed (passed on: the error waits in the collector).
bool Prueffrist_lesen(const Satz_Ueberpruefung& satz, std::optional<int32_t>& frist);
// The date plus that many calendar months as dd.mm.yyyy, the day cut to the last of the target
// month (31.01.2004 + 1 = 29.02.2004); "" when the text is no date.
QString Monate_addieren(const QDate& datum, int32_t monate);
QString Monate_addieren(const QString& datum, int32_t monate);

// ---- Inspector names used in the inspections ----
// Reader (Recordset_Neben) over the distinct stored names, into Pruefer only.
void Liste_Pruefer(Satz_Ueberpruefung& satz);
// Type-ahead: Pruefer holds the typed text and "%"; the first stored name that begins so (any
// letter case). Daten_Ende true and the record cleared when none does. False when the query
// failed (passed on).
bool Suchen_Pruefer(Satz_Ueberpruefung& satz);
// The selection list "Prüfer" of the non-blank names; the pick goes into the caller's
// TextPrüf(index). Shows no window when there is no name. Gives the pick, "" when none.
QString Auswahl_Pruefer(QWidget* aufrufer, int16_t index);


// ---- Inspection look-ups of the form-letter runs ----

// The inspection criteria of a statistics record list (texts as typed, dd.mm.yyyy or blank).
struct Pruefkriterien {
    bool durchgefuehrt = false;     // "Prüfdatum durchgeführt": only inspections with a date
    QString pruef_von, pruef_bis;   // inspection date range
    bool naechster = false;         // "Prüfdatum nächster": only inspections with a next date
    QString naechste_von, naechste_bis;
    QString wvl_von, wvl_bis;       // follow-up date range
    QString wvl_typ;                // follow-up type criterion
};

// The date of the latest inspection of the installation of AZ, Nr, Anlageart, MedienNr into
// PruefungDat (dd.mm.yyyy, "" for a year before 1901). None: Daten_Ende true and the whole record
// cleared. False when the query failed (its error collected, not shown; the record as it was).
bool Letzte_Pruefung_lesen(Satz_Ueberpruefung& satz);
// The same among the inspections that meet the statistics criteria.
bool Letzte_Pruefung_Zeitraum_lesen(Satz_Ueberpruefung& satz, const Pruefkriterien& k);
// The findings of the inspection of the key on PruefungDat: inspector, re-inspection flag, defect
// class, next date, date, re-inspection date, defect text and recommendation. For the type
// "Regelmäßige Überprüfungen" only an inspection whose next date is on or before wvl_datum counts.
// None: Daten_Ende true and the record cleared. False when the query failed.
bool Serienbrief_Nachpruefung_lesen(Satz_Ueberpruefung& satz, const QString& wvl_typ, const QString& wvl_datum);
// The statistics' twin: for "Regelmäßige Überprüfungen" the next date must lie within the
// follow-up date range (from 02.01.1990 when only an end is given). None: the record cleared, and
// Daten_Ende true only when the range has a start or an end.
bool Serienbrief_Pruefung_lesen(Satz_Ueberpruefung& satz, const Pruefkriterien& k);

} // namespace Ueberpruefung
