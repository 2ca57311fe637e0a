// What the clerk waits for in a single action, beside the same database work done by the
// engine alone in one transaction: the inspection window's "alle" over 500 installations,
// loading a case of 200 tanks with five chambers each and saving one of its tanks (F8). And
// "alle" in a case whose tanks hold 60,000 earlier inspections beside "alle" in the same case
// without them: the save must not grow with the case's history.
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "frame/Fensterregister.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "inspections/frmPruefung.h"
#include "lists/Fenster4.h"
#include "mitschnitt.h"
#include "runden.h"
#include "operators/Betriebsdaten.h"
#include "platform/Registerkarte.h"
#include "catalogues/Staedte.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"
#include "inspections/Ueberpruefung.h"
#include "register_fuellen.h"
#include "benchmarks_laufen.h"
#include "betriebsdaten_fuellen.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <vector>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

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

// The sizes the benchmarks are named by; a probe run takes small ones.
const int Alle_Tanks = groesse(500, 20);
const int Fall_Tanks = groesse(200, 10);
const int Register_Faelle = groesse(10000, 100);
const int Fruehere_je_Tank = groesse(120, 3);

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

// The template of 200 tanks in a register of 10,000 cases more, each with a tank of its own in
// use, as the clerk's register holds them.
QString vorlage_register()
{
    const QString datei = pfad(QStringLiteral("vorlage_200_5_register.db"));
    if (QFile::exists(datei)) return datei;
    const QString tmp = datei + QStringLiteral(".neu");
    QFile::remove(tmp);
    if (!QFile::copy(vorlage(Fall_Tanks, 5), tmp)) return {};
    verbinden(tmp);
    fuellen(Register_Faelle);
    Fuellung::Fuellen(Lagerbehaelter::Beschreibung(), Register_Faelle, [](Fuellung::Zeile& z, int i) {
        anlage_des_falls(z, i, "L", "Heizöltank Keller");
        z["Hersteller"] = QStringLiteral("Tankbau Nord");
        z["Prüffrist"] = 60;
        z["StillegungDat"] = Fuellung::Kein_Datum();
    });
    Datenbank::DB_trennen();
    if (!QFile::rename(tmp, datei)) return {};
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
    w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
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
    for (const char* e : Datenbank::Sqlite_Einstellungen) sqlite3_exec(db, e, nullptr, nullptr, nullptr);
    return db;
}

// The settings that decide how a statement reads, writes and waits for the disk; the names of
// those that differ between the connections a and b.
QStringList andere_einstellungen(sqlite3* a, sqlite3* b)
{
    const auto wert = [](sqlite3* db, const char* name) {
        sqlite3_stmt* st = nullptr;
        QByteArray w;
        if (sqlite3_prepare_v2(db, (QByteArray("PRAGMA ") + name).constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            w = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return w;
    };
    QStringList anders;
    for (const char* name : {"journal_mode", "synchronous", "cache_size", "mmap_size", "locking_mode", "temp_store", "page_size", "cache_spill",
                             "secure_delete", "automatic_index", "foreign_keys", "fullfsync"})
        if (wert(a, name) != wert(b, name)) anders << QString::fromLatin1(name);
    return anders;
}

// ---- "alle" over 500 installations ----

// The inspection window over 500 tanks, every one marked, a new inspection date typed; the
// returned step is the clerk's F8.
std::function<void()> alle_vorbereiten(std::unique_ptr<Vorgaenge>& w, const QString& datei)
{
    verbinden(kopie(datei, QStringLiteral("alle.db")));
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

// One round of the program: F8 in the window until the save is done; its milliseconds, the
// inspections then stored and the processor time (no rows when the window did not open or the
// save failed). With lists given, the statements are caught as well (mitschnitt.h).
Messung alle_programm(QList<QByteArray>* anweisungen = nullptr, QList<QByteArray>* vorlagen = nullptr, QString datei = QString())
{
    if (datei.isEmpty()) datei = vorlage(Alle_Tanks, 1);
    std::unique_ptr<Vorgaenge> w;
    const auto f8 = alle_vorbereiten(w, datei);
    Messung r;
    if (f8) {
        Module1::Fehler_Zaehler = 0;
        std::unique_ptr<Mitschnitt> m;
        if (anweisungen) m = std::make_unique<Mitschnitt>();
        const double cpu = prozessorzeit_ms();
        QElapsedTimer uhr;
        uhr.start();
        f8();
        r.ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        r.cpu_ms = prozessorzeit_ms() - cpu;
        if (m) {
            *anweisungen = m->anweisungen();
            if (vorlagen) *vorlagen = m->vorlagen();
        }
        // Its trace ends while the connection is open.
        m.reset();
        if (Module1::Fehler_Zaehler == 0) r.menge = static_cast<double>(zeilen_zaehlen(programm_handle()));
    }
    fenster_schliessen();
    w.reset();
    Datenbank::DB_trennen();
    return r;
}

// One round of the reference: the same statements run by the engine alone in one transaction,
// the inserts through one prepared statement bound row by row as the program binds them.
Messung alle_referenz(const Gebundener_Lauf& lauf, QString datei = QString())
{
    if (datei.isEmpty()) datei = vorlage(Alle_Tanks, 1);
    sqlite3* db = roh_oeffnen(kopie(datei, QStringLiteral("alle_roh.db")));
    Messung r;
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    const bool ok = lauf.ausfuehren(db);
    r.ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    r.cpu_ms = prozessorzeit_ms() - cpu;
    if (ok) r.menge = static_cast<double>(zeilen_zaehlen(db));
    sqlite3_close(db);
    return r;
}

// The program's "alle" and its reference in interleaved rounds (runden.h) after one untimed
// round that catches the statements.
void BM_Alle_500(benchmark::State& state)
{
    umgebung();
    QList<QByteArray> anweisungen, vorlagen;
    Gebundener_Lauf lauf;
    if (alle_programm(&anweisungen, &vorlagen).menge <= 0 || anweisungen.isEmpty()) {
        state.SkipWithError("inspection window not opened or save failed");
        return;
    }
    if (!lauf.lesen(anweisungen, vorlagen)) {
        state.SkipWithError("bound values not read back");
        return;
    }
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, [] { return alle_programm(); }, [&lauf] { return alle_referenz(lauf); }, p, r)) return;
        berichten(state, p, r);
    }
    state.counters["Anweisungen"] = static_cast<double>(anweisungen.size());
    state.counters["gebunden"] = static_cast<double>(lauf.gebunden());
}

// The template of 500 tanks whose tanks hold 120 earlier inspections each (60,000 in the case),
// a month apart, on dates before the one "alle" stores.
QString vorlage_mit_geschichte()
{
    const QString datei = pfad(QStringLiteral("vorlage_500_geschichte.db"));
    if (QFile::exists(datei)) return datei;
    const QString tmp = datei + QStringLiteral(".neu");
    QFile::remove(tmp);
    if (!QFile::copy(vorlage(Alle_Tanks, 1), tmp)) return {};
    verbinden(tmp);
    Fuellung::Fuellen(Ueberpruefung::Beschreibung(), Alle_Tanks * Fruehere_je_Tank, [](Fuellung::Zeile& z, int n) {
        const int tage = n / Alle_Tanks * 30;
        z["AZ"] = AZ;
        z["Nr"] = 1;
        z["Anlageart"] = QStringLiteral("L");
        z["MedienNr"] = 1 + n % Alle_Tanks;
        z["PrüfungDat"] = Fuellung::Datum(QDate(2000, 1, 1).addDays(tage));
        z["NächstePrüfungDat"] = Fuellung::Datum(QDate(2005, 1, 1).addDays(tage));
        z["Prüfer"] = QStringLiteral("TÜV Süd");
        z["Nachprüfung"] = 0;
        z["NachprüfungDat"] = Fuellung::Kein_Datum();
        z["Mängelzuordnung"] = QStringLiteral("keine Mängel");
        z["Mängeltext"] = QStringLiteral("Rost am Domschacht");
        z["Empfehlung"] = QStringLiteral("Beobachten");
        z["MPrüfungDat"] = Fuellung::Kein_Datum();
    });
    Datenbank::DB_trennen();
    if (!QFile::rename(tmp, datei)) return {};
    return datei;
}

// "alle" in the case with its history against "alle" in the same case without, in interleaved
// rounds; the figures are the inspections each database holds afterwards.
void BM_Alle_500_mit_60000_frueheren(benchmark::State& state)
{
    umgebung();
    const QString mit = vorlage_mit_geschichte();
    if (mit.isEmpty()) {
        state.SkipWithError("history not written");
        return;
    }
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, [&] { return alle_programm(nullptr, nullptr, mit); }, [] { return alle_programm(); }, p, r)) return;
        berichten(state, p, r, "Pruefungen");
    }
}

// The same statements the program runs for "alle", caught once from its own save (untimed).
bool alle_anweisungen(Gebundener_Lauf& lauf, benchmark::State& state)
{
    QList<QByteArray> anweisungen, vorlagen;
    if (alle_programm(&anweisungen, &vorlagen).menge <= 0 || anweisungen.isEmpty()) {
        state.SkipWithError("inspection window not opened or save failed");
        return false;
    }
    if (!lauf.lesen(anweisungen, vorlagen)) {
        state.SkipWithError("bound values not read back");
        return false;
    }
    return true;
}

// Rounds of two sides of "alle" on the history template (and, where a side wants it, the
// template without), both given the statements the program runs, caught once beforehand.
using Alle_Seite = std::function<Messung(const Gebundener_Lauf&, const QString&)>;
void alle_mit_geschichte(benchmark::State& state, const Alle_Seite& erste, const Alle_Seite& zweite)
{
    umgebung();
    const QString mit = vorlage_mit_geschichte();
    Gebundener_Lauf lauf;
    if (mit.isEmpty()) {
        state.SkipWithError("history not written");
        return;
    }
    if (!alle_anweisungen(lauf, state)) return;
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, [&] { return erste(lauf, mit); }, [&] { return zweite(lauf, mit); }, p, r)) return;
        berichten(state, p, r, "Pruefungen");
    }
}

// "alle" in the case with its history against the engine running the same statements on the
// same history: what the program adds beyond the engine's own upkeep of the larger indexes.
void BM_Alle_500_mit_60000_frueheren_gegen_Anweisungen(benchmark::State& state)
{
    alle_mit_geschichte(
        state, [](const Gebundener_Lauf&, const QString& mit) { return alle_programm(nullptr, nullptr, mit); },
        [](const Gebundener_Lauf& lauf, const QString& mit) { return alle_referenz(lauf, mit); });
}

// The engine alone: the statements of "alle" on the case with its history against the same on
// the case without, the growth the storage itself brings.
void BM_Alle_Anweisungen_60000_gegen_keine(benchmark::State& state)
{
    alle_mit_geschichte(
        state, [](const Gebundener_Lauf& lauf, const QString& mit) { return alle_referenz(lauf, mit); },
        [](const Gebundener_Lauf& lauf, const QString&) { return alle_referenz(lauf); });
}

// ---- A case of 200 tanks with five chambers: loading it and saving one tank ----

// The rows the statements give, run by the engine alone in one transaction; -1 when one failed.
double zeilen_der_anweisungen(sqlite3* db, const QList<QByteArray>& anweisungen)
{
    double zeilen = 0;
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const QByteArray& a : anweisungen) {
        sqlite3_stmt* st = nullptr;
        ok = ok && sqlite3_prepare_v2(db, a.constData(), -1, &st, nullptr) == SQLITE_OK;
        int rc = SQLITE_ROW;
        while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) ++zeilen;
        ok = ok && rc == SQLITE_DONE;
        sqlite3_finalize(st);
    }
    ok = sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    return ok ? zeilen : -1;
}

// Loading the case onto the tank page until the window has painted it, against the statements
// of that load (caught once from an untimed load) run by the engine alone in one transaction on
// a copy of the same file, in the interleaved rounds of runden.h. The program lists the case's
// tanks; the reference's figure is the rows its statements gave.
void BM_Fall_200_Tanks_laden(benchmark::State& state)
{
    umgebung();
    verbinden(kopie(vorlage(Fall_Tanks, 5), QStringLiteral("fall.db")));
    auto w = std::make_unique<Vorgaenge>();
    w->show();
    w->SSTab1()->Tab_setzen(2);
    QApplication::processEvents();
    QList<QByteArray> anweisungen;
    {
        Mitschnitt m;
        w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
        anweisungen = m.anweisungen();
    }
    QApplication::processEvents();
    sqlite3* db = roh_oeffnen(kopie(vorlage(Fall_Tanks, 5), QStringLiteral("fall_roh.db")));
    const auto programm = [&] {
        const double cpu = prozessorzeit_ms();
        QElapsedTimer uhr;
        uhr.start();
        const bool gemalt = bis_gemalt(w.get(), [&] { w->Laden_Vorgaenge({QStringLiteral("1234"), 1}); });
        Messung m{static_cast<double>(uhr.nsecsElapsed()) / 1e6, static_cast<double>(w->Combo3(0)->count()), prozessorzeit_ms() - cpu};
        return gemalt && w->Combo3(0)->count() == Fall_Tanks ? m : Messung{};
    };
    const auto referenz = [&] {
        const double cpu = prozessorzeit_ms();
        QElapsedTimer uhr;
        uhr.start();
        const double zeilen = zeilen_der_anweisungen(db, anweisungen);
        return Messung{zeilen < 0 ? -1 : static_cast<double>(uhr.nsecsElapsed()) / 1e6, zeilen, prozessorzeit_ms() - cpu};
    };
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, programm, referenz, p, r)) break;
        berichten(state, p, r, "Tanks");
        state.counters.erase("Referenz_Tanks");
        state.counters["Referenz_Zeilen"] = r.menge;
        state.counters["Anweisungen"] = static_cast<double>(anweisungen.size());
    }
    sqlite3_close(db);
    w.reset();
    Datenbank::DB_trennen();
}

// Whether a widget is w or lies within it.
bool in_fenster(const QWidget* w, const QObject* o)
{
    const auto* x = qobject_cast<const QWidget*>(o);
    return x && (x == w || w->isAncestorOf(x));
}

// Runs ausloesen and then the events until the window w or a widget within it has painted (the
// pass that paints one paints every part of the window that changed); the milliseconds, or -1
// when nothing was painted within 10 s.
double bis_neu_gemalt(QWidget* w, const std::function<void()>& ausloesen)
{
    struct Wache : QObject {
        QWidget* fenster = nullptr;
        bool gemalt = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && in_fenster(fenster, o)) gemalt = true;
            return false;
        }
    } wache;
    wache.fenster = w;
    qApp->installEventFilter(&wache);
    QElapsedTimer uhr;
    uhr.start();
    ausloesen();
    while (!wache.gemalt && uhr.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&wache);
    return wache.gemalt ? ms : -1;
}

// What the clerk sees change after F8 on the tank page: the window's focus step moves the focus
// from the typed field to the tank number list, so the caret leaves the field and the list
// shows its focus frame, and what lies under both is painted again (the page, its frame and
// the two labels beside the list). The same screen in plain Qt: a window of the program's
// window's size, a tab widget with one page, the group box, the two labels, the field with the
// typed text and the list with the tanks, each at the place the program's widget stands.
struct Bildschirm_Tankseite {
    std::unique_ptr<QWidget> fenster;
    QLineEdit* feld = nullptr;
    QComboBox* liste = nullptr;

    explicit Bildschirm_Tankseite(Vorgaenge& w)
    {
        fenster = std::make_unique<QWidget>();
        fenster->setPalette(w.palette());
        fenster->setFont(w.font());
        fenster->resize(w.size());
        auto* karte = new QTabWidget(fenster.get());
        karte->setGeometry(QRect(w.SSTab1()->mapTo(&w, QPoint(0, 0)), w.SSTab1()->size()));
        auto* seite = new QWidget;
        karte->addTab(seite, QStringLiteral("Lagerbehälter"));
        auto* rahmen = new QGroupBox(seite);
        auto* nummer = new QLabel(w.LabelMedium(2)->text(), rahmen);
        auto* zahl = new QLabel(w.LabelCombo3(0)->text(), rahmen);
        feld = new QLineEdit(rahmen);
        liste = new QComboBox(seite);
        for (int i = 0; i < w.Combo3(0)->count(); ++i) liste->addItem(w.Combo3(0)->itemText(i));
        liste->setCurrentIndex(w.Combo3(0)->currentIndex());
        fenster->show();
        QApplication::processEvents();
        // Placed once the tab widget has laid out its page: where each stands in the window.
        const std::pair<QWidget*, QWidget*> paare[] = {{rahmen, w.findChild<QWidget*>(QStringLiteral("Frame3(0)"))},
                                                       {nummer, w.LabelMedium(2)},
                                                       {zahl, w.LabelCombo3(0)},
                                                       {feld, w.Text3(2)},
                                                       {liste, w.Combo3(0)}};
        for (const auto& [ziel, vorbild] : paare)
            ziel->setGeometry(QRect(ziel->parentWidget()->mapFrom(fenster.get(), vorbild->mapTo(&w, QPoint(0, 0))), vorbild->size()));
        QApplication::processEvents();
    }
};

// The tank's F8 on the clerk's road and the same statements, in the interleaved rounds of
// runden.h, in a register of 10,000 cases more. Before each save, untimed, both sides have the
// clerk load the case in the window and pick the tank, so that both meet what a load leaves
// behind (the engine's pages and code, the reads it kept parsed); the reference's engine runs
// the statements of that load on its own file too. Then, timed: the program's F8 after the maker
// was typed until the window has painted again, against the engine running the save's
// statements as the program ran them (its look-ups each on its own, kept parsed by their text
// as the program's connection keeps its reads, its writes in its transaction) on a copy of the
// same register, followed by the same change of the screen in plain Qt (Bildschirm_Tankseite)
// until that window has painted. Each side's window is the active one while its saves run.
// Each round is ten such saves on each side, so that a round is long enough to time.
void BM_Tank_speichern_gegen_Anweisungen(benchmark::State& state)
{
    // A probe run saves twice.
    const int Saves = groesse(10, 2);
    umgebung();
    const QString register_datei = vorlage_register();
    if (register_datei.isEmpty()) {
        state.SkipWithError("register not written");
        return;
    }
    verbinden(kopie(register_datei, QStringLiteral("speichern_runden.db")));
    auto w = fall_laden();
    QList<QByteArray> laden, anweisungen;
    int i = 0;
    double cpu_ms = 0;
    // The clerk's steps before F8: the case loaded and the tank picked.
    const auto laden_und_waehlen = [&] {
        Module1::Maske_fuellen = true;
        w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
        w->Maske_bearbeiten(-1);
        w->Combo3(0)->setCurrentIndex(Fall_Tanks / 2 - 1);
        w->Combo3(1)->setCurrentIndex(2);
        QApplication::processEvents();
    };
    // One save: the case loaded, the tank picked and its field typed (untimed), F8 through the
    // focused field, timed; its processor time added to cpu_ms, so that both counters cover
    // the same span. The first one catches the statements of its load and of its save.
    const auto speichern = [&](bool mitschneiden) {
        std::unique_ptr<Mitschnitt> m;
        if (mitschneiden) m = std::make_unique<Mitschnitt>();
        laden_und_waehlen();
        auto* hersteller = static_cast<QLineEdit*>(w->Text3(2));
        hersteller->setFocus();
        hersteller->setText(QStringLiteral("Tankbau %1").arg(++i));
        Vorgaenge::Daten_geaendert = true;
        Module1::Fehler_Zaehler = 0;
        if (m) {
            laden = m->anweisungen();
            // One trace at a time: the load's ends before the save's begins.
            m.reset();
            m = std::make_unique<Mitschnitt>(true);
        }
        // The paints of the typing and picking are done before the clock starts.
        QApplication::processEvents();
        const double cpu = prozessorzeit_ms();
        const double ms = bis_neu_gemalt(w.get(), [&] {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : hersteller, Qt::Key_F8);
        });
        cpu_ms += prozessorzeit_ms() - cpu;
        if (m) anweisungen = m->anweisungen();
        return Module1::Fehler_Zaehler == 0 ? ms : -1.0;
    };
    if (speichern(true) < 0 || anweisungen.isEmpty() || laden.isEmpty()) {
        state.SkipWithError("nothing loaded or saved");
        return;
    }
    // Each save stores the maker just typed. The engine leaves a row whose values did not change
    // unwritten, so the reference stores a new maker each time too, as the clerk's saves do.
    const QByteArray getippt = "'Tankbau 1'";
    if (!std::any_of(anweisungen.cbegin(), anweisungen.cend(), [&](const QByteArray& a) { return a.contains(getippt); })) {
        state.SkipWithError("typed maker not among the statements");
        return;
    }
    const auto beginnt = [&](const char* t) {
        return std::any_of(anweisungen.cbegin(), anweisungen.cend(), [t](const QByteArray& a) { return a.trimmed().toUpper().startsWith(t); });
    };
    if (!beginnt("BEGIN") || !beginnt("COMMIT")) {
        state.SkipWithError("the save's transaction not among the statements");
        return;
    }
    sqlite3* db = roh_oeffnen(kopie(register_datei, QStringLiteral("speichern_runden_roh.db")));
    if (const QStringList anders = andere_einstellungen(programm_handle(), db); !anders.isEmpty()) {
        const std::string grund = "the reference's settings differ: " + anders.join(QStringLiteral(", ")).toStdString();
        state.SkipWithError(grund.c_str());
        sqlite3_close(db);
        return;
    }
    Bildschirm_Tankseite bild(*w);
    // The keyboard's window for the saves that follow; false when it could not be made active.
    const auto aktivieren = [](QWidget* f) {
        f->activateWindow();
        return QTest::qWaitForWindowActive(f);
    };
    const auto programm = [&] {
        if (!aktivieren(w.get())) return Messung{};
        Messung m{0, static_cast<double>(Saves), -1};
        cpu_ms = 0;
        for (int k = 0; k < Saves && m.ms >= 0; ++k) {
            const double ms = speichern(false);
            m.ms = ms < 0 ? -1 : m.ms + ms;
        }
        m.cpu_ms = cpu_ms;
        return m;
    };
    int j = 0;
    std::vector<Mitschnitt::Aufgehoben> aufgehoben;
    const auto referenz = [&] {
        if (!aktivieren(bild.fenster.get())) return Messung{};
        Messung m{0, static_cast<double>(Saves), 0};
        for (int k = 0; k < Saves && m.ms >= 0; ++k) {
            QList<QByteArray> save = anweisungen;
            const QByteArray neu = "'Tankbau " + QByteArray::number(++j) + "'";
            for (QByteArray& a : save) a.replace(getippt, neu);
            bool ok = Mitschnitt::einzeln_lesungen_aufgehoben(db, laden, aufgehoben);
            laden_und_waehlen();
            bild.feld->setText(QString::fromUtf8(neu.mid(1, neu.size() - 2)));
            bild.feld->setFocus();
            QApplication::processEvents();
            const double cpu = prozessorzeit_ms();
            const double ms = bis_neu_gemalt(bild.fenster.get(), [&] {
                ok = ok && Mitschnitt::einzeln_lesungen_aufgehoben(db, save, aufgehoben);
                bild.liste->setFocus();
            });
            m.cpu_ms += prozessorzeit_ms() - cpu;
            m.ms = ok && ms >= 0 ? m.ms + ms : -1;
        }
        return m;
    };
    for (auto _ : state) {
        Seite p, r;
        if (vergleichen(state, programm, referenz, p, r)) berichten(state, p, r, "Saves");
    }
    state.counters["Anweisungen"] = static_cast<double>(anweisungen.size());
    state.counters["Ladeanweisungen"] = static_cast<double>(laden.size());
    Mitschnitt::aufgehobene_verwerfen(aufgehoben);
    sqlite3_close(db);
    w.reset();
    Datenbank::DB_trennen();
}

BENCHMARK(BM_Alle_500)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Alle_500_mit_60000_frueheren)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Alle_500_mit_60000_frueheren_gegen_Anweisungen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Alle_Anweisungen_60000_gegen_keine)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Fall_200_Tanks_laden)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Tank_speichern_gegen_Anweisungen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Memory as the program sets it up before its application.
    Plattform::Speicher_einrichten();
    QApplication app(argc, argv);
    const int ergebnis = benchmarks_laufen(argc, argv);
    fenster_schliessen();
    Datenbank::DB_trennen();
    ordner().reset();
    return ergebnis;
}
