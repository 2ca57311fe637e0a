// Counts by installation kind and the record list over 100,000 cases (a tank each, a filling
// station in every third case) through the statistics run, each against the same statements in
// the sqlite3 shell on the same file.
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

// The report window's output as the program registers it, kept before the counts clear it.
const Statistik::Ausgabe& app_ausgabe()
{
    static const Statistik::Ausgabe a = Statistik::Druckausgabe;
    return a;
}

std::vector<const Anlagearten::Art*> arten()
{
    return {Anlagearten::Art_zu(QLatin1Char('L')), Anlagearten::Art_zu(QLatin1Char('A'))};
}

void BM_Zaehlen_je_Art(benchmark::State& state)
{
    if (!vorbereiten()) return state.SkipWithError("no database");
    app_ausgabe();
    Statistik::Druckausgabe = {};
    Statistik::Statistik_Gruppierung = 0;
    Statistik::Satz_Statistik s;
    for (auto _ : state) {
        Statistik::Zaehlen(s, arten());
        if (Statistik::Statistik_Summe != Faelle + Faelle / 3) state.SkipWithError("wrong count");
    }
}

// The statements of the kinds, bare in the shell on the same file.
void sqlite3_laufen(benchmark::State& state, QString (*text)(const Statistik::Satz_Statistik&, const Anlagearten::Art&, Statistik::Bedingung&))
{
    if (!vorbereiten()) return state.SkipWithError("no database");
    Statistik::Satz_Statistik s;
    QString skript;
    for (const auto* a : arten()) {
        Statistik::Bedingung b;
        skript += text(s, *a, b) + QStringLiteral(";\n");
    }
    for (auto _ : state)
        if (!sqlite3_shell(state, datei, skript)) break;
}

void BM_Zaehlen_je_Art_sqlite3(benchmark::State& state)
{
    Statistik::Statistik_Gruppierung = 0;
    sqlite3_laufen(state, Statistik::Anzahl_Text);
}

// The list as the clerk gets it: every row into the report window and into the letter table.
void BM_Datensaetze(benchmark::State& state)
{
    if (!vorbereiten()) return state.SkipWithError("no database");
    Statistik::Druckausgabe = app_ausgabe();
    Statistik::Satz_Statistik s;
    for (auto _ : state) {
        Statistik::Datensaetze(s, arten());
        if (Module1::Ausgabe_Zeile - 1 != Faelle + Faelle / 3) state.SkipWithError("wrong row count");
    }
}

void BM_Datensaetze_sqlite3(benchmark::State& state) { sqlite3_laufen(state, Statistik::Datensaetze_Text); }

BENCHMARK(BM_Zaehlen_je_Art)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zaehlen_je_Art_sqlite3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Datensaetze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Datensaetze_sqlite3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
