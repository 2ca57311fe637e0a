// Export all and import all over an embedded database with 100,000 tanks and 100,000 chambers,
// beside the sqlite3 shell writing and reading the same two tables; and a chamber look-up.
#include "database/Datenbank.h"
#include "database/ServerOptionen.h"
#include "database/Verwaltung.h"
#include "catalogues/ZELGIS.h"
#include "database/ZELPWRT.h"
#include "frame/Module1.h"
#include "database/Tabellentext.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "erststart.h"
#include "sqlite3_shell.h"
#include "benchmarks_laufen.h"
#include <array>
#include <memory>

namespace {

constexpr int Zeilen = 100000;

// A database with every registered table, the server options filled with Zeilen rows.
void vorbereiten()
{
    if (!erststart_anlegen()) return;
    ZELGIS::Tabelle_konvertieren();

    Datenbank::Transaktion t;
    QSqlQuery q(Datenbank::Verbindung());
    q.prepare(QStringLiteral("INSERT INTO Lagerbehälter (AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, "
                             "StillegungDat, Prüffrist, Baujahr, AufstellungDat, BehälterwandDE) "
                             "VALUES (?, ?, 'L', ?, ?, ?, 1, '1900-01-01', 60, '1998', '1998-05-17', -1)"));
    for (int i = 0; i < Zeilen; ++i) {
        q.bindValue(0, QStringLiteral("%1").arg(5315000 + i / 10, 8, 10, QLatin1Char('0')));
        q.bindValue(1, 1 + (i / 5) % 2);
        q.bindValue(2, 1 + i % 5);
        q.bindValue(3, QStringLiteral("Behälterbau Müller GmbH"));
        q.bindValue(4, QStringLiteral("HN-%1").arg(i));
        if (!q.exec()) qFatal("tanks: %s", qPrintable(q.lastError().text()));
    }
    q.prepare(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, Rauminhalt, WGK, "
                             "Batterie, AnzVolumen, Volumen, GesVolumen, NennVolumen, Stufe) "
                             "VALUES (?, ?, 'L', ?, 1, 'Heizöl EL', ?, '2', 0, '1', '5000', '5000', '5000', 'A')"));
    for (int i = 0; i < Zeilen; ++i) {
        q.bindValue(0, QStringLiteral("%1").arg(5315000 + i / 10, 8, 10, QLatin1Char('0')));
        q.bindValue(1, 1 + (i / 5) % 2);
        q.bindValue(2, 1 + i % 5);
        q.bindValue(3, 5000.0 + i % 100);
        if (!q.exec()) qFatal("chambers: %s", qPrintable(q.lastError().text()));
    }
    t.bestaetigen();
}

void BM_Datenbank_exportieren(benchmark::State& state)
{
    vorbereiten();
    for (auto _ : state) Datenbank::Datenbank_exportieren();
    state.counters["Zeilen/s"] = benchmark::Counter(2 * Zeilen, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["Fehler"] = Module1::Fehler_Zaehler;
}
BENCHMARK(BM_Datenbank_exportieren)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Datenbank_importieren(benchmark::State& state)
{
    vorbereiten();
    Datenbank::Datenbank_exportieren();
    for (auto _ : state) Datenbank::Datenbank_importieren();
    state.counters["Zeilen/s"] = benchmark::Counter(2 * Zeilen, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["Fehler"] = Module1::Fehler_Zaehler;
}
BENCHMARK(BM_Datenbank_importieren)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

using Datenbank::Tabellentext::Tabelle;
std::array<const Tabelle*, 2> beide() { return {&Lagerbehaelter::Beschreibung(), &LagerBKammern::Beschreibung()}; }

// The shell writing both tables in the export's order as ";"-separated lines.
void BM_sqlite3_exportieren(benchmark::State& state)
{
    vorbereiten();
    QString skript = QStringLiteral(".mode list\n.separator \";\" \"\\r\\n\"\n");
    for (const Tabelle* t : beide())
        skript += QStringLiteral(".output '") + ordner()->path() + QStringLiteral("/shell_") + t->datei + QStringLiteral(".txt'\nSELECT * FROM ")
                  + t->name + QStringLiteral(" ORDER BY ") + t->ordnung + QStringLiteral(";\n");
    for (auto _ : state)
        if (!sqlite3_shell(state, Module1::DB_Name, skript)) return;
    state.counters["Zeilen/s"] = benchmark::Counter(2 * Zeilen, benchmark::Counter::kIsIterationInvariantRate);
}

// The shell reading both export files into a new file with tables of the same columns and indexes.
void BM_sqlite3_importieren(benchmark::State& state)
{
    vorbereiten();
    Datenbank::Datenbank_exportieren();
    QString skript;
    for (const Tabelle* t : beide()) skript += Datenbank::Tabellentext::Create_Text(*t, false) + QStringLiteral(";\n");
    skript += QStringLiteral("CREATE UNIQUE INDEX LagerbehälterI1 ON Lagerbehälter(AZ,NR,MediumNr);\n"
                             "CREATE INDEX LagerbehälterI2 ON Lagerbehälter(WiedervorlageDat);\n"
                             "CREATE INDEX LagerbehälterI3 ON Lagerbehälter(Bezeichnung);\n"
                             "CREATE INDEX LagerbehälterI4 ON Lagerbehälter(BehWerkstoff);\n"
                             "CREATE INDEX LagerBKammernI1 ON LagerBKammern(AZ,NR,MediumNr,MedienNr);\n"
                             ".mode list\n.separator \";\" \"\\n\"\n");
    for (const Tabelle* t : beide())
        skript += QStringLiteral(".import '") + Datenbank::Tabellentext::Pfad(*t) + QStringLiteral("' ") + t->name + QLatin1Char('\n');
    const QString db = ordner()->path() + QStringLiteral("/shell.db");
    for (auto _ : state) {
        if (!sqlite3_shell_frisch(state, db, skript)) return;
    }
    state.counters["Zeilen/s"] = benchmark::Counter(2 * Zeilen, benchmark::Counter::kIsIterationInvariantRate);
}

// The shell doing what import-all does to the two tables, on a copy of the same database: in one
// transaction per table, the old rows deleted and the file read in.
void BM_sqlite3_ersetzen(benchmark::State& state)
{
    vorbereiten();
    Datenbank::Datenbank_exportieren();
    QString skript = QStringLiteral(".mode list\n.separator \";\" \"\\n\"\n");
    for (const Tabelle* t : beide())
        skript += QStringLiteral("BEGIN IMMEDIATE;\nDELETE FROM ") + t->name + QStringLiteral(";\n.import '") + Datenbank::Tabellentext::Pfad(*t)
                  + QStringLiteral("' ") + t->name + QStringLiteral("\nCOMMIT;\n");
    const QString db = ordner()->path() + QStringLiteral("/shell_gleich.db");
    for (auto _ : state) {
        if (!sqlite3_shell_frisch(state, db, skript, Module1::DB_Name)) return;
    }
    state.counters["Zeilen/s"] = benchmark::Counter(2 * Zeilen, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_sqlite3_ersetzen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// One chamber looked up by its key among 100,000, as the tank page reads it.
void BM_Kammer_nachschlagen(benchmark::State& state)
{
    vorbereiten();
    int i = 0;
    for (auto _ : state) {
        LagerBKammern::Satz_LagerBKammern satz;
        satz.AZ = QStringLiteral("%1").arg(5315000 + (i * 7919 % Zeilen) / 10, 8, 10, QLatin1Char('0'));
        satz.Nr = 1 + ((i * 7919 % Zeilen) / 5) % 2;
        satz.MediumNr = static_cast<int16_t>(1 + (i * 7919 % Zeilen) % 5);
        satz.MedienNr = 1;
        if (!LagerBKammern::Satz_suchen(satz) || Datenbank::Daten_Ende) state.SkipWithError("chamber not found");
        ++i;
    }
}
BENCHMARK(BM_sqlite3_exportieren)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_sqlite3_importieren)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Kammer_nachschlagen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmarks_laufen(argc, argv);
    Datenbank::DB_trennen();
    ordner().reset();
    return 0;
}
