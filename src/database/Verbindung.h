#pragma once
// The connection's answers for the windows that set it up: whether a database named there is an
// existing register, and a connection that never makes a new one.
#include <QString>
#include <cstdint>

namespace Datenbank {

// Mode 1 as DB_verbinden(1) makes it, except that a missing embedded database file is not made:
// only the first start and "DB anlegen" make a new database.
void DB_verbinden_vorhanden();
// Why the embedded database named cannot be connected as an existing register (missing, a
// folder, unreadable, empty or no database file), for the clerk; empty when it can, and for
// the server types, whose connection reports for itself.
QString DB_nicht_vorhanden(const QString& name, int16_t typ);
// Why a new embedded database file cannot be made under this name (it exists, its folder is
// missing or may not be written), for the clerk; empty when it can.
QString DB_Datei_nicht_anlegbar(const QString& name);

} // namespace Datenbank
