#pragma once
// The jobs every table module shares, written once: create, convert, statements built from the
// table's declared columns, the write, change and delete failures, row copy, single-row look-ups,
// number allocation, selection lists and the case jump. A module declares its table once
// (Datenbank::Tabellentext::Tabelle) and converts its record to and from the field list
// "as the record holds it": numbers in decimal, texts blank-padded, dates dd.mm.yyyy, in the
// order of the table's columns.
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
class Ergebnismenge_Alt;
}

namespace Tabellenjobs {

// A stored or imported whole number as a 16-bit field (0 when it is none).
inline int16_t Zahl16(const QString& s) { return static_cast<int16_t>(s.toInt()); }

using Datenbank::Tabellentext::Art;
using Datenbank::Tabellentext::Spalte;
using Datenbank::Tabellentext::Tabelle;

using Plattform::Sanduhr;
using Module1::Fehler_merken;

// ---- Statements ----

// DB_Praefix (trimmed) before the table: for SELECT, DELETE and the catalogues' UPDATE.
QString Praefix(const QString& tabelle);
// The position of a column in the declaration; -1 when it has none of that name.
int Spaltennummer(const Tabelle& t, const QString& name);
// A field of a record as it enters a statement: a parsed whole number; a text cut to its
// column's width, without trailing blanks, quoted; a date through the dialect's date form.
QString Literal(const Spalte& s, const QString& feld);
// The same for a value as the import binds it (Tabellentext::Bindewert).
QString Literal(const Spalte& s, const QVariant& wert);
// INSERT INTO <table> (every column in table order) VALUES (...), without prefix.
QString Insert_Text(const Tabelle& t, const QStringList& felder);
QString Insert_Text(const Tabelle& t, const std::vector<QVariant>& werte);
// "A = x,B = y" for the named columns, in the given order.
QString Set_Text(const Tabelle& t, const QStringList& felder, const QStringList& spalten);
// A type-ahead pattern: trimmed, apostrophes as "´", in capitals as the database's UPPER
// gives them (one letter for one letter), quoted.
QString Muster(const QString& feld);
// A type-ahead prefix pattern from the typed text and its closing "%": as Muster, but every
// "%" and "_" typed is taken literally (escaped with "!"), followed by " ESCAPE '!'".
QString Anfangsmuster(const QString& eingabe);
// Capitals one letter for one letter (an "ß" stays), as UPPER compares.
QString Grossschrift(const QString& text);

// ---- Create ----

// CREATE TABLE (no prefix) from the declaration, then each index statement, then the grant
// where the database knows it; protocol "+ Tabelle <name> erstellt". The first failing
// statement ends it: Fehler_Zaehler + 1, "- DBAction n: Tabelle <table> erstellen " and the
// driver's text. protokollname: the name in the success line, fehlername the one in the failure
// line, each when it differs from the table's.
bool Erstellen(const Tabelle& t, const QStringList& indexe, const QString& protokollname = QString(),
               const QString& fehlername = QString());

// ---- Writing ----

// How the protocol line of a failed insert reads.
enum class Schreibfehlerform {
    Tabelle_Zahl,   // "Fehler beim schreiben der Tabelle X ! n: <error>"
    Zahl_Tabelle,   // "- n) Fehler beim schreiben der Tabelle X ! <error>"
};
// The write failure of an insert: the error report (shown when zeigen), Fehler_Zaehler + 1,
// the protocol line, and in debug mode SQL_Text as a further line.
void Schreibfehler(const QString& tabelle, bool zeigen, Schreibfehlerform form = Schreibfehlerform::Tabelle_Zahl);
// MAX(spalte) + 1 over the prefixed table (with a condition such as " WHERE AZ = '…'"), 1 when
// there is no row, on Recordset_Neben. nullopt when the query failed (its error waits in the
// collector) or the number would leave the 32-bit range.
std::optional<int32_t> Naechste_Nummer(const QString& tabelle, const QString& spalte, const QString& bedingung = QString());
// Takes the next number and stores the row in one write transaction, so that a second program
// on the same database cannot take the same number in between; where the database does not lock
// on reading (the servers), the other row's unique key is met instead and the number is taken
// anew, once. nummer() gives the next number (nullopt: its failure in the collector);
// anweisung(n) puts the INSERT for number n into SQL_Text, or gives false (its reason in the
// collector) when the row is refused. False when nothing was stored, its failure in the
// collector; the caller reports it as its write failure.
bool Nummeriert_einfuegen(const std::function<std::optional<int32_t>()>& nummer, const std::function<bool(int32_t)>& anweisung);
// Runs SQL_Text (an UPDATE or DELETE) and gives the rows met; -1 when it failed (its error
// waits in the collector).
int Ausfuehren_zaehlen();
// DELETE FROM the prefixed table WHERE the condition: the rows met, or -1 when it failed (the
// fixed message "Der Datensatz konnte nicht gelöscht werden !" has been shown and protocolled).
int Loeschen(const QString& tabelle, const QString& bedingung);
// UPDATE the prefixed table SET the named columns from felder WHERE NR = nr: the rows met, or -1
// when it failed (the fixed message "Der Datensatz konnte nicht geändert werden !" shown and
// protocolled).
int Aendern_nach_Nummer(const Tabelle& t, const QStringList& felder, const QStringList& spalten, int32_t nr);

// Inserts a record whose number 0 stands for the next free one: nr gets MAX + 1 first (kept
// also when the insert fails), then the row from felder() goes in. False when nothing was stored
// (Schreibfehler: protocolled, not shown).
bool Einfuegen_nummeriert(const Tabelle& t, int32_t& nr, const std::function<QStringList()>& felder);
// The import hooks of a table numbered by its first column: a 0 there becomes the next free
// number; a failed insert is reported as the write failure of an insert (its statement in
// SQL_Text for the debug protocol). beschreibung gives the table's declaration when a row fails.
std::function<bool(std::vector<QVariant>& werte)> Import_nummerieren(const QString& tabelle);
std::function<void(const std::vector<QVariant>& werte)> Importfehler(const Tabelle& (*beschreibung)(), const QString& name, bool zeigen,
                                                                    Schreibfehlerform form = Schreibfehlerform::Tabelle_Zahl);

// Replaces a catalogue's rows by its built-in ones: empties the table and writes the rows in one
// transaction under the progress window titled titel. einfuegen(i) writes row i; a row that
// fails has its own protocol line and the others are written all the same. A failed emptying
// ends the job (it reported itself); a failed commit is reported with fehlerzeile, a finished
// job protocols fertigzeile.
void Standardsaetze_schreiben(const QString& tabelle, const QString& titel, int anzahl, const std::function<void(int)>& einfuegen,
                              const QString& fehlerzeile, const QString& fertigzeile);
// The fixed-message failure: Fehler_Zaehler + 1, the text (style 64, under Meldung_Titel), the
// protocol line "DBAction n: " with the driver's text.
void Festmeldung(const QString& text);

// ---- Reading ----

// Names a row that cannot be read (style 16, "Error"); within a job once, however many of its
// steps meet the row.
void Unlesbar_nennen(const QString& text);
// How many times a row was met that could not be read (named or named before): a step that
// failed tells by it whether it passed over such a row rather than failing.
inline int64_t Unlesbar_Zaehler = 0;
// The row copy: the current row as the record holds it, Zeilen_Zaehler + 1. A column that
// cannot be read names row, column and reason once (Lesefehler_Text, style 16, "Error") and gives nullopt; the row is not counted.
std::optional<QStringList> Zeile_kopieren(const Tabelle& t, const Datenbank::Ergebnismenge& rs);
// One stored whole number, read as t declares its column (16, 32 or 64 bits; NULL reads 0). A
// value the column cannot carry is named with the row (its key columns by schluessel), the
// column, the reason and the value (style 16, "Error") and gives nullopt: the caller passes the
// row over and saves nothing from it.
std::optional<long long> Zahl_holen(const Tabelle& t, const QString& spalte, const QVariant& wert,
                                    const std::function<QVariant(const QString& spalte)>& schluessel);
// The same for column i of the current row of rs; the row's key columns are looked up in rs by name.
std::optional<long long> Zahl_holen(const Tabelle& t, const Datenbank::Ergebnismenge& rs, int i, const QString& spalte);

// One stored value of any kind, read as t declares its column (Tabellentext::Wert_lesen): the
// field as the record holds it. Named and nullopt as above.
std::optional<QString> Wert_holen(const Tabelle& t, const QString& spalte, const QVariant& wert,
                                  const std::function<QVariant(const QString& spalte)>& schluessel);
// A stored date in column i of the current row: dd.mm.yyyy, "" for no date (NULL, the empty-date
// sentinel). One that is no date ('kaputt', '2026-02-30') is named and gives nullopt.
std::optional<QString> Datum_holen(const Tabelle& t, const Datenbank::Ergebnismenge& rs, int i, const QString& spalte);
// The rows of t that a job selects or leaves out by the named columns but cannot read there
// (bedingung narrows them as the job does: " AND ..." on t's columns, or empty). Each is named
// once, with its key, column, reason and value, through nennen (without it, as Zahl_holen
// names). Gives how many, or -1 when the look-up failed (its error in the collector). The job's
// statement keeps them out with Tabellentext::Lesbar_Bedingung.
int Unlesbare_nennen(const Tabelle& t, const QStringList& spalten, const QString& bedingung,
                     const std::function<void(const QString& text)>& nennen = {});
// Lesbar_Bedingung of each named column of t, joined by " AND ", each on "<praefix><column>";
// empty where none of them can hold a value it cannot read.
QString Lesbar(const Tabelle& t, const QStringList& spalten, const QString& praefix = QString());

// The case number Nr (32 bits in every table) in column i of the current row of a table whose
// declaration this layer does not know; named and nullopt as above.
std::optional<long long> Nr_holen(const QString& tabelle, const Datenbank::Ergebnismenge& rs, int i);

// One step of a list reader over SQL_Text on rs: the next row kopie(satz, rs) can read. A row
// it cannot read (named by it once) is passed over, so that one unreadable row never hides the
// rest of a list; ueberspringen, where given, learns of it. False at the end or on a failure.
template <typename Satz, typename Kopie, typename Ueberspringen = void (*)(const Datenbank::Ergebnismenge&)>
bool Lesbare_Zeile_holen(Datenbank::Ergebnismenge& rs, Satz& satz, Kopie kopie, Ueberspringen ueberspringen = nullptr)
{
    while (Datenbank::Zeile_holen(rs)) {
        if (kopie(satz, rs)) return true;
        if constexpr (!std::is_pointer_v<Ueberspringen>) ueberspringen(rs);
        else if (ueberspringen) ueberspringen(rs);
        // Counted as handled: the next step moves on instead of opening the query again.
        ++Datenbank::Zeilen_Zaehler;
    }
    return false;
}
using Datenbank::Nachschlagen;
using Datenbank::Satz_nachschlagen;

// One step of a list reader over the distinct stored values of a column (row counter protocol);
// false at the end of the values or on a failure.
bool Werte_lesen(const QString& tabelle, const QString& spalte, Datenbank::Ergebnismenge& rs);
// Type-ahead over a column: the first stored value, in the column's order, that begins with
// eingabe goes into gefunden (a trailing "%" is the wildcard, any other "%" or "_" stands for
// itself, see Anfangsmuster). False when the look-up failed; Daten_Ende is set when none begins so.
bool Wert_nachschlagen(const QString& tabelle, const QString& spalte, const QString& eingabe, QString& gefunden);
// Type-ahead on a record field holding the pattern: the value found replaces it, none clears the
// record (leeren). False when the look-up failed.
template <typename Satz, typename Feld>
bool Feld_nachschlagen(const QString& tabelle, const QString& spalte, Satz& satz, Feld Satz::*feld, void (*leeren)(Satz&))
{
    QString wert;
    if (!Wert_nachschlagen(tabelle, spalte, satz.*feld, wert)) return false;
    if (Datenbank::Daten_Ende) leeren(satz);
    else satz.*feld = wert;
    return true;
}
// The same, but a miss clears the looked-up field alone (the key the caller set stays).
template <typename Satz, typename Feld>
bool Nur_Feld_nachschlagen(const QString& tabelle, const QString& spalte, Satz& satz, Feld Satz::*feld)
{
    QString wert;
    if (!Wert_nachschlagen(tabelle, spalte, satz.*feld, wert)) return false;
    satz.*feld = Datenbank::Daten_Ende ? QString() : wert;
    return true;
}

// ---- Conversion from the earlier system's database ----

enum class Zeilenergebnis { Geschrieben, Nicht_geschrieben, Fehler };

struct Konvertierung {
    QString titel;         // Meldung_Titel: "<name> konvertieren"
    QString tabelle;       // the table filled
    QString alt_tabelle;   // the earlier table, for the protocol
    QString abfrage;       // the statement on the earlier database
    // Maps the current earlier row (counter: 1 for the first row) and stores it. Geschrieben or
    // Nicht_geschrieben (its insert has reported why); Fehler ends the conversion (the failure
    // waits in the collector).
    std::function<Zeilenergebnis(const Datenbank::Ergebnismenge_Alt& rs, int32_t zaehler)> zeile;
    QString protokollname;   // the table's name in the success line when it differs from tabelle
    // The earlier table as the failure line names it, where that is not the one read.
    QString fehler_tabelle = {};
    // Checks the opened source (its columns) before the table is emptied; false ends the
    // conversion through its failure path (the reason waits in the collector).
    std::function<bool(const Datenbank::Ergebnismenge_Alt& rs)> quelle_pruefen = {};
    // The success line's words between the table and the count.
    QString konvertiert = QStringLiteral(" konvertiert  (");
};
// Opens the earlier database and its statement first; only then, in one transaction, empties
// the table and fills it row by row, so that a source that cannot be read, or a failure on the
// way, leaves the table as it was. Protocol "+ Tabelle <alt> in Tabelle <neu> konvertiert  (n
// Sätze)" with the rows really written. Esc and "OK" take the table back to what it held
// (Verwaltung::Tabellenarbeit::abgebrochen) and give false. Failure: the error report (not
// shown), Fehler_Zaehler + 1, "- Tabelle <alt> konvertieren" and "DBAction n: " lines.
bool Konvertieren(const Konvertierung& k);
// An earlier column as cleaned text (NUL, CR and LF as blanks, apostrophes as "´", trimmed);
// nullopt for NULL.
std::optional<QString> Alt_Text(const Datenbank::Ergebnismenge_Alt& rs, int spalte);
// An earlier column as whole number into ziel; NULL leaves ziel. False (with the failure in the
// collector) when the value is no number or leaves the 32-bit range.
bool Alt_Zahl(const Datenbank::Ergebnismenge_Alt& rs, int spalte, int32_t& ziel);

} // namespace Tabellenjobs
