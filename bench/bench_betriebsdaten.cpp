// The operator table's text file with 100,000 rows (export, import) against the sqlite3
// shell's own .output and .import of the same table and file, the shell given the program's
// connection settings, program and shell in turn for the rounds of runden.h. Each side starts
// cold in every round: the program's export or import is the first run in a freshly started
// process of this benchmark (connected before the timing, as the clerk's program stands), as the
// shell is a fresh process. The shell's work:
//   import:   on a copy of the same database, BEGIN IMMEDIATE; DELETE FROM Betriebsdaten;
//             ".import" of the program's file; COMMIT;
//   export:   SELECT * in the export's order, ".output" to a ";"-separated file.
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "operators/Betriebsdaten.h"
#include "platform/Plattform.h"
#include "database/Tabellenjobs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "betriebsdaten_fuellen.h"
#include "runden.h"
#include "sqlite3_shell.h"
#include "benchmarks_laufen.h"
#include "erster_lauf.h"
#include "exportdatei.h"
#include <memory>
#include <sqlite3.h>

namespace {

// A probe run takes a small table.
const int Zeilen = groesse(100000, 1000);

std::unique_ptr<QTemporaryDir>& ordner()
{
    static std::unique_ptr<QTemporaryDir> o;
    return o;
}

// The folder of the database and files: the benchmark's own, or in a child the one it was given.
QString& ordnerpfad()
{
    static QString p;
    return p;
}

void verbinden(const QString& name)
{
    Module1::DB_Typ = 3;
    Module1::DB_Name = ordnerpfad() + QLatin1Char('/') + name;
    Datenbank::DB_verbinden(1);
}

// The program's settings on the folder, connected to its database.
void einrichten(const QString& pfad)
{
    ordnerpfad() = pfad;
    Module1::Pfad_Export = pfad + QStringLiteral("/Export");
    Module1::Pfad_Protokoll = pfad + QStringLiteral("/Protokoll.txt");
    Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
    verbinden(QStringLiteral("betrieb.db"));
}

void vorbereiten()
{
    if (ordner()) return;
    ordner() = std::make_unique<QTemporaryDir>();
    einrichten(ordner()->path());
    fuellen(Zeilen);
}

// Times lauf, which returns what it gave; the processor time counts a child it waited for.
Messung uhr_um(const std::function<double()>& lauf)
{
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    const double menge = lauf();
    return {static_cast<double>(uhr.nsecsElapsed()) / 1e6, menge, prozessorzeit_ms() - cpu};
}

// The program's export; the rows it wrote.
double exportieren()
{
    Datenbank::Zeilen_Zaehler = 0;
    Betriebsdaten::Tabelle_exportieren();
    return static_cast<double>(Datenbank::Zeilen_Zaehler);
}

// The program's import of its own file: the rows it inserted.
double importieren()
{
    Module1::Fehler_Zaehler = 0;
    Betriebsdaten::Tabelle_importieren();
    return Module1::Fehler_Zaehler == 0 ? static_cast<double>(Module1::Import_Satz_Nr) : 0.0;
}

// A child's job: "export" or "import" on the folder given.
int kind(const QString& job, const QString& pfad)
{
    einrichten(pfad);
    const int r = erster_lauf_melden(job == QLatin1String("export") ? exportieren : importieren);
    Datenbank::DB_trennen();
    return r;
}

Messung programm_export() { return erster_lauf(QStringLiteral("export"), {ordnerpfad()}); }

// The sqlite3 shell writing the same table, in the export's order, as ";"-separated lines.
Messung shell_export(benchmark::State& state)
{
    const QString db = ordnerpfad() + QStringLiteral("/betrieb.db");
    const QString datei = ordnerpfad() + QStringLiteral("/shell_export.txt");
    QFile::remove(datei);
    Messung m = uhr_um([&] {
        return sqlite3_shell(state, db,
                             QStringLiteral(".mode list\n.separator \";\" \"\\r\\n\"\n.output '") + datei
                                 + QStringLiteral("'\nSELECT * FROM Betriebsdaten ORDER BY ") + Betriebsdaten::Beschreibung().ordnung
                                 + QStringLiteral(";\n"))
                   ? 1.0
                   : 0.0;
    });
    m.menge = m.menge > 0 ? zeilen_der_datei(datei) : 0;
    return m;
}

void BM_Export_100000(benchmark::State& state)
{
    vorbereiten();
    verbinden(QStringLiteral("betrieb.db"));
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, programm_export, [&] { return shell_export(state); }, p, r)) break;
        berichten(state, p, r);
        state.counters["Datei_Bytes"] = static_cast<double>(QFileInfo(Datenbank::Tabellentext::Pfad(Betriebsdaten::Beschreibung())).size());
        state.counters["Referenz_Datei_Bytes"] = static_cast<double>(QFileInfo(ordnerpfad() + QStringLiteral("/shell_export.txt")).size());
    }
}

Messung programm_import() { return erster_lauf(QStringLiteral("import"), {ordnerpfad()}); }

// The shell doing what the import does, on a copy of the same database (made outside the
// timing): the old rows deleted and the file read in, in one transaction. The shell takes
// one-character row separators only, so each row's last field keeps its CR.
Messung shell_ersetzen(benchmark::State& state, const QString& datei)
{
    const QString db = ordnerpfad() + QStringLiteral("/shell_gleich.db");
    QFile::remove(db);
    if (!QFile::copy(ordnerpfad() + QStringLiteral("/betrieb.db"), db)) return {};
    Messung m = uhr_um([&] {
        return sqlite3_shell(state, db,
                             QStringLiteral(".mode list\n.separator \";\" \"\\n\"\nBEGIN IMMEDIATE;\nDELETE FROM Betriebsdaten;\n.import '") + datei
                                 + QStringLiteral("' Betriebsdaten\nCOMMIT;\n"))
                   ? 1.0
                   : 0.0;
    });
    // The rows the table holds afterwards, counted outside the timing.
    if (m.menge > 0) {
        sqlite3* h = nullptr;
        sqlite3_stmt* st = nullptr;
        m.menge = 0;
        if (sqlite3_open(QFile::encodeName(db).constData(), &h) == SQLITE_OK
            && sqlite3_prepare_v2(h, "SELECT COUNT(*) FROM Betriebsdaten", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            m.menge = static_cast<double>(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(h);
    }
    return m;
}

void BM_Import_100000(benchmark::State& state)
{
    vorbereiten();
    verbinden(QStringLiteral("betrieb.db"));
    const QString datei = Datenbank::Tabellentext::Pfad(Betriebsdaten::Beschreibung());
    if (!QFile::exists(datei)) Betriebsdaten::Tabelle_exportieren();
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, programm_import, [&] { return shell_ersetzen(state, datei); }, p, r)) break;
        berichten(state, p, r);
    }
}

BENCHMARK(BM_Export_100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_Import_100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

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
