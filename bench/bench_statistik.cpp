// The statistics run as the clerk waits for it, over 100,000 cases (a tank each, a filling
// station in every third case): the statistics window with both kinds ticked, counts by kind or
// the record list chosen, Ok clicked, timed until the report window has painted its rows; the
// run rebuilds the letter table SB_STA as it always does. Beside each, the same database work
// done by the sqlite3 shell on the same file in one transaction: the statements of the kinds and
// SB_STA emptied, for the list filled with the same rows by .import. Program and shell take
// turns for the rounds of runden.h.
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "filling_stations/Abfuellplatz.h"
#include "follow_up/SerienBrief.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "platform/Tabelle.h"
#include "printing/Druckfenster.h"
#include "statistics/Statistik.h"
#include "statistics/Statistik_Modul.h"
#include "tanks/Lagerbehaelter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include "mitschnitt.h"
#include "runden.h"
#include "sqlite3_shell.h"
#include "benchmarks_laufen.h"
#include "betriebsdaten_fuellen.h"
#include <memory>

namespace {

// A probe run takes a small register.
const int Faelle = groesse(100000, 1000);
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
    fuellen(Faelle);
    // A tank in every case, a filling station in every third, none decommissioned or set up.
    const auto anlage = [](Fuellung::Zeile& z, int fall, const char* art, const char* bezeichnung) {
        anlage_des_falls(z, fall, art, bezeichnung);
        z["StillegungDat"] = Fuellung::Kein_Datum();
        z["AufstellungDat"] = Fuellung::Kein_Datum();
    };
    Fuellung::Fuellen(Lagerbehaelter::Beschreibung(), Faelle, [&](Fuellung::Zeile& z, int i) { anlage(z, i, "L", "Heizöltank"); });
    Fuellung::Fuellen(Abfuellplatz::Beschreibung(), Faelle / 3, [&](Fuellung::Zeile& z, int k) { anlage(z, 3 * k + 2, "A", "Platz"); });
    // The letter table the runs rebuild, there from the start as after a first run.
    if (!SerienBrief::Tabelle_erstellen_STA()) return false;
    datei = Module1::DB_Name;
    return true;
}

std::vector<const Anlagearten::Art*> arten()
{
    return {Anlagearten::Art_zu(QLatin1Char('L')), Anlagearten::Art_zu(QLatin1Char('A'))};
}

// The statistics window with the tanks and filling stations ticked and the display chosen
// (0 counts, 1 record list), as the clerk leaves it between runs.
std::unique_ptr<Statistik_Fenster>& statistikfenster()
{
    static std::unique_ptr<Statistik_Fenster> w;
    return w;
}
Statistik_Fenster* fenster(int anzeige)
{
    auto& w = statistikfenster();
    if (!w) {
        w = std::make_unique<Statistik_Fenster>();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("statistics window not active");
        for (int i : {1, 2}) QTest::mouseClick(w->Check1(i), Qt::LeftButton, {}, QPoint(6, w->Check1(i)->height() / 2));
    }
    w->Combo()->setCurrentIndex(anzeige);
    emit w->Combo()->activated(anzeige);
    QApplication::processEvents();
    return w.get();
}

int64_t sb_sta_zeilen()
{
    QSqlQuery q(Datenbank::Verbindung());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM SB_STA")) && q.next() ? q.value(0).toLongLong() : -1;
}

// One run of the program: Ok clicked until the report window's rows are painted. The report
// window is hidden before, so that each run shows and paints it anew. Its rows: the list's, or
// for counts the installations counted; none when it was not painted or the run stopped.
Messung programm_runde(int anzeige)
{
    Statistik_Fenster* w = fenster(anzeige);
    if (Druckfenster::geladen()) Druckfenster::Instanz()->hide();
    Druckfenster* f = Druckfenster::Instanz();
    QApplication::processEvents();
    Messung m;
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    const bool gemalt = bis_gemalt(f->Grid()->viewport(), [w] { QTest::mouseClick(w->Command1(), Qt::LeftButton); });
    m.ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    m.cpu_ms = prozessorzeit_ms() - cpu;
    if (gemalt && w->Info()->text().isEmpty()) m.menge = anzeige == 0 ? Statistik::Statistik_Summe : Module1::Ausgabe_Zeile - 1;
    return m;
}

// One run of the shell with the script. Its rows: those in SB_STA; for counts (gezaehlt, the
// program's count) that count when SB_STA was left empty as the program's count leaves it.
Messung shell_runde(benchmark::State& state, const QString& skript, double gezaehlt)
{
    Messung m;
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    if (!sqlite3_shell(state, datei, skript)) return m;
    m.ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    m.cpu_ms = prozessorzeit_ms() - cpu;
    const int64_t n = sb_sta_zeilen();
    m.menge = gezaehlt > 0 ? (n == 0 ? gezaehlt : 0) : static_cast<double>(n);
    return m;
}

// The shell's statements of the kinds under the criteria the window read for its last run,
// their output discarded, in one transaction.
QString abfragen(QString (*text)(const Statistik::Satz_Statistik&, const Anlagearten::Art&, Statistik::Bedingung&))
{
    const Statistik::Satz_Statistik& s = statistikfenster()->Auswahl;
    QString skript = QStringLiteral(".output /dev/null\nBEGIN;\n");
    // The shell knows no lesbar(): its checks stand as true, so the shell does the work of the
    // statements without them and the ratio shows what they cost.
    static const QRegularExpression lesbar(QStringLiteral("lesbar\\([^()]*\\) = 1"));
    for (const auto* a : arten()) {
        Statistik::Bedingung b;
        skript += text(s, *a, b).replace(lesbar, QStringLiteral("1")) + QStringLiteral(";\n");
    }
    return skript;
}

void BM_Zaehlen_je_Art_bis_gemalt(benchmark::State& state)
{
    if (!vorbereiten()) return state.SkipWithError("no database");
    // One run untimed: the window made and its criteria read, as the statements below need them.
    const Messung erste = programm_runde(0);
    if (erste.menge != Faelle + Faelle / 3) return state.SkipWithError("wrong count or not painted");
    // The run rebuilds SB_STA empty before it counts.
    const QString skript = abfragen(Statistik::Anzahl_Text) + QStringLiteral("DELETE FROM SB_STA;\nCOMMIT;\n");
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, [] { return programm_runde(0); }, [&] { return shell_runde(state, skript, erste.menge); }, p, r)) return;
        berichten(state, p, r);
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
    // One run untimed: the rows the shell stores are those the program stored.
    const Messung erste = programm_runde(1);
    if (erste.menge != Faelle + Faelle / 3 || sb_sta_zeilen() != static_cast<int64_t>(erste.menge))
        return state.SkipWithError("wrong row count or not painted");
    const QString zeilendatei = ordner->path() + QStringLiteral("/sb_sta.csv");
    if (!sb_sta_datei(zeilendatei)) return state.SkipWithError("rows not written");
    const QString skript = abfragen(Statistik::Datensaetze_Text) + QStringLiteral(".output stdout\nDELETE FROM SB_STA;\n.import --csv ")
                           + zeilendatei + QStringLiteral(" SB_STA\nCOMMIT;\n");
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, [] { return programm_runde(1); }, [&] { return shell_runde(state, skript, 0); }, p, r)) return;
        berichten(state, p, r);
    }
}

BENCHMARK(BM_Zaehlen_je_Art_bis_gemalt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Datensaetze_bis_gemalt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Memory as the program sets it up before its application.
    Plattform::Speicher_einrichten();
    QApplication app(argc, argv);
    const int ergebnis = benchmarks_laufen(argc, argv);
    // The windows close before the connection.
    statistikfenster().reset();
    if (Druckfenster::geladen()) Druckfenster::Entladen();
    Datenbank::DB_trennen();
    return ergebnis;
}
