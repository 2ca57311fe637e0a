// The case list over 1,000, 10,000 and 100,000 cases as the clerk waits for it: F5 pressed in the case
// window of the started main window, timed until the list's rows are painted: cold (the first F5
// in a freshly started program) and warm (the list opened again: the median of the next three
// F5s), beside a reference in a fresh process as well: the same statement through SQLite's C API
// (UTF-8, as the program reads it) into a plain column-store model, shown in a plain dialog that
// holds what the list window holds (search box, buttons, note, table with the same header
// settings and the same columns fitted to their texts) at the same places and sizes. Each round
// runs in a child process of this program, so that every cold figure is a first one; program
// and reference take turns for the rounds of runden.h. The 100,000 lines also give the growth
// from 10,000 cases on each side.
//
// A child run under callgrind (--instr-atstart=no) with FALLLISTE_MITSCHNITT=kalt or warm counts
// only that timed span.
#include "app/Sprache.h"
#include "app/ZEL.h"
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "filling_stations/Abfuellplatz.h"
#include "lists/Fenster4.h"
#include "operators/Betriebsdaten.h"
#include "platform/Plattform.h"
#include "tanks/Lagerbehaelter.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "betriebsdaten_fuellen.h"
#include "runden.h"
#include "benchmarks_laufen.h"
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <utility>
#include <sqlite3.h>
#include <vector>
#include "callgrind_marken.h"

namespace {

std::unique_ptr<QTemporaryDir>& ordner()
{
    static std::unique_ptr<QTemporaryDir> o;
    return o;
}

// The folder of the databases: FALLLISTE_ORDNER keeps them between runs (the fill of 100,000
// cases takes longer than a round), else a temporary folder.
QString ordnerpfad()
{
    const QString fest = qEnvironmentVariable("FALLLISTE_ORDNER");
    if (!fest.isEmpty()) {
        QDir().mkpath(fest);
        return fest;
    }
    return ordner()->path();
}

void verbinden(const QString& datei)
{
    Module1::DB_Typ = 3;
    Module1::DB_Name = datei;
    Datenbank::DB_verbinden(1);
}

// n cases over 40 towns as a first start makes the database, each case with one tank and every
// third case with a filling station; the tank of every third case is decommissioned.
QString faelle_datei(int n)
{
    if (!ordner()) {
        ordner() = std::make_unique<QTemporaryDir>();
        Module1::Pfad_Protokoll = ordnerpfad() + QStringLiteral("/Protokoll.txt");
        Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
    }
    const QString datei = ordnerpfad() + QStringLiteral("/faelle_%1.db").arg(n);
    if (QFile::exists(datei)) return datei;
    verbinden(datei);
    if (!Verwaltung::Erststart_pruefen()) return QString();
    fuellen(n);
    const auto anlage = [](Fuellung::Zeile& z, int fall, const char* art, const char* bezeichnung, const QString& stillgelegt) {
        anlage_des_falls(z, fall, art, bezeichnung);
        z["StillegungDat"] = stillgelegt;
    };
    Fuellung::Fuellen(Lagerbehaelter::Beschreibung(), n, [&](Fuellung::Zeile& z, int i) {
        anlage(z, i, "L", "Heizöltank Keller", fall_nr(i) % 3 == 0 ? Fuellung::Datum(QDate(2001, 1, 1)) : Fuellung::Kein_Datum());
    });
    std::vector<int> dritte;
    for (int i = 0; i < n; ++i)
        if (fall_nr(i) % 3 == 0) dritte.push_back(i);
    Fuellung::Fuellen(Abfuellplatz::Beschreibung(), static_cast<int>(dritte.size()), [&](Fuellung::Zeile& z, int k) {
        anlage(z, dritte[static_cast<size_t>(k)], "A", "Abfüllplatz am Tor", Fuellung::Datum(QDate(2002, 1, 1)));
    });
    Datenbank::DB_trennen();
    return datei;
}

// ---- The child side ----

// The processor time of this process in ms.
double prozess_ms()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// What a call of bis_gemalt took: milliseconds waited and processor milliseconds.
struct Dauer {
    double ms = -1;
    double cpu_ms = -1;
};

// Whether the next call of bis_gemalt is counted under callgrind.
bool& mitschneiden()
{
    static bool m = false;
    return m;
}

// Calls f, which shows a window and fills it, and returns the time until a view's viewport
// within that window was painted: taken once the paint and what it posted were served; the
// window is the one gemeint says it is (all when not given), so that a repaint of the window
// under it does not count.
Dauer bis_gemalt(const std::function<void()>& f, const std::function<void()>& danach,
                 const std::function<bool(QWidget*)>& gemeint = {})
{
    struct Wache : QObject {
        QElapsedTimer uhr;
        double cpu_anfang = 0;
        bool gesehen = false;
        bool mitschnitt = false;
        Dauer d;
        std::function<void()> danach;
        std::function<bool(QWidget*)> gemeint;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (!gesehen && e->type() == QEvent::Paint && o->parent()) {
                auto* view = qobject_cast<QAbstractItemView*>(o->parent());
                if (view && (!gemeint || gemeint(view))) {
                    gesehen = true;
                    QTimer::singleShot(0, this, [this] {
                        d.ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
                        d.cpu_ms = prozess_ms() - cpu_anfang;
                        if (mitschnitt) CALLGRIND_STOP_INSTRUMENTATION;
                        danach();
                    });
                }
            }
            return false;
        }
    } wache;
    wache.danach = danach;
    wache.gemeint = gemeint;
    wache.mitschnitt = std::exchange(mitschneiden(), false);
    qApp->installEventFilter(&wache);
    wache.cpu_anfang = prozess_ms();
    wache.uhr.start();
    if (wache.mitschnitt) CALLGRIND_START_INSTRUMENTATION;
    f();
    while (wache.d.ms < 0 && wache.uhr.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    qApp->removeEventFilter(&wache);
    return wache.d;
}

// Lets the events of ms milliseconds run, as the clerk's program idles between two keys.
void warten(int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The clerk's F5: the key sent where a keyboard sends it (after the list closed, the main window);
// the list is shown (modal) until painted, then closed; zeilen gets the rows it listed.
Dauer programm_f5(int& zeilen)
{
    // As a keyboard sends it: to the focused widget, else to the active window.
    QWidget* feld = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!feld) return {};
    return bis_gemalt([feld] { QTest::keyClick(feld, Qt::Key_F5); },
                      [&zeilen] {
                          if (Fenster4* f = Fenster4::geladen()) {
                              zeilen = f->Grid1()->zeilen();
                              f->reject();
                          }
                      },
                      [](QWidget* view) {
                          Fenster4* f = Fenster4::geladen();
                          return f && f->isAncestorOf(view);
                      });
}

// The reference's list: a plain column-store model over the statement's rows. Column 0 numbers
// the rows, 1 to 5 show number, file number, name, site and street with house number, 6 holds
// the file number hidden; the headers are bold and centred.
class Modell : public QAbstractTableModel {
public:
    std::vector<QString> koepfe{QString(), QStringLiteral("lfd.Nr.:"), QStringLiteral("Aktenz."), QStringLiteral("Name/Firma"),
                                QStringLiteral("Standort"), QStringLiteral("Straße/HNr"), QString()};
    std::vector<std::vector<QString>> spalten = std::vector<std::vector<QString>>(7);
    QColor knopffarbe = QApplication::palette().color(QPalette::Button);
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(spalten[1].size()); }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(spalten.size()); }
    QVariant data(const QModelIndex& i, int rolle) const override
    {
        switch (rolle) {
        case Qt::DisplayRole:
            if (i.column() == 0) return QString::number(i.row() + 1);
            return spalten[static_cast<size_t>(i.column())][static_cast<size_t>(i.row())];
        case Qt::TextAlignmentRole:
            return QVariant::fromValue((i.column() == 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (i.column() == 0) return knopffarbe;
            return {};
        default: return {};
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int rolle) const override
    {
        if (o != Qt::Horizontal) return {};
        switch (rolle) {
        case Qt::DisplayRole: return koepfe[static_cast<size_t>(s)];
        case Qt::FontRole: {
            QFont f = QApplication::font();
            f.setBold(true);
            return f;
        }
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        default: return {};
        }
    }
};

// The reference's list window: the list window's controls at their places (a search box, the
// five buttons shown and the four hidden, the note on decommissioned installations, the colour
// bar, the table), built by hand at the same places and sizes (twips in the screen's scale).
class Referenzfenster : public QDialog {
    static int px(int twips) { return qRound(twips * pixel_je_twip); }

public:
    // The screen's pixels per twip, as the program's windows take them; set before the timing.
    inline static double pixel_je_twip = 1.0 / 15;
    QTableView* tabelle = nullptr;
    explicit Referenzfenster(Modell* m, bool hinweis)
        : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    {
        setWindowTitle(QStringLiteral("Betriebsdaten"));
        setFixedSize(px(10080), px(5520));
        auto* suche = new QLineEdit(this);
        suche->setGeometry(px(120), px(120), px(8280), px(315));
        const char* knoepfe[][2] = {{"&Ok", "Filterkriterium auswählen"},     {"&Abbrechen", "Maske verlassen"},
                                    {"&Drucken", "Filterkriterien ausdrucken"}, {"Au&fsteigend", "aufsteigend sortieren"},
                                    {"A&bsteigend", "absteigend sortieren"},    {"&Ändern", nullptr},
                                    {"&Neu", "Neuer Datensatz"},                {"&Löschen", nullptr},
                                    {"&Vorgang", "Vorgang laden"}};
        int i = 0;
        for (const auto& [text, tipp] : knoepfe) {
            auto* b = new QPushButton(QString::fromUtf8(text), this);
            b->setGeometry(px(8520), px(120 + std::min(i, 7) * 480 + (i == 8 ? 30 : 0)), px(1440), px(420));
            if (tipp) b->setToolTip(QString::fromUtf8(tipp));
            b->setAutoDefault(false);
            if (i == 0) b->setDefault(true);
            if (i >= 5) b->hide();
            if (i == 1) connect(b, &QPushButton::clicked, this, &QDialog::reject);
            ++i;
        }
        auto* notiz = new QLabel(QStringLiteral("Auswahl ohne stillgelegte Anlagen !"), this);
        notiz->setGeometry(px(120), px(5025), px(8280), px(255));
        notiz->setAlignment(Qt::AlignCenter);
        QFont fett = notiz->font();
        fett.setBold(true);
        notiz->setFont(fett);
        QPalette rot = notiz->palette();
        rot.setColor(QPalette::WindowText, Qt::red);
        notiz->setPalette(rot);
        notiz->setVisible(hinweis);
        auto* balken = new QLabel(this);
        balken->setGeometry(0, px(5340), px(10080), px(180));
        balken->setAutoFillBackground(true);

        tabelle = new QTableView(this);
        tabelle->setGeometry(px(120), px(540), px(8280), px(4440));
        tabelle->verticalHeader()->hide();
        tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tabelle->verticalHeader()->setDefaultSectionSize(tabelle->fontMetrics().height() + 6);
        tabelle->horizontalHeader()->setHighlightSections(false);
        tabelle->horizontalHeader()->setStretchLastSection(false);
        tabelle->setSelectionMode(QAbstractItemView::ContiguousSelection);
        tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tabelle->setWordWrap(false);
        tabelle->setCornerButtonEnabled(false);
        tabelle->setModel(m);
        m->setParent(this);
        // Each column as wide as its header and its longest text, up to 60 characters.
        const QFontMetrics zellen = tabelle->fontMetrics();
        const QFontMetrics koepfe(m->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>());
        const int zeichen = std::max(zellen.averageCharWidth(), zellen.horizontalAdvance(QLatin1Char('0')));
        for (int s = 1; s <= 5; ++s) {
            const auto& texte = m->spalten[static_cast<size_t>(s)];
            const auto laengster = std::max_element(texte.cbegin(), texte.cend(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
            int pixel = koepfe.horizontalAdvance(m->koepfe[static_cast<size_t>(s)]) + zeichen;
            if (laengster != texte.cend()) pixel = std::max(pixel, zellen.horizontalAdvance(*laengster));
            tabelle->setColumnWidth(s, (std::min((pixel + zeichen - 1) / zeichen + 1, 60)) * zeichen + 10);
        }
        tabelle->setColumnHidden(6, true);
        tabelle->setCurrentIndex(m->index(0, 1));
        setTabOrder(suche, tabelle);
    }
};

// The reference's F5: the rows read, the window built and shown modally until painted, then closed.
Dauer c_api_f5(sqlite3* db, const QByteArray& sql, bool hinweis, int& zeilen)
{
    return bis_gemalt(
        [&] {
            auto* m = new Modell;
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
            const auto text = [st](int k) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, k)), sqlite3_column_bytes(st, k)); };
            while (sqlite3_step(st) == SQLITE_ROW) {
                m->spalten[1].push_back(text(0));
                m->spalten[2].push_back(text(1));
                m->spalten[3].push_back(text(2));
                m->spalten[4].push_back(text(3));
                QString strasse = text(4);
                const QString nummer = text(5);
                if (!nummer.isEmpty()) strasse += QLatin1Char(' ') + nummer;
                m->spalten[5].push_back(std::move(strasse));
                m->spalten[6].push_back(m->spalten[2].back());
            }
            sqlite3_finalize(st);
            zeilen = m->rowCount();
            Referenzfenster fenster(m, hinweis);
            fenster.exec();
        },
        [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = dynamic_cast<Referenzfenster*>(w); d && d->isVisible()) d->reject();
        },
        [](QWidget* view) { return dynamic_cast<Referenzfenster*>(view->window()) != nullptr; });
}

// The warm figure: the list opened again, three times, each after the idle between two keys;
// the median of the three (waited and processor time each), so that neither side's one-time
// work after its first list (memory its process touches first) decides it. Under callgrind
// (FALLLISTE_MITSCHNITT=warm) the first of them is counted.
Dauer warm_messen(const QString& mitschnitt, const std::function<Dauer()>& f5)
{
    std::vector<double> ms, cpu;
    for (int i = 0; i < 3; ++i) {
        mitschneiden() = i == 0 && mitschnitt == QLatin1String("warm");
        const Dauer d = f5();
        if (d.ms < 0) return {};
        ms.push_back(d.ms);
        cpu.push_back(d.cpu_ms);
    }
    return {median(ms), median(cpu)};
}

// argv: --kind <program|c_api> <db> <without decommissioned 0/1> <widgets the program had>; prints
// "cold warm" in ms, the rows listed, "cold warm" in processor ms and the widgets the list blocked.
int kind(const QString& art, const QString& datei, int ohne, int widgets)
{
    Module1::Suche_ohne_Stillgelegte = static_cast<int16_t>(ohne);
    Module1::Suche_Seite = 0;
    Module1::Pfad_Protokoll = QFileInfo(datei).path() + QStringLiteral("/Protokoll_kind.txt");
    Dauer kalt, warm;
    int zeilen = 0;
    qsizetype bloecke = 0;
    const QString mitschnitt = qEnvironmentVariable("FALLLISTE_MITSCHNITT");
    if (art == QLatin1String("programm")) {
        // The program as its main starts it (memory set up before the application), its start's
        // questions answered at once; then the case window from the main window's menu, painted
        // and idle before the clerk presses F5.
        QApplication::setApplicationName(QStringLiteral("Veltrana"));
        Sprache::Einrichten(*qApp);
        Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
        ZEL z(QStringLiteral("DBSQL=3;DB=") + datei + QLatin1Char(';'));
        z.starten();
        QElapsedTimer start;
        start.start();
        while (z.Start_offen() && start.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 10);
        z.Menue11_Click(0);
        QMdiSubWindow* rahmen = z.arbeitsbereich()->activeSubWindow();
        if (z.Start_offen() || !rahmen || !dynamic_cast<Vorgaenge*>(rahmen->widget())) return 1;
        warten(300);
        // The search's settings as the clerk set them in the options (read at the start).
        Module1::Suche_ohne_Stillgelegte = static_cast<int16_t>(ohne);
        // The widgets the modal list blocks while it is shown (the case window's among them).
        bloecke = QApplication::allWidgets().size();
        mitschneiden() = mitschnitt == QLatin1String("kalt");
        kalt = programm_f5(zeilen);
        // The closed list is deleted once the program is back in its main loop, before the clerk
        // can press F5 again; the program idles as a clerk would between two keys.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The window manager hands the keyboard back to the main window once the list is gone
        // (this platform has none to do it).
        warm = warm_messen(mitschnitt, [&] {
            QApplication::setActiveWindow(&z);
            warten(100);
            const Dauer d = programm_f5(zeilen);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return d;
        });
        Fenster4::Entladen();
    } else {
        // The reference paints its list in a program whose toolkit did its first-time work
        // (style, fonts) on a window already painted, as the program's has.
        QWidget fenster;
        new QLineEdit(&fenster);
        auto* tabelle = new QTableView(&fenster);
        tabelle->move(0, 30);
        fenster.resize(400, 300);
        // Under it as many widgets as the program's windows hold when the clerk presses F5: the
        // modal list blocks each of them as it shows.
        for (qsizetype n = QApplication::allWidgets().size(); n < widgets; ++n) new QLabel(&fenster);
        bloecke = QApplication::allWidgets().size();
        Referenzfenster::pixel_je_twip = Plattform::Pixel(1440000) / 1440000.0;
        fenster.show();
        warten(300);
        // The statement text as the program builds it on this database: its form depends on the
        // connection's dialect, so the connection stands while it is built and goes before timing.
        verbinden(datei);
        QWidget aufrufer;
        const QByteArray sql = Betriebsdaten::Vorgaenge_Abfrage(&aufrufer).toUtf8();
        Datenbank::DB_trennen();
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(datei).constData(), &db);
        sqlite3_exec(db, "PRAGMA cache_size=-65536; PRAGMA mmap_size=268435456;", nullptr, nullptr, nullptr);
        mitschneiden() = mitschnitt == QLatin1String("kalt");
        kalt = c_api_f5(db, sql, ohne == 1, zeilen);
        warm = warm_messen(mitschnitt, [&] {
            warten(100);
            return c_api_f5(db, sql, ohne == 1, zeilen);
        });
        sqlite3_close(db);
    }
    std::printf("%f %f %d %f %f %lld\n", kalt.ms, warm.ms, zeilen, kalt.cpu_ms, warm.cpu_ms, static_cast<long long>(bloecke));
    // An empty list is no measurement.
    return kalt.ms < 0 || warm.ms < 0 || zeilen == 0 ? 1 : 0;
}

// ---- The parent side ----

QString& programmpfad()
{
    static QString p;
    return p;
}

// One round in a fresh process: cold and warm, each with the rows listed; failed when the child failed.
std::pair<Messung, Messung> runde(const QString& art, int faelle, int ohne)
{
    const QString datei = faelle_datei(faelle);
    QProcess p;
    // The program's settings and data folders of its own, outside the clerk's, one for each
    // database: the settings keep the database of the first start, which the next would open.
    const QString daten = ordnerpfad() + QStringLiteral("/kind_daten_") + QFileInfo(datei).completeBaseName();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), daten);
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), daten + QStringLiteral("/konfiguration"));
    p.setProcessEnvironment(umgebung);
    // The widgets the program's child had when it pressed F5, for the reference's to match.
    static std::map<QString, int> widgets;
    p.start(programmpfad(), {QStringLiteral("--kind"), art, datei, QString::number(ohne), QString::number(widgets[datei])});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    const QStringList t = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (t.size() != 6) return {};
    if (art == QLatin1String("programm")) widgets[datei] = t[5].toInt();
    return {{t[0].toDouble(), t[2].toDouble(), t[3].toDouble()}, {t[1].toDouble(), t[2].toDouble(), t[4].toDouble()}};
}

// The rounds of one configuration, program and reference in turn; each round gives the cold and
// the warm figure, so both benchmarks of a configuration read the same rounds.
struct Runden {
    bool gemessen = false;
    QString fehler;
    Seite programm[2], referenz[2];   // [0] cold, [1] warm
};

const Runden& messen(int faelle, int ohne)
{
    static std::map<std::pair<int, int>, Runden> alle;
    Runden& r = alle[{faelle, ohne}];
    if (r.gemessen) return r;
    r.gemessen = true;
    for (int i = 0; i < runden_zahl() && r.fehler.isEmpty(); ++i) {
        // Every other round the reference goes first, as runden.h does.
        for (const bool zuerst : {true, false}) {
            const bool programm = zuerst == (i % 2 == 0);
            const auto [kalt, warm] = runde(programm ? QStringLiteral("programm") : QStringLiteral("c_api"), faelle, ohne);
            if (kalt.ms < 0 || warm.ms < 0 || kalt.menge <= 0) {
                r.fehler = programm ? QStringLiteral("program round failed or listed nothing") : QStringLiteral("reference round failed");
                break;
            }
            Seite* s = programm ? r.programm : r.referenz;
            s[0].aufnehmen(kalt);
            s[1].aufnehmen(warm);
        }
        // Both sides list the same cases, or the round compares nothing.
        if (r.fehler.isEmpty() && r.programm[0].menge != r.referenz[0].menge)
            r.fehler = QStringLiteral("program and reference listed different rows");
        // Every round on its own line, as runden.h prints them, so that an outlier shows.
        if (r.fehler.isEmpty())
            for (const int w : {0, 1})
                std::fprintf(stderr, "%d cases, %s, round %d: program %.1f ms, reference %.1f ms, ratio %.2f\n", faelle, w ? "warm" : "cold", i + 1,
                             r.programm[w].ms.back(), r.referenz[w].ms.back(), r.programm[w].ms.back() / r.referenz[w].ms.back());
    }
    return r;
}

// range(0): cases; range(1): 1 without decommissioned installations; range(2): 0 cold, 1 warm.
void BM_Fallliste_bis_gemalt(benchmark::State& state)
{
    // A probe run takes a hundredth of the cases.
    const int faelle = groesse(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) / 100), ohne = static_cast<int>(state.range(1));
    const size_t warm = state.range(2) ? 1 : 0;
    for (auto _ : state) {
        const Runden& r = messen(faelle, ohne);
        if (!r.fehler.isEmpty()) {
            state.SkipWithError(qPrintable(r.fehler));
            return;
        }
        berichten(state, r.programm[warm], r.referenz[warm]);
        if (state.range(0) >= 100000) {
            const Runden& klein = messen(faelle / 10, ohne);
            if (klein.fehler.isEmpty() && klein.programm[warm].median_ms() > 0 && klein.referenz[warm].median_ms() > 0) {
                state.counters["Wachstum_10x"] = r.programm[warm].median_ms() / klein.programm[warm].median_ms();
                state.counters["Referenz_Wachstum_10x"] = r.referenz[warm].median_ms() / klein.referenz[warm].median_ms();
                const auto cpu = [&](const Seite& gross, const Seite& k) { return median(gross.cpu_ms) / std::max(1e-9, median(k.cpu_ms)); };
                state.counters["CPU_Wachstum_10x"] = cpu(r.programm[warm], klein.programm[warm]);
                state.counters["Referenz_CPU_Wachstum_10x"] = cpu(r.referenz[warm], klein.referenz[warm]);
            }
        }
    }
}

BENCHMARK(BM_Fallliste_bis_gemalt)->ArgsProduct({{1000, 10000, 100000}, {0, 1}, {0, 1}})->ArgNames({"faelle", "ohne_stillgelegte", "warm"})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program's main does first; the reference's child gets the same memory settings, so
    // that both sides' allocations behave alike.
    if (argc == 6 && qstrcmp(argv[1], "--kind") == 0) Plattform::Speicher_einrichten();
    QApplication app(argc, argv);
    if (argc == 6 && qstrcmp(argv[1], "--kind") == 0)
        return kind(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    programmpfad() = QCoreApplication::applicationFilePath();
    const int ergebnis = benchmarks_laufen(argc, argv);
    Datenbank::DB_trennen();
    ordner().reset();
    return ergebnis;
}
