// Filling the grid cell by cell with 50,000 rows of 6 columns and showing it, directly and
// through the selection window's fill calls; sorting the shown grid from a shuffled order beside
// a shown QStandardItemModel that holds the same cells as typed values.
#include "lists/Fenster4.h"
#include "platform/Tabelle.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCollator>
#include <QStandardItemModel>
#include <QTableView>
#include <QString>
#include <benchmark/benchmark.h>
#include "runden.h"
#include "benchmarks_laufen.h"
#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

// A probe run fills a small grid.
const int Zeilen = groesse(50000, 500);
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

// The reference's grid: a plain column-store model of texts with a header row, filled cell by
// cell as the grid is, column 0 the rows' header column as in the program's grid.
class Spaltenmodell : public QAbstractTableModel {
public:
    std::vector<QString> koepfe = std::vector<QString>(Spalten + 1);
    std::vector<std::vector<QString>> spalten = std::vector<std::vector<QString>>(Spalten + 1);
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(spalten[0].size()); }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(spalten.size()); }
    QVariant data(const QModelIndex& i, int rolle) const override
    {
        if (rolle != Qt::DisplayRole) return {};
        return spalten[static_cast<size_t>(i.column())][static_cast<size_t>(i.row())];
    }
    QVariant headerData(int s, Qt::Orientation o, int rolle) const override
    {
        if (o != Qt::Horizontal || rolle != Qt::DisplayRole) return {};
        return koepfe[static_cast<size_t>(s)];
    }
    // The headers and the rows' cells one by one, the view told once.
    void fuellen()
    {
        beginResetModel();
        for (int s = 1; s <= Spalten; ++s) koepfe[static_cast<size_t>(s)] = QStringLiteral("Spalte %1").arg(s);
        for (auto& s : spalten) s.assign(static_cast<size_t>(Zeilen), QString());
        const auto& w = werte();
        size_t i = 0;
        for (int z = 0; z < Zeilen; ++z)
            for (int s = 1; s <= Spalten; ++s) spalten[static_cast<size_t>(s)][static_cast<size_t>(z)] = w[i++];
        endResetModel();
    }
};

// The reference's view: a plain table of the grid's settings (no row numbers, fixed rows, no
// word wrap, cells not edited).
QTableView* referenztabelle(QWidget* eltern, Spaltenmodell* m)
{
    auto* t = new QTableView(eltern);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setWordWrap(false);
    t->setModel(m);
    m->setParent(t);
    return t;
}

// Times f, its events served after it.
Messung gezeigt(const std::function<int()>& f)
{
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    const int zeilen = f();
    QApplication::processEvents();
    return {static_cast<double>(uhr.nsecsElapsed()) / 1e6, static_cast<double>(zeilen), prozessorzeit_ms() - cpu};
}

// The grid filled cell by cell and shown, beside the plain table filled and shown at the same size.
void BM_Tabelle_fuellen_und_zeigen(benchmark::State& state)
{
    const auto& w = werte();
    const auto programm = [&] {
        return gezeigt([&] {
            Plattform::Tabelle t;
            t.resize(900, 600);
            t.fuellen_beginnen();
            for (int s = 1; s <= Spalten; ++s) t.kopf_setzen(s, QStringLiteral("Spalte %1").arg(s));
            size_t i = 0;
            for (int z = 1; z <= Zeilen; ++z)
                for (int s = 1; s <= Spalten; ++s) t.text_setzen(z, s, w[i++]);
            t.show();
            QApplication::processEvents();
            return t.zeilen();
        });
    };
    const auto referenz = [&] {
        return gezeigt([&] {
            auto* m = new Spaltenmodell;
            std::unique_ptr<QTableView> t(referenztabelle(nullptr, m));
            t->resize(900, 600);
            m->fuellen();
            t->show();
            QApplication::processEvents();
            return m->rowCount();
        });
    };
    vergleichen_und_berichten(state, programm, referenz);
}
BENCHMARK(BM_Tabelle_fuellen_und_zeigen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The selection window filled through its calls and shown, beside a plain dialog of its size
// that holds plain copies of its search box, buttons and labels at their places and the plain
// table at the grid's, its columns as wide as the window's, filled and shown.
void BM_Fenster4_fuellen_und_zeigen(benchmark::State& state)
{
    const auto& w = werte();
    const auto fenster4 = [&](int zeilen) {
        Fenster4* f = Fenster4::Instanz();
        f->FensterUeberSchrift(nullptr, QStringLiteral("Benchmark"));
        for (int s = 1; s <= Spalten; ++s) f->FensterBeschriftung(s, QStringLiteral("Spalte %1").arg(s), 12);
        f->SuchePos(1);
        size_t i = 0;
        for (int z = 1; z <= zeilen; ++z) {
            for (int s = 1; s <= Spalten; ++s) f->FensterInhalt(s, w[i++]);
            f->PosPlus();
        }
        f->show();
        QApplication::processEvents();
        return f;
    };
    // The window's controls and the grid's columns, taken untimed from the window once.
    struct Steuerelement {
        QString art, text;
        QRect ort;
    };
    std::vector<Steuerelement> elemente;
    QRect tabellenort;
    std::vector<int> breiten;
    QSize groesse;
    {
        Fenster4* f = fenster4(1);
        groesse = f->size();
        tabellenort = QRect(f->Grid1()->mapTo(f, QPoint()), f->Grid1()->size());
        for (int s = 0; s <= Spalten; ++s) breiten.push_back(f->Grid1()->columnWidth(s));
        for (QWidget* k : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!k->isVisible() || k == f->Grid1()) continue;
            if (auto* b = qobject_cast<QPushButton*>(k)) elemente.push_back({QStringLiteral("knopf"), b->text(), b->geometry()});
            else if (auto* l = qobject_cast<QLabel*>(k)) elemente.push_back({QStringLiteral("text"), l->text(), l->geometry()});
            else if (qobject_cast<QLineEdit*>(k)) elemente.push_back({QStringLiteral("feld"), QString(), k->geometry()});
        }
        Fenster4::Entladen();
        QApplication::processEvents();
    }
    const auto programm = [&] {
        return gezeigt([&] {
            Fenster4* f = fenster4(Zeilen);
            const int zeilen = f->Grid1()->zeilen();
            Fenster4::Entladen();
            return zeilen;
        });
    };
    const auto referenz = [&] {
        return gezeigt([&] {
            QDialog d;
            d.setWindowTitle(QStringLiteral("Benchmark"));
            d.setFixedSize(groesse);
            for (const Steuerelement& e : elemente) {
                QWidget* k = e.art == QLatin1String("knopf")  ? static_cast<QWidget*>(new QPushButton(e.text, &d))
                             : e.art == QLatin1String("text") ? static_cast<QWidget*>(new QLabel(e.text, &d))
                                                              : static_cast<QWidget*>(new QLineEdit(&d));
                k->setGeometry(e.ort);
            }
            auto* m = new Spaltenmodell;
            QTableView* t = referenztabelle(&d, m);
            t->setGeometry(tabellenort);
            m->fuellen();
            for (int s = 0; s <= Spalten; ++s) t->setColumnWidth(s, breiten[static_cast<size_t>(s)]);
            d.show();
            QApplication::processEvents();
            return m->rowCount();
        });
    };
    vergleichen_und_berichten(state, programm, referenz);
}
BENCHMARK(BM_Fenster4_fuellen_und_zeigen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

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
    const int zeilen = groesse(static_cast<int>(state.range(1)), 500);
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
    const int ergebnis = benchmarks_laufen(argc, argv);
    return ergebnis;
}
