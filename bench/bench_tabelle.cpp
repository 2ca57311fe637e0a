// Filling the grid cell by cell with 50,000 rows of 6 columns and showing it, directly and
// through the selection window's fill calls; sorting the shown grid from a shuffled order beside
// a shown QStandardItemModel that holds the same cells as typed values.
#include "lists/Fenster4.h"
#include "platform/Tabelle.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QCollator>
#include <QStandardItemModel>
#include <QTableView>
#include <QString>
#include <benchmark/benchmark.h>
#include "runden.h"
#include "benchmarks_laufen.h"
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int Zeilen = 50000;
constexpr int Spalten = 6;

// Texts prepared once, so the benchmark measures the grid and not the number formatting.
const std::vector<QString>& werte()
{
    static const std::vector<QString> w = [] {
        std::vector<QString> v;
        v.reserve(static_cast<size_t>(Zeilen) * Spalten);
        for (int z = 0; z < Zeilen; ++z) {
            v.push_back(QString::number(z + 1));
            v.push_back(QStringLiteral("Musterstraße %1").arg(z % 977));
            v.push_back(QStringLiteral("%1").arg(10000000 + z * 7));
            v.push_back(QStringLiteral("%1.%2.20%3").arg(1 + z % 28, 2, 10, QLatin1Char('0')).arg(1 + z % 12, 2, 10, QLatin1Char('0')).arg(10 + z % 14));
            v.push_back(QStringLiteral("Heizöl EL"));
            v.push_back(QString::number((z * 37) % 5000) + QStringLiteral(",50"));
        }
        return v;
    }();
    return w;
}

void BM_Tabelle_fuellen_und_zeigen(benchmark::State& state)
{
    const auto& w = werte();
    for (auto _ : state) {
        Plattform::Tabelle t;
        t.resize(900, 600);
        t.fuellen_beginnen();
        for (int s = 1; s <= Spalten; ++s) t.kopf_setzen(s, QStringLiteral("Spalte %1").arg(s));
        size_t i = 0;
        for (int z = 1; z <= Zeilen; ++z)
            for (int s = 1; s <= Spalten; ++s) t.text_setzen(z, s, w[i++]);
        t.show();
        QApplication::processEvents();
        state.counters["Zeilen"] = t.zeilen();
    }
}
BENCHMARK(BM_Tabelle_fuellen_und_zeigen)->Unit(benchmark::kMillisecond);

void BM_Fenster4_fuellen_und_zeigen(benchmark::State& state)
{
    const auto& w = werte();
    for (auto _ : state) {
        Fenster4* f = Fenster4::Instanz();
        f->FensterUeberSchrift(nullptr, QStringLiteral("Benchmark"));
        for (int s = 1; s <= Spalten; ++s) f->FensterBeschriftung(s, QStringLiteral("Spalte %1").arg(s), 12);
        f->SuchePos(1);
        size_t i = 0;
        for (int z = 1; z <= Zeilen; ++z) {
            for (int s = 1; s <= Spalten; ++s) f->FensterInhalt(s, w[i++]);
            f->PosPlus();
        }
        f->show();
        QApplication::processEvents();
        state.counters["Zeilen"] = f->Grid1()->zeilen();
        Fenster4::Entladen();
    }
}
BENCHMARK(BM_Fenster4_fuellen_und_zeigen)->Unit(benchmark::kMillisecond);

// The rows in a shuffled order, as a list read in one order and sorted by another column meets them.
const std::vector<int>& gemischt()
{
    static const std::vector<int> p = [] {
        std::vector<int> v(Zeilen);
        std::iota(v.begin(), v.end(), 0);
        std::mt19937 zufall(4711);
        std::shuffle(v.begin(), v.end(), zufall);
        return v;
    }();
    return p;
}

void grid_fuellen(Plattform::Tabelle& t, int zeilen = Zeilen)
{
    const auto& w = werte();
    t.fuellen_beginnen();
    int z = 1;
    for (const int quelle : gemischt()) {
        if (z > zeilen) break;
        for (int s = 1; s <= Spalten; ++s) t.text_setzen(z, s, w[static_cast<size_t>(quelle) * Spalten + static_cast<size_t>(s - 1)]);
        ++z;
    }
    t.fuellen_beenden();
}

// A text item that compares as the grid does: German collation, case ignored.
class Textzelle : public QStandardItem {
public:
    using QStandardItem::QStandardItem;
    bool operator<(const QStandardItem& other) const override
    {
        static const QCollator c = [] {
            QCollator k(QLocale(QLocale::German));
            k.setCaseSensitivity(Qt::CaseInsensitive);
            return k;
        }();
        return c.compare(text(), other.text()) < 0;
    }
};

// The same cells in the stock model: numbers as double, dates as QDate, texts compared with the
// same German collation; the rows in the same shuffled order.
void modell_fuellen(QStandardItemModel& m, int zeilen)
{
    const auto& w = werte();
    m.clear();
    m.setRowCount(zeilen);
    m.setColumnCount(Spalten);
    int z = 0;
    for (const int quelle : gemischt()) {
        if (z == zeilen) break;
        for (int s = 0; s < Spalten; ++s) {
            const QString& t = w[static_cast<size_t>(quelle) * Spalten + static_cast<size_t>(s)];
            QStandardItem* item = s == 1 || s == 4 ? new Textzelle : new QStandardItem;
            if (s == 2) item->setData(t.toDouble(), Qt::DisplayRole);
            else if (s == 3) item->setData(QDate::fromString(t, QStringLiteral("dd.MM.yyyy")), Qt::DisplayRole);
            else item->setData(t, Qt::DisplayRole);
            m.setItem(z, s, item);
        }
        ++z;
    }
}

// The milliseconds f takes, the events it left included.
double dauer(const std::function<void()>& f)
{
    QElapsedTimer uhr;
    uhr.start();
    f();
    QApplication::processEvents();
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

// Sorting the shown grid by one column from the shuffled order, beside a shown QStandardItemModel
// holding the same cells as typed values, in turn for the rounds of runden.h; each is filled anew
// outside the timing. range(0): the column (2 text, 3 whole numbers, 4 dates); range(1): rows.
void BM_Tabelle_sortieren(benchmark::State& state)
{
    const int spalte = static_cast<int>(state.range(0));
    const int zeilen = static_cast<int>(state.range(1));
    Plattform::Tabelle t;
    t.resize(900, 600);
    t.show();
    QStandardItemModel m;
    QTableView view;
    view.setModel(&m);
    view.resize(900, 600);
    view.show();
    QApplication::processEvents();
    const auto programm = [&]() -> Messung {
        grid_fuellen(t, zeilen);
        QApplication::processEvents();
        const double ms = dauer([&] { t.sortieren(spalte, true); });
        return {ms, static_cast<double>(t.zeilen())};
    };
    const auto referenz = [&]() -> Messung {
        modell_fuellen(m, zeilen);
        QApplication::processEvents();
        const double ms = dauer([&] { m.sort(spalte - 1, Qt::AscendingOrder); });
        return {ms, static_cast<double>(m.rowCount())};
    };
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, programm, referenz, p, r)) break;
        berichten(state, p, r);
    }
}
// At 50,000 rows the five rounds of whole numbers did not finish within 10 minutes, the stock
// model spinning in one loop of its own: the two are compared at 5,000 rows, where it finishes.
BENCHMARK(BM_Tabelle_sortieren)->Args({2, 5000})->Args({3, 5000})->Args({4, 5000})->ArgNames({"spalte", "zeilen"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmarks_laufen(argc, argv);
    return 0;
}
