// Export all and import all over an embedded database with 100,000 tanks and 100,000 chambers.
#include "database/Datenbank.h"
#include "database/ServerOptionen.h"
#include "database/Verwaltung.h"
#include "catalogues/ZELGIS.h"
#include "database/ZELPWRT.h"
#include "frame/Module1.h"

#include <QApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Zeilen = 100000;

std::unique_ptr<QTemporaryDir>& ordner()
{
    static std::unique_ptr<QTemporaryDir> d;
    return d;
}

// A database with every registered table, the server options filled with Zeilen rows.
void vorbereiten()
{
    if (ordner()) return;
    ordner() = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(ordner()->path()));
    Module1::Werte_zuruecksetzen();
    Datenbank::Werte_zuruecksetzen();
    Module1::Pfad_Programm = ordner()->path();
    Module1::Pfade_festlegen();
    QDir().mkpath(Module1::Pfad_Daten);
    Module1::Verzeichnisse_anlegen();
    Module1::DB_Typ = 3;
    Module1::DB_Name = QDir(Module1::Pfad_Daten).filePath(QStringLiteral("Bench.db"));
    Datenbank::DB_verbinden(1);
    Verwaltung::Erststart_pruefen();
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
        q.exec();
    }
    q.prepare(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, Rauminhalt, WGK, "
                             "Batterie, AnzVolumen, Volumen, GesVolumen, NennVolumen, Stufe) "
                             "VALUES (?, ?, 'L', ?, 1, 'Heizöl EL', ?, '2', 0, '1', '5000', '5000', '5000', 'A')"));
    for (int i = 0; i < Zeilen; ++i) {
        q.bindValue(0, QStringLiteral("%1").arg(5315000 + i / 10, 8, 10, QLatin1Char('0')));
        q.bindValue(1, 1 + (i / 5) % 2);
        q.bindValue(2, 1 + i % 5);
        q.bindValue(3, 5000.0 + i % 100);
        q.exec();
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
BENCHMARK(BM_Datenbank_exportieren)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Datenbank_importieren(benchmark::State& state)
{
    vorbereiten();
    Datenbank::Datenbank_exportieren();
    for (auto _ : state) Datenbank::Datenbank_importieren();
    state.counters["Zeilen/s"] = benchmark::Counter(2 * Zeilen, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["Fehler"] = Module1::Fehler_Zaehler;
}
BENCHMARK(BM_Datenbank_importieren)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Datenbank::DB_trennen();
    ordner().reset();
    return 0;
}
