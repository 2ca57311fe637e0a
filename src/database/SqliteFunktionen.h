#pragma once
// Functions registered on every SQLite handle, so that the embedded database compares
// text as the server databases do: UPPER and LIKE fold umlauts, not only ASCII letters.
#include <QString>

struct sqlite3;
class QSqlDatabase;

namespace Datenbank {

bool Sqlite_Funktionen_registrieren(sqlite3* db);
// The same on the handle of an open QSQLITE connection, which also waits up to 10 s for another
// program's lock, in short steps; false when it is none.
bool Sqlite_Funktionen_registrieren(const QSqlDatabase& db);

// LIKE with % and _ and an optional escape character; letters compared case-folded.
bool Wie(const QString& text, const QString& muster, QChar escape = QChar());

} // namespace Datenbank
