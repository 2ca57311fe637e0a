#pragma once
// The ODBC registry of this platform: unixODBC's installer API over odbcinst.ini (installed
// drivers) and the system odbc.ini (data sources). Only system data sources are listed and
// written; the files are those the driver manager finds (ODBCSYSINI names their folder).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace OdbcRegister {

// Name and value pairs of one section, in the file's order.
using Werte = QList<QPair<QString, QString>>;

struct Quelle {
    QString name;
    QString treiber;   // the installed driver's name; the raw "Driver" value when it names none
};

// The installed drivers' names, in the file's order.
QStringList Treiber();
// The values of an installed driver; nullopt when no driver has that name (any case).
std::optional<Werte> Treiber_lesen(const QString& treiber);

// The system data sources with their drivers, in the file's order.
QList<Quelle> Quellen();
// The values of a data source; nullopt when there is none of that name (any case).
std::optional<Werte> Quelle_lesen(const QString& name);
bool Quelle_vorhanden(const QString& name);

// Registers a new system data source on an installed driver and writes its values. Never
// touches a source that exists under that name (any case). Refuses names the driver manager
// would not accept and values with line breaks, which would add lines of their own to the file.
bool Quelle_anlegen(const QString& name, const QString& treiber, const Werte& werte);

} // namespace OdbcRegister
