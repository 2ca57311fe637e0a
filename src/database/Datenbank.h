#pragma once
// The one database connection, its SQL dialect, the shared statement text, the row-reader
// protocol and the small database services every table module calls.
#include "database/Ergebnismenge.h"
#include "database/Zeilenquelle.h"
#include "platform/FixText.h"

#include <QSqlError>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QSqlDatabase;

namespace Datenbank {

// ---- Connection state ----
inline bool DB_verbunden = false;
inline bool DB2_verbunden = false;
// The last mode-1 connection of the embedded type had to create its database file.
inline bool DB_neu_angelegt = false;
// Why the last mode-1 connection failed, for the message that meets the missing connection.
inline QString DB_Verbindungsfehler;
inline QString DB_Verbindungstext;
// How long a connection to the embedded file waits for another program's write lock before a
// statement fails (the working connection and the checks beside it alike).
inline int Schreibsperre_warten_ms = 10000;

// ---- Statement text and dialect ----
inline QString SQL_Text;
inline FixText<2> SQL_Verkettung;
inline FixText<17> SQL_Konvertierung;
inline FixText<9> SQL_Typ_Datum;
inline FixText<7> SQL_Laenge;
inline FixText<5> SQL_Typ_Memo;
inline FixText<14> SQL_Spalte_aendern;
inline QString DB_Praefix;

// ---- Shared result sets ----
inline Ergebnismenge Recordset_Haupt;   // exports, cases, installations, settings tables
inline Ergebnismenge Recordset_Neben;   // child rows, catalogues, look-ups
inline Ergebnismenge_Alt Recordset_Alt; // the earlier system's table during a conversion

// ---- Row-reader protocol ----
inline int32_t Zeilen_Zaehler = 0;
inline int16_t Daten_Ende = 0;      // -1 true, 0 false
// The rows of the statement a reader opened. Counting them is a statement of its own that costs
// about as much as reading them, and most readers never ask: it runs when the value is first read.
class Zeilenanzahl {
public:
    Zeilenanzahl& operator=(int32_t n)
    {
        n_ = n;
        sql_.clear();
        return *this;
    }
    operator int32_t() const;
    void zaehlen_lassen(const QString& sql) { sql_ = sql; }

private:
    mutable int32_t n_ = 0;
    mutable QString sql_;
};
inline Zeilenanzahl Zeilen_Anzahl;

// ---- Import line splitter and job counters ----
inline QString Import_Zeile;
inline int32_t Import_Feldanfang = 0;
inline int32_t Import_Trennerpos = 0;
inline int16_t SB_Version = 0;
inline double Tabellen_Zaehler = 0;

void Werte_zuruecksetzen();

// ---- Connection ----
// The embedded connection's page cache (64 MB) and memory-mapped reads, set on each connection.
inline constexpr const char* Sqlite_Einstellungen[] = {"PRAGMA cache_size=-65536", "PRAGMA mmap_size=268435456"};
// mode 1: the main database; mode 2: the earlier system's file.
void DB_verbinden(int16_t modus);
// Closes the result sets and the connection and forgets it.
void DB_trennen();
// What of the program holds an embedded database file now, on the working connection or the one
// that tries a file: an open transaction, a statement begun and not run to its end. Empty when
// nothing does.
QString Register_gehalten();
// The working connection (named "Veltrana"); invalid while none was opened.
QSqlDatabase Verbindung();
// What is handed to the ODBC driver manager for types 0-2: DB_Verbindungstext's values
// without the leading "ODBC;", each value that holds ";", braces or outer blanks in braces.
QString Odbc_Verbindungstext();

// ---- Running statements ----
// Runs SQL_Text. On failure hands the error to Module1::DB_Fehler_merken and returns false.
// betroffen receives the number of rows the statement changed.
bool SQL_ausfuehren(int* betroffen = nullptr);
// Runs SQL_Text (an INSERT) as SQL_ausfuehren does; a unique-key conflict is not remembered but
// told through konflikt, for a caller that takes a new key and tries again.
bool SQL_einfuegen(bool& konflikt);
// Whether a failed statement met a unique key or primary key (any of the database types).
bool Schluesselkonflikt(const QSqlError& fehler);
// Whether a failed statement named a table the database does not have.
bool Tabelle_fehlt(const QSqlError& fehler);
// Runs SQL_Text where a failure is to be passed over: nothing is remembered.
bool SQL_versuchen();
// In debug mode, writes SQL_Text into the protocol as a line of its own.
void SQL_protokollieren();
// The common report of a failed action: the error collector (shown when anzeigen > 0),
// Fehler_Zaehler + 1 and the line "- DBAction " + count + ": " + DB_Fehlertext + zusatz.
void DB_Fehler_zaehlen(int16_t anzeigen, const QString& zusatz = QString());

// The row-reader protocol's step on a shared result set: sets Daten_Ende false; when
// Zeilen_Zaehler is 1 opens SQL_Text and sets Zeilen_Anzahl (left as it was when there are no
// rows), otherwise moves on. At the
// end of the rows, or on a failure (reported with DB_Fehler_zaehlen(1)), it sets Daten_Ende,
// closes the set and returns false; else the set stands on the row to copy.
bool Zeile_holen(Ergebnismenge& rs);
// A single-row look-up: Daten_Ende false, opens SQL_Text on rs, Daten_Ende true when it has
// no row. False when the query failed: passed on, its error waits in the collector for the
// caller, Daten_Ende stays false.
bool Nachschlagen(Ergebnismenge& rs);
// A record's single-row look-up of SQL_Text on rs: the row through lesen, or leeren when there
// is none (Daten_Ende true); the result set is closed after. False when the query failed (as
// Nachschlagen) or lesen could not copy the row (it has said why; nothing waits in the
// collector): a record that was not read must not pass for the stored row.
template <typename Satz>
bool Satz_nachschlagen(Ergebnismenge& rs, Satz& satz, void (*leeren)(Satz&),
                       bool (*lesen)(Satz&, const Ergebnismenge&))
{
    if (!Nachschlagen(rs)) return false;
    bool kopiert = true;
    if (Daten_Ende) leeren(satz);
    else kopiert = lesen(satz, rs);
    rs.schliessen();
    return kopiert;
}

// ---- Literals: every value enters a statement through these ----
QString Literal_Text(const QString& text);        // 'text' with each apostrophe doubled, NUL and lone surrogates dropped
QString Literal_Zahl(int zahl);
QString Literal_Zahl(long long zahl);
QString Literal_Zahl(double zahl);                // "." as decimal point; NaN and infinity give 0
QString Literal_Datum(const QString& datum);      // quoted Ueberpruefung::Datum_SQL

// ---- Dialect beyond the shared strings ----
QString Typ_Text(int breite);                     // CHAR(n), for the embedded database with COLLATE RTRIM
bool Eingebettet();                               // DB_Typ 3, the embedded SQLite database
bool Grant_moeglich();                            // the embedded database knows no GRANT
bool Spalte_aendern_moeglich();                   // nor a change of a column's type
QString Leeren_Text(const QString& tabelle);      // the statement that empties a table

// One write transaction for a clerk's action or a bulk job: commits on bestaetigen(), rolls
// back otherwise. Inside another open transaction it joins it: the outer one commits, and this
// part sets a mark (a savepoint), so that a part that fails alone can be taken back on its own.
// On the embedded database the outermost takes the write lock at its start (BEGIN IMMEDIATE).
// While a job lets the program's events run inside its open transaction
// (Module1::Ereignisse_im_Lauf), a guard begun meanwhile does not begin and every write
// statement is refused with a message: another window's save must not join the job's work.
// While the outermost lives, the protocol file stays open.
class Transaktion {
public:
    Transaktion();
    ~Transaktion();
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;
    bool bestaetigen();                  // false when the commit failed (error remembered)
    void zuruecknehmen();
    static bool laeuft();
    // Whether the database itself has rolled back the open transaction: the embedded database
    // does so on a full disk, an I/O error or a trigger's RAISE(ROLLBACK). Every statement is
    // then refused (verloren_fehler()) until the guard ends: run on its own it would commit.
    static bool verloren();
    static QSqlError verloren_fehler();
    // While an outermost guard lives whose transaction could not begin: why (every statement is
    // then refused); otherwise an invalid error.
    static QSqlError nicht_begonnen();
    // Whether the work runs inside a transaction (its own or the outer one it joined); when its
    // own could not begin on an open connection (the embedded file locked past the busy time),
    // fehler() tells why.
    bool begonnen() const;
    // The check before the first change: true when the work may start; otherwise the reason is
    // in the error collector (for the caller's report) and nothing may be written.
    bool bereit();
    const QSqlError& fehler() const { return fehler_; }
private:
    bool eigene_ = false;
    bool offen_ = false;
    // Begun by another window while a job lets events run inside its transaction: refused.
    bool fremd_ = false;
    int tiefe_ = 0;
    QSqlError fehler_;
};

// One clerk's action as one write transaction. arbeit runs inside it and answers whether its
// work stands (committed) or is to be taken back whole. False when the transaction could not
// begin (arbeit is not run), when arbeit answered false, or when the commit failed; a failure
// to begin or to commit is counted with DB_Fehler_zaehlen(anzeigen).
bool Aktion(const std::function<bool()>& arbeit, int16_t anzeigen = 1);

// ---- Services ----
bool Tabelle_leeren(const QString& name);
// The next field of Import_Zeile; nullopt when the line has no further field.
std::optional<QString> Feld_lesen();
void View_erstellen(const QString& view, const QString& tabelle);
void View_loeschen(const QString& view);
bool Nur_Lesezugriff();

} // namespace Datenbank
