// The operator table's text file with 100,000 rows (export, import) against the sqlite3
// shell's own .output and .import of the same table and file, and the case list of the
// selection window over 10,000, 20,000 and 100,000 cases (with and without the
// installations-in-use joins).
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "operators/Betriebsdaten.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"
#include "database/Verwaltung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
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

// n cases over 40 towns, filled in one transaction with one prepared statement.
void fuellen(int n)
{
    if (!Datenbank::Verbindung().tables().contains(QStringLiteral("Betriebsdaten"))) Betriebsdaten::Tabelle_erstellen();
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
    verbinden(QStringLiteral("betrieb.db"));
    fuellen(Zeilen);
}

// A database of n cases as a first start makes it (every table and index of the program), each
// case with one tank and one filling station, the tank of every third case decommissioned; the
// installation rows carry their usual texts, so a row read costs what it costs in a register.
QString faelle_datei(int n)
{
    vorbereiten();
    const QString name = QStringLiteral("faelle_%1.db").arg(n);
    if (QFile::exists(ordner()->path() + QLatin1Char('/') + name)) return name;
    verbinden(name);
    if (!Verwaltung::Erststart_pruefen()) return QString();
    fuellen(n);
    QSqlQuery q(Datenbank::Verbindung());
    Datenbank::Transaktion t;
    const QString tank = QStringLiteral(
        "INSERT INTO Lagerbehälter (AZ, NR, Anlageart, MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, StillegungDat, Prüffrist, Prüfer, "
        "Baujahr, BehWerkstoff, BehälterSchutz) "
        "SELECT AZ, NR, 'L', 1, 'Heizöltank Keller', 'Tankbau Süd GmbH', 1, CASE WHEN NR % 3 = 0 THEN %1 ELSE %2 END, 60, "
        "'TÜV Rheinland', '1987', 'Stahl', 'Auffangraum gefliest, Leckanzeiger vorhanden' FROM Betriebsdaten")
                             .arg(Datenbank::Literal_Datum(QStringLiteral("01.01.2001")), Datenbank::Literal_Datum(QStringLiteral("01.01.1900")));
    if (!q.exec(tank)) return QString();
    const QString platz = QStringLiteral(
        "INSERT INTO Abfüllplätze (AZ, NR, Anlageart, MediumNr, Bezeichnung, StillegungDat) "
        "SELECT AZ, NR, 'A', 1, 'Abfüllplatz am Tor', %1 FROM Betriebsdaten WHERE NR % 3 = 0")
                              .arg(Datenbank::Literal_Datum(QStringLiteral("01.01.2002")));
    if (!q.exec(platz)) return QString();
    t.bestaetigen();
    return name;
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

void fallliste(benchmark::State& state, int16_t ohne_stillgelegte)
{
    const int faelle = static_cast<int>(state.range(0));
    const QString datei = faelle_datei(faelle);
    if (datei.isEmpty()) {
        state.SkipWithError("case database not made");
        return;
    }
    verbinden(datei);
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
        if (n != (ohne_stillgelegte ? faelle - faelle / 40 / 3 * 40 : faelle)) state.SkipWithError("wrong row count");
        Listenjobs::Auswahl_beenden();
    }
    state.SetItemsProcessed(state.iterations() * faelle);
}

// The case list's statement alone, read to its end through the driver (range 1: without
// decommissioned installations).
void BM_Fallliste_SQL(benchmark::State& state)
{
    const int faelle = static_cast<int>(state.range(0));
    const QString datei = faelle_datei(faelle);
    if (datei.isEmpty()) {
        state.SkipWithError("case database not made");
        return;
    }
    verbinden(datei);
    Module1::Suche_ohne_Stillgelegte = static_cast<int16_t>(state.range(1));
    Module1::Suche_Seite = 0;
    QWidget aufrufer;
    const QString sql = Betriebsdaten::Vorgaenge_Abfrage(&aufrufer);
    Module1::Suche_ohne_Stillgelegte = 0;
    for (auto _ : state) {
        QSqlQuery q(Datenbank::Verbindung());
        q.setForwardOnly(true);
        q.exec(sql);
        int n = 0;
        while (q.next()) ++n;
        if (n != (state.range(1) ? faelle - faelle / 40 / 3 * 40 : faelle)) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * faelle);
}

void BM_Fallliste(benchmark::State& state) { fallliste(state, 0); }
void BM_Fallliste_ohne_Stillgelegte(benchmark::State& state) { fallliste(state, 1); }

BENCHMARK(BM_Export_100000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_sqlite3_export_100000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_Import_100000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_sqlite3_import_100000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_sqlite3_ersetzen_100000)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
BENCHMARK(BM_Fallliste)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Fallliste_ohne_Stillgelegte)->Arg(10000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Fallliste_SQL)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(5);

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
