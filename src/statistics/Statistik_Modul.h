#pragma once
// The statistics query engine: the criteria record, its conditions with the criteria header
// lines, the count statements by installation kind, town and year of set-up and the record
// list's statement for every database type, with the count rows and their total, or the list
// rows, written into the report window.
#include "database/Anlagearten.h"
#include "database/Tabellentext.h"
#include "statistics/Statistik_Werte.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace SerienBrief {
struct Satz_Serienbrief;
}

namespace Statistik {

// The criteria of a run, as the statistics window reads them. Texts are kept trimmed; dates
// and years as typed (dd.mm.yyyy, yyyy), volumes as typed (decimal point or comma).
struct Satz_Statistik {
    QString AZ;                  // town part of the file number, "00000000"; empty: any
    int32_t Nr = 0;              // case number; 0: any
    QString SB, Stadt, LagerOrt, LagerStr;
    int16_t Pruefpflichtig = 0;  // 0 alle, 1 ja, 2 nicht wkPf, 3 nein
    QString AufstellungDat_ab;   // "01.01." and the year
    int16_t Rechts_Hochwerte = 0;
    QString Wirtschaftszweig, Wasserschutzgebiet, Schutzzone;   // "alle": any non-blank value
    int16_t Mit_WiedervorlageDat = 0;
    QString WiedervorlageTyp;    // or "Regelmäßige Überprüfungen", "alle Wiedervorlagen", "Prüfdatum leer"
    QString WiedervorlageDat_von, WiedervorlageDat_bis;
    QString Ueberwachung, Pruefer, Maengelzuordnung;
    int16_t Mit_PruefungDat = 0, Mit_NaechstePruefungDat = 0;
    QString PruefungDat_von, PruefungDat_bis, NaechstePruefungDat_von, NaechstePruefungDat_bis;
    int16_t Wandung = 0;         // 1 einwandig, -1 doppelwandig
    int16_t Oberirdisch = 0, Unterirdisch = 0, Im_Gebaeude = 0, Im_Freien = 0;
    int16_t Stillgelegt = 0;     // 2 ja, 3 nein
    QString StillegungDat_von, StillegungDat_bis;
    QString Schutz_Nr;           // number of the protective measure; empty: any
    QString Rauminhalt_von = QStringLiteral("0"), Rauminhalt_bis = QStringLiteral("0");
    QString MedienInhalt;
    int16_t Batterie = 0, Gruppierung_Medien = 0;
    int16_t Mit_BenachrichtigungDat = 0;
    QString BenachrichtigungDat_von, BenachrichtigungDat_bis;
    QString Baujahr_ab, Werkstoff;
    int16_t Ueberschwemmungsgebiet = 0, Risikogebiet = 0, Abscheider_vorhanden = 0;
    QString Zustaendig;          // "alle": any non-blank unit
};
void Satz_leeren(Satz_Statistik& satz);

// One row of a count statistic.
struct Satz_Anzahl {
    int32_t Anzahl = 0;
    int16_t Jahr = 0;            // 0: no year (NULL or the empty date)
    QString AZ, Stadt, Anlage;
};

// Grouping of a count: 0 by installation kind, 1 by town, 2 by year of set-up.
inline int16_t Statistik_Gruppierung = 0;
// The ticked kinds joined by " , " (the first header line).
inline QString Statistik_Anlagen_Text;
inline int32_t Statistik_Summe = 0;

struct Kopfzeile {
    QString label, wert;
    bool operator==(const Kopfzeile&) const = default;
};

// The conditions of one kind's statement and the criteria lines of the report header.
struct Bedingung {
    QString sql;                 // " WHERE …" with every condition, or empty
    std::vector<Kopfzeile> kopf;
    bool mit_betriebsdaten = false;    // the conditions name Betriebsdaten columns
    bool mit_ueberpruefung = false;    // … or Überprüfung columns
    QString fehler;              // a typed value that is no date, year or number
    // The number and date columns the statement compares or groups by, by table: a row whose
    // value there cannot be read is kept out of the statement and named by the job.
    std::vector<std::pair<const Datenbank::Tabellentext::Tabelle*, QStringList>> lesen;
    // Columns a condition judges inside a subquery: a row whose value there cannot be read meets
    // no condition there, and is named by the job all the same.
    std::vector<std::pair<const Datenbank::Tabellentext::Tabelle*, QStringList>> nennen;
};

// The year of set-up of the kind's table in the connected dialect.
QString Jahr_Ausdruck(const QString& tabelle);
// Builds the conditions for the kind (its table, chamber table and columns from its description).
// Join conditions come first; the criteria follow. False with fehler set when a typed date,
// year or volume cannot be read.
bool Bedingung_erstellen(const Satz_Statistik& satz, const Anlagearten::Art& art, Bedingung& b);
// Names once each row of the kind's tables that the statement of b keeps out because a value it
// compares or groups by cannot be read (Tabellenjobs::Unlesbare_nennen); the inspections of
// the kind only. A shared table already in genannt is not named again. The rows named.
int Unlesbare_nennen(const Anlagearten::Art& art, const Bedingung& b, std::vector<const Datenbank::Tabellentext::Tabelle*>& genannt);
// The count statement of the kind for Statistik_Gruppierung; empty with fehler set as above.
// Each group counts distinct installations; by town and year a chamber or medium counts on
// its own under media grouping.
QString Anzahl_Text(const Satz_Statistik& satz, const Anlagearten::Art& art, Bedingung& b);

// The record list's statement of the kind: its 43 columns (operator, coordinates, installation;
// per chamber or medium with media grouping), distinct, by file number, case number, name and
// installation. Sets Statistik_Anzeige to 1. Empty with fehler set as above.
QString Datensaetze_Text(const Satz_Statistik& satz, const Anlagearten::Art& art, Bedingung& b);

// A column of the record list: its header and width in characters.
struct Listenspalte {
    QString kopf;
    int16_t breite = 0;
    bool operator==(const Listenspalte&) const = default;
};
// The record list's columns from column 1: the four fixed ones, then those the criteria ask for.
std::vector<Listenspalte> Listenspalten(const Satz_Statistik& satz);

// Where the rows go: the report window (filled by src/app), a recorder in tests.
struct Ausgabe {
    // A new report: title, header and width of column 1, then column 2 "Anzahl".
    std::function<void(const QString& titel, const QString& spalte1, int16_t breite1)> beginnen;
    // A new record list: title and columns.
    std::function<void(const QString& titel, const std::vector<Listenspalte>& spalten)> liste_beginnen;
    std::function<void(int16_t zeile, const QString& label, const QString& wert)> kopfzeile;
    std::function<void(int16_t spalte, int16_t zellart, const QString& text)> inhalt;   // row Ausgabe_Zeile
    std::function<void(const QString& text)> info;
    // Rows arrive in bulk (true) until the next call with false, which shows them: a long list
    // is laid out once, not after every row.
    std::function<void(bool)> fuellen;
    std::function<void()> zeigen;   // the finished report, not modal
};
inline Ausgabe Druckausgabe;

// The statistics window's progress bar: (0, n) when a kind's n rows begin, (i, n) after its
// i-th row, (-1, 0) when the kind is done.
inline std::function<void(int32_t zeile, int32_t zeilen)> Fortschritt;

// Writes one count row (column 1 the group, column 2 the count) and adds it to Statistik_Summe.
void Anzahl_drucken(const Satz_Anzahl& satz);
// Counts the kinds in order under the criteria into a new report: header lines (of the last
// kind), one row per group, a "Gesamt" row when two or more rows were written, then shows it.
// False when the user cancelled (the report is not shown) or a typed value is unreadable (shown,
// nothing counted).
bool Zaehlen(const Satz_Statistik& satz, const std::vector<const Anlagearten::Art*>& arten);

// Writes one row of the record list from a letter row, in the columns of Listenspalten(satz).
void Satz_drucken(const Satz_Statistik& satz, const SerienBrief::Satz_Serienbrief& zeile);
// Lists the installations of the kinds in order under the criteria into a new report, one row
// per installation (per chamber or medium with media grouping), and rebuilds the letter table
// SB_STA with the same rows in one transaction. A clerk who may only read gets the list and
// nothing is written (SB_STA stays as it was). False when the user cancelled or the letter table
// failed (the table is left as it was, the report not shown), or a typed value is unreadable
// (shown, nothing listed).
bool Datensaetze(const Satz_Statistik& satz, const std::vector<const Anlagearten::Art*>& arten);

} // namespace Statistik
