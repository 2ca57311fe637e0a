// Counts by installation kind over 100,000 cases (a tank each, a filling station in every
// third case) through the statistics run, against the same statement in the sqlite3 shell.
#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "statistics/Statistik_Modul.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "sqlite3_shell.h"
#include <memory>

namespace {

constexpr int Faelle = 100000;
std::unique_ptr<QTemporaryDir> ordner;
QString datei;

bool vorbereiten()
{
    if (ordner) return !datei.isEmpty();
    ordner = std::make_unique<QTemporaryDir>();
    Module1::Pfad_Protokoll = ordner->path() + QStringLiteral("/Protokoll.txt");
    Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
    Module1::DB_Typ = 3;
    Module1::DB_Name = ordner->path() + QStringLiteral("/statistik.db");
    Datenbank::DB_verbinden(1);
    if (!Verwaltung::Erststart_pruefen()) return false;
    QSqlQuery q(Datenbank::Verbindung());
    Datenbank::Transaktion t;
    const QString leer = Datenbank::Literal_Datum(QStringLiteral("01.01.1900"));
    if (!q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO Betriebsdaten (NR, SB, Amt, AZ, Name) SELECT i, 'Meier', 'Amt', "
                               "printf('%08d', 5315000 + i % 40), 'Firma ' || i FROM n").arg(Faelle)))
        return false;
    if (!q.exec(QStringLiteral("INSERT INTO Lagerbehälter (AZ, NR, Anlageart, MediumNr, Bezeichnung, StillegungDat, AufstellungDat, BehälterSchutz) "
                               "SELECT AZ, NR, 'L', 1, 'Heizöltank', %1, %1, '3,15' FROM Betriebsdaten").arg(leer)))
        return false;
    if (!q.exec(QStringLiteral("INSERT INTO Abfüllplätze (AZ, NR, Anlageart, MediumNr, Bezeichnung, StillegungDat, AufstellungDat) "
                               "SELECT AZ, NR, 'A', 1, 'Platz', %1, %1 FROM Betriebsdaten WHERE NR % 3 = 0").arg(leer)))
        return false;
    t.bestaetigen();
    datei = Module1::DB_Name;
    return true;
}

std::vector<const Anlagearten::Art*> arten()
{
    return {Anlagearten::Art_zu(QLatin1Char('L')), Anlagearten::Art_zu(QLatin1Char('A'))};
}

void BM_Zaehlen_je_Art(benchmark::State& state)
{
    if (!vorbereiten()) return state.SkipWithError("no database");
    Statistik::Druckausgabe = {};
    Statistik::Statistik_Gruppierung = 0;
    Statistik::Satz_Statistik s;
    for (auto _ : state) {
        Statistik::Zaehlen(s, arten());
        if (Statistik::Statistik_Summe != Faelle + Faelle / 3) state.SkipWithError("wrong count");
    }
}

void BM_Zaehlen_je_Art_sqlite3(benchmark::State& state)
{
    if (!vorbereiten()) return state.SkipWithError("no database");
    Statistik::Statistik_Gruppierung = 0;
    Statistik::Satz_Statistik s;
    QString skript;
    for (const auto* a : arten()) {
        Statistik::Bedingung b;
        skript += Statistik::Anzahl_Text(s, *a, b) + QStringLiteral(";\n");
    }
    for (auto _ : state)
        if (!sqlite3_shell(state, datei, skript)) break;
}

BENCHMARK(BM_Zaehlen_je_Art)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zaehlen_je_Art_sqlite3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
