// The operator table's text file with 100,000 rows (export, import) against the sqlite3
// shell's own .import of the same file, and the case list of the selection window over
// 20,000 cases (with and without the installations-in-use joins).
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "operators/Betriebsdaten.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Zeilen = 100000;
constexpr int Faelle = 20000;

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

// n cases over 40 towns, filled in one transaction with one prepared statement.
void fuellen(int n)
{
    Betriebsdaten::Tabelle_erstellen();
    QStringList fragen;
    for (int i = 0; i < 34; ++i) fragen << QStringLiteral("?");
    QSqlQuery q(Datenbank::Verbindung());
    Datenbank::Transaktion t;
    q.prepare(QStringLiteral("INSERT INTO Betriebsdaten VALUES (") + fragen.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (int i = 0; i < n; ++i) {
        const QVariant werte[34] = {i / 40 + 1, i % 7, QStringLiteral("Meier"), QStringLiteral("Bauamt 66"),
                                    QStringLiteral("%1").arg(5315000 + i % 40, 8, 10, QLatin1Char('0')),
                                    QStringLiteral("Müller & Söhne GmbH %1").arg(i), QStringLiteral("Jürgen"), QStringLiteral("Herr"),
                                    QStringLiteral("Hauptstraße"), QString::number(i % 200), QStringLiteral("53%1").arg(i % 1000, 3, 10, QLatin1Char('0')),
                                    QStringLiteral("Neustadt"), QStringLiteral("0228 %1").arg(i), QString(), QString(), QStringLiteral("info@example.de"),
                                    QStringLiteral("Frau Schulz"), QStringLiteral("Lager %1").arg(i % 300), QStringLiteral("Am Mühlbach"),
                                    QString::number(i % 50), 2570000 + i, 5620000 + i, QStringLiteral("Oberfeld"), i % 30, QStringLiteral("%1/2").arg(i),
                                    QStringLiteral("Talsperre"), QStringLiteral("III A"),
                                    i % 5 ? QString() : QStringLiteral("Geprüft; Mängel behoben\r\nNachkontrolle 2024"),
                                    QStringLiteral("Tankstelle"), QStringLiteral("Dr."), QString(), i % 2, 0, QStringLiteral("Kreis")};
        for (int k = 0; k < 34; ++k) q.bindValue(k, werte[k]);
        q.exec();
    }
    t.bestaetigen();
}

void vorbereiten()
{
    if (ordner()) return;
    ordner() = std::make_unique<QTemporaryDir>();
    Module1::Pfad_Export = ordner()->path() + QStringLiteral("/Export");
    Module1::Pfad_Protokoll = ordner()->path() + QStringLiteral("/Protokoll.txt");
    Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
    verbinden(QStringLiteral("faelle.db"));
    fuellen(Faelle);
    for (const char* t : {"Lagerbehälter", "Abfüllplätze", "HBVAnlagen", "Rohrleitungen", "Abscheider"}) {
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("CREATE TABLE ") + QString::fromUtf8(t) + QStringLiteral(" (AZ CHAR(25) COLLATE RTRIM, Nr INT, MediumNr INT, StillegungDat TEXT)"));
    }
    {
        QSqlQuery q(Datenbank::Verbindung());
        Datenbank::Transaktion t;
        q.exec(QStringLiteral("INSERT INTO Lagerbehälter SELECT AZ, NR, 1, CASE WHEN NR % 3 = 0 THEN '2001-01-01' ELSE '1900-01-01' END FROM Betriebsdaten"));
        q.exec(QStringLiteral("CREATE INDEX LI1 ON Lagerbehälter(AZ, Nr)"));
        t.bestaetigen();
    }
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

// The sqlite3 shell reading the same file into a table of the same 34 columns.
void BM_sqlite3_import_100000(benchmark::State& state)
{
    vorbereiten();
    verbinden(QStringLiteral("betrieb.db"));
    const QString datei = Datenbank::Tabellentext::Pfad(Betriebsdaten::Beschreibung());
    if (!QFile::exists(datei)) Betriebsdaten::Tabelle_exportieren();
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        state.SkipWithError("sqlite3 not installed");
        return;
    }
    const QString create = Datenbank::Tabellentext::Create_Text(Betriebsdaten::Beschreibung(), false);
    for (auto _ : state) {
        state.PauseTiming();
        const QString db = ordner()->path() + QStringLiteral("/shell.db");
        QFile::remove(db);
        state.ResumeTiming();
        QProcess p;
        p.start(shell, {db});
        p.waitForStarted();
        // The same unique index as the table's; the shell takes one-character row separators
        // only, so each row's last field keeps its CR.
        p.write((create + QStringLiteral(";\nCREATE UNIQUE INDEX BetriebsdatenI1 ON Betriebsdaten(AZ,NR);\n.mode list\n.separator \";\" \"\\n\"\n.import '")
                 + datei + QStringLiteral("' Betriebsdaten\n"))
                    .toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(-1);
        if (p.exitCode() != 0) state.SkipWithError(p.readAllStandardError().left(200).constData());
    }
    state.SetItemsProcessed(state.iterations() * Zeilen);
}

void fallliste(benchmark::State& state, int16_t ohne_stillgelegte)
{
    vorbereiten();
    verbinden(QStringLiteral("faelle.db"));
    Module1::Suche_ohne_Stillgelegte = ohne_stillgelegte;
    Module1::Suche_Seite = 0;
    QWidget aufrufer;
    for (auto _ : state) {
        Fenster4* f = Listenjobs::Auswahl_beginnen(&aufrufer, QStringLiteral("Betriebsdaten"),
                                                     {{1, QStringLiteral("lfd.Nr.:"), 6},
                                                      {2, QStringLiteral("Aktenz."), 8},
                                                      {3, QStringLiteral("Name/Firma"), 20},
                                                      {4, QStringLiteral("Standort"), 10},
                                                      {5, QStringLiteral("Straße/HNr"), 20},
                                                      {6, QString(), 0}});
        const int n = Betriebsdaten::Vorgaenge_fuellen(&aufrufer, f);
        f->Grid1()->fuellen_beenden();
        // Every third case has its only tank decommissioned.
        if (n != (ohne_stillgelegte ? Faelle - Faelle / 40 / 3 * 40 : Faelle)) state.SkipWithError("wrong row count");
        Listenjobs::Auswahl_beenden();
    }
    state.SetItemsProcessed(state.iterations() * Faelle);
}

void BM_Fallliste_20000(benchmark::State& state) { fallliste(state, 0); }
void BM_Fallliste_20000_ohne_Stillgelegte(benchmark::State& state) { fallliste(state, 1); }

BENCHMARK(BM_Export_100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Import_100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_sqlite3_import_100000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Fallliste_20000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Fallliste_20000_ohne_Stillgelegte)->Unit(benchmark::kMillisecond)->Iterations(5);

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
