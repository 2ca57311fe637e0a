#pragma once
// The members every installation record holds alike, written once: the runs the columns
// Satzfelder::Anlagenkopf, Anlagenmassnahmen, Anlagenfolge and Kindkopf declare. And the record
// jobs every kind offers, declared once for a kind's record type in the kind's namespace.
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}
namespace Satzfelder { struct Feld; }

// The member runs of the records, each declared inside a kind's record where its columns stand.
// Members rather than base parts: a member pointer &Satz::AZ keeps the record's own type, which
// the column lists, look-ups and pages deduce their record type from.

// AZ to GenehmigerAZ but the manufacturer's number (HerstellerNr), which only some kinds hold.
// Dates are dd.mm.yyyy or blank.
#define ANLAGENSATZ_KOPF                                                     \
    FixText<25> AZ;                                                          \
    int32_t Nr = 0;                                                          \
    FixText<1> Anlageart;                                                    \
    int16_t MediumNr = 0;                                                    \
    FixText<50> Bezeichnung;                                                 \
    FixText<50> Hersteller;                                                  \
    int16_t Pruefpflichtig = 0; /* 1, 0 or 2 (not recurring) */              \
    FixText<10> StillegungDat;                                               \
    int16_t Prueffrist = 0;                                                  \
    FixText<100> Pruefer;                                                    \
    FixText<4> Baujahr;                                                      \
    FixText<10> AufstellungDat;                                              \
    FixText<10> GenehmigungDat;                                              \
    FixText<100> Genehmiger;                                                 \
    FixText<25> GenehmigerAZ

// The suitability approval.
#define ANLAGENSATZ_EIGNUNG                                                  \
    FixText<10> EignungDat;                                                  \
    FixText<100> EignungDurch;                                               \
    FixText<25> EignungAZ

// The pipes of an installation: RohrleitungSchutz holds the numbers of protective measures
// joined by ","; RohrleitungDE is -1 double-walled, 0 single-walled.
#define ANLAGENSATZ_ROHRE                                                    \
    FixText<100> RohrWerkstoff;                                              \
    QString RohrleitungSchutz;                                               \
    int16_t RohrleitungDE = 0;                                               \
    int16_t RohrleitungO = 0;                                                \
    int16_t RohrleitungU = 0;                                                \
    int16_t RohrleitungIG = 0;                                               \
    int16_t RohrleitungIF = 0

// The three measures, the remark and the follow-up fields that close every installation row.
#define ANLAGENSATZ_FOLGE                                                    \
    int16_t MassnahmeK = 0;                                                  \
    int16_t MassnahmeS = 0;                                                  \
    int16_t MassnahmeA = 0;                                                  \
    QString Bemerkung;                                                       \
    FixText<10> WiedervorlageDat;                                            \
    FixText<50> WiedervorlageTyp;                                            \
    FixText<100> Ueberwachung;                                               \
    FixText<10> BenachrichtigungDat;                                         \
    FixText<10> AnhoerungDat

// The key of a chamber or medium: its installation's key and its own MedienNr.
#define ANLAGENSATZ_KINDKOPF                                                 \
    FixText<25> AZ;                                                          \
    int32_t Nr = 0;                                                          \
    FixText<1> Anlageart;                                                    \
    int16_t MediumNr = 0;                                                    \
    int16_t MedienNr = 0

// What every table of records keyed by a case declares (a kind's table, its chambers or media).
#define SATZTABELLE_JOBS(S)                                                  \
    const Datenbank::Tabellentext::Tabelle& Beschreibung();                  \
    QString Spalte_zu(const Satzfelder::Feld& feld);                         \
    QStringList Felder(const S& satz);                                       \
    void Satz_fuellen(S& satz, const QStringList& felder);                   \
    void Tabelle_erstellen();                                                \
    void Satz_leeren(S& satz);                                               \
    bool Satz_lesen(S& satz, const Datenbank::Ergebnismenge& rs);            \
    bool Satz_suchen(S& satz);                                               \
    bool Naechste_Nr(S& satz);                                               \
    int Satz_loeschen(const S& satz);                                        \
    int Vorgang_loeschen(const S& satz)

// The record jobs of an installation kind over its record type S, declared in the kind's
// namespace (defined there by ANLAGENTABELLE_JOBS, lists/Anlagentabelle.h):
// - Beschreibung: the table's columns, its file and order; Felder and Satz_fuellen: the record's
//   values in the order of the columns, and back; Spalte_zu: the column of a record field.
// - Satz_leeren; Satz_lesen: the row copy of the current row, false when a column could not be
//   read (shown).
// - Anlagen_lesen: reader over the installations of the record's AZ, Nr and Anlageart by
//   MediumNr (Recordset_Haupt). Anlagen_Nr_lesen: the same delivering MediumNr and
//   StillegungDat only (the tanks Hersteller too); the other fields keep what they hold, a NULL
//   reads as blank: an installation without decommissioning date is listed all the same.
// - Satz_suchen: the installation of AZ, Nr, MediumNr; Daten_Ende true and the record cleared
//   when there is none. WVL_lesen: its five follow-up fields, Daten_Ende true when it is not
//   stored. Both false when the query failed (shown).
// - Naechste_Nr: a new blank installation stored under the record's case with the next MediumNr
//   (AZ with eight digits); the record then holds it. False when nothing was stored.
// - Satz_aendern: every column but the key, or only the columns given (the others keep what is
//   stored); the remark is the case window's remark field when that window is loaded, else the
//   record's, with apostrophes replaced. WVL_aendern: the
//   follow-up date, type, notification and hearing dates (not Überwachung). Both give the rows
//   changed; an installation that is not stored (0) and a failure (-1) are reported and raise
//   Fehler_Zaehler.
// - Satz_loeschen: the one installation of AZ, Nr, MediumNr; a MediumNr of 0 or less is
//   refused, never widened to the case. Vorgang_loeschen: every installation of the kind in the
//   case of AZ and Nr. Both give the rows deleted, -1 when it failed or was refused (the fixed
//   message "Der Datensatz konnte nicht gelöscht werden !" shown, Fehler_Zaehler raised).
// - Tabelle_erstellen: the table and its indexes.
// - The selection lists, list readers (Recordset_Haupt), the case jump and the type-ahead on the
//   columns every kind has (the kind's *_Auswahl.cpp defines them).
#define ANLAGENSATZ_JOBS(S)                                                  \
    SATZTABELLE_JOBS(S);                                                     \
    void Anlagen_lesen(S& satz);                                             \
    void Anlagen_Nr_lesen(S& satz);                                          \
    bool WVL_lesen(S& satz);                                                 \
    int Satz_aendern(S& satz);                                               \
    int Satz_aendern(S& satz, const QStringList& spalten);                   \
    int WVL_aendern(const S& satz);                                          \
    QString Auswahl_Bezeichnung(QWidget* aufrufer);                          \
    QString Auswahl_Hersteller(QWidget* aufrufer);                           \
    QString Auswahl_Genehmiger(QWidget* aufrufer);                           \
    void Liste_Bezeichnung(S& satz);                                         \
    void Liste_Hersteller(S& satz);                                          \
    void Liste_Genehmiger(S& satz);                                          \
    bool Vorgaenge_zu_Bezeichnung(S& satz);                                  \
    bool Suchen_Bezeichnung(S& satz)

// The jobs of a chamber or medium table over its record type S, declared in its namespace
// (defined there by KINDTABELLE_JOBS, lists/Anlagentabelle.h, but Satz_lesen, Satz_aendern,
// Tabelle_importieren and Tabelle_konvertieren, which each table writes itself):
// - Beschreibung, Spalte_zu, Felder, Satz_fuellen, Satz_leeren, Satz_lesen as for an installation;
//   Tabelle_erstellen, _exportieren, _importieren, _konvertieren: the table and its text file.
// - Satz_suchen: the row of AZ, Nr, MediumNr, MedienNr; Daten_Ende true and the record cleared
//   when there is none. False when the query failed (passed on: its error waits in the
//   collector).
// - Medien_lesen: reader over the rows of the installation of AZ, Nr, MediumNr by MedienNr
//   (Recordset_Neben), so it can run inside a loop over installations.
// - Naechste_Nr: a new blank row of the record's installation stored with the next MedienNr (AZ
//   with eight digits); the record then holds it. False when nothing was stored.
// - Satz_aendern: every column but the key, or only the columns given (the others keep what is
//   stored); gives the rows changed, -1 when it failed.
// - Satz_loeschen: the one row of AZ, Nr, MediumNr, MedienNr; Medien_loeschen: every row of the
//   installation (deleting it); Vorgang_loeschen: every row of the case of AZ and Nr. A number
//   of 0 or less is refused, never widened. The rows deleted, -1 when it failed or was refused
//   (the fixed message "Der Datensatz konnte nicht gelöscht werden !" shown, Fehler_Zaehler
//   raised).
// - The selection lists, list readers (Recordset_Neben), case jumps and type-ahead over the
//   contents and the water hazard class (the table's *_Auswahl.cpp defines them).
#define KINDSATZ_JOBS(S)                                                     \
    SATZTABELLE_JOBS(S);                                                     \
    void Tabelle_konvertieren();                                             \
    void Tabelle_exportieren();                                              \
    void Tabelle_importieren();                                              \
    void Medien_lesen(S& satz);                                              \
    int Satz_aendern(const S& satz);                                         \
    int Satz_aendern(const S& satz, const QStringList& spalten);             \
    int Medien_loeschen(const S& satz);                                      \
    QString Auswahl_MedienInhalt(QWidget* aufrufer);                         \
    QString Auswahl_WGK(QWidget* aufrufer);                                  \
    void Liste_MedienInhalt(S& satz);                                        \
    void Liste_WGK(S& satz);                                                 \
    bool Vorgaenge_zu_MedienInhalt(S& satz);                                 \
    bool Vorgaenge_zu_WGK(S& satz);                                          \
    bool Suchen_MedienInhalt(S& satz);                                       \
    bool Suchen_WGK(S& satz)
