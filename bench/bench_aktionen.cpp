// What the clerk waits for in a single action, beside the same database work done by the
// engine alone in one transaction: the inspection window's "alle" over 500 installations,
// loading a case of 200 tanks with five chambers each and saving one of its tanks (F8), and
// the first start on a new database until the main window is painted, beside a bare main
// window with the same menus and work area.
#include "app/ZEL.h"
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "frame/Fensterregister.h"
#include "frame/Module1.h"
#include "inspections/frmPruefung.h"
#include "lists/Fenster4.h"
#include "mitschnitt.h"
#include "runden.h"
#include "operators/Betriebsdaten.h"
#include "platform/Registerkarte.h"
#include "catalogues/Staedte.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir>& ordner()
{
    static std::unique_ptr<QTemporaryDir> o;
    return o;
}

QString pfad(const QString& name) { return ordner()->path() + QLatin1Char('/') + name; }

std::map<QString, QPointer<QWidget>>& offen()
{
    static std::map<QString, QPointer<QWidget>> o;
    return o;
}

void umgebung()
{
    if (ordner()) return;
    ordner() = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(pfad(QStringLiteral("daten"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(pfad(QStringLiteral("konfiguration"))));
    Module1::Pfade_festlegen();
    QDir().mkpath(Module1::Pfad_Daten);
    // BENCH_MELDUNGEN=1 shows the messages the actions gave, to see why one did nothing.
    Module1::Antworter_setzen([](const QString& text, int16_t, const QString&, QString&) -> int16_t {
        if (qEnvironmentVariableIsSet("BENCH_MELDUNGEN")) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return 6;
    });
    Fensterregister::Zeigen = [](const QString& name) -> QWidget* {
        QPointer<QWidget>& f = offen()[name];
        if (!f) {
            const auto fabrik = Fensterregister::Fabrik_zu(name);
            if (!fabrik) return nullptr;
            f = fabrik(nullptr);
        }
        f->show();
        return f;
    };
}

void verbinden(const QString& datei)
{
    Module1::DB_Typ = 3;
    Module1::DB_Name = datei;
    Datenbank::DB_verbinden(1);
}

const QString AZ = QStringLiteral("00001234");

// A first-start database with case 1234/1 holding `tanks` tanks of `kammern` chambers each.
QString vorlage(int tanks, int kammern)
{
    umgebung();
    const QString datei = pfad(QStringLiteral("vorlage_%1_%2.db").arg(tanks).arg(kammern));
    if (QFile::exists(datei)) return datei;
    verbinden(datei);
    Verwaltung::Erststart_pruefen();
    Staedte::Satz_Staedte stadt;
    Staedte::Satz_leeren(stadt);
    stadt.AZ = AZ;
    stadt.Stadt = QStringLiteral("Neustadt");
    Staedte::Satz_einfuegen(stadt);
    QSqlQuery q(Datenbank::Verbindung());
    q.exec(QStringLiteral("INSERT INTO SB (Nr, Anrede, Name, Vorname, Amt, Zimmer) VALUES (3, '', 'Meier', '', 'Umweltamt', '')"));
    Betriebsdaten::Satz_Betriebsdaten b;
    Betriebsdaten::Satz_leeren(b);
    b.AZ = AZ;
    b.NR = 1;
    b.Name = QStringLiteral("Müller & Söhne GmbH");
    b.Stadt = QStringLiteral("Neustadt");
    b.SB = QStringLiteral("Meier");
    b.Amt = QStringLiteral("Umweltamt");
    Betriebsdaten::Satz_einfuegen(b);
    Datenbank::Transaktion t;
    for (int16_t nr = 1; nr <= tanks; ++nr) {
        Lagerbehaelter::Satz_Lagerbehaelter s;
        Lagerbehaelter::Satz_leeren(s);
        s.AZ = AZ;
        s.Nr = 1;
        s.Anlageart = QStringLiteral("L");
        s.MediumNr = nr;
        s.Prueffrist = 60;
        s.Bezeichnung = QStringLiteral("Heizöltank Keller %1").arg(nr);
        s.Hersteller = QStringLiteral("Tankbau Süd GmbH");
        Lagerbehaelter::Satz_einfuegen(s);
        for (int16_t k = 1; k <= kammern; ++k) {
            LagerBKammern::Satz_LagerBKammern c;
            LagerBKammern::Satz_leeren(c);
            c.AZ = AZ;
            c.Nr = 1;
            c.Anlageart = QStringLiteral("L");
            c.MediumNr = nr;
            c.MedienNr = k;
            c.MedienInhalt = QStringLiteral("Heizöl EL");
            c.NennVolumen = QStringLiteral("1000");
            LagerBKammern::Satz_einfuegen(c);
        }
    }
    t.bestaetigen();
    Datenbank::DB_trennen();
    return datei;
}

// A fresh copy of the template as the working file.
QString kopie(const QString& vorlage, const QString& name)
{
    const QString datei = pfad(name);
    QFile::remove(datei);
    QFile::copy(vorlage, datei);
    return datei;
}

// The case window on the tank page with case 1234/1 loaded, in edit mode.
std::unique_ptr<Vorgaenge> fall_laden()
{
    auto w = std::make_unique<Vorgaenge>();
    Fensterregister::Hauptfenster = w.get();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qWarning("case window not active");
    w->SSTab1()->Tab_setzen(2);
    w->LabelAZ()->setText(QStringLiteral("1234"));
    w->LabelNr()->setText(QStringLiteral("1"));
    Module1::Maske_fuellen = true;
    w->Laden_Vorgaenge();
    w->Maske_bearbeiten(-1);
    QApplication::processEvents();
    return w;
}

void fenster_schliessen()
{
    for (auto& [name, f] : offen()) delete f.data();
    offen().clear();
    QApplication::processEvents();
}

sqlite3* roh_oeffnen(const QString& datei)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(datei).constData(), &db);
    // The program's own connection settings.
    sqlite3_exec(db, "PRAGMA cache_size=-65536; PRAGMA mmap_size=268435456;", nullptr, nullptr, nullptr);
    return db;
}

// ---- "alle" over 500 installations ----

// The inspection window over 500 tanks, every one marked, a new inspection date typed; the
// returned step is the clerk's F8.
std::function<void()> alle_vorbereiten(std::unique_ptr<Vorgaenge>& w)
{
    verbinden(kopie(vorlage(500, 1), QStringLiteral("alle.db")));
    w = fall_laden();
    w->findChild<QPushButton*>(QStringLiteral("Pruefung(3)"))->click();
    QApplication::processEvents();
    frmPruefung* p = frmPruefung::Instanz();
    if (!p) return {};
    QListWidget* l = p->List1();
    l->setCurrentRow(l->count() - 1);
    for (int i = 0; i < l->count(); ++i) l->item(i)->setSelected(true);
    QLineEdit* datum = p->ComboPruef()->lineEdit();
    datum->setFocus();
    datum->setText(QStringLiteral("31.01.2024"));
    l->setFocus();
    QApplication::processEvents();
    return [l] { QTest::keyClick(l, Qt::Key_F8); };
}

int64_t zeilen_zaehlen(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    int64_t n = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM \"Überprüfung\"", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

// One round of the program: F8 in the window until the save is done; its milliseconds and the
// inspections written (-1 when the window did not open or the save failed). With a Mitschnitt
// the statements are caught instead of timed.
std::pair<double, int64_t> alle_programm(QList<QByteArray>* anweisungen)
{
    std::unique_ptr<Vorgaenge> w;
    const auto f8 = alle_vorbereiten(w);
    std::pair<double, int64_t> r{0.0, -1};
    if (f8) {
        Module1::Fehler_Zaehler = 0;
        std::unique_ptr<Mitschnitt> m;
        if (anweisungen) m = std::make_unique<Mitschnitt>();
        QElapsedTimer uhr;
        uhr.start();
        f8();
        r.first = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        if (m) *anweisungen = m->anweisungen();
        m.reset();
        if (Module1::Fehler_Zaehler == 0) r.second = zeilen_zaehlen(programm_handle());
    }
    fenster_schliessen();
    w.reset();
    Datenbank::DB_trennen();
    return r;
}

// One round of the reference: the same statements run by the engine alone in one transaction.
std::pair<double, int64_t> alle_referenz(const QList<QByteArray>& anweisungen)
{
    sqlite3* db = roh_oeffnen(kopie(vorlage(500, 1), QStringLiteral("alle_roh.db")));
    QElapsedTimer uhr;
    uhr.start();
    const bool ok = Mitschnitt::in_einer_transaktion(db, anweisungen);
    const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    const int64_t n = ok ? zeilen_zaehlen(db) : -1;
    sqlite3_close(db);
    return {ms, n};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// The program's "alle" and its reference in interleaved rounds (BENCH_RUNDEN, at least 5; 7 by
// default) after one untimed round that catches the statements; the time is the program's
// median, beside the reference's median, the rows each wrote and the median of the per-round
// ratios.
void BM_Alle_500(benchmark::State& state)
{
    umgebung();
    const int runden = std::max(5, qEnvironmentVariableIntValue("BENCH_RUNDEN") > 0 ? qEnvironmentVariableIntValue("BENCH_RUNDEN") : 7);
    QList<QByteArray> anweisungen;
    if (alle_programm(&anweisungen).second < 0 || anweisungen.isEmpty()) {
        state.SkipWithError("inspection window not opened or save failed");
        return;
    }
    std::vector<double> programm, referenz, verhaeltnis;
    int64_t zeilen = 0, zeilen_referenz = 0;
    for (auto _ : state) {
        for (int i = 0; i < runden; ++i) {
            // Every other round the reference goes first, as runden.h does.
            std::pair<double, int64_t> p, r;
            if (i % 2 == 0) {
                p = alle_programm(nullptr);
                r = alle_referenz(anweisungen);
            } else {
                r = alle_referenz(anweisungen);
                p = alle_programm(nullptr);
            }
            if (p.second < 0 || r.second < 0) {
                state.SkipWithError(p.second < 0 ? "save failed" : "statement failed");
                return;
            }
            zeilen = p.second;
            zeilen_referenz = r.second;
            programm.push_back(p.first);
            referenz.push_back(r.first);
            verhaeltnis.push_back(p.first / r.first);
        }
        state.SetIterationTime(median(programm) / 1000.0);
    }
    state.counters["Zeilen"] = static_cast<double>(zeilen);
    state.counters["Zeilen_Referenz"] = static_cast<double>(zeilen_referenz);
    state.counters["Referenz_ms"] = median(referenz);
    state.counters["Runden"] = static_cast<double>(programm.size());
    state.counters["Anweisungen"] = static_cast<double>(anweisungen.size());
    state.counters["ratio"] = median(verhaeltnis);
}

// ---- A case of 200 tanks with five chambers: loading it and saving one tank ----

QList<QByteArray>& laden_anweisungen()
{
    static QList<QByteArray> a;
    return a;
}
QList<QByteArray>& speichern_anweisungen()
{
    static QList<QByteArray> a;
    return a;
}

// Loading the case onto the tank page until the window has painted it.
void BM_Fall_200_Tanks_laden(benchmark::State& state)
{
    umgebung();
    verbinden(kopie(vorlage(200, 5), QStringLiteral("fall.db")));
    auto w = std::make_unique<Vorgaenge>();
    w->show();
    w->SSTab1()->Tab_setzen(2);
    QApplication::processEvents();
    for (auto _ : state) {
        std::unique_ptr<Mitschnitt> m;
        if (laden_anweisungen().isEmpty()) m = std::make_unique<Mitschnitt>();
        const bool gemalt = bis_gemalt(w.get(), [&] {
            w->LabelAZ()->setText(QStringLiteral("1234"));
            w->LabelNr()->setText(QStringLiteral("1"));
            Module1::Maske_fuellen = true;
            w->Laden_Vorgaenge();
        });
        if (m) laden_anweisungen() = m->anweisungen();
        if (!gemalt || w->Combo3(0)->count() != 200) state.SkipWithError("case not shown");
    }
    w.reset();
    Datenbank::DB_trennen();
}

void BM_Fall_200_Tanks_laden_Anweisungen(benchmark::State& state)
{
    if (laden_anweisungen().isEmpty()) {
        // Caught once from the program's own load.
        verbinden(kopie(vorlage(200, 5), QStringLiteral("fall.db")));
        Mitschnitt m;
        fall_laden();
        laden_anweisungen() = m.anweisungen();
        Datenbank::DB_trennen();
    }
    sqlite3* db = roh_oeffnen(kopie(vorlage(200, 5), QStringLiteral("fall_roh.db")));
    for (auto _ : state)
        if (!Mitschnitt::in_einer_transaktion(db, laden_anweisungen())) state.SkipWithError("statement failed");
    sqlite3_close(db);
}

// F8 on the tank page: the tank and its chamber shown, changed by the clerk.
void BM_Tank_speichern(benchmark::State& state)
{
    umgebung();
    verbinden(kopie(vorlage(200, 5), QStringLiteral("speichern.db")));
    auto w = fall_laden();
    w->Combo3(0)->setCurrentIndex(99);
    w->Combo3(1)->setCurrentIndex(2);
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QLineEdit* hersteller = static_cast<QLineEdit*>(w->Text3(2));
        hersteller->setFocus();
        hersteller->setText(QStringLiteral("Tankbau %1").arg(++i));
        Vorgaenge::Daten_geaendert = true;
        Module1::Fehler_Zaehler = 0;
        std::unique_ptr<Mitschnitt> m;
        if (speichern_anweisungen().isEmpty()) m = std::make_unique<Mitschnitt>();
        state.ResumeTiming();
        QTest::keyClick(hersteller, Qt::Key_F8);
        state.PauseTiming();
        if (m) speichern_anweisungen() = m->anweisungen();
        m.reset();
        if (Module1::Fehler_Zaehler != 0 || speichern_anweisungen().isEmpty()) {
            state.SkipWithError("nothing saved");
            break;
        }
        state.ResumeTiming();
    }
    w.reset();
    Datenbank::DB_trennen();
}

void BM_Tank_speichern_Anweisungen_in_einem_Commit(benchmark::State& state)
{
    if (speichern_anweisungen().isEmpty()) {
        // Caught once from the program's own save.
        verbinden(kopie(vorlage(200, 5), QStringLiteral("speichern.db")));
        auto w = fall_laden();
        w->Combo3(0)->setCurrentIndex(99);
        w->Combo3(1)->setCurrentIndex(2);
        static_cast<QLineEdit*>(w->Text3(2))->setText(QStringLiteral("Tankbau"));
        Vorgaenge::Daten_geaendert = true;
        Mitschnitt m;
        QTest::keyClick(w->Text3(2), Qt::Key_F8);
        speichern_anweisungen() = m.anweisungen();
        w.reset();
        Datenbank::DB_trennen();
    }
    sqlite3* db = roh_oeffnen(kopie(vorlage(200, 5), QStringLiteral("speichern_roh.db")));
    for (auto _ : state)
        if (!Mitschnitt::in_einer_transaktion(db, speichern_anweisungen())) state.SkipWithError("statement failed");
    sqlite3_close(db);
}

// ---- First start ----
// Each start runs in a fresh process of this program, timed from before the main window is made
// until it is painted: the program on a database file that does not exist yet, and a bare main
// window with the same menus (titles, entries, separators, sub-menu) and work area at the same
// size, nothing behind them. Both start cold: the bare window's menus are read from a file that
// another child wrote from the program's window, so neither process made a window before. The
// program is also timed until its new database has every table. Program and bare window take
// turns for the rounds of runden.h; both moments are set beside the bare window's paint.

QString& programmpfad()
{
    static QString p;
    return p;
}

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

int menues_schreiben(const QString& datei)
{
    ZEL z(QString{});
    QStringList zeilen;
    menues_beschreiben(z.menuBar()->actions(), zeilen);
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(zeilen.join(QLatin1Char('\n')).toUtf8());
    return 0;
}

void menues_bauen(QMenuBar* leiste, const QStringList& zeilen)
{
    QList<QMenu*> offen;
    for (const QString& z : zeilen) {
        const QString text = z.mid(2);
        if (z.startsWith(QLatin1Char('M'))) offen.append(offen.isEmpty() ? leiste->addMenu(text) : offen.last()->addMenu(text));
        else if (z == QLatin1String("m")) offen.removeLast();
        else if (z == QLatin1String("S")) offen.last()->addSeparator();
        else offen.last()->addAction(text);
    }
}

// The child: prints the milliseconds until painted.
int start_kind(const QString& art, const QString& daten, const QString& menuedatei)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(daten));
    // The start's notes (a new settings file) are answered at once.
    Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
    QStringList menues;
    if (art != QLatin1String("programm")) {
        QFile f(menuedatei);
        if (!f.open(QIODevice::ReadOnly)) return 1;
        menues = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    }
    QElapsedTimer uhr;
    uhr.start();
    bool gemalt = false;
    if (art == QLatin1String("programm")) {
        ZEL z(QStringLiteral("DBSQL=3;DB=") + daten + QStringLiteral("/Neu.db;"));
        gemalt = bis_gemalt(&z, [&] { z.starten(); });
        const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        // The tables come right after the first paint: also timed until they are there.
        if (!QTest::qWaitFor([&] { return !z.Start_offen(); }, 10000)) return 1;
        const double bereit = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        const QStringList tabellen = Datenbank::Verbindung().tables();
        if (!tabellen.contains(QStringLiteral("Betriebsdaten"))) return 1;
        std::printf("%f %f %lld %dx%d\n", ms, bereit, static_cast<long long>(tabellen.size()), z.width(), z.height());
    } else {
        QMainWindow f;
        f.setWindowTitle(QStringLiteral("Veltrana"));
        menues_bauen(f.menuBar(), menues);
        f.setCentralWidget(new QMdiArea);
        // The size the program gives its window where a maximise request does nothing.
        if (QScreen* bildschirm = f.screen()) f.setGeometry(bildschirm->availableGeometry());
        gemalt = bis_gemalt(&f, [&] { f.showMaximized(); });
        // One window painted: what this side gives.
        std::printf("%f %d %dx%d\n", static_cast<double>(uhr.nsecsElapsed()) / 1e6, gemalt ? 1 : 0, f.width(), f.height());
    }
    return gemalt ? 0 : 1;
}

// One start in a fresh process on a new data folder: its printed figures, empty when it failed.
QStringList start_runde(const QString& art, const QString& menuedatei, int lauf)
{
    const QString daten = pfad(QStringLiteral("start_%1_%2").arg(art).arg(lauf));
    QDir(daten).removeRecursively();
    QDir().mkpath(daten);
    QProcess p;
    p.start(programmpfad(), {QStringLiteral("--start"), art, daten, menuedatei});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The cold rounds of the first start, the program and the bare window in turn, taken once for
// the three benchmarks: the program until painted and until its tables are there (with the
// tables it made), the bare window until painted.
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
    umgebung();
    const QString menuedatei = pfad(QStringLiteral("menues.txt"));
    if (!QFile::exists(menuedatei) && QProcess::execute(programmpfad(), {QStringLiteral("--menues"), menuedatei}) != 0) {
        r.fehler = QStringLiteral("menus not written");
        return r;
    }
    for (int i = 1; i <= runden_zahl(); ++i) {
        // The program prints: painted, tables there (ms), tables made, size.
        const QStringList p = start_runde(QStringLiteral("programm"), menuedatei, i);
        // The bare window prints: painted (ms), windows painted, size.
        const QStringList l = start_runde(QStringLiteral("leer"), menuedatei, i);
        if (p.size() < 3 || l.size() < 2) {
            r.fehler = p.size() < 3 ? QStringLiteral("program start failed") : QStringLiteral("bare window failed");
            return r;
        }
        r.gemalt.aufnehmen({p[0].toDouble(), p[2].toDouble()});
        r.tabellen_da.aufnehmen({p[1].toDouble(), p[2].toDouble()});
        r.leer.aufnehmen({l[0].toDouble(), l[1].toDouble()});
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
    }
}

void BM_Erststart_bis_gemalt(benchmark::State& state) { start(state, &Startrunden::gemalt); }
void BM_Erststart_bis_Tabellen_da(benchmark::State& state) { start(state, &Startrunden::tabellen_da); }

BENCHMARK(BM_Alle_500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Fall_200_Tanks_laden)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Fall_200_Tanks_laden_Anweisungen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Tank_speichern)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_Tank_speichern_Anweisungen_in_einem_Commit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_Erststart_bis_gemalt)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Erststart_bis_Tabellen_da)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], "--start") == 0)
        return start_kind(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]), QString::fromUtf8(argv[4]));
    if (argc == 3 && qstrcmp(argv[1], "--menues") == 0) return menues_schreiben(QString::fromUtf8(argv[2]));
    programmpfad() = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fenster_schliessen();
    Datenbank::DB_trennen();
    ordner().reset();
    return 0;
}
