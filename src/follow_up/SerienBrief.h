#pragma once
// The form-letter data: the tables SB_WVL (follow-up letters), SB_STA (statistics record lists)
// and SB_Prüfung (one inspection letter) that the word processor's mail merge reads, their row
// record, the rows of a statistics record list, and the start of a letter document.
#include "inspections/Ueberpruefung.h"
#include "platform/FixText.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
}

namespace SerienBrief {

// One letter row. Texts are held at their column's width; dates as dd.mm.yyyy or blank.
struct Satz_Serienbrief {
    FixText<25> WVL_AZ;
    FixText<25> WVL_AZFormat;
    int32_t WVL_Nr = 0;
    FixText<25> WVL_NrFormat;
    int32_t SBNr = 0;                 // the case's clerk; written to no column
    FixText<50> SB_Anrede;
    FixText<25> SB_Name;
    FixText<25> SB_Vorname;
    FixText<25> SB_Amt;
    FixText<25> SB_Zimmer;
    FixText<25> SB_Telefon;
    FixText<25> SB_Telefax;
    FixText<50> SB_EMail;
    FixText<50> WVL_Name;
    FixText<50> WVL_Vorname;
    FixText<25> WVL_Anrede;
    FixText<50> WVL_Titel;
    FixText<100> WVL_Zusatz;
    FixText<50> WVL_Strasse;
    FixText<10> WVL_HNr;
    FixText<5> WVL_PLZ;
    FixText<25> WVL_Stadt;
    FixText<50> WVL_Ansprechpartner;
    FixText<25> WVL_LagerOrt;
    FixText<50> WVL_LagerStr;
    FixText<10> WVL_LagerHNr;
    FixText<50> WVL_Wasserschutzgebiet;
    FixText<50> WVL_Schutzzone;
    FixText<10> WVL_Datum;
    FixText<50> WVL_Typ;
    FixText<100> WVL_Pruefer;
    int16_t WVL_Nachpruefung = 0;
    FixText<100> WVL_Maengelzuordnung;
    FixText<254> WVL_Maengeltext;
    FixText<254> WVL_Empfehlung;
    FixText<10> Pruef_Datum;
    FixText<10> WVL_NaechstePruefungDat;
    FixText<1> WVL_Anlageart;
    int16_t WVL_MediumNr = 0;
    int16_t MedienNr = 0;             // the first chamber or medium; written to no column
    FixText<50> WVL_Bezeichnung;
    FixText<50> WVL_Hersteller;
    FixText<50> WVL_HerstellerNr;
    FixText<10> WVL_StillegungDat;
    int16_t WVL_Prueffrist = 0;
    FixText<4> WVL_Baujahr;
    FixText<10> WVL_AufstellungDat;
    FixText<10> WVL_GenehmigungDat;
    FixText<50> WVL_MediumInhalt;
    FixText<10> WVL_Rauminhalt = QStringLiteral("0");
    int16_t WVL_Batterie = 0;
    FixText<10> WVL_AnzVolumen;
    FixText<10> WVL_Volumen;
    FixText<10> WVL_GesVolumen;
    int16_t StandortO = 0;
    int16_t StandortU = 0;
    int32_t Rechtswert = 0;           // statistics record lists only; written to no column
    int32_t Hochwert = 0;
    FixText<10> WVL_BenachrichtigungDat;
    FixText<10> WVL_AnhoerungDat;
    FixText<10> WVL_NachpruefungDat;
};

// Which tables' rows the last re-creation allows: 2 after a drop that succeeded (the table has
// every column), 1 after one that failed (an older table without WVL_HerstellerNr), 0 at start.
// Kept in Datenbank::SB_Version, which the mail-merge views read too.

// Drop and create the table anew; true when the CREATE ran (a new, empty table). False when it
// did not: the caller empties the table that is there.
bool Tabelle_erstellen_WVL();
bool Tabelle_erstellen_STA();
bool Tabelle_erstellen_Pruefung();
// Deletes every row of "SB_WVL", "SB_STA" or "SB_Prüfung"; false when that failed (shown,
// counted, protocolled).
bool Tabelle_leeren(const QString& name);

// Every field blank or 0, "0" in WVL_Rauminhalt.
void Satz_leeren(Satz_Serienbrief& satz);

// One row into the table; false when the database refused it (shown, protocolled, counted).
bool Satz_einfuegen_WVL(const Satz_Serienbrief& satz, const QString& tabelle);
bool Satz_einfuegen_STA(const Satz_Serienbrief& satz);
bool Satz_einfuegen_Pruefung(const Satz_Serienbrief& satz, const QString& tabelle);

// The rows of one run into SB_WVL through one prepared insert: the statement is built once for
// the columns the table holds (SB_Version), each row only binds its values. The values stored are
// those the single-row inserts write.
class Zeilenschreiber {
public:
    Zeilenschreiber();
    ~Zeilenschreiber();
    Zeilenschreiber(const Zeilenschreiber&) = delete;
    Zeilenschreiber& operator=(const Zeilenschreiber&) = delete;
    // Prepares the insert into the table (its prefix added); call after the table was made anew.
    void vorbereiten(const QString& tabelle);
    // One row; false when the database refused it (shown, counted, and in debug mode the
    // statement protocolled, as the single-row inserts report it).
    bool einfuegen(const Satz_Serienbrief& satz);

private:
    struct Anweisung;
    std::unique_ptr<Anweisung> a_;
};

// What a run's row copies made of the values of the row before: the rows of a run repeat most
// values (a case's address over its installations, the types, the empty dates, the file
// numbers), and a value made once is taken again instead of being read and formatted anew. Each
// is kept with what it was made of (the stored bytes, the setting that formatted it) and taken
// only where that is the same. One lives as long as its run.
class Zeilenspeicher {
public:
    Zeilenspeicher();
    ~Zeilenspeicher();
    Zeilenspeicher(const Zeilenspeicher&) = delete;
    Zeilenspeicher& operator=(const Zeilenspeicher&) = delete;
    struct Inhalt;
    Inhalt& inhalt() { return *i_; }

private:
    std::unique_ptr<Inhalt> i_;
};

// The file-number texts of a letter: WVL_AZFormat through Format_AZ (the prefix AZ_Praefix in
// front when mit_praefix), WVL_NrFormat through Format_Nr. With speicher, a run's repeated file
// numbers are formatted once.
void Aktenzeichen_setzen(Satz_Serienbrief& satz, bool mit_praefix, Zeilenspeicher* speicher = nullptr);

// ---- Rows of a query over an installation table joined with Betriebsdaten ----

// The clerk read last by a row; 0 before the first row of a run.
inline int32_t SBNr_zuletzt = 0;
// Starts a run of rows: the next row reads its clerk afresh.
void Zeilen_beginnen();

// Copies the row into the record (cleared first): the follow-up query's 41 columns, or with
// koordinaten the statistics query's 43 (Rechtswert and Hochwert after SBNr). A NULL leaves its
// field cleared. False when a column could not be read (shown with style 16, "Error").
// A number its field cannot hold is never wrapped: the row is named once (kind, file number,
// installation number, column, "Überlauf") and the copy fails; Zeile_ueberlaufen() then tells it
// apart from a failed read, so a run passes over that row and goes on with the others.
// With speicher, a text or date the row before held is not read again.
bool Zeile_kopieren(Satz_Serienbrief& satz, const Datenbank::Ergebnismenge& rs, bool koordinaten, Zeilenspeicher* speicher = nullptr);
bool Zeile_ueberlaufen();
// The case's clerk into the SB_ fields: read when SBNr differs from the clerk read last, else
// taken from that read. No clerk number or no such clerk gives blank fields.
bool Sachbearbeiter_setzen(Satz_Serienbrief& satz, Zeilenspeicher* speicher = nullptr);
// The inspection's findings into the record.
void Pruefung_uebernehmen(Satz_Serienbrief& satz, const Ueberpruefung::Satz_Ueberpruefung& p, Zeilenspeicher* speicher = nullptr);

// ---- Statistics record lists ----

// What the statistics window hands over for a record list.
struct Statistik_Auswahl {
    // The criteria involve inspections: only then are inspection data read.
    bool mit_pruefung = false;
    Ueberpruefung::Pruefkriterien kriterien;   // its wvl_typ is the window's type criterion
};
// One row of the statistics record-list query (43 columns, positioned on the row): fills the
// record with the clerk and, under inspection criteria, the latest matching inspection; decides
// whether the row is listed; a listed row goes to zeile_drucken (the report line) and into SB_STA.
// Returns true when the row was listed. Zeilen_Zaehler advances for every row handled.
// With schreiber, the row goes into SB_STA through its prepared insert.
bool Satz_lesen_STA(Satz_Serienbrief& satz, const Statistik_Auswahl& auswahl, const Datenbank::Ergebnismenge& rs,
                    const std::function<void(const Satz_Serienbrief&)>& zeile_drucken, Zeilenschreiber* schreiber = nullptr);

// ---- The letter document ----

// The user picks a "*.doc*" document in the form-letter folder; it opens in the word processor
// of the Office folder, started with an argument list. titel: the caption of messages.
void Serienbrief_starten(const QString& titel);

} // namespace SerienBrief

namespace frmPruefung_Serienbrief {
struct Brief;
}

namespace SerienBrief {
// The inspection letter: the one row of SB_Prüfung from the case's operator and clerk, the
// installation with its first chamber or medium, and the inspection; then the letter document.
// A case whose operator row is missing stops with a message, writing nothing.
bool Pruefung_Serienbrief(const frmPruefung_Serienbrief::Brief& brief, const QString& titel);
} // namespace SerienBrief
