#pragma once
// The connection to the register as the start and the database options window make it, and
// what the start says when there is none.
#include "database/ServerOptionen.h"

#include <QString>
#include <cstdint>

namespace Datenbank {

// Connects to the database the settings name. A missing embedded file is made only where
// anlegen (the first start). An embedded database without any table (new, or a first start
// killed inside its commit and rolled back) gets its tables at once; one that holds tables but
// none of the register's is no connection. Then the server options are read into satz (both 0
// without a connection).
void Register_verbinden(bool anlegen, ServerOptionen::Satz_ServerOptionen& satz);

// What Register_verbinden would meet in the database named there, judged before anything is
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
