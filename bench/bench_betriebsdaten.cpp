// The operator table's text file with 100,000 rows (export, import) against the sqlite3
// shell's own .output and .import of the same table and file, the shell given the program's
// connection settings. The shell's statements:
//   import:   CREATE TABLE as the program declares it, its two indexes, ".import" of the file;
//   replace:  on a copy of the same database, BEGIN IMMEDIATE; DELETE FROM Betriebsdaten;
//             ".import" of the file; COMMIT;
//   export:   SELECT * in the export's order, ".output" to a ";"-separated file.
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "operators/Betriebsdaten.h"
#include "database/Tabellenjobs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "betriebsdaten_fuellen.h"
#include "sqlite3_shell.h"
#include <memory>

namespace {

constexpr int Zeilen = 100000;

std::unique_ptr<QTemporaryDir>& ordner()
{
    static std::unique_ptr<QTemporaryDir> o;
    return o;
}

void verbinden(const QString& name)
{
    Module1::DB_Typ = 3;
    Module1::DB_Name = ordner()->path() + QLatin1Char('/') + name;
    Datenbank::DB_verbinden(1);
}

void vorbereiten()
{
    if (ordner()) return;
    ordner() = std::make_unique<QTemporaryDir>();
    Module1::Pfad_Export = ordner()->path() + QStringLiteral("/Export");
    Module1::Pfad_Protokoll = ordner()->path() + QStringLiteral("/Protokoll.txt");
    Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
    verbinden(QStringLiteral("betrieb.db"));
    fuellen(Zeilen);
}

void BM_Export_100000(benchmark::State& state)
{
    vorbereiten();
    verbinden(QStringLiteral("betrieb.db"));
    for (auto _ : state) {
        Betriebsdaten::Tabelle_exportieren();
        if (Datenbank::Zeilen_Zaehler != Zeilen) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * Zeilen);
}

void BM_Import_100000(benchmark::State& state)
{
    vorbereiten();
    verbinden(QStringLiteral("betrieb.db"));
    if (!QFile::exists(Datenbank::Tabellentext::Pfad(Betriebsdaten::Beschreibung()))) Betriebsdaten::Tabelle_exportieren();
    for (auto _ : state) {
        Module1::Fehler_Zaehler = 0;
        Betriebsdaten::Tabelle_importieren();
        if (Module1::Import_Satz_Nr != Zeilen || Module1::Fehler_Zaehler != 0) state.SkipWithError("import failed");
    }
    state.SetItemsProcessed(state.iterations() * Zeilen);
}

// The sqlite3 shell reading the same file into a new file with a table of the same 34 columns.
void BM_sqlite3_import_100000(benchmark::State& state)
{
    vorbereiten();
    verbinden(QStringLiteral("betrieb.db"));
    const QString datei = Datenbank::Tabellentext::Pfad(Betriebsdaten::Beschreibung());
    if (!QFile::exists(datei)) Betriebsdaten::Tabelle_exportieren();
    const QString create = Datenbank::Tabellentext::Create_Text(Betriebsdaten::Beschreibung(), false);
    for (auto _ : state) {
        // The same indexes as the table's; the shell takes one-character row separators
        // only, so each row's last field keeps its CR.
        if (!sqlite3_shell_frisch(state, ordner()->path() + QStringLiteral("/shell.db"),
                   create + QStringLiteral(";\nCREATE UNIQUE INDEX BetriebsdatenI1 ON Betriebsdaten(AZ,NR);\n"
                                           "CREATE INDEX BetriebsdatenI2 ON Betriebsdaten(AZ,NR,Name,LagerOrt,LagerStr,LagerHNr);\n"
                                           ".mode list\n.separator \";\" \"\\n\"\n.import '")
                       + datei + QStringLiteral("' Betriebsdaten\n")))
            return;
    }
    state.SetItemsProcessed(state.iterations() * Zeilen);
}

// The shell doing what the import does, on a copy of the same database: the old rows deleted and
// the file read in, in one transaction.
void BM_sqlite3_ersetzen_100000(benchmark::State& state)
{
    vorbereiten();
    verbinden(QStringLiteral("betrieb.db"));
    const QString datei = Datenbank::Tabellentext::Pfad(Betriebsdaten::Beschreibung());
    if (!QFile::exists(datei)) Betriebsdaten::Tabelle_exportieren();
    const QString db = ordner()->path() + QStringLiteral("/shell_gleich.db");
    for (auto _ : state) {
        if (!sqlite3_shell_frisch(state, db,
                                  QStringLiteral(".mode list\n.separator \";\" \"\\n\"\nBEGIN IMMEDIATE;\nDELETE FROM Betriebsdaten;\n.import '") + datei
                                      + QStringLiteral("' Betriebsdaten\nCOMMIT;\n"),
                                  ordner()->path() + QStringLiteral("/betrieb.db")))
            return;
    }
    state.SetItemsProcessed(state.iterations() * Zeilen);
}

// The sqlite3 shell writing the same table, in the export's order, as ";"-separated lines.
void BM_sqlite3_export_100000(benchmark::State& state)
{
    vorbereiten();
    const QString db = ordner()->path() + QStringLiteral("/betrieb.db");
    const QString datei = ordner()->path() + QStringLiteral("/shell_export.txt");
    for (auto _ : state) {
        if (!sqlite3_shell(state, db,
                   QStringLiteral(".mode list\n.separator \";\" \"\\r\\n\"\n.output '") + datei
                       + QStringLiteral("'\nSELECT * FROM Betriebsdaten ORDER BY ") + Betriebsdaten::Beschreibung().ordnung + QStringLiteral(";\n")))
            return;
    }
    state.SetItemsProcessed(state.iterations() * Zeilen);
}

BENCHMARK(BM_Export_100000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_sqlite3_export_100000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_Import_100000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_sqlite3_import_100000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_sqlite3_ersetzen_100000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Datenbank::DB_trennen();
    ordner().reset();
    return 0;
}
