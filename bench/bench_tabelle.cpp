// Filling the grid cell by cell with 50,000 rows of 6 columns and showing it, directly and
// through the selection window's fill calls; sorting the shown grid from a shuffled order beside
// a shown QStandardItemModel that holds the same cells as typed values.
#include "lists/Fenster4.h"
#include "platform/Tabelle.h"

#include <QApplication>
#include <QDate>
#include <QCollator>
#include <QStandardItemModel>
#include <QTableView>
#include <QString>
#include <benchmark/benchmark.h>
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
        benchmark::DoNotOptimize(t.zeilen());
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
        benchmark::DoNotOptimize(f->Grid1()->zeilen());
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

void grid_fuellen(Plattform::Tabelle& t)
{
    const auto& w = werte();
    t.fuellen_beginnen();
    int z = 1;
    for (const int quelle : gemischt()) {
        for (int s = 1; s <= Spalten; ++s) t.text_setzen(z, s, w[static_cast<size_t>(quelle) * Spalten + static_cast<size_t>(s - 1)]);
        ++z;
    }
    t.fuellen_beenden();
}

// Sorting the shown grid by one column from the shuffled order (refilled outside the timing).
void BM_Tabelle_sortieren(benchmark::State& state)
{
    Plattform::Tabelle t;
    t.resize(900, 600);
    t.show();
    QApplication::processEvents();
    const int spalte = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        grid_fuellen(t);
        QApplication::processEvents();
        state.ResumeTiming();
        t.sortieren(spalte, true);
        QApplication::processEvents();
    }
}
// Column 2 text, 3 whole numbers, 4 dates.
BENCHMARK(BM_Tabelle_sortieren)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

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

// The same cells in a QStandardItemModel behind a shown QTableView: numbers as double, dates as
// QDate, texts compared with the same German collation; the same shuffled order each time.
void BM_QStandardItemModel_sortieren(benchmark::State& state)
{
    const auto& w = werte();
    const int spalte = static_cast<int>(state.range(0)) - 1;
    QStandardItemModel m(Zeilen, Spalten);
    QTableView view;
    view.setModel(&m);
    view.resize(900, 600);
    view.show();
    for (auto _ : state) {
        state.PauseTiming();
        int z = 0;
        for (const int quelle : gemischt()) {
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
        QApplication::processEvents();
        state.ResumeTiming();
        m.sort(spalte, Qt::AscendingOrder);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_QStandardItemModel_sortieren)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
