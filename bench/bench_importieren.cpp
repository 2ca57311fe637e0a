// Import all (the administration's "DB Tabellen importieren") on a register of 100,000 tanks,
// each with its chamber, against the sqlite3 shell reading the same files, the shell given the
// program's connection settings, program and shell in turn for the rounds of runden.h. Each side
// starts cold in every round: the program's import is the first run in a freshly started process
// of this benchmark (connected and checked before the timing, as the clerk's program stands), as
// the shell is a fresh process.
//   program: Datenbank_importieren() over the files a whole export wrote (not timed);
//   shell:   on a copy of the same database (made outside the timing), for every table whose
//            file holds rows, in its own transaction as the program imports it:
//            BEGIN IMMEDIATE; DELETE FROM <table>; ".import" of the program's file; COMMIT;
//            (an empty file leaves its table empty on both sides, and writes nothing).
// The rows counted are those of the tanks and chambers afterwards.
// Export all ("DB Tabellen exportieren") on the same register, the same way: the program's export
// as the first run of a fresh process, against the shell writing every table of the database to
// a ";"-separated file of its own (the tanks and chambers in the export's order, the small
// tables as they stand); the rows counted are the tanks' and chambers' lines written.
#include "database/Datenbank.h"
#include "database/Sqliteanweisung.h"
#include "database/Tabellentext.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include "erststart.h"
#include "runden.h"
#include "sqlite3_shell.h"
#include "benchmarks_laufen.h"
#include "erster_lauf.h"
#include "exportdatei.h"
#include "register_fuellen.h"
#include <sqlite3.h>

namespace {

// The tanks of the register; a probe run takes a small one.
const int Tanks = groesse(100000, 1000);

using Datenbank::Tabellentext::Tabelle;

void antworten() { Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; }); }

// The register once: the first-start database with the tanks and chambers, and a whole export.
void vorbereiten()
{
    if (!erststart_anlegen(antworten)) return;
    // Ten tanks a case, each with its first chamber.
    const auto schluessel = [](Fuellung::Zeile& z, int i) {
        z["AZ"] = QStringLiteral("%1").arg(5315000 + i / 100, 8, 10, QLatin1Char('0'));
        z["Nr"] = 1 + i / 10 % 10;
        z["Anlageart"] = QStringLiteral("L");
        z["MediumNr"] = 1 + i % 10;
    };
    {
        Datenbank::Transaktion t;
        Fuellung::Fuellen(Lagerbehaelter::Beschreibung(), Tanks, schluessel);
        Fuellung::Fuellen(LagerBKammern::Beschreibung(), Tanks, [&](Fuellung::Zeile& z, int i) {
            schluessel(z, i);
            z["MedienNr"] = 1;
        });
        t.bestaetigen();
    }
    Datenbank::Datenbank_exportieren();
}

// The tables the export wrote a file for, with their files: the shell reads the same ones.
QList<std::pair<QString, QString>> dateien()
{
    QList<std::pair<QString, QString>> l;
    QSqlQuery q(Datenbank::Verbindung());
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (q.next()) {
        const QString datei = Module1::Pfad_Export + q.value(0).toString() + QStringLiteral(".txt");
        if (QFileInfo(datei).size() > 0) l.append({q.value(0).toString(), datei});
    }
    return l;
}

double zaehlen(sqlite3* h)
{
    double n = 0;
    for (const char* sql : {"SELECT COUNT(*) FROM Lagerbehälter", "SELECT COUNT(*) FROM LagerBKammern"}) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n += static_cast<double>(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
    }
    return n;
}

// A child: import-all (job "importieren") on the register of the data folder pfad, the tanks
// and chambers counted afterwards (untimed), or export-all (job "exportieren"), the lines of
// their files counted; a job with a failure is no measurement.
int kind(const QString& job, const QString& pfad)
{
    erststart_verbinden(pfad, antworten);
    const bool exportieren = job == QLatin1String("exportieren");
    const int r = erster_lauf_melden(
        [exportieren] {
            Module1::Fehler_Zaehler = 0;
            if (exportieren) Datenbank::Datenbank_exportieren();
            else Datenbank::Datenbank_importieren();
            return Module1::Fehler_Zaehler == 0 ? 1.0 : 0.0;
        },
        [exportieren] {
            if (!exportieren) return zaehlen(Datenbank::Sqlite_Verbindung());
            return zeilen_der_datei(Datenbank::Tabellentext::Pfad(Lagerbehaelter::Beschreibung()))
                   + zeilen_der_datei(Datenbank::Tabellentext::Pfad(LagerBKammern::Beschreibung()));
        });
    Datenbank::DB_trennen();
    return r;
}

Messung programm() { return erster_lauf(QStringLiteral("importieren"), {ordner()->path()}); }

Messung shell(benchmark::State& state, const QString& skript)
{
    const QString db = ordner()->filePath(QStringLiteral("shell.db"));
    QFile::remove(db);
    if (!QFile::copy(Module1::DB_Name, db)) return {};
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    const bool ok = sqlite3_shell(state, db, skript);
    Messung m{static_cast<double>(uhr.nsecsElapsed()) / 1e6, 0, prozessorzeit_ms() - cpu};
    if (!ok) return {};
    sqlite3* h = nullptr;
    if (sqlite3_open(QFile::encodeName(db).constData(), &h) == SQLITE_OK) m.menge = zaehlen(h);
    sqlite3_close(h);
    return m;
}

void BM_Alles_importieren_100000(benchmark::State& state)
{
    vorbereiten();
    // The shell takes one-character row separators only, so each row's last field keeps its CR.
    QString skript = QStringLiteral(".mode list\n.separator \";\" \"\\n\"\n");
    for (const auto& [tabelle, datei] : dateien())
        skript += QStringLiteral("BEGIN IMMEDIATE;\nDELETE FROM \"") + tabelle + QStringLiteral("\";\n.import '") + datei + QStringLiteral("' \"")
                  + tabelle + QStringLiteral("\"\nCOMMIT;\n");
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, programm, [&] { return shell(state, skript); }, p, r)) break;
        berichten(state, p, r);
        state.counters["Tabellen"] = static_cast<double>(dateien().size());
    }
}

BENCHMARK(BM_Alles_importieren_100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The shell writing every table of the register, each to its own file.
Messung shell_export(benchmark::State& state, const QString& skript, const QStringList& grosse)
{
    for (const QString& d : grosse) QFile::remove(d);
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    const bool ok = sqlite3_shell(state, Module1::DB_Name, skript);
    Messung m{static_cast<double>(uhr.nsecsElapsed()) / 1e6, 0, prozessorzeit_ms() - cpu};
    if (!ok) return {};
    for (const QString& d : grosse) m.menge += zeilen_der_datei(d);
    return m;
}

void BM_Alles_exportieren_100000(benchmark::State& state)
{
    vorbereiten();
    QString skript = QStringLiteral(".mode list\n.separator \";\" \"\\r\\n\"\n");
    QStringList grosse;
    QSqlQuery q(Datenbank::Verbindung());
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (q.next()) {
        const QString tabelle = q.value(0).toString();
        const QString datei = ordner()->filePath(QStringLiteral("shell_") + tabelle + QStringLiteral(".txt"));
        QString ordnung;
        for (const Tabelle* t : {&Lagerbehaelter::Beschreibung(), &LagerBKammern::Beschreibung()})
            if (t->name == tabelle) {
                ordnung = QStringLiteral(" ORDER BY ") + t->ordnung;
                grosse << datei;
            }
        skript += QStringLiteral(".output '") + datei + QStringLiteral("'\nSELECT * FROM \"") + tabelle + QLatin1Char('"') + ordnung + QStringLiteral(";\n");
    }
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(
                state, [] { return erster_lauf(QStringLiteral("exportieren"), {ordner()->path()}); },
                [&] { return shell_export(state, skript, grosse); }, p, r))
            break;
        berichten(state, p, r);
    }
}
BENCHMARK(BM_Alles_exportieren_100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    // As the program's main does first; the shell runs in a process of its own.
    Plattform::Speicher_einrichten();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (ist_erster_lauf(argc, argv)) return argc == 4 ? kind(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3])) : 2;
    const int ergebnis = benchmarks_laufen(argc, argv);
    Datenbank::DB_trennen();
    ordner().reset();
    return ergebnis;
}
