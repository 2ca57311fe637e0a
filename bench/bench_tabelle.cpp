// Filling the grid cell by cell with 50,000 rows of 6 columns and showing it, directly and
// through the selection window's fill calls; sorting it beside a QStandardItemModel that
// holds the same cells as typed values.
#include "lists/Fenster4.h"
#include "platform/Tabelle.h"

#include <QApplication>
#include <QDate>
#include <QStandardItemModel>
#include <QString>
#include <benchmark/benchmark.h>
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

void BM_Tabelle_sortieren(benchmark::State& state)
{
    const auto& w = werte();
    Plattform::Tabelle t;
    size_t i = 0;
    t.fuellen_beginnen();
    for (int z = 1; z <= Zeilen; ++z)
        for (int s = 1; s <= Spalten; ++s) t.text_setzen(z, s, w[i++]);
    t.fuellen_beenden();
    const int spalte = static_cast<int>(state.range(0));
    bool auf = true;
    for (auto _ : state) {
        t.sortieren(spalte, auf);
        auf = !auf;
    }
}
// Column 2 text, 3 whole numbers, 4 dates.
BENCHMARK(BM_Tabelle_sortieren)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// The same columns in a QStandardItemModel, numbers as double and dates as QDate.
void BM_QStandardItemModel_sortieren(benchmark::State& state)
{
    const auto& w = werte();
    QStandardItemModel m(Zeilen, Spalten);
    size_t i = 0;
    for (int z = 0; z < Zeilen; ++z) {
        for (int s = 0; s < Spalten; ++s, ++i) {
            auto* item = new QStandardItem;
            if (s == 2) item->setData(w[i].toDouble(), Qt::DisplayRole);
            else if (s == 3) item->setData(QDate::fromString(w[i], QStringLiteral("dd.MM.yyyy")), Qt::DisplayRole);
            else item->setData(w[i], Qt::DisplayRole);
            m.setItem(z, s, item);
        }
    }
    const int spalte = static_cast<int>(state.range(0)) - 1;
    bool auf = true;
    for (auto _ : state) {
        m.sort(spalte, auf ? Qt::AscendingOrder : Qt::DescendingOrder);
        auf = !auf;
    }
}
BENCHMARK(BM_QStandardItemModel_sortieren)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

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
