// The statistics run as the clerk waits for it, over 100,000 cases (a tank each, a filling
// station in every third case): counts by kind and the record list, each timed from the run's
// start until the report window has painted its rows, with the letter table SB_STA rebuilt as
// the run rebuilds it. Beside each, the same database work done by the sqlite3 shell on the same
// file in one transaction: the statements of the kinds and, for the list, SB_STA emptied and
// filled with the same rows (.import). Five rounds, program and shell taking turns; the medians,
// the rows written and their ratio are reported.
#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "follow_up/SerienBrief.h"
#include "frame/Module1.h"
#include "platform/Tabelle.h"
#include "printing/Druckfenster.h"
#include "statistics/Statistik_Modul.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "mitschnitt.h"
#include "sqlite3_shell.h"
#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int Faelle = 100000;
constexpr int Runden = 5;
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
    // The letter table the runs rebuild, there from the start as after a first run.
    if (!SerienBrief::Tabelle_erstellen_STA()) return false;
    datei = Module1::DB_Name;
    return true;
}

std::vector<const Anlagearten::Art*> arten()
{
    return {Anlagearten::Art_zu(QLatin1Char('L')), Anlagearten::Art_zu(QLatin1Char('A'))};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One run of the program: from the start until the report window's rows are painted. The window
// is hidden before, so that each run shows and paints it anew. Milliseconds; -1 when not painted.
double programm_runde(const std::function<bool()>& lauf)
{
    Druckfenster* f = Druckfenster::Instanz();
    f->hide();
    QApplication::processEvents();
    QElapsedTimer uhr;
    uhr.start();
    bool fertig = false;
    const bool gemalt = bis_gemalt(f->Grid()->viewport(), [&] { fertig = lauf(); });
    const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    return gemalt && fertig ? ms : -1;
}

// One run of the shell with the script; milliseconds, -1 when it failed.
double shell_runde(benchmark::State& state, const QString& skript)
{
    QElapsedTimer uhr;
    uhr.start();
    if (!sqlite3_shell(state, datei, skript)) return -1;
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

void berichten(benchmark::State& state, const std::vector<double>& programm, const std::vector<double>& shell, int zeilen)
{
    const double p = median(programm), s = median(shell);
    state.SetIterationTime(p / 1000.0);
    state.counters["zeilen"] = zeilen;
    state.counters["shell_ms"] = s;
    state.counters["ratio"] = s > 0 ? p / s : 0;
}

// The shell's statements of the kinds, their output discarded, in one transaction.
QString abfragen(QString (*text)(const Statistik::Satz_Statistik&, const Anlagearten::Art&, Statistik::Bedingung&))
{
    Statistik::Satz_Statistik s;
    QString skript = QStringLiteral(".output /dev/null\nBEGIN;\n");
    for (const auto* a : arten()) {
        Statistik::Bedingung b;
        skript += text(s, *a, b) + QStringLiteral(";\n");
    }
    return skript;
}

void BM_Zaehlen_je_Art_bis_gemalt(benchmark::State& state)
{
    if (!vorbereiten()) return state.SkipWithError("no database");
    Statistik::Statistik_Gruppierung = 0;
    Statistik::Satz_Statistik s;
    // The run rebuilds SB_STA empty before it counts, as the statistics window does.
    const QString skript = abfragen(Statistik::Anzahl_Text) + QStringLiteral("DELETE FROM SB_STA;\nCOMMIT;\n");
    for (auto _ : state) {
        std::vector<double> programm, shell;
        int zeilen = 0;
        for (int r = 0; r < Runden; ++r) {
            const double p = programm_runde([&] {
                Datenbank::Aktion([] {
                    Datenbank::SQL_Text = QStringLiteral("DELETE FROM SB_STA");
                    return Datenbank::SQL_ausfuehren();
                });
                return Statistik::Zaehlen(s, arten());
            });
            zeilen = Module1::Ausgabe_Zeile - 1;
            if (p < 0 || Statistik::Statistik_Summe != Faelle + Faelle / 3) return state.SkipWithError("wrong count or not painted");
            const double sh = shell_runde(state, skript);
            if (sh < 0) return;
            programm.push_back(p);
            shell.push_back(sh);
        }
        berichten(state, programm, shell, zeilen);
    }
}

// The list's rows as the run wrote them into SB_STA, as a file for the shell's .import.
bool sb_sta_datei(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QSqlQuery q(Datenbank::Verbindung());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM SB_STA"))) return false;
    const int spalten = q.record().count();
    QByteArray zeile;
    while (q.next()) {
        zeile.clear();
        for (int i = 0; i < spalten; ++i) {
            if (i) zeile += ',';
            QByteArray w = q.value(i).toString().toUtf8();
            w.replace('"', "\"\"");
            zeile += '"' + w + '"';
        }
        zeile += '\n';
        f.write(zeile);
    }
    return true;
}

void BM_Datensaetze_bis_gemalt(benchmark::State& state)
{
    if (!vorbereiten()) return state.SkipWithError("no database");
    Statistik::Satz_Statistik s;
    const QString zeilendatei = ordner->path() + QStringLiteral("/sb_sta.csv");
    QString skript;
    for (auto _ : state) {
        std::vector<double> programm, shell;
        int zeilen = 0;
        for (int r = 0; r < Runden; ++r) {
            const double p = programm_runde([&] { return Statistik::Datensaetze(s, arten()); });
            zeilen = Module1::Ausgabe_Zeile - 1;
            if (p < 0 || zeilen != Faelle + Faelle / 3) return state.SkipWithError("wrong row count or not painted");
            if (skript.isEmpty()) {
                // The rows the shell stores: those the program stored, made once outside the timing.
                if (!sb_sta_datei(zeilendatei)) return state.SkipWithError("rows not written");
                skript = abfragen(Statistik::Datensaetze_Text) + QStringLiteral(".output stdout\nDELETE FROM SB_STA;\n.import --csv ") + zeilendatei
                         + QStringLiteral(" SB_STA\nCOMMIT;\n");
            }
            const double sh = shell_runde(state, skript);
            if (sh < 0) return;
            programm.push_back(p);
            shell.push_back(sh);
        }
        berichten(state, programm, shell, zeilen);
    }
}

BENCHMARK(BM_Zaehlen_je_Art_bis_gemalt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Datensaetze_bis_gemalt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
