#pragma once
// The connection to the register as the start and the database options window make it, and
// what the start says when there is none.
#include "database/ServerOptionen.h"

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace Datenbank {

// The values the working connection is made from.
struct Verbindungswerte {
    int16_t typ = 0;
    QString name, server, benutzer, passwort, dsn, schema;
    // The run's values now.
    static Verbindungswerte des_Laufs();
    bool operator==(const Verbindungswerte&) const = default;
};

// The one road that makes or moves the working connection: the start, "&Ok" and "&Übernehmen" of
// the database options, and the jobs that connect anew at their end. Each step in order:
// - while another window's job runs, refused at once (the clerk is told which job runs) and
//   nothing changes: the job keeps its connection and transaction;
// - pruefen judges the register named (it may ask); false stops with nothing changed;
// - before the connection goes to another register than the one connected, every window of the
//   one left (but ausser's) is settled through its own question and closed; a clerk who stops
//   there keeps everything;
// - the values become the run's, uebernehmen runs (the settings file), and the connection is
//   made: a missing embedded file is made only where anlegen (the first start); an embedded
//   database without any table gets the register's tables whole, on a connection of its own,
//   first; one that holds tables but none of the register's is no connection. The server
//   options are then read into satz (both 0 without a connection), unless optionen is off (a
//   job connecting anew to the same register at its end, whose statement text stays its own).
// False when refused or stopped before the connection was touched.
struct Registerwechsel {
    Verbindungswerte ziel = Verbindungswerte::des_Laufs();
    QWidget* ausser = nullptr;
    std::function<bool()> pruefen;
    std::function<void()> uebernehmen;
    bool anlegen = false;
    bool optionen = true;
};
bool Register_wechseln(const Registerwechsel& wechsel, ServerOptionen::Satz_ServerOptionen& satz);
bool Register_wechseln(const Registerwechsel& wechsel);

// What the connection would meet in the database named there, judged before anything is
// taken over: the file is tried on a connection of its own and the working connection stays.
// Only the embedded database is tried; a server's connection reports for itself (Register).
enum class Registerbefund {
    Register,       // connectable (or not judged here)
    Ohne_Tabellen,  // a database file without any table: the connection would give it the register's tables
    Abgelehnt,      // the connection would refuse it: grund says why, naming the file
};
struct Registerpruefung {
    Registerbefund befund = Registerbefund::Register;
    QString grund;
    QString datei;   // Ohne_Tabellen: the file, as a question names it
};
Registerpruefung Register_pruefen(const QString& name, int16_t typ);
// For a file Register_pruefen found without tables: gives it the register's tables and built-in
// rows whole, on a connection of its own, before anything is taken over (the working connection
// stays as it is). Empty when it now holds them; else why not, naming the file, which stays as
// it was.
QString Tabellen_anlegbar(const QString& name);

// Without a connection: the database, why it could not be connected and where that is mended.
// Empty when connected, and when no name was given (the connection has said so itself).
QString Keine_Verbindung_Text();

} // namespace Datenbank
