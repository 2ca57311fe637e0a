// The connection to the register as the start and the database options window make it.
#include "database/Registerverbindung.h"

#include "database/Datenbank.h"
#include "database/Verbindung.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStringList>

namespace Datenbank {

namespace {

// The embedded database file as a message names it: its whole path.
QString dateiname(const QString& name) { return QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath()); }

// Whether a database of these tables holds any table the register creates.
bool hat_Registertabellen(const QStringList& vorhanden)
{
    for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Verwaltung::Auftrag::Erstellen))
        if (!p.tabelle.isEmpty() && vorhanden.contains(p.tabelle, Qt::CaseInsensitive)) return true;
    return false;
}

const QString Tabellen_nicht_anlegbar = QStringLiteral("Die Tabellen von Veltrana können in der Datei nicht angelegt werden: ");

} // namespace

void Register_verbinden(bool anlegen, ServerOptionen::Satz_ServerOptionen& satz)
{
    if (anlegen) DB_verbinden(1);
    else DB_verbinden_vorhanden();
    if (DB_verbunden && Eingebettet()) {
        // A file without tables gets them only where it can be written: tried first, so that a
        // read-only file or folder or another program's lock is named once, not met step by step.
        const QString grund = DB_neu_angelegt ? Verbindung_beschreibbar() : QString();
        if (!grund.isEmpty()) DB_neu_angelegt = false;
        const bool neu = DB_neu_angelegt && Verwaltung::Erststart_pruefen();
        // A register without its tables is no connection: its cases would fail table by table.
        if (!hat_Registertabellen(Verbindung().tables())) {
            DB_trennen();
            DB_Verbindungsfehler = !grund.isEmpty() ? Tabellen_nicht_anlegbar + grund
                                   : neu            ? QStringLiteral("Die Tabellen von Veltrana konnten in der Datei nicht angelegt werden (siehe Protokoll).")
                                                    : QStringLiteral("Die Datei enthält keine Tabellen von Veltrana.");
        }
    }
    ServerOptionen::Optionen_lesen(satz);
}

Registerpruefung Register_pruefen(const QString& name, int16_t typ)
{
    if (const QString grund = DB_nicht_vorhanden(name, typ); !grund.isEmpty()) return {Registerbefund::Abgelehnt, grund};
    if (typ != 3 || name.trimmed().isEmpty()) return {Registerbefund::Register, {}};
    const QString pfad = dateiname(name);
    const Dateiprobe p = Datei_probieren(name);
    if (!p.offen)
        return {Registerbefund::Abgelehnt, QStringLiteral("Die Datenbank ") + pfad + QStringLiteral(" kann nicht verbunden werden: ") + p.grund};
    if (p.ohne_Tabellen) return {Registerbefund::Ohne_Tabellen, {}, pfad};
    // The verdict of the connection: tables, but none of the register's, is another program's file.
    if (!hat_Registertabellen(p.tabellen))
        return {Registerbefund::Abgelehnt, QStringLiteral("Die Datei ") + pfad + QStringLiteral(" enthält keine Tabellen von Veltrana !")};
    return {Registerbefund::Register, {}};
}

QString Tabellen_anlegbar(const QString& name)
{
    const QString grund = Datei_beschreibbar(name);
    if (grund.isEmpty()) return {};
    return QStringLiteral("Die Tabellen von Veltrana können in der Datenbank ") + dateiname(name) + QStringLiteral(" nicht angelegt werden: ") + grund;
}

QString Keine_Verbindung_Text()
{
    using namespace Module1;
    if (DB_verbunden || DB_Name.trimmed().isEmpty()) return {};
    const QString name = DB_Typ == 3 ? dateiname(DB_Name) : DB_Name.trimmed();
    QString text = QStringLiteral("Keine Verbindung zur Datenbank ") + name;
    if (!DB_Verbindungsfehler.isEmpty()) text += QStringLiteral("\n\n") + DB_Verbindungsfehler;
    return text + QStringLiteral("\n\nDie Verbindung richten Sie unter \"Extras\" / \"Datenbank\" ein.");
}

} // namespace Datenbank
