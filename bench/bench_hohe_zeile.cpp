// The inspection sheet of a case whose one inspection holds a defect text of 10,000 and 100,000
// characters: the time from opening the print preview to its pages shown, against laying out
// the same text once in the same column with QTextLayout and painting its lines onto PDF pages.
// The row goes on over many pages; its split must grow as the reference does.
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "frame/Module1.h"
#include "inspections/Ueberpruefung.h"
#include "printing/Datenblaetter.h"
#include "printing/Datenblatt_Druck.h"
#include "printing/frmPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSqlQuery>
#include <QTextLayout>
#include <QTextOption>
#include <benchmark/benchmark.h>
#include "benchmarks_laufen.h"
#include "erststart.h"
#include "runden.h"

namespace {

// A defect text of about n characters in words of varied length, a paragraph every few hundred.
QString maengeltext(int n)
{
    static const char* const woerter[] = {"Rost", "am", "Boden", "des", "Behälters", "festgestellt;", "Auffangwanne",
                                          "undicht,", "Leckanzeigegerät", "ohne", "Prüfnachweis", "Riss"};
    QString t;
    t.reserve(n + 20);
    for (int i = 0; t.size() < n; ++i) {
        t += QString::fromUtf8(woerter[i % 12]);
        t += i % 60 == 59 ? QLatin1Char('\n') : QLatin1Char(' ');
    }
    t.truncate(n);
    return t;
}

// Case 00001234/1 with one tank inspection whose defect text is text.
void vorbereiten(const QString& text)
{
    erststart_anlegen();
    Ueberpruefung::Satz_Ueberpruefung s;
    s.AZ = QStringLiteral("00001234");
    s.Nr = 1;
    s.Anlageart = QStringLiteral("L");
    s.MedienNr = 1;
    s.PruefungDat = QStringLiteral("01.02.2022");
    for (FixText<10>* d : {&s.NaechstePruefungDat, &s.NachpruefungDat, &s.MPruefungDat}) *d = QStringLiteral("01.01.1900");
    s.Maengeltext = text;
    QSqlQuery(QStringLiteral("DELETE FROM Überprüfung"), Datenbank::Verbindung());
    if (!Ueberpruefung::Satz_einfuegen(s)) qFatal("inspection not stored");
    Schluessel::Vorgang_AZ = QStringLiteral("1234");
    Schluessel::Vorgang_Nr = 1;
    Schluessel::Vorgang_Nr_Anzeige = QStringLiteral("1");
    Schluessel::Vorgang_Amt = QStringLiteral("Umweltamt");
    Schluessel::Vorgang_SB = QStringLiteral("Meier");
    Schluessel::Druckbild_Name = QStringLiteral("Prüfungen");
}

// The preview as the clerk opens it: the sheet read and built, its pages laid out and painted
// into the preview, the window shown.
Messung vorschau()
{
    QElapsedTimer t;
    const double cpu = prozessorzeit_ms();
    t.start();
    auto* f = new frmPreview;
    f->show();
    QApplication::processEvents();
    Messung m{static_cast<double>(t.nsecsElapsed()) / 1e6, static_cast<double>(f->GridPreview()->pageCount()), prozessorzeit_ms() - cpu};
    delete f;
    QApplication::processEvents();
    return m;
}

// The same text laid out once in the sheet's text column at its font and painted line by line
// onto as many PDF pages as it takes.
Messung referenz(const QString& text)
{
    QTemporaryDir ziel;
    QElapsedTimer t;
    const double cpu = prozessorzeit_ms();
    t.start();
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ziel.filePath(QStringLiteral("referenz.pdf")));
    QPainter p;
    if (!p.begin(&drucker)) return {};
    const double massstab = drucker.resolution() / 720.0;
    p.scale(massstab, massstab);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(100);
    p.setFont(f);
    const QRectF flaeche(QPointF(), drucker.pageLayout().paintRectPixels(drucker.resolution()).size() / massstab);
    // The inspection sheet's text column: 55 characters at the sheets' 10 points.
    Datenblatt::Blatt blatt;
    Drucker::Druck_Einstellungen(blatt);
    blatt.spalten_setzen(2);
    blatt.breite_setzen(2, 55);
    const double breite = Datenblatt::Spaltenbreite(blatt, 2) / 2.0 - 40;
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int seiten = 1;
    double y = 0;
    for (const QString& absatz : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(absatz, f);
        layout.setTextOption(o);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) l.setLineWidth(breite);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine l = layout.lineAt(i);
            if (y + l.height() > flaeche.height()) {
                drucker.newPage();
                ++seiten;
                y = 0;
            }
            l.draw(&p, QPointF(0, y - l.y()));
            y += l.height();
        }
    }
    p.end();
    return {static_cast<double>(t.nsecsElapsed()) / 1e6, static_cast<double>(seiten), prozessorzeit_ms() - cpu};
}

void BM_Hohe_Zeile_Vorschau(benchmark::State& state)
{
    const QString text = maengeltext(static_cast<int>(state.range(0)));
    vorbereiten(text);
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, vorschau, [&] { return referenz(text); }, p, r)) return;
        berichten(state, p, r, "Seiten");
    }
}
BENCHMARK(BM_Hohe_Zeile_Vorschau)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmarks_laufen(argc, argv);
    ordner().reset();
    return 0;
}
