#pragma once
// The connection to the register as the start and the database options window make it, and
// what the start says when there is none.
#include "database/ServerOptionen.h"

#include <QString>

namespace Datenbank {

// Connects to the database the settings name. A missing embedded file is made only where
// anlegen (the first start). An embedded database without any table (new, or a first start
// killed inside its commit and rolled back) gets its tables at once; one that holds tables but
// none of the register's is no connection. Then the server options are read into satz (both 0
// without a connection).
void Register_verbinden(bool anlegen, ServerOptionen::Satz_ServerOptionen& satz);

// Without a connection: the database, why it could not be connected and where that is mended.
// Empty when connected, and when no name was given (the connection has said so itself).
QString Keine_Verbindung_Text();

} // namespace Datenbank
