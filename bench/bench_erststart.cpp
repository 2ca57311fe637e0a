// The first start on a new database as the clerk waits for it, each start a fresh process timed
// from the moment it is started: until the main window is painted, and until the new database
// has every table. Beside it a bare program of Qt Widgets alone (leerfenster, none of the
// register linked in) that only shows a main window with the same menus (titles, entries,
// separators, sub-menu) and work area at the same size, from its start until painted. The
// program's process sets itself up as the program's main does (memory, language); the bare one
// makes only its application. Both start cold: the bare window's menus are read from a file that
// another process wrote from the program's window, so neither made a window before. Program and
// bare window take turns for the rounds of runden.h; both moments of the program are set beside
// the bare window's paint.
#include "app/Sprache.h"
#include "app/ZEL.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "messapp.h"
#include "runden.h"
#include "benchmarks_laufen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

// One line per menu item: "M title" opens a menu (under the current one, or on the bar), "E text"
// is an entry, "S" a separator, "m" closes the current menu.
void menues_beschreiben(const QList<QAction*>& aktionen, QStringList& zeilen)
{
    for (QAction* a : aktionen) {
        if (a->isSeparator()) {
            zeilen << QStringLiteral("S");
        } else if (a->menu()) {
            zeilen << QStringLiteral("M ") + a->text();
            menues_beschreiben(a->menu()->actions(), zeilen);
            zeilen << QStringLiteral("m");
        } else {
            zeilen << QStringLiteral("E ") + a->text();
        }
    }
}

int menues_schreiben(int argc, char** argv)
{
    QApplication app(argc, argv);
    ZEL z(QString{});
    QStringList zeilen;
    menues_beschreiben(z.menuBar()->actions(), zeilen);
    QFile f(QString::fromUtf8(argv[2]));
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(zeilen.join(QLatin1Char('\n')).toUtf8());
    return 0;
}

// The program's start, as its main makes it, on a data folder without a database: prints the
// moments (clock of jetzt_ns) when the window was painted and when the tables were there, the
// tables made and the window's size.
int programm_kind(int argc, char** argv)
{
    Plattform::Speicher_einrichten();
    Messapp app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrana"));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(VELTRANA_VERSION_MAJOR).arg(VELTRANA_VERSION_MINOR).arg(VELTRANA_VERSION_PATCH));
    Sprache::Einrichten(app);
    // The start's note (a new settings file) is answered at once.
    Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
    ZEL z(QStringLiteral("DBSQL=3;DB=") + QString::fromUtf8(argv[3]) + QStringLiteral("/Neu.db;"));
    Malwache wache;
    z.installEventFilter(&wache);
    qint64 gemalt = 0, tabellen = 0;
    app.nach_ereignis = [&] {
        if (wache.gemalt && !gemalt) gemalt = jetzt_ns();
        if (gemalt && !tabellen && !z.Start_offen()) {
            tabellen = jetzt_ns();
            QCoreApplication::exit(0);
        }
    };
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(1); });
    z.starten();
    if (QApplication::exec() != 0) return 1;
    app.nach_ereignis = nullptr;
    const QStringList t = Datenbank::Verbindung().tables();
    if (!t.contains(QStringLiteral("Betriebsdaten"))) return 1;
    std::printf("%lld %lld %lld %dx%d\n", static_cast<long long>(gemalt), static_cast<long long>(tabellen), static_cast<long long>(t.size()),
                z.width(), z.height());
    return 0;
}

std::unique_ptr<QTemporaryDir>& ordner()
{
    static std::unique_ptr<QTemporaryDir> o;
    return o;
}

QString pfad(const QString& name) { return ordner()->path() + QLatin1Char('/') + name; }

// One start in a fresh process on a new data folder: the moments it printed as milliseconds
// from its start, the other figures as printed, and the processor time it took; empty when it
// failed.
struct Start {
    QList<double> ms;
    QStringList rest;
    double cpu_ms = -1;
};
Start starten(const QString& art, const QString& menuedatei, int lauf, int momente)
{
    const QString daten = pfad(QStringLiteral("start_%1_%2").arg(art).arg(lauf));
    QDir(daten).removeRecursively();
    QDir().mkpath(daten);
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), daten);
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), daten + QStringLiteral("/konfiguration"));
    p.setProcessEnvironment(umgebung);
    const double cpu = prozessorzeit_ms();
    const qint64 beginn = jetzt_ns();
    if (art == QLatin1String("leer")) p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/leerfenster"), {menuedatei});
    else p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--start"), art, daten, menuedatei});
    Start s;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return s;
    s.cpu_ms = prozessorzeit_ms() - cpu;
    const QStringList teile = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < teile.size(); ++i) {
        if (i < momente) s.ms << static_cast<double>(teile[i].toLongLong() - beginn) / 1e6;
        else s.rest << teile[i].trimmed();
    }
    return s;
}

// The rounds, taken once for both benchmarks: the program until painted and until its tables
// are there (the tables it made as its figure), the bare window until painted.
struct Startrunden {
    bool gemessen = false;
    QString fehler;
    Seite gemalt, tabellen_da, leer;
};

const Startrunden& starts_messen()
{
    static Startrunden r;
    if (r.gemessen) return r;
    r.gemessen = true;
    ordner() = std::make_unique<QTemporaryDir>();
    const QString menuedatei = pfad(QStringLiteral("menues.txt"));
    QProcess menues;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), pfad(QStringLiteral("menues")));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), pfad(QStringLiteral("menues")));
    menues.setProcessEnvironment(umgebung);
    menues.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--menues"), menuedatei});
    if (!menues.waitForFinished(60000) || menues.exitCode() != 0) {
        r.fehler = QStringLiteral("menus not written");
        return r;
    }
    for (int i = 0; i < runden_zahl(); ++i) {
        // Every other round the bare window goes first, as runden.h does.
        Start p, l;
        for (int k = 0; k < 2; ++k) {
            if ((k == 0) == (i % 2 == 0)) p = starten(QStringLiteral("programm"), menuedatei, i + 1, 2);
            else l = starten(QStringLiteral("leer"), menuedatei, i + 1, 1);
        }
        if (p.ms.size() < 2 || p.rest.isEmpty() || l.ms.isEmpty()) {
            r.fehler = p.ms.size() < 2 ? QStringLiteral("program start failed") : QStringLiteral("bare window failed");
            return r;
        }
        const double tabellen = p.rest[0].toDouble();
        r.gemalt.aufnehmen({p.ms[0], tabellen, p.cpu_ms});
        // The processor time of the start belongs to the moment the start ends.
        r.tabellen_da.aufnehmen({p.ms[1], tabellen, p.cpu_ms});
        r.leer.aufnehmen({l.ms[0], l.rest.value(0).toDouble(), l.cpu_ms});
        std::fprintf(stderr, "round %d: program painted %.1f ms, tables there %.1f ms (%.0f tables), bare window painted %.1f ms; ratios %.2f / %.2f\n",
                     i + 1, p.ms[0], p.ms[1], tabellen, l.ms[0], p.ms[0] / l.ms[0], p.ms[1] / l.ms[0]);
    }
    return r;
}

// moment: the program's figure to report; against the bare window's paint.
void start(benchmark::State& state, Seite Startrunden::*moment)
{
    for (auto _ : state) {
        const Startrunden& r = starts_messen();
        if (!r.fehler.isEmpty()) {
            state.SkipWithError(qPrintable(r.fehler));
            return;
        }
        berichten(state, r.*moment, r.leer, "Tabellen");
        // The bare window makes no table; the figure beside it counts its painted windows.
        state.counters.erase("Referenz_Tabellen");
        state.counters["Referenz_Fenster"] = r.leer.menge;
        // The processor time of a whole start, not of the moment: only for the tables.
        if (moment == &Startrunden::gemalt)
            for (const char* c : {"CPU_ms", "Referenz_CPU_ms", "CPU_ratio"}) state.counters.erase(c);
    }
}

void BM_Erststart_bis_gemalt(benchmark::State& state) { start(state, &Startrunden::gemalt); }
void BM_Erststart_bis_Tabellen_da(benchmark::State& state) { start(state, &Startrunden::tabellen_da); }

BENCHMARK(BM_Erststart_bis_gemalt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Erststart_bis_Tabellen_da)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The started processes: the program, the menus written once (the bare window is a program of its own).
    if (argc == 5 && qstrcmp(argv[1], "--start") == 0) return programm_kind(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--menues") == 0) return menues_schreiben(argc, argv);
    QCoreApplication app(argc, argv);
    const int ergebnis = benchmarks_laufen(argc, argv);
    ordner().reset();
    return ergebnis;
}
