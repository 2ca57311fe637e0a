#pragma once
// The installation kinds as data: per kind its letter, captions, table and child table, and the
// record's columns (the table's declaration). src/app registers the six kinds; every window that
// works over all kinds (inspections, follow-ups, statistics, data sheets) reads them here and
// includes no kind's module. The jobs below work on any kind from its description alone.
#include "database/Tabellentext.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace Anlagearten {

using Datenbank::Tabellentext::Spalte;
using Datenbank::Tabellentext::Tabelle;

struct Art {
    QChar buchstabe;            // Anlageart: L, A, R, S, J, H
    QString titel;              // the kind box caption: "Lagerbehälter", "Abfüllplätze", …
    QString wort;               // one installation in messages: "Lagerbehälter", "Abfüllplatz", …
    QString nummer_text;        // the caption of an installation number list: "Behälter Nr.:"
    QString tabelle;            // "Lagerbehälter", "Abfüllplätze", "HBVAnlagen", …
    QString kindtabelle;        // chambers or media ("LagerBKammern", …); empty when none
    // The record's columns in table order (name, kind, width), as the kind's module declares them.
    const Tabelle& (*beschreibung)() = nullptr;
    // The child table's columns; nullptr when the kind has none.
    const Tabelle& (*kindbeschreibung)() = nullptr;
    QString hersteller_spalte;   // the column of the manufacturer's number; empty when none
    bool hersteller_anzeigen = false;   // lists beside an installation show that number

    // The declared column of that name, or nullptr.
    const Spalte* spalte(const QString& name) const;
    bool hat_spalte(const QString& name) const { return spalte(name) != nullptr; }
    bool hat_kinder() const { return !kindtabelle.isEmpty(); }
};

// Registers a kind (src/app at start); a second registration of a letter replaces the first.
void Art_registrieren(Art a);
// The kind of a letter (any letter case, blanks around it ignored), or nullptr when none is
// registered for it.
const Art* Art_zu(QChar buchstabe);
const Art* Art_zu(const QString& anlageart);
// Every registered kind in the order of registration.
const std::vector<Art>& Arten();

// ---- Jobs on any installation ----

// The installation's follow-up fields (dates dd.mm.yyyy or blank, texts trimmed).
struct Folgefelder {
    QString typ, datum, benachrichtigung, anhoerung;
};

// What every window reads of one installation.
struct Anlage {
    bool gefunden = false;
    QString hersteller_nr;     // the manufacturer's number; blank when the kind has none
    int32_t prueffrist = 0;    // Prüffrist in months; 0 when not stored
    int16_t pruefpflichtig = 0;   // 1, 0 or 2 (not recurring)
    QString stillegung;        // StillegungDat, dd.mm.yyyy or blank
    Folgefelder wvl;
    QString ueberwachung;      // Überwachung, trimmed
    // Why a stored row could not be read (shown already); empty when it was read or is missing.
    // Nothing is to be written from such an Anlage.
    QString lesefehler;
};

// A row by column name: numbers in decimal, texts without trailing blanks, dates dd.mm.yyyy
// or blank, as the record holds them otherwise.
using Werte = QHash<QString, QString>;

enum class Gelesen { Gefunden, Fehlt, Fehler };

// The MediumNr of the kind's installations of the case, ascending. A failed read ends the list
// (reported with DB_Fehler_zaehlen(1)).
std::vector<int16_t> Nummern(const Art& art, const QString& az, int32_t nr);
// One installation's row by column name. Fehler: the query failed (shown).
Gelesen Werte_lesen(const Art& art, const QString& az, int32_t nr, int16_t medium, Werte& werte);
// Every installation of the kind of the case by MediumNr, and the chambers or media of one
// installation by MedienNr (none for a kind without children), each row as Werte_lesen gives
// it. A row that cannot be read is named (Lesefehler_Text) and left out, the others follow; a
// failed query ends the list with the rows read before it (reported with DB_Fehler_zaehlen(1)).
std::vector<Werte> Anlagen_lesen(const Art& art, const QString& az, int32_t nr);
std::vector<Werte> Kinder_lesen(const Art& art, const QString& az, int32_t nr, int16_t medium);
// The installation as every window reads it; a missing row, or a failed query (shown), gives
// gefunden false and blanks.
Anlage Lesen(const Art& art, const QString& az, int32_t nr, int16_t medium);
// Writes the follow-up date, type, notification and hearing dates (apostrophes replaced, not
// Überwachung); the rows met. 0 (not stored) and -1 (failed) are reported and raise Fehler_Zaehler.
int Folgefelder_aendern(const Art& art, const QString& az, int32_t nr, int16_t medium, const Folgefelder& f);
// The same for the follow-up columns named in spalten only (Anlagenjobs::WVL_Spalten): the
// others keep what is stored, also a value another window or a job stored since f was read.
int Folgefelder_aendern(const Art& art, const QString& az, int32_t nr, int16_t medium, const Folgefelder& f, const QStringList& spalten);

} // namespace Anlagearten
