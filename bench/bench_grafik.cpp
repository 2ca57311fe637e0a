// The chart of a count by town as the clerk opens and prints it: 40 and 150 bars with names of
// 40 characters. "Grafik" clicked in the report window until the chart window's view has painted
// (the chart window closed before, so that each round opens it anew), and its print to an A4 PDF
// from the click on "Drucken". Beside each, a bare chart of the same bars, names and legend text,
// painted once in a window of the same size, or printed once on A4: the bars and the value axis
// by the chart library, the title in the same font as the program's, each name with its number
// and value a text item of its own, set in columns below the bars without any measuring. Program
// and reference take turns (runden.h).
#include "frame/Module1.h"
#include "printing/Drucker.h"
#include "printing/Druckfenster.h"
#include "printing/frmChart.h"
#include "statistics/Statistik_Werte.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <benchmark/benchmark.h>
#include "benchmarks_laufen.h"
#include "mitschnitt.h"
#include "runden.h"
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> ordner;

// The i-th town's name, 40 characters of several words.
QString name(int i)
{
    static const QStringList orte = {"Wieda", "Zorge", "Braunlage", "Walkenried", "Elbingerode", "Benneckenstein", "Hasselfelde", "Stiege"};
    static const QStringList zusatz = {" im Harz-Süd", " am Harz-Sieber", " an der Oder-Nord", " bei Zellerfeld-Ost"};
    return (orte[i % orte.size()] + zusatz[i % zusatz.size()] + QStringLiteral(" Gemarkung Oberes Sösetal ") + QString::number(i)).right(40);
}

int wert(int i) { return 70 * i + (i % 2 ? 7 : 3); }

const QString Titel = QStringLiteral("Statistik Anlagen Anzahl / Stadt");

// The report window with a count of n towns, as the statistics write it.
Druckfenster* bericht(int n)
{
    Drucker::Werte_zuruecksetzen();
    Statistik::Statistik_Anzeige = 0;
    Statistik::Grafik_Art = 104;
    if (Druckfenster::geladen()) Druckfenster::Entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Module1::Ausgabe_Zeile = 1;
    Druckfenster* f = Druckfenster::Instanz();
    f->Drucken_UeberSchrift(nullptr, Titel);
    f->Drucken_Beschriftung(1, QStringLiteral("Stadt"), 30);
    f->Drucken_Beschriftung(2, QStringLiteral("Anzahl"), 10);
    int summe = 0;
    for (int i = 0; i < n; ++i) {
        f->Drucken_Inhalt(1, 1, name(i));
        f->Drucken_Inhalt(2, 3, QString::number(wert(i)));
        summe += wert(i);
        ++Module1::Ausgabe_Zeile;
    }
    f->Drucken_Inhalt(1, 1, QStringLiteral("Gesamt"));
    f->Drucken_Inhalt(2, 3, QString::number(summe));
    Drucker::Kopfzeile_setzen(0, 0, 0, QStringLiteral("Anlagen:"), 4000);
    Drucker::Kopfzeile_setzen(0, 1, 0, QStringLiteral("Lagerbehälter , Abscheider , Rohrleitungen"), 4000);
    f->show();
    QApplication::processEvents();
    return f;
}

void grafik_schliessen()
{
    if (frmChart::geladen()) frmChart::Entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The bare chart: bars and value axis by the chart library, the title, and each bar's number,
// name and value as a text item of its own in columns below the bars, placed without measuring.
void nackt_fuellen(QChart& chart, int n, double breite, double hoehe)
{
    chart.legend()->hide();
    auto* satz = new QBarSet(QString());
    for (int i = 0; i < n; ++i) *satz << wert(i);
    auto* reihe = new QBarSeries;
    reihe->append(satz);
    chart.addSeries(reihe);
    auto* x = new QBarCategoryAxis;
    x->setLabelsVisible(false);
    chart.addAxis(x, Qt::AlignBottom);
    reihe->attachAxis(x);
    auto* y = new QValueAxis;
    y->setRange(0, wert(n - 1) + 5);
    chart.addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(y);
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setPlotArea(QRectF(40, 30, breite - 50, hoehe / 2 - 40));
    // The title in the chart's title font, 12 points bold, as the program sets it: a PDF embeds
    // each face its text uses.
    auto* titel = new QGraphicsSimpleTextItem(&chart);
    QFont titelschrift = chart.font();
    titelschrift.setPixelSize(16);
    titelschrift.setBold(true);
    titel->setFont(titelschrift);
    titel->setText(Titel);
    titel->setPos(breite / 2 - 100, 6);
    const int spalten = 3, zeilen = (n + spalten - 1) / spalten;
    const double zeile = std::min(16.0, (hoehe / 2 - 10) / zeilen);
    QFont f = chart.font();
    f.setPixelSize(static_cast<int>(std::max(8.0, zeile - 2)));
    for (int i = 0; i < n; ++i) {
        auto* t = new QGraphicsSimpleTextItem(QString::number(i + 1) + QStringLiteral("  ") + name(i) + QStringLiteral("  ") + QString::number(wert(i)), &chart);
        t->setFont(f);
        t->setPos(6 + (i / zeilen) * breite / spalten, hoehe / 2 + 10 + (i % zeilen) * zeile);
    }
}

// The program: "Grafik" clicked until the chart's view has painted.
Messung programm_zeigen(Druckfenster* f)
{
    grafik_schliessen();
    Messung m;
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    QChartView* ansicht = nullptr;
    struct Wache : QObject {
        QChartView** ansicht = nullptr;
        bool gemalt = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && *ansicht && o == (*ansicht)->viewport()) gemalt = true;
            return false;
        }
    } wache;
    wache.ansicht = &ansicht;
    qApp->installEventFilter(&wache);
    QTest::mouseClick(f->Grafik(), Qt::LeftButton);
    if (frmChart::geladen()) ansicht = frmChart::Instanz()->findChild<QChartView*>();
    while (ansicht && !wache.gemalt && uhr.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    m.ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    m.cpu_ms = prozessorzeit_ms() - cpu;
    qApp->removeEventFilter(&wache);
    if (wache.gemalt) m.menge = static_cast<double>(frmChart::Instanz()->Werte().size());
    return m;
}

// The reference: the bare chart shown at the chart window's size until painted.
Messung referenz_zeigen(int n, QSize groesse)
{
    Messung m;
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    auto chart = new QChart;
    QChartView ansicht(chart);
    ansicht.setRenderHint(QPainter::Antialiasing);
    ansicht.resize(groesse);
    nackt_fuellen(*chart, n, groesse.width(), groesse.height());
    const bool gemalt = bis_gemalt(ansicht.viewport(), [&] { ansicht.show(); });
    m.ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    m.cpu_ms = prozessorzeit_ms() - cpu;
    if (gemalt) m.menge = n;
    return m;
}

void BM_Grafik_bis_gemalt(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Druckfenster* f = bericht(n);
    // Once untimed: the size the chart window shows at.
    const Messung erste = programm_zeigen(f);
    if (erste.menge != n) return state.SkipWithError("the chart was not painted or lacks bars");
    const QSize groesse = frmChart::Instanz()->findChild<QChartView*>()->size();
    vergleichen_und_berichten(state, [&] { return programm_zeigen(f); }, [&] { return referenz_zeigen(n, groesse); }, "Balken");
    grafik_schliessen();
}

QString pdf_datei(const char* wer) { return ordner->path() + QStringLiteral("/") + QString::fromLatin1(wer) + QStringLiteral(".pdf"); }

void auf_a4(QPrinter& p, const QString& datei)
{
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(datei);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    p.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// The program: "Drucken" in the open chart window until the PDF is written.
Messung programm_drucken(int n)
{
    const QString datei = pdf_datei("programm");
    QFile::remove(datei);
    Drucker::Druckdialog_setzen([datei](QPrinter& p, int& kopien) {
        auf_a4(p, datei);
        kopien = 1;
        return true;
    });
    Messung m;
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    QTest::mouseClick(frmChart::Instanz()->Command1(1), Qt::LeftButton);
    m.ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    m.cpu_ms = prozessorzeit_ms() - cpu;
    if (QFile(datei).size() > 0) m.menge = n;
    return m;
}

// The reference: the bare chart printed once on A4, as the program prints (screen pixels on
// the printer's resolution).
Messung referenz_drucken(int n)
{
    const QString datei = pdf_datei("referenz");
    QFile::remove(datei);
    Messung m;
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    {
        QPrinter drucker(QPrinter::HighResolution);
        auf_a4(drucker, datei);
        QPainter p;
        if (!p.begin(&drucker)) return m;
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QRect bedruckbar = drucker.pageLayout().paintRectPixels(drucker.resolution());
        const double skala = drucker.resolution() / 96.0;
        p.scale(skala, skala);
        const QSizeF flaeche(bedruckbar.width() / skala, bedruckbar.height() / skala);
        QChart chart;
        chart.setBackgroundBrush(Qt::white);
        chart.setDropShadowEnabled(false);
        QGraphicsScene szene;
        szene.addItem(&chart);
        chart.setGeometry(QRectF(QPointF(0, 0), flaeche));
        nackt_fuellen(chart, n, flaeche.width(), flaeche.height());
        szene.render(&p, QRectF(QPointF(0, 0), flaeche), QRectF(QPointF(0, 0), flaeche));
        szene.removeItem(&chart);
        p.end();
    }
    m.ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    m.cpu_ms = prozessorzeit_ms() - cpu;
    if (QFile(datei).size() > 0) m.menge = n;
    return m;
}

void BM_Grafik_drucken(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Druckfenster* f = bericht(n);
    if (programm_zeigen(f).menge != n) return state.SkipWithError("the chart was not painted or lacks bars");
    // Once untimed: the print's fonts and the PDF writer set up.
    if (programm_drucken(n).menge != n || referenz_drucken(n).menge != n) return state.SkipWithError("no PDF written");
    vergleichen_und_berichten(state, [&] { return programm_drucken(n); }, [&] { return referenz_drucken(n); }, "Balken");
    grafik_schliessen();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ordner = std::make_unique<QTemporaryDir>();
    Module1::Pfad_Protokoll = ordner->path() + QStringLiteral("/Protokoll.txt");
    Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 1; });
    benchmark::RegisterBenchmark("BM_Grafik_bis_gemalt", BM_Grafik_bis_gemalt)->Arg(40)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
    benchmark::RegisterBenchmark("BM_Grafik_drucken", BM_Grafik_drucken)->Arg(40)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
    const int ergebnis = benchmarks_laufen(argc, argv);
    grafik_schliessen();
    if (Druckfenster::geladen()) Druckfenster::Entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ordner.reset();
    return ergebnis;
}
