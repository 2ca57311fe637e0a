#pragma once
// The database information report: the connection settings and, per database type, the roles,
// permissions, parameters, objects and columns of the connected database, written into a new
// protocol file.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace DB_Info {

// Starts the protocol anew and writes the report for DB_Typ.
void Bericht_schreiben();

// The statements whose text depends on an object's name.
QString SQL_Spalten_SQLServer(const QString& objekt);
QString SQL_Spalten_Oracle(const QString& objekt);
QString SQL_Spalten_Eingebettet(const QString& objekt);

// One query of the report, its rows as texts. geoeffnet: the statement ran; vollstaendig: every
// row was read (false when reading stopped at a failing row).
struct Abfrage {
    bool geoeffnet = false;
    bool vollstaendig = false;
    QList<QStringList> zeilen;
};
// The report reads through this; by default it runs SQL_Text on Recordset_Haupt. The server
// catalogue procedures exist only on a server, so tests hand in their rows here.
using Leser = std::function<Abfrage(const QString& sql)>;
void Leser_setzen(Leser l);   // an empty function restores the default

} // namespace DB_Info
