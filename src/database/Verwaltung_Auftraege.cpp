// The administration jobs over all tables: create, convert, export and import all, and the
// first start of the embedded database.
#include "database/Datenbank.h"
#include "database/Anzahl.h"
#include "database/Verbindung.h"
#include "database/Seitenspeicher.h"
#include "database/Tabellenauftrag.h"
#include "database/Tabellentext.h"
#include "database/Verwaltung.h"
#include "database/Verwaltung_Intern.h"
#include "frame/Balken.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"
#include "platform/Plattform.h"

#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QGuiApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>
#include <optional>
#include <sqlite3.h>
#include <utility>

namespace Verwaltung::Intern {

QString Striche(int anzahl) { return QString(anzahl, QLatin1Char('-')); }
QString Sterne(int anzahl) { return QString(anzahl, QLatin1Char('*')); }

QString Versionszeile()
{
    return QStringLiteral("Veltrana-Version %1.%2.%3").arg(VELTRANA_VERSION_MAJOR).arg(VELTRANA_VERSION_MINOR).arg(VELTRANA_VERSION_PATCH);
}

QString Datum_Zeit()
{
    const QDateTime jetzt = QDateTime::currentDateTime();
    return jetzt.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  ") + jetzt.toString(QStringLiteral("HH:mm:ss"));
}

void Protokoll_beginnen(const QStringList& zeilen) { Module1::Protokoll_Zeilen(zeilen, false); }
void Protokoll_anhaengen(const QStringList& zeilen) { Module1::Protokoll_Zeilen(zeilen, true); }

QStringList Ueberschrift(const QString& text) { return {Striche(31), text, Striche(31)}; }




} // namespace Verwaltung::Intern

namespace {

using namespace Verwaltung::Intern;
using Verwaltung::Auftrag;

void zaehler_nullen()
{
    Module1::Fehler_Zaehler = 0;
    Datenbank::Tabellen_Zaehler = 0;
}

QString tabellen_anzahl() { return QString::number(std::llround(Datenbank::Tabellen_Zaehler)); }
QString fehler_anzahl() { return QString::number(Module1::Fehler_Zaehler); }

// The sentences the steps of the running job add to its summary.
QStringList hinweise;

QString hinweise_abholen()
{
    QString text;
    for (const QString& h : std::exchange(hinweise, {})) text += QStringLiteral("\r\r") + h;
    return text;
}

// How the import's summary names a table that has no text file; others by their name.
QString tabelle_nennen(const QString& tabelle)
{
    static const QHash<QString, QString> worte = {
        {QStringLiteral("JGSAnlagen"), QStringLiteral("JGS-Anlagen")},
        {QStringLiteral("JGSStoffe"), QStringLiteral("JGS-Stoffe")},
        {QStringLiteral("Wasserschutzzone"), QStringLiteral("Schutzzonen")},
        {QStringLiteral("Zuständig"), QStringLiteral("Zuständigkeiten")},
        {QStringLiteral("LDS"), QStringLiteral("it NRW Optionen")},
        {QStringLiteral("Überwachung"), QStringLiteral("Überwachungsarten")},
        {QStringLiteral("ZELPWRT"), QStringLiteral("Administrator-Kennwort")},
    };
    return worte.value(tabelle, tabelle);
}

// The tables the program creates that have no text file: import-all neither empties nor fills
// them. When this database holds rows in any, the summary names them all and says whose rows
// stay, so the clerk knows what the files did not bring.
QString ohne_textdatei()
{
    QSet<QString> mit_datei;
    for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Auftrag::Importieren)) mit_datei.insert(p.tabelle);
    QStringList alle, gefuellt;
    for (const Auftrag a : {Auftrag::Erstellen, Auftrag::Update_Erstellen}) {
        for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(a)) {
            if (p.tabelle.isEmpty() || mit_datei.contains(p.tabelle) || alle.contains(tabelle_nennen(p.tabelle))) continue;
            alle << tabelle_nennen(p.tabelle);
            // A table this database lacks holds nothing; that is no failure of the import.
            QSqlQuery q(Datenbank::Verbindung());
            if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + Datenbank::DB_Praefix.trimmed() + p.tabelle) || !q.next()) continue;
            const long long n = Datenbank::Anzahl_lesen(q.value(0)).value_or(0);
            if (n > 0) gefuellt << alle.last() + QStringLiteral(" (") + QString::number(n) + (n == 1 ? QStringLiteral(" Satz)") : QStringLiteral(" Sätze)"));
        }
    }
    if (gefuellt.isEmpty()) return {};
    return QStringLiteral("\r\rOhne Text-Datei, daher nicht übertragen: ") + alle.join(QStringLiteral(", "))
           + QStringLiteral(".\rDiese Datenbank behält darin ihre eigenen Sätze: ") + gefuellt.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// The summary: the message (style 64, or 16 with the error picture after failures) and the
// four protocol lines.
void zusammenfassung(const QString& text, const QString& titel, bool zeigen)
{
    using namespace Module1;
    // The job is over: the memory it freed need not stay resident while the program rests.
    Datenbank::Seitenspeicher_zurueckgeben();
    Plattform::Speicher_zurueckgeben();
    Meldung_Text = text;
    Meldung_Titel = titel;
    Meldung_Stil = Fehler_Zaehler == 0 ? 64 : 16;
    if (zeigen) Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel);
    Protokoll_anhaengen({QString(), Striche(31), Meldung_Text, Striche(31)});
}

QStringList kopf_erstellen() { return {Sterne(74), QStringLiteral("Veltrana Datenbank erstellen"), Datum_Zeit(), Sterne(74), QString()}; }

QStringList kopf(const QString& titel) { return {Sterne(74), Versionszeile(), titel, Datum_Zeit(), Sterne(74), QString()}; }

// The settings of the connection, without its password.
QStringList einstellungen(const QString& verzeichnis_wort)
{
    using namespace Module1;
    const QChar cr(QLatin1Char('\r'));
    QString typ;
    switch (DB_Typ) {
    case 0: typ = QStringLiteral("SQL-Server 6.5"); break;
    case 1: typ = QStringLiteral("SQL-Server >= 7.0"); break;
    case 2: typ = QStringLiteral("ORACLE"); break;
    case 3: typ = QStringLiteral("SQLite"); break;
    default: typ = QString::number(DB_Typ); break;
    }
    QStringList z = {QStringLiteral("DB-Typ:    ") + typ + cr, QStringLiteral("DB-Name:   ") + DB_Name + cr,
                     QStringLiteral("DB-Server: ") + DB_Server + cr, QStringLiteral("DB-USER:   ") + DB_Benutzer + cr,
                     QStringLiteral("DB-DSN:    ") + DB_DSN + cr};
    if (DB_Typ == 2) z << QStringLiteral("DB-Schema: ") + DB_Schema + cr;
    z << QString() << verzeichnis_wort + QStringLiteral("-Verzeichnis: ") + Pfad_Export << QString();
    return z;
}

// A database name stands in CREATE DATABASE as an identifier: letters, digits and "_" only.
bool gueltiger_Name(const QString& name)
{
    if (name.isEmpty() || name.at(0).isDigit()) return false;
    for (const QChar c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_')) return false;
    return true;
}

// Why the database step of create-all failed, for its summary.
QString anlegen_grund;

bool anlegen_fehlgeschlagen(const QString& name)
{
    using namespace Module1;
    DB_Fehler_melden(0);
    anlegen_grund = DB_Fehlertext;
    Module1::Fehler_zaehlen();
    Protokoll_anhaengen({QStringLiteral("- Datenbank ") + name + QStringLiteral(" anlegen"),
                         QStringLiteral("DBAction ") + fehler_anzahl() + QStringLiteral(": ") + DB_Fehlertext});
    return false;
}

// A new, empty database file for the embedded type; an existing file is never reused.
bool datei_anlegen(const QString& name)
{
    if (const QString grund = Datenbank::DB_Datei_nicht_anlegbar(name); !grund.isEmpty()) {
        Fehler_merken(grund);
        return false;
    }
    sqlite3* db = nullptr;
    const QByteArray pfad = QFile::encodeName(name);
    int rc = sqlite3_open_v2(pfad.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The file exists on disk once the database has written its header.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA user_version = 0; VACUUM;", nullptr, nullptr, nullptr);
    const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    sqlite3_close(db);
    if (rc != SQLITE_OK || !QFileInfo::exists(name)) {
        Fehler_merken(QStringLiteral("Die Datei ") + name + QStringLiteral(" kann nicht angelegt werden: ") + text);
        return false;
    }
    return true;
}

void zusammenfassung_erstellen(bool angelegt, bool zeigen);

// Why the new database's tables were not made, from the failure met first: the system's reason
// where it tells one (a full disk, a file that may not grow), else the database's own text.
void grund_merken()
{
    if (!anlegen_grund.isEmpty()) return;
    anlegen_grund = Datenbank::Schreibgrund(Module1::DB_Fehlertext);
    if (anlegen_grund.isEmpty()) anlegen_grund = Module1::DB_Fehlertext.trimmed();
}

// A new database (angelegt) gets its tables whole or none: one step that fails, or a commit the
// database refuses, takes them all back, and the summary says why. True when they stand.
bool tabellen_erstellen(bool angelegt, bool zeigen)
{
    // The tables come whole: a close of the window waits for the end.
    Module1::Lauf lauf;
    Protokoll_anhaengen(Ueberschrift(QStringLiteral("DB Tabellen erstellen")));
    // When the database exists already (a server database made by its administrator), the
    // tables go into the connected one.
    if (Datenbank::DB_verbunden) {
        // On the embedded file the create steps and built-in rows are one transaction. In a
        // database that was there before, a step that fails alone is reported and taken back on
        // its own; the others stay. The servers' administrators create there step by step, as
        // the servers commit some statements on their own.
        // The summary counts the tables the job made, not the steps it tried.
        const QStringList vorher = Datenbank::Verbindung().tables();
        std::optional<Datenbank::Transaktion> transaktion;
        if (Datenbank::Eingebettet()) {
            transaktion.emplace();
            if (!transaktion->bereit()) {
                Datenbank::DB_Fehler_zaehlen(0);
                if (angelegt) grund_merken();
                transaktion.reset();
                Datenbank::Tabellen_Zaehler = 0;
                zusammenfassung_erstellen(false, zeigen);
                return false;
            }
        }
        const int fehler_vorher = Module1::Fehler_Zaehler;
        // In a database that was there before, a module whose create step failed keeps its
        // table as it was: it may hold the users' rows, which the built-in rows would replace.
        QSet<QString> neu;
        for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Auftrag::Erstellen)) {
            if (!p.schritt) continue;
            Module1::Abbruch = 0;
            const int fehler = Module1::Fehler_Zaehler;
            p.schritt();
            if (Module1::Fehler_Zaehler == fehler) neu.insert(p.modul);
            else if (angelegt) grund_merken();
        }
        // The catalogues that come with rows get them now. The summary counts the tables
        // created, not the tables filled.
        const double tabellen = Datenbank::Tabellen_Zaehler;
        Verwaltung::Neue_Tabellen = 0;
        for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Auftrag::Standardsaetze)) {
            if (!p.schritt || (!angelegt && !neu.contains(p.modul))) continue;
            Module1::Abbruch = 0;
            const int fehler = Module1::Fehler_Zaehler;
            p.schritt();
            if (angelegt && Module1::Fehler_Zaehler != fehler) grund_merken();
        }
        if (angelegt) Verwaltung::Spalten_nachtragen();
        Datenbank::Tabellen_Zaehler = tabellen + Verwaltung::Neue_Tabellen;
        if (transaktion && angelegt && (Module1::Fehler_Zaehler != fehler_vorher || Datenbank::Transaktion::verloren())) {
            // Part of a new register is none: everything is taken back.
            grund_merken();
            transaktion->zuruecknehmen();
            angelegt = false;
        } else if (transaktion && !transaktion->bestaetigen()) {
            Datenbank::DB_Fehler_zaehlen(0);
            if (angelegt) grund_merken();
            angelegt = false;
        }
        transaktion.reset();
        int gemacht = 0;
        for (const QString& t : Datenbank::Verbindung().tables())
            if (!vorher.contains(t, Qt::CaseInsensitive)) ++gemacht;
        Datenbank::Tabellen_Zaehler = gemacht;
    }
    zusammenfassung_erstellen(angelegt, zeigen);
    return angelegt;
}

void zusammenfassung_erstellen(bool angelegt, bool zeigen)
{
    const QChar cr(QLatin1Char('\r'));
    QString erste = angelegt ? QStringLiteral("Veltrana Datenbank angelegt !")
                             : QStringLiteral("Veltrana Datenbank konnte nicht angelegt werden !");
    if (!anlegen_grund.isEmpty()) erste += cr + QString(anlegen_grund).replace(QLatin1Char('\n'), cr);
    zusammenfassung(erste + cr + QStringLiteral("(") + tabellen_anzahl() + QStringLiteral(" Tabellen erstellt)") + cr + cr + fehler_anzahl()
                        + QStringLiteral(" Fehler aufgetreten"),
                    QStringLiteral("Veltrana Datenbank erstellen"), zeigen);
}

} // namespace

namespace Datenbank {

bool DB_anlegen(const QString& name)
{
    using namespace Module1;
    if (DB_Typ < 3) {
        if (!gueltiger_Name(name)) {
            Fehler_merken(QStringLiteral("Ungültiger Datenbankname: ") + name);
            return anlegen_fehlgeschlagen(name);
        }
        SQL_Text = QStringLiteral("CREATE DATABASE ") + name;
        if (!SQL_ausfuehren()) return anlegen_fehlgeschlagen(name);
    } else if (DB_Typ == 3) {
        if (!datei_anlegen(name)) return anlegen_fehlgeschlagen(name);
    } else {
        Fehler_merken(QStringLiteral("Für den Datenbanktyp ") + QString::number(DB_Typ) + QStringLiteral(" wird keine Datenbank angelegt"));
        return anlegen_fehlgeschlagen(name);
    }
    Protokoll_anhaengen({QStringLiteral("+ Datenbank ") + name + QStringLiteral(" angelegt")});
    return true;
}

bool Datenbank_erstellen()
{
    const Module1::Lauf lauf(QStringLiteral("Veltrana Datenbank erstellen"), nullptr);
    if (lauf.abgelehnt()) return false;
    zaehler_nullen();
    anlegen_grund.clear();
    Protokoll_beginnen(kopf_erstellen());
    // A database that cannot be made leaves the connected one to get the tables it lacks (so a
    // register missing a table is mended this way); the summary says why and counts only what
    // was really created.
    const QString name = Module1::DB_Name;
    if (!DB_anlegen(name)) {
        tabellen_erstellen(false, true);
        return false;
    }
    // The new database gets its tables on a connection of its own: the working connection, and
    // every window on it, stay with the register they show; only "&Ok" or "&Übernehmen" move it.
    bool angelegt = false;
    {
        Eigene_Verbindung eigene(name, Module1::DB_Typ);
        if (eigene.offen()) {
            angelegt = tabellen_erstellen(true, false);
        } else {
            Module1::Fehler_merken(eigene.grund());
            anlegen_fehlgeschlagen(name);
            Datenbank::Tabellen_Zaehler = 0;
            zusammenfassung_erstellen(false, false);
        }
    }
    // Told once the program's statements run on the working connection again.
    Module1::Meldung_Antwort = Module1::Meldung_anzeigen(Module1::Meldung_Text, Module1::Meldung_Stil, Module1::Meldung_Titel);
    return angelegt;
}

void Datenbank_konvertieren()
{
    const Module1::Lauf lauf(QStringLiteral("DB Tabellen konvertieren"), nullptr);
    if (lauf.abgelehnt()) return;
    zaehler_nullen();
    hinweise.clear();
    Protokoll_beginnen(kopf(QStringLiteral("Veltrana Datenbank konvertieren")) + Ueberschrift(QStringLiteral("DB Tabellen konvertieren")));
    Verwaltung::Schritte_ausfuehren(Auftrag::Konvertieren, Verwaltung::Taetigkeit::Konvertieren);
    zusammenfassung(tabellen_anzahl() + QStringLiteral(" DB Tabellen konvertiert !\r\r") + fehler_anzahl() + QStringLiteral(" Fehler aufgetreten")
                        + hinweise_abholen(),
                    QStringLiteral("DB Tabellen konvertieren"), true);
}

// The files are one set: its mark stands from before the first table until the last step has
// ended, so a stop or a kill midway leaves a set that import-all refuses.
void Datenbank_exportieren()
{
    const Module1::Lauf lauf(QStringLiteral("DB Tabellen exportieren"), nullptr);
    if (lauf.abgelehnt()) return;
    zaehler_nullen();
    hinweise.clear();
    Protokoll_beginnen(kopf(QStringLiteral("Veltrana Datenbank Export")) + einstellungen(QStringLiteral("Export"))
                       + Ueberschrift(QStringLiteral("DB Tabellen exportieren")));
    const QString export_vom = QStringLiteral("Export vom ") + Datum_Zeit();
    QString unvollstaendig;
    if (!Datenbank::Tabellentext::Satz_beginnen(export_vom + QStringLiteral(" nicht zu Ende geführt"))) {
        // Without its mark no file is written: a set cut midway would pass for a whole one.
        Datenbank::DB_Fehler_zaehlen(1);
        hinweise << QStringLiteral("Es wurde keine Tabelle exportiert; die Text-Dateien sind, wie sie waren.");
    } else {
        const bool bis_zum_ende = Verwaltung::Schritte_ausfuehren(Auftrag::Exportieren, Verwaltung::Taetigkeit::Exportieren);
        if (!Datenbank::Tabellentext::Satz_Abbruch().isEmpty())
            unvollstaendig = export_vom + QLatin1Char(' ') + Datenbank::Tabellentext::Satz_Abbruch();
        else if (!bis_zum_ende)
            unvollstaendig = export_vom + QStringLiteral(" vor der letzten Tabelle beendet");
        // A table that failed has marked its own file; the others are whole and current.
        if (!Datenbank::Tabellentext::Satz_beenden(unvollstaendig) && unvollstaendig.isEmpty()) {
            Fehler_merken(QStringLiteral("Die Markierung ") + Datenbank::Tabellentext::Satzmarke_Pfad() + QStringLiteral(" kann nicht entfernt werden"));
            Datenbank::DB_Fehler_zaehlen(1);
            unvollstaendig = QStringLiteral("Markierung nicht entfernt");
        }
    }
    if (!unvollstaendig.isEmpty()) {
        const QString satz = QStringLiteral("Die Text-Dateien sind kein vollständiger Export (") + unvollstaendig
                             + QStringLiteral("); der Import nimmt sie nicht an.");
        Protokoll_anhaengen({QStringLiteral("- ") + satz});
        hinweise << satz;
    }
    zusammenfassung(tabellen_anzahl() + QStringLiteral(" DB Tabellen exportiert !\r\r") + fehler_anzahl() + QStringLiteral(" Fehler aufgetreten")
                        + hinweise_abholen(),
                    QStringLiteral("DB Tabellen exportieren"), true);
}

void Datenbank_importieren()
{
    const Module1::Lauf lauf(QStringLiteral("DB Tabellen importieren"), nullptr);
    if (lauf.abgelehnt()) return;
    zaehler_nullen();
    hinweise.clear();
    Protokoll_beginnen(kopf(QStringLiteral("Veltrana Datenbank Import")) + einstellungen(QStringLiteral("Import"))
                       + Ueberschrift(QStringLiteral("DB Tabellen importieren")));
    const QString titel = QStringLiteral("DB Tabellen importieren");
    if (const auto grund = Datenbank::Tabellentext::Satz_unvollstaendig()) {
        // A set that export-all did not finish would mix cut, new and earlier files.
        const QString warum = QStringLiteral("Die Text-Dateien ") + Module1::Pfad_Export + QStringLiteral("*.txt sind kein vollständiger Export: ")
                              + *grund + QStringLiteral(".\rEs wird keine Tabelle importiert; alle Tabellen bleiben, wie sie sind. "
                                                         "Bitte die Datenbank erneut exportieren.");
        Module1::Fehler_zaehlen();
        Protokoll_anhaengen({QStringLiteral("- ") + QString(warum).replace(QLatin1Char('\r'), QLatin1Char(' '))});
        zusammenfassung(tabellen_anzahl() + QStringLiteral(" DB Tabellen importiert !\r\r") + fehler_anzahl() + QStringLiteral(" Fehler aufgetreten\r\r")
                            + warum,
                        titel, true);
        return;
    }
    Verwaltung::Schritte_ausfuehren(Auftrag::Importieren, Verwaltung::Taetigkeit::Importieren);
    zusammenfassung(tabellen_anzahl() + QStringLiteral(" DB Tabellen importiert !\r\r") + fehler_anzahl() + QStringLiteral(" Fehler aufgetreten")
                        + (Datenbank::Tabellen_Zaehler > 0 ? ohne_textdatei() : QString()) + hinweise_abholen(),
                    titel, true);
}

} // namespace Datenbank

namespace Verwaltung {

void Zusammenfassung_ergaenzen(const QString& satz) { hinweise << satz; }

bool Erststart_pruefen(QString* grund)
{
    using namespace Datenbank;
    if (!Eingebettet() || !DB_verbunden || !DB_neu_angelegt) return false;
    DB_neu_angelegt = false;
    zaehler_nullen();
    anlegen_grund.clear();
    Protokoll_beginnen(kopf_erstellen() + QStringList{QStringLiteral("+ Datenbank ") + Module1::DB_Name + QStringLiteral(" angelegt")});
    // At start-up no window is there to show the summary or a progress window over; the
    // protocol keeps it.
    const bool still = std::exchange(Module1::Balken_still, true);
    const bool ganz = tabellen_erstellen(true, false);
    Module1::Balken_still = still;
    if (grund) *grund = ganz ? QString() : anlegen_grund.isEmpty() ? QStringLiteral("siehe Protokoll") : anlegen_grund;
    return true;
}

} // namespace Verwaltung
