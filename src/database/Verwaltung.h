#pragma once
// The administration jobs over all tables (create, convert, export, import), the schema
// update and the field update, and the registry through which each table module hands the
// jobs its steps.
#include <QString>
#include <functional>
#include <vector>

namespace Verwaltung {

// The jobs whose steps the table modules register. The update's own entries are the
// table-creating module steps of the schema update and their default rows.
enum class Auftrag : unsigned char {
    Erstellen,              // create all, 24 places
    Konvertieren,           // convert all, 23 places
    Exportieren,            // export all, 22 places
    Importieren,            // import all, 22 places (the same order as the export)
    Update_Erstellen,       // schema update: the modules' Tabelle_erstellen at their step number
    Update_Standardsaetze,  // schema update: the modules' Standardsaetze_erstellen (steps 33, 49)
    Standardsaetze,         // a new database's built-in rows, written right after its tables
};

using Schritt = std::function<void()>;

// One place of a job's fixed order: the module that owns it, its table, and its step once
// registered (empty while the module is not part of the program).
struct Platz {
    QString modul;     // the module's name in code, umlauts spelled out ("Staedte")
    QString tabelle;   // the table in the database ("Städte")
    Schritt schritt;
};

// Registers a module's step at its place (counted from 1) in the job's order. The place must
// belong to the named module; otherwise nothing is registered and the answer is false.
// A module registers again to replace its step.
bool Schritt_registrieren(Auftrag auftrag, int position, const QString& modul, Schritt schritt);

// The job's order, every place with its module, registered or not.
const std::vector<Platz>& Reihenfolge(Auftrag auftrag);

// True when the module is part of the program: one of its steps is registered.
bool Modul_vorhanden(const QString& modul);

// Registers the steps of the modules that are part of the program (done once, before the
// first job asks the registry) through Register_fuellen, which the program's composition sets.
void Module_registrieren();
inline void (*Register_fuellen)() = nullptr;
// Tables that a new database's default-rows steps had to create before filling them; the
// summary of the first start counts them with the tables created.
inline int Neue_Tabellen = 0;
// A step adds a sentence to its job's summary (what the clerk must do after it); the job shows
// the sentences under its counts and forgets them.
void Zusammenfassung_ergaenzen(const QString& satz);
// Sets the jobs' fixed orders (one list of places per job), every place still without a step.
void Ordnungen_setzen(std::vector<std::vector<Platz>> ordnungen);

// Tests: keeps every registration and puts it back when it goes out of scope;
// leeren() empties every place in the meantime.
class Registrierung_Sicherung {
public:
    Registrierung_Sicherung();
    ~Registrierung_Sicherung();
    Registrierung_Sicherung(const Registrierung_Sicherung&) = delete;
    Registrierung_Sicherung& operator=(const Registrierung_Sicherung&) = delete;
    void leeren();
private:
    std::vector<std::vector<Platz>> gesichert_;
};

// First start of the embedded database: when the connection had to create the database file,
// its tables are created at once by the create steps, whole or none (protocol as create-all, no
// message). True when it ran; grund then gets why the tables are not there (empty when they are).
bool Erststart_pruefen(QString* grund = nullptr);
// The columns the schema update adds, given to the tables of a new embedded database inside
// the transaction that creates them.
void Spalten_nachtragen();

} // namespace Verwaltung

namespace Datenbank {

// Create all: the database named DB_Name, then, on a connection of its own, the tables of the
// registered create steps, whole or none; the working connection stays where it is. When the
// database cannot be made, the summary says why; on a server the tables then go into the
// connected database, an embedded file that cannot be made gets none. True when it was made
// with its tables.
bool Datenbank_erstellen();
// Creates the database (CREATE DATABASE; for the embedded type a new file); the working
// connection stays where it is. False when that failed; the failure is then counted and
// protocolled.
bool DB_anlegen(const QString& name);
void Datenbank_konvertieren();
void Datenbank_exportieren();
void Datenbank_importieren();

// Schema update: later columns, tables and derived values; reconnects at the end.
void Datenbank_updaten();

// Field update: in one installation table, every row whose column holds the old value gets the
// new one. Both values must be whole numbers; the column is "Baujahr" (a text column) or
// "Prüffrist" (a number column). A new value its column cannot hold is refused (the message
// says why) and nothing is written.
void Feld_updaten(const QString& tabelle, const QString& spalte, const QString& alt, const QString& neu);
// Why the whole number wert does not fit the column: a number beyond what the pages read back,
// a year longer than its column. Empty when it fits, or when wert is no whole number.
QString Feldwert_pruefen(const QString& spalte, const QString& wert);

} // namespace Datenbank
