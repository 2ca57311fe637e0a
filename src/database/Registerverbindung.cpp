// The connection to the register as the start and the database options window make it.
#include "database/Registerverbindung.h"

#include "database/Datenbank.h"
#include "database/Verbindung.h"
#include "database/Verwaltung.h"
#include "frame/Fensterregister.h"
#include "frame/Lauf.h"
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

// Makes the register's tables and built-in rows in the file without tables, on a connection of
// its own, all in one transaction that is committed only when every table is there: a file that
// cannot take them all (a full disk, a file that may not grow) stays as it was. Empty when made;
// else why not.
QString tabellen_machen(const QString& name)
{
    Eigene_Verbindung eigene(name);
    if (!eigene.offen()) return eigene.grund();
    // Another program gave it tables meanwhile: the connection judges them.
    if (!DB_neu_angelegt) return {};
    QString grund;
    Verwaltung::Erststart_pruefen(&grund);
    if (grund.isEmpty() && !hat_Registertabellen(Verbindung().tables())) grund = QStringLiteral("siehe Protokoll");
    return grund;
}

// Connects to the database the settings name. A missing embedded file is made only where
// anlegen (the first start). An embedded database without any table (new, or a first start
// killed inside its commit and rolled back) gets its tables at once; one that holds tables but
// none of the register's is no connection. Then, where optionen, the server options are read
// into satz (both 0 without a connection). Only the one road (Register_wechseln) comes here.
void register_verbinden(bool anlegen, bool optionen, ServerOptionen::Satz_ServerOptionen& satz)
{
    if (anlegen) DB_verbinden(1);
    else DB_verbinden_vorhanden();
    if (DB_verbunden && Eingebettet()) {
        // A file without tables gets them only where it can be written: tried first, so that a
        // read-only file or folder or another program's lock is named once, not met step by step.
        QString grund = DB_neu_angelegt ? Verbindung_beschreibbar() : QString();
        // The tables are made whole on a connection of their own, then connected as a register.
        if (DB_neu_angelegt && grund.isEmpty()) {
            DB_trennen();
            grund = tabellen_machen(Module1::DB_Name);
            DB_verbinden_vorhanden();
        }
        // A register without its tables is no connection: its cases would fail table by table.
        if (DB_verbunden && !hat_Registertabellen(Verbindung().tables())) {
            DB_trennen();
            DB_Verbindungsfehler = !grund.isEmpty() ? Tabellen_nicht_anlegbar + grund : QStringLiteral("Die Datei enthält keine Tabellen von Veltrana.");
        }
    }
    if (optionen) ServerOptionen::Optionen_lesen(satz);
}

} // namespace

Verbindungswerte Verbindungswerte::des_Laufs()
{
    using namespace Module1;
    return {DB_Typ, DB_Name, DB_Server, DB_Benutzer, DB_Passwort, DB_DSN, DB_Schema};
}

bool Register_wechseln(const Registerwechsel& w, ServerOptionen::Satz_ServerOptionen& satz)
{
    // A job of another window works on the connection: moved or opened anew under it, the job
    // would go on in another register or lose its transaction.
    if (Module1::Lauf_abgelehnt(QStringLiteral("Datenbank verbinden"))) return false;
    if (w.pruefen && !w.pruefen()) return false;
    // The servers' types reach one register by the same values; the embedded one is a file.
    const Verbindungswerte jetzt = Verbindungswerte::des_Laufs();
    Verbindungswerte ziel = w.ziel;
    if ((ziel.typ == 3) == (jetzt.typ == 3)) ziel.typ = jetzt.typ;
    const bool dasselbe = DB_verbunden && ziel == jetzt;
    if (!dasselbe && DB_verbunden && Fensterregister::Register_verlassen && !Fensterregister::Register_verlassen(w.ausser)) return false;
    using namespace Module1;
    DB_Typ = w.ziel.typ;
    DB_Name = w.ziel.name;
    DB_Server = w.ziel.server;
    DB_Benutzer = w.ziel.benutzer;
    DB_Passwort = w.ziel.passwort;
    DB_DSN = w.ziel.dsn;
    DB_Schema = w.ziel.schema;
    if (w.uebernehmen) w.uebernehmen();
    DB_trennen();
    register_verbinden(w.anlegen, w.optionen, satz);
    return true;
}

bool Register_wechseln(const Registerwechsel& w)
{
    ServerOptionen::Satz_ServerOptionen satz;
    return Register_wechseln(w, satz);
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
    QString grund = Datei_beschreibbar(name);
    if (grund.isEmpty()) grund = tabellen_machen(name);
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
