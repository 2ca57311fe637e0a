// The inspection sheet of a case whose one inspection holds a defect text of 10,000 and 100,000
// characters, like against like, each timed until the clerk has it:
//   preview:  F10 in the inspection window of the started program until the print preview has
//             painted its pages (the preview records each page and paints the first as wide as
//             its room), then closed, untimed; against laying out the same text once in
//             the same column with QTextLayout, recording its lines page by page and showing the
//             recorded pages in a scroll area of the preview's room until it has painted;
//   printing: the sheet printed to a PDF file, against the same layout painted onto PDF pages.
// The row goes on over many pages; its split must grow as the reference does. The first run of
// each side is the cold one and stands apart; the interleaved rounds after it are the warm runs.
#include "app/ZEL.h"
#include "catalogues/Staedte.h"
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "frame/Fensterregister.h"
#include "inspections/frmPruefung.h"
#include "platform/Registerkarte.h"
#include "frame/Module1.h"
#include "inspections/Ueberpruefung.h"
#include "printing/Datenblaetter.h"
#include "printing/Datenblatt_Druck.h"
#include "printing/frmPreview.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QGraphicsView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QPainter>
#include <QPaintEvent>
#include <QPicture>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextLayout>
#include <QTextOption>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "benchmarks_laufen.h"
#include "erststart.h"
#include "mitschnitt.h"
#include "runden.h"
#include "vorschau_f10.h"
#include "fall_1234.h"
#include "register_fuellen.h"
#include "tanks/Lagerbehaelter.h"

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

// Case 00001234/1 with its tank 1 and one inspection of it whose defect text is text.
void vorbereiten(const QString& text)
{
    if (erststart_anlegen([] { Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; }); })) {
        fall_1234_anlegen();
        Fuellung::Fuellen(Lagerbehaelter::Beschreibung(), 1, [](Fuellung::Zeile& z, int) {
            tank_1234(z, 1);
            z["Bezeichnung"] = QStringLiteral("Heizöltank Keller");
            z["Prüffrist"] = 60;
            z["StillegungDat"] = Fuellung::Kein_Datum();
        });
    }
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

// The clerk's road to F10: the program's main window started on the benchmark's database, the
// case window from its menu with case 1234/1 on the tank page, the inspection window from the
// page's inspection button, its list with the keyboard.
frmPruefung* pruefungsfenster()
{
    ZEL* hauptfenster = programm_starten();
    frmPruefung* p = frmPruefung::Instanz();
    if (!p) {
        hauptfenster->Menue11_Click(0);
        QMdiSubWindow* rahmen = hauptfenster->arbeitsbereich()->activeSubWindow();
        auto* v = rahmen ? dynamic_cast<Vorgaenge*>(rahmen->widget()) : nullptr;
        if (!v) return nullptr;
        v->SSTab1()->Tab_setzen(2);
        v->Laden_Vorgaenge({QStringLiteral("1234"), 1});
        QApplication::processEvents();
        auto* knopf = v->findChild<QPushButton*>(QStringLiteral("Pruefung(3)"));
        if (!knopf) return nullptr;
        QTest::mouseClick(knopf, Qt::LeftButton);
        QApplication::processEvents();
        p = frmPruefung::Instanz();
        if (!p) return nullptr;
    }
    p->activateWindow();
    p->List1()->setFocus();
    QApplication::processEvents();
    return p;
}

// F10 as the clerk presses it in the inspection window, until the preview's page view has
// painted: the sheet read and built, its pages laid out and recorded, the window shown. The
// preview is closed afterwards as the clerk closes it ("Abbrechen"), untimed.
Messung vorschau()
{
    if (!pruefungsfenster()) return {};
    const double cpu = prozessorzeit_ms();
    const double ms = f10_bis_gemalt(QApplication::focusWidget(), 10000), cpu_ms = prozessorzeit_ms() - cpu;
    if (ms < 0) return {};
    const Messung m{ms, static_cast<double>(frmPreview::Instanz()->GridPreview()->pageCount()), cpu_ms};
    return vorschau_schliessen() ? m : Messung{};
}

// The sheet printed as the preview prints it: read and built, laid out and painted onto a PDF file.
Messung drucken()
{
    QTemporaryDir ziel;
    QElapsedTimer t;
    const double cpu = prozessorzeit_ms();
    t.start();
    Datenblatt::Blatt blatt;
    Datenblatt::Beschriftungen l;
    const Datenblatt::Fall fall{Schluessel::Vorgang_AZ, Schluessel::Vorgang_Nr, Schluessel::Vorgang_Nr_Anzeige, Schluessel::Vorgang_Amt,
                                Schluessel::Vorgang_SB};
    if (!Datenblaetter::Bauen(Schluessel::Druckbild_Name, fall, blatt, l)) return {};
    QPrinter drucker(QPrinter::HighResolution);
    Datenblatt::Drucker_einrichten(blatt, drucker);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ziel.filePath(QStringLiteral("blatt.pdf")));
    if (!Datenblatt::Malen(blatt, drucker)) return {};
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6, cpu_ms = prozessorzeit_ms() - cpu;
    // The pages counted after the timing: printing lays them out once.
    return {ms, static_cast<double>(Datenblatt::Seiten(blatt, drucker).size()), cpu_ms};
}

// The recorded pages shown as the preview shows them: one under the other, as wide as the room
// of the scroll area they are shown in (the preview's room, with its scroll bar); only the pages
// in view are painted.
class Seiten : public QWidget {
public:
    Seiten(const std::vector<std::unique_ptr<QPicture>>& bilder, const QRectF& seite, const QPointF& flaeche, int breite)
        : bilder_(bilder), seite_(seite), flaeche_(flaeche), massstab_(breite / seite.width())
    {
        resize(breite, static_cast<int>(static_cast<double>(bilder.size()) * (seite_.height() * massstab_ + Abstand)));
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), Qt::gray);
        double y = 0;
        for (const auto& b : bilder_) {
            const double h = seite_.height() * massstab_;
            if (y >= e->rect().bottom() + 1) break;
            if (y + h > e->rect().top()) {
                p.save();
                p.translate(0, y);
                p.scale(massstab_, massstab_);
                p.fillRect(seite_, Qt::white);
                p.setClipRect(seite_);
                p.translate(flaeche_);
                b->play(&p);
                p.restore();
            }
            y += h + Abstand;
        }
    }

private:
    static constexpr double Abstand = 10;
    const std::vector<std::unique_ptr<QPicture>>& bilder_;
    QRectF seite_;
    QPointF flaeche_;
    double massstab_;
};

// The statement by which the inspection sheet reads the case's inspections.
const QByteArray Pruefungen = "SELECT * FROM Überprüfung WHERE AZ = '00001234' AND NR = 1 ORDER BY Anlageart,MedienNr,PrüfungDat DESC";

// The defect text of the case's inspection, read by the sheet's statement through the engine's
// C API on the connection's own handle; empty when it failed.
QString maengeltext_lesen()
{
    QString text;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(programm_handle(), Pruefungen.constData(), -1, &st, nullptr) == SQLITE_OK) {
        int spalte = -1;
        for (int k = 0; k < sqlite3_column_count(st); ++k)
            if (qstrcmp(sqlite3_column_name(st, k), "Mängeltext") == 0) spalte = k;
        while (spalte >= 0 && sqlite3_step(st) == SQLITE_ROW)
            text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, spalte)), sqlite3_column_bytes(st, spalte));
    }
    sqlite3_finalize(st);
    return text;
}

// The inspection's text, read from the database, laid out once in the sheet's text column at its
// font and painted line by line onto as many pages of the sheet's set-up as it takes, each with
// the sheet's header and page number: recorded page by page as a preview records and shown in a
// scroll area of the preview's room until painted (pdf false), or onto a PDF file. Plain Qt: the
// sheet's margins and column written here, none of the program's printing code.
Messung referenz(bool pdf)
{
    QTemporaryDir ziel;
    QElapsedTimer t;
    const double cpu = prozessorzeit_ms();
    t.start();
    const QString text = maengeltext_lesen();
    if (text.isEmpty()) return {};
    // The inspection sheet's page: portrait, its margins in points, in colour.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setFullPage(false);
    drucker.setPageOrientation(QPageLayout::Portrait);
    drucker.setPageMargins(QMarginsF(62.5, 25, 36, 25), QPageLayout::Point);
    drucker.setColorMode(QPrinter::Color);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ziel.filePath(QStringLiteral("referenz.pdf")));
    std::vector<std::unique_ptr<QPicture>> bilder;
    QPainter p;
    const auto beginnen = [&] {
        if (pdf) return p.begin(&drucker);
        bilder.push_back(std::make_unique<QPicture>());
        return p.begin(bilder.back().get());
    };
    if (!beginnen()) return {};
    const double massstab = drucker.resolution() / 720.0;
    const auto schrift = [](int punkte, bool fett) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(punkte * 10);
        f.setBold(fett);
        return f;
    };
    const QFont f = schrift(10, false);
    const QRectF flaeche(QPointF(), drucker.pageLayout().paintRectPixels(drucker.resolution()).size() / massstab);
    // Every page carries the sheet's header (title, date, rules, office, clerk and file number)
    // and its page number at the foot, in the room the sheet gives them.
    constexpr double Kopf = 1044, Fuss = 216;
    const QString regel(96, QLatin1Char('_'));
    int seiten = 1;
    const auto seite_beginnen = [&] {
        p.scale(massstab, massstab);
        p.setFont(schrift(18, true));
        p.drawText(QPointF(0, 170), QStringLiteral("Prüfungen"));
        p.setFont(schrift(10, false));
        p.drawText(QPointF(flaeche.width() - 600, 170), QStringLiteral("15.12.2026"));
        p.drawText(QPointF(0, 330), regel);
        p.setFont(schrift(14, true));
        p.drawText(QPointF(0, 470), QStringLiteral("Amt: Umweltamt"));
        p.drawText(QPointF(0, 640), QStringLiteral("Sachbearbeiter: Meier"));
        p.drawText(QPointF(0, 810), QStringLiteral("Aktenzeichen: 1234/1"));
        p.setFont(schrift(12, false));
        p.drawText(QPointF(0, 950), regel);
        p.setFont(schrift(8, false));
        p.drawText(QPointF(flaeche.width() - 400, flaeche.height() - 20), QStringLiteral("Seite ") + QString::number(seiten));
        p.setFont(f);
    };
    seite_beginnen();
    // The text column: 55 characters as wide as the digit at 10 points, and its margins.
    const double breite = 55 * QFontMetricsF(f).horizontalAdvance(QLatin1Char('0')) + 37.5 - 40;
    const double platz = flaeche.height() - Kopf - Fuss;
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    double y = 0;
    for (const QString& absatz : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(absatz, f);
        layout.setTextOption(o);
        // Its lines painted as they were shaped for the layout, not shaped again.
        layout.setCacheEnabled(true);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) l.setLineWidth(breite);
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine l = layout.lineAt(i);
            if (y + l.height() > platz) {
                ++seiten;
                if (pdf) {
                    drucker.newPage();
                    p.resetTransform();
                } else {
                    p.end();
                    beginnen();
                }
                seite_beginnen();
                y = 0;
            }
            l.draw(&p, QPointF(0, Kopf + y - l.y()));
            y += l.height();
        }
    }
    p.end();
    if (!pdf) {
        // The room the preview has in its window.
        QScrollArea bereich;
        bereich.resize(Plattform::Pixel(10935), Plattform::Pixel(5535));
        bereich.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        bereich.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int res = static_cast<int>(drucker.resolution());
        auto* inhalt = new Seiten(bilder, drucker.pageLayout().fullRectPixels(res), drucker.pageLayout().paintRectPixels(res).topLeft(),
                                  bereich.width() - bereich.verticalScrollBar()->sizeHint().width() - 2 * bereich.frameWidth());
        bereich.setWidget(inhalt);
        if (!bis_gemalt(inhalt, [&bereich] { bereich.show(); })) return {};
    }
    return {static_cast<double>(t.nsecsElapsed()) / 1e6, static_cast<double>(seiten), prozessorzeit_ms() - cpu};
}

// Where the reference's work differs from the program's sheet: the statements the sheet runs,
// its text column's width, its page; empty when they agree.
QString abweichung()
{
    Datenblatt::Blatt blatt;
    Datenblatt::Beschriftungen l;
    const Datenblatt::Fall fall{Schluessel::Vorgang_AZ, Schluessel::Vorgang_Nr, Schluessel::Vorgang_Nr_Anzeige, Schluessel::Vorgang_Amt,
                                Schluessel::Vorgang_SB};
    QList<QByteArray> anweisungen;
    {
        Mitschnitt m;
        Datenblaetter::Bauen(Schluessel::Druckbild_Name, fall, blatt, l);
        anweisungen = m.anweisungen();
    }
    if (anweisungen != QList<QByteArray>{Pruefungen}) return QStringLiteral("statements ") + QString::fromUtf8(anweisungen.join(" | "));
    const Datenblatt::Druckeinstellungen& e = blatt.einstellungen;
    if (blatt.breite(2) != 55 || e.schriftgroesse != 10 || !e.hochformat || !e.farbe
        || QMarginsF(e.rand_links, e.rand_oben, e.rand_rechts, e.rand_unten) / 20 != QMarginsF(62.5, 25, 36, 25))
        return QStringLiteral("text column or page");
    return {};
}

// The medians of a comparison at 10,000 characters, for the growth per 10x at 100,000.
std::map<std::string, std::pair<double, double>>& kleine_medianen()
{
    static std::map<std::string, std::pair<double, double>> m;
    return m;
}

void vergleich(benchmark::State& state, const char* name, const std::function<Messung()>& programm, bool pdf)
{
    // A probe run takes a tenth of the text.
    const int n = groesse(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) / 10);
    const QString text = maengeltext(n);
    vorbereiten(text);
    if (const QString anders = abweichung(); !anders.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("the reference does other work: ") + anders));
        return;
    }
    // The first run of each side at this size is the cold one (in the first comparison: fonts
    // loaded, the first window of its kind made): printed and counted on its own, so that the
    // rounds after it compare the warm runs.
    const Messung kp = programm(), kr = referenz(pdf);
    if (kp.ms < 0 || kr.ms < 0) {
        state.SkipWithError("cold run failed");
        return;
    }
    std::fprintf(stderr, "cold: program %.1f ms, reference %.1f ms, ratio %.2f\n", kp.ms, kr.ms, kp.ms / kr.ms);
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, programm, [pdf] { return referenz(pdf); }, p, r)) return;
        berichten(state, p, r, "Seiten");
        state.counters["kalt_ms"] = kp.ms;
        state.counters["Referenz_kalt_ms"] = kr.ms;
        if (state.range(0) == 10000) kleine_medianen()[name] = {p.median_ms(), r.median_ms()};
        const auto klein = kleine_medianen().find(name);
        if (state.range(0) == 100000 && klein != kleine_medianen().end() && klein->second.first > 0 && klein->second.second > 0) {
            state.counters["Wachstum_10x"] = p.median_ms() / klein->second.first;
            state.counters["Referenz_Wachstum_10x"] = r.median_ms() / klein->second.second;
        }
    }
}

// The preview against the recorded reference.
void BM_Hohe_Zeile_Vorschau(benchmark::State& state) { vergleich(state, "vorschau", vorschau, false); }
BENCHMARK(BM_Hohe_Zeile_Vorschau)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Printing against the reference painted onto a PDF file.
void BM_Hohe_Zeile_Drucken(benchmark::State& state) { vergleich(state, "drucken", drucken, true); }
BENCHMARK(BM_Hohe_Zeile_Drucken)->Arg(10000)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // As the program's main does first; both sides run in this process with the same settings.
    Plattform::Speicher_einrichten();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ergebnis = benchmarks_laufen(argc, argv);
    // Its windows go while the application stands, before the connection and the folder.
    programm().reset();
    Datenbank::DB_trennen();
    ordner().reset();
    return ergebnis;
}
