// The program's resident memory at rest, as the system counts it (VmRSS): after a start on an
// embedded database of 100,000 cases, after the clerk's 100,000-row case list (F5, closed again)
// and after import-all of that register's export, each with the program idle. The same with the
// page-cache region switched off (every page from the heap) beside it: the region may cost at
// rest only what its used pages take. Each round is a fresh child process of this program, the
// two settings in turn for the rounds of runden.h.
#include "app/Sprache.h"
#include "app/ZEL.h"
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "database/Seitenspeicher.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "platform/Plattform.h"
#include "tanks/Lagerbehaelter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "benchmarks_laufen.h"
#include "betriebsdaten_fuellen.h"
#include "runden.h"
#include <array>
#include <cstdio>
#include <memory>

namespace {

// A probe run takes a small register.
const int Faelle = groesse(100000, 1000);

std::unique_ptr<QTemporaryDir>& ordner()
{
    static std::unique_ptr<QTemporaryDir> o;
    return o;
}

// The resident memory of this process in MB.
double resident_mb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("VmRSS:")) return z.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

void warten(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The data folder of the children: its settings keep the database, its export folder the files.
QString daten() { return ordner()->path() + QStringLiteral("/daten"); }
QString datei() { return ordner()->path() + QStringLiteral("/faelle.db"); }

// The register once: 100,000 cases, a tank each, and a whole export for import-all.
bool vorbereiten()
{
    if (ordner()) return true;
    ordner() = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(daten()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(daten() + QStringLiteral("/konfiguration")));
    Module1::Pfade_festlegen();
    QDir().mkpath(Module1::Pfad_Daten);
    QDir().mkpath(Module1::Pfad_Export);
    Module1::Pfad_Protokoll = ordner()->path() + QStringLiteral("/Protokoll.txt");
    Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
    Module1::DB_Typ = 3;
    Module1::DB_Name = datei();
    Datenbank::DB_verbinden(1);
    if (!Verwaltung::Erststart_pruefen()) return false;
    fuellen(Faelle);
    // A tank each, in use.
    Fuellung::Fuellen(Lagerbehaelter::Beschreibung(), Faelle, [](Fuellung::Zeile& z, int i) {
        anlage_des_falls(z, i, "L", "Heizöltank Keller");
        z["StillegungDat"] = Fuellung::Kein_Datum();
    });
    Datenbank::Datenbank_exportieren();
    Datenbank::DB_trennen();
    return true;
}

// ---- The child ----

// The clerk's F5 in the case window: the list shown until it holds its rows, then closed.
int liste_zeigen()
{
    int zeilen = 0;
    QTimer pruefen;
    QObject::connect(&pruefen, &QTimer::timeout, [&zeilen] {
        Fenster4* f = Fenster4::geladen();
        if (f && f->isVisible() && f->Grid1()->zeilen() > 1) {
            zeilen = f->Grid1()->zeilen();
            f->reject();
        }
    });
    pruefen.start(20);
    QWidget* feld = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (feld) QTest::keyClick(feld, Qt::Key_F5);
    QElapsedTimer uhr;
    uhr.start();
    while (zeilen == 0 && uhr.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    pruefen.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Fenster4::Entladen();
    return zeilen;
}

// argv: --kind <region 0/1>; prints the resident MB at rest after the start, the list and import-all.
int kind(bool bereich)
{
    Datenbank::Seitenspeicher_Bereich = bereich;
    QApplication::setApplicationName(QStringLiteral("Veltrana"));
    Sprache::Einrichten(*qApp);
    Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
    ZEL z(QStringLiteral("DBSQL=3;DB=") + qEnvironmentVariable("SPEICHER_DB") + QLatin1Char(';'));
    z.starten();
    QElapsedTimer start;
    start.start();
    while (z.Start_offen() && start.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (z.Start_offen()) return 1;
    warten(500);
    const double ruhe = resident_mb();

    z.Menue11_Click(0);
    QMdiSubWindow* rahmen = z.arbeitsbereich()->activeSubWindow();
    if (!rahmen || !dynamic_cast<Vorgaenge*>(rahmen->widget())) return 1;
    warten(300);
    const int zeilen = liste_zeigen();
    QApplication::setActiveWindow(&z);
    warten(500);
    const double liste = resident_mb();

    Module1::Fehler_Zaehler = 0;
    Datenbank::Datenbank_importieren();
    if (Module1::Fehler_Zaehler != 0) return 1;
    warten(500);
    const double importiert = resident_mb();
    std::printf("%f %f %f %d\n", ruhe, liste, importiert, zeilen);
    return zeilen < Faelle ? 1 : 0;
}

// ---- The parent ----

QString& programmpfad()
{
    static QString p;
    return p;
}

// One child: the three figures in MB, or empty when it failed.
std::array<double, 3> runde(bool bereich)
{
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), daten());
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), daten() + QStringLiteral("/konfiguration"));
    umgebung.insert(QStringLiteral("SPEICHER_DB"), datei());
    p.setProcessEnvironment(umgebung);
    p.start(programmpfad(), {QStringLiteral("--kind"), bereich ? QStringLiteral("1") : QStringLiteral("0")});
    if (!p.waitForFinished(300000) || p.exitCode() != 0) return {-1, -1, -1};
    const QStringList t = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (t.size() != 4) return {-1, -1, -1};
    return {t[0].toDouble(), t[1].toDouble(), t[2].toDouble()};
}

void BM_Resident_in_Ruhe(benchmark::State& state)
{
    if (!vorbereiten()) {
        state.SkipWithError("register not made");
        return;
    }
    for (auto _ : state) {
        std::array<std::vector<double>, 3> mit, ohne;
        for (int i = 0; i < runden_zahl(); ++i) {
            for (const bool zuerst : {true, false}) {
                const bool bereich = zuerst == (i % 2 == 0);
                const auto r = runde(bereich);
                if (r[0] < 0) {
                    state.SkipWithError(bereich ? "child with the region failed" : "child without the region failed");
                    return;
                }
                for (size_t k = 0; k < 3; ++k) (bereich ? mit : ohne)[k].push_back(r[k]);
            }
            std::fprintf(stderr, "round %d: with region %.1f / %.1f / %.1f MB, without %.1f / %.1f / %.1f MB\n", i + 1, mit[0].back(),
                         mit[1].back(), mit[2].back(), ohne[0].back(), ohne[1].back(), ohne[2].back());
        }
        const char* namen[] = {"Start", "Fallliste", "Import_alle"};
        for (size_t k = 0; k < 3; ++k) {
            state.counters[std::string(namen[k]) + "_MB"] = median(mit[k]);
            state.counters[std::string(namen[k]) + "_ohne_Bereich_MB"] = median(ohne[k]);
            state.counters[std::string(namen[k]) + "_ratio"] = verhaeltnis(mit[k], ohne[k]);
        }
        state.SetIterationTime(1e-3 * median(mit[0]));
    }
}
BENCHMARK(BM_Resident_in_Ruhe)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program's main does first.
    Plattform::Speicher_einrichten();
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--kind") == 0) return kind(qstrcmp(argv[2], "1") == 0);
    programmpfad() = QCoreApplication::applicationFilePath();
    const int ergebnis = benchmarks_laufen(argc, argv);
    Datenbank::DB_trennen();
    ordner().reset();
    return ergebnis;
}
