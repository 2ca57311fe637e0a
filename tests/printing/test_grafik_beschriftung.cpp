// The charts of a count by town, by year and by kind, laid out for 1 to 150 bars with names of a
// few and of 40 characters: printed through the chart's own print on A4 upright and across with
// narrow and wide margins, and shown in its window at the size it opens with. Every bar's name
// (or year) and value stands whole, under or over its bar or beside its number in a legend on
// the same page; no text under 7 points, nothing over another, everything inside the printable
// area and readable against what lies behind it; what one page cannot hold goes on to the next.
#include "support/Umgebung.h"
#include "printing/Pdf_Hilfen.h"
#include "support/Tastatur.h"

#include "frame/Module1.h"
#include "printing/Balkenbeschriftung.h"
#include "printing/Drucker.h"
#include "printing/Druckfenster.h"
#include "printing/frmChart.h"
#include "statistics/Statistik_Werte.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <tuple>

namespace {

enum class Ausgabe { Hoch, Quer, Fenster, Fenster_klein };

// The chart kinds as the statistics set them.
enum Diagramm : int16_t { Nach_Art = 102, Nach_Jahr = 103, Nach_Stadt = 104 };

struct Gestalt {
    Diagramm art;
    int staedte;   // bars
    bool lang;
    Ausgabe ausgabe;
    int rand_mm;   // on paper
};

std::string name_von(const Gestalt& g)
{
    std::string n = std::string(g.art == Nach_Art ? "Art_" : g.art == Nach_Jahr ? "Jahr_" : "Stadt_") + std::to_string(g.staedte) +
                    (g.art == Nach_Jahr ? "_" : g.lang ? "_lang_" : "_kurz_");
    if (g.ausgabe == Ausgabe::Fenster) return n + "Fenster";
    if (g.ausgabe == Ausgabe::Fenster_klein) return n + "Fenster_klein";
    return n + (g.ausgabe == Ausgabe::Hoch ? "Hoch_" : "Quer_") + std::to_string(g.rand_mm) + "mm";
}

void PrintTo(const Gestalt& g, std::ostream* os) { *os << name_von(g); }

const QStringList Kurze_Namen = {
    "Wieda",         "Zorge",        "Braunlage",     "Walkenried",   "Elbingerode",   "Benneckenstein", "Hasselfelde",   "Stiege",
    "Tanne",         "Sorge",        "Bad Sachsa",    "Osterhagen",   "Barbis",        "Scharzfeld",     "Pöhlde",        "Hattorf",
    "Wulften",       "Dorste",       "Förste",        "Lasfelde",     "Riefensbeek",   "Lerbach",        "Buntenbock",    "Altenau",
    "Schulenberg",   "Hahnenklee",   "Lautenthal",    "Wildemann",    "Grund",         "Gittelde",       "Badenhausen",   "Eisdorf",
    "Willensen",     "Nienstedt",    "Dorfhagen",     "Kamschlacken", "Sieber",        "Lonau",          "Steina",        "Tettenborn"};

// The name of the i-th bar of a chart by town or kind: short, a district's forty names over again
// with a quarter after them; or long, as a district has them, several words of forty letters.
QString name(int i, bool lang)
{
    static const QStringList viertel = {"", "-Nord", "-Süd", "-Ost"};
    static const QStringList zusatz = {" im Harz-Süd", " am Harz-Sieber", " an der Oder-Nord", " bei Zellerfeld-Ost"};
    const QString kurz = Kurze_Namen[i % Kurze_Namen.size()];
    if (!lang) return kurz + viertel[(i / Kurze_Namen.size()) % viertel.size()];
    const QString l = i == 0 ? QStringLiteral("Bad Lauterberg im Harz-Süd") : kurz + zusatz[i % zusatz.size()];
    return (l + QStringLiteral(" Gemarkung Oberes Sösetal")).left(40).trimmed();
}

// Counts of very different heights, the first bar tiny beside the others; none a multiple of
// five, so that no value reads as a tick of the value axis.
int wert(int i, int staedte) { return i == 0 ? (staedte == 1 ? 13 : 3) : 70 * i + (i % 2 ? 7 : 3); }

// A read word and the page it stands on (0 for the window).
struct Gelesen {
    Wort w;
    int seite = 0;
    bool vergeben = false;
};

bool gleiche_zeile(const Wort& a, const Wort& b) { return std::abs(a.oben - b.oben) < 1.0 && std::abs(a.unten - b.unten) < 1.0; }

// The words a text is printed with, each counted.
void woerter_zaehlen(const QString& text, std::map<QString, int>& zahl)
{
    for (const QString& w : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) ++zahl[w];
}

// A word's font size in points from its box: the narrow side of a word of two letters or more
// is its line's height, which the font gives as a share of its size.
double punkte(double schmal)
{
    QFont f(QApplication::font().family());
    f.setPixelSize(100);
    const QFontMetricsF m(f);
    return schmal / ((m.ascent() + m.descent()) / 100.0);
}

// Two boxes that share more than a sliver.
bool ueberdecken(const QRectF& a, const QRectF& b)
{
    const QRectF s = a.intersected(b);
    return s.width() > 0.5 && s.height() > 0.5;
}

// Text drawn in the box of a picture stands out: some of its pixels are far from the ground,
// the colour most of the box has.
testing::AssertionResult lesbar(const QImage& bild, const QRect& box, const QString& was)
{
    QHash<int, int> grau;
    int dunkel = 255, hell = 0;
    for (int y = std::max(0, box.top()); y <= std::min(bild.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(bild.width() - 1, box.right()); ++x) {
            const int g = qGray(bild.pixel(x, y));
            ++grau[g];
            dunkel = std::min(dunkel, g);
            hell = std::max(hell, g);
        }
    if (grau.isEmpty()) return testing::AssertionFailure() << was.toStdString() << " lies outside the picture";
    int grund = 0;
    for (auto it = grau.cbegin(); it != grau.cend(); ++it)
        if (it.value() > grau.value(grund)) grund = it.key();
    if (std::max(grund - dunkel, hell - grund) < 120)
        return testing::AssertionFailure() << was.toStdString() << " does not stand out: ground " << grund << ", ink from " << dunkel << " to "
                                           << hell;
    return testing::AssertionSuccess();
}

// A text keeps to its ground: no pixel just around its box, outside the others', comes near
// the text's own grey (as where a light text runs off a dark ground onto a light one).
testing::AssertionResult auf_seinem_grund(const QImage& bild, const QRect& box, int tinte, const std::vector<QRect>& andere,
                                          const QString& was)
{
    const QRect ring = box.adjusted(-1, -1, 1, 1);
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (box.contains(x, y) || !bild.rect().contains(x, y)) continue;
            if (std::any_of(andere.begin(), andere.end(), [x, y](const QRect& r) { return r.contains(x, y); })) continue;
            if (std::abs(qGray(bild.pixel(x, y)) - tinte) < 60)
                return testing::AssertionFailure() << was.toStdString() << " runs off its ground at " << x << "," << y;
        }
    return testing::AssertionSuccess();
}

class GrafikBeschriftung : public Umgebung, public ::testing::WithParamInterface<Gestalt> {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        Drucker::Werte_zuruecksetzen();
        Statistik::Statistik_Anzeige = 0;
        Statistik::Grafik_Art = GetParam().art;
    }
    void TearDown() override
    {
        frmChart::Entladen();
        Druckfenster::Entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Drucker::Werte_zuruecksetzen();
        Umgebung::TearDown();
    }

    // A count as the statistics write it into the report window, with its total row and
    // criteria: by town or kind with the names, by year with the years up to last year (a
    // year's label is its last two digits); the clerk opens its chart.
    frmChart* grafik_oeffnen()
    {
        const Gestalt g = GetParam();
        Druckfenster* f = Druckfenster::Instanz();
        const QString spalte = g.art == Nach_Jahr ? QStringLiteral("Baujahr") : g.art == Nach_Art ? QStringLiteral("Art") : QStringLiteral("Stadt");
        f->Drucken_UeberSchrift(nullptr, QStringLiteral("Statistik Anlagen Anzahl / ") + spalte);
        f->Drucken_Beschriftung(1, spalte, 30);
        f->Drucken_Beschriftung(2, QStringLiteral("Anzahl"), 10);
        int summe = 0;
        for (int i = 0; i < g.staedte; ++i) {
            const int jahr = 2026 - g.staedte + i;
            namen << (g.art == Nach_Jahr ? QString::number(jahr % 100) : name(i, g.lang));
            werte << QString::number(wert(i, g.staedte));
            summe += wert(i, g.staedte);
            f->Drucken_Inhalt(1, g.art == Nach_Jahr ? 3 : 1, g.art == Nach_Jahr ? QString::number(jahr) : namen.last());
            f->Drucken_Inhalt(2, 3, werte.last());
            ++Module1::Ausgabe_Zeile;
        }
        f->Drucken_Inhalt(1, 1, QStringLiteral("Gesamt"));
        f->Drucken_Inhalt(2, 3, QString::number(summe));
        Drucker::Kopfzeile_setzen(0, 0, 0, QStringLiteral("Anlagen:"), 4000);
        Drucker::Kopfzeile_setzen(0, 1, 0, QStringLiteral("Lagerbehälter , Abscheider , Rohrleitungen"), 4000);
        f->show();
        QTest::mouseClick(f->Grafik(), Qt::LeftButton);
        EXPECT_TRUE(frmChart::geladen());
        frmChart* c = frmChart::Instanz();
        // Shown, laid out and painted, as the clerk sees it.
        QTest::qWait(50);
        return c;
    }

    // Every bar named and its value given, among the words read: a bar's number followed on its
    // line by the bar's name and its value (or the value elsewhere on that page), as the legend
    // gives them; else its name and its value among the other words. A year chart may leave
    // every second year out where all others stand, never some of each kind.
    void alles_ganz(std::vector<Gelesen> gelesen)
    {
        for (const Gelesen& g : gelesen)
            EXPECT_FALSE(g.w.text.contains(QChar(0x2026)) || g.w.text.contains(QStringLiteral("..."))) << g.w.text.toStdString() << " is cut";
        std::vector<bool> in_legende(static_cast<size_t>(namen.size()), false);
        std::vector<int> wert_seite(static_cast<size_t>(namen.size()), -1);
        for (qsizetype i = 0; i < namen.size(); ++i) {
            const QStringList soll = namen[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (Gelesen& nummer : gelesen) {
                if (nummer.vergeben || nummer.w.text != QString::number(i + 1)) continue;
                std::vector<Gelesen*> zeile;
                for (Gelesen& x : gelesen)
                    if (!x.vergeben && x.seite == nummer.seite && gleiche_zeile(x.w, nummer.w) && x.w.links > nummer.w.rechts) zeile.push_back(&x);
                std::sort(zeile.begin(), zeile.end(), [](const Gelesen* a, const Gelesen* b) { return a->w.links < b->w.links; });
                if (zeile.size() < static_cast<size_t>(soll.size())) continue;
                bool passt = true;
                for (qsizetype k = 0; k < soll.size() && passt; ++k) passt = zeile[static_cast<size_t>(k)]->w.text == soll[k];
                if (!passt) continue;
                nummer.vergeben = true;
                for (qsizetype k = 0; k < soll.size(); ++k) zeile[static_cast<size_t>(k)]->vergeben = true;
                if (zeile.size() > static_cast<size_t>(soll.size()) && zeile[static_cast<size_t>(soll.size())]->w.text == werte[i]) {
                    zeile[static_cast<size_t>(soll.size())]->vergeben = true;
                    wert_seite[static_cast<size_t>(i)] = nummer.seite;
                } else {
                    wert_seite[static_cast<size_t>(i)] = -2 - nummer.seite;   // its value stands on this page's bars
                }
                in_legende[static_cast<size_t>(i)] = true;
                break;
            }
        }
        // The values of bars named in the legend without their value stand on their bars, on the
        // legend's page.
        for (qsizetype i = 0; i < namen.size(); ++i) {
            if (wert_seite[static_cast<size_t>(i)] > -2) continue;
            const int seite = -2 - wert_seite[static_cast<size_t>(i)];
            const auto w = std::find_if(gelesen.begin(), gelesen.end(),
                                        [&](const Gelesen& x) { return !x.vergeben && x.seite == seite && x.w.text == werte[i]; });
            ASSERT_NE(w, gelesen.end()) << "the value " << werte[i].toStdString() << " is not on the page that names bar " << i + 1;
            w->vergeben = true;
            wert_seite[static_cast<size_t>(i)] = seite;
        }
        std::map<QString, int> ist;
        for (const Gelesen& g : gelesen)
            if (!g.vergeben) ++ist[g.w.text];
        const auto fehlt = [&](std::map<QString, int> soll) {
            QStringList f;
            for (const auto& [wort, n] : soll)
                if (ist[wort] < n) f << wort;
            return f;
        };
        std::map<QString, int> soll, halb;
        for (qsizetype i = 0; i < namen.size(); ++i) {
            if (!in_legende[static_cast<size_t>(i)]) {
                woerter_zaehlen(namen[i], soll);
                if (i % 2 == 0) woerter_zaehlen(namen[i], halb);
            }
            if (wert_seite[static_cast<size_t>(i)] == -1) ++soll[werte[i]], ++halb[werte[i]];
        }
        const bool alle_in_legende = std::all_of(in_legende.begin(), in_legende.end(), [](bool b) { return b; });
        const bool keiner_in_legende = std::none_of(in_legende.begin(), in_legende.end(), [](bool b) { return b; });
        if (GetParam().art == Nach_Jahr && !fehlt(soll).isEmpty()) {
            EXPECT_TRUE(keiner_in_legende) << "years left out beside a legend";
            EXPECT_EQ(fehlt(halb).join(QLatin1Char(' ')).toStdString(), "") << "missing beside every second year";
        } else {
            EXPECT_EQ(fehlt(soll).join(QLatin1Char(' ')).toStdString(), "") << "names or values missing";
        }
        EXPECT_TRUE(alle_in_legende || keiner_in_legende) << "some bars named under the bars, some in the legend";
    }

    // The window's chart as painted: every text whole, at 7 points or more, inside the window,
    // over no other, standing out from what lies behind it; the value axis' numbers at the
    // heights of the bars they measure.
    void fenster_pruefen(frmChart* c)
    {
        auto* ansicht = c->findChild<QChartView*>();
        ASSERT_NE(ansicht, nullptr);
        ASSERT_TRUE(ansicht->isVisible());
        const QImage bild = ansicht->viewport()->grab().toImage();
        const QRect sichtbar = ansicht->viewport()->rect();
        std::vector<Gelesen> gelesen;
        std::vector<std::pair<QRectF, QString>> kaesten;
        std::vector<std::tuple<QRect, int, QString>> farben;
        for (QGraphicsItem* item : c->Diagramm()->scene()->items()) {
            QString text;
            QFont schrift;
            QColor tinte;
            if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(item)) text = t->text(), schrift = t->font(), tinte = t->brush().color();
            else if (auto* t2 = dynamic_cast<QGraphicsTextItem*>(item)) text = t2->toPlainText(), schrift = t2->font(), tinte = t2->defaultTextColor();
            else continue;
            if (!item->isVisible() || text.trimmed().isEmpty()) continue;
            const QRectF box = ansicht->viewportTransform().mapRect(item->sceneBoundingRect());
            farben.emplace_back(box.toAlignedRect(), qGray(tinte.rgb()), text);
            // Each word's box within its line; an upright line's words share its box.
            const QFontMetricsF m(schrift);
            const bool liegt = box.width() >= box.height();
            qsizetype ab = 0;
            for (const QString& w : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                ab = text.indexOf(w, ab);
                const double x = liegt ? box.left() + m.horizontalAdvance(text.left(ab)) : box.left();
                const double b = liegt ? m.horizontalAdvance(w) : box.width();
                gelesen.push_back({Wort{w, box.top(), box.bottom(), x, x + b}, 0});
                ab += w.size();
            }
            const double pt = schrift.pixelSize() > 0 ? schrift.pixelSize() * 72.0 / 96.0 : schrift.pointSizeF();
            EXPECT_GE(pt, 7.0) << text.toStdString() << " is drawn at " << pt << " pt";
            EXPECT_TRUE(QRectF(sichtbar).adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) << text.toStdString() << " reaches out of the window";
            for (const auto& [anderer, dessen] : kaesten)
                EXPECT_FALSE(ueberdecken(box, anderer)) << text.toStdString() << " lies over " << dessen.toStdString();
            kaesten.emplace_back(box, text);
            EXPECT_TRUE(lesbar(bild, box.toAlignedRect(), text));
        }
        for (const auto& [box, tinte, text] : farben) {
            std::vector<QRect> andere;
            for (const auto& [b, t, x] : farben)
                if (b != box) andere.push_back(b);
            EXPECT_TRUE(auf_seinem_grund(bild, box, tinte, andere, text));
        }
        alles_ganz(gelesen);
        QChart* chart = c->Diagramm();
        const QRectF flaeche = chart->plotArea();
        const double oben = std::ceil(c->Achse_max() / c->Achse_Schritt()) * c->Achse_Schritt();
        int zahlen = 0;
        for (QGraphicsItem* item : chart->scene()->items()) {
            auto* t = dynamic_cast<QGraphicsTextItem*>(item);
            if (!t || !t->isVisible() || t->toPlainText().isEmpty() || t->sceneBoundingRect().right() > flaeche.left() + 1) continue;
            const double hoehe = flaeche.bottom() - t->toPlainText().toDouble() / oben * flaeche.height();
            EXPECT_NEAR(t->sceneBoundingRect().center().y(), hoehe, 2.0) << t->toPlainText().toStdString();
            ++zahlen;
        }
        EXPECT_GE(zahlen, 2);
    }

    // The chart printed through its own print: the clerk takes the orientation, the margins and
    // a PDF file in the print dialog.
    void drucken(frmChart* c, const QString& pdf)
    {
        const Gestalt g = GetParam();
        Drucker::Druckdialog_setzen([g, pdf](QPrinter& p, int& kopien) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(QPageSize(QPageSize::A4));
            p.setPageOrientation(g.ausgabe == Ausgabe::Quer ? QPageLayout::Landscape : QPageLayout::Portrait);
            p.setPageMargins(QMarginsF(g.rand_mm, g.rand_mm, g.rand_mm, g.rand_mm), QPageLayout::Millimeter);
            kopien = 1;
            return true;
        });
        QTest::mouseClick(c->Command1(1), Qt::LeftButton);
    }

    // A printed chart, page by page: every word at 7 points or more, inside the printable area,
    // over no other and standing out from the paper, and no ink outside that area; every bar
    // named and its value given. Gives the words read.
    std::vector<Gelesen> pdf_pruefen(const QString& pdf, bool quer, int rand_mm)
    {
        const int seiten = pdf_seiten(pdf);
        EXPECT_GE(seiten, 1);
        QSizeF format = QPageSize(QPageSize::A4).size(QPageSize::Point);
        if (quer) format.transpose();
        const double rand = rand_mm / 25.4 * 72;
        const QRectF druckbar = QRectF(QPointF(0, 0), format).adjusted(rand, rand, -rand, -rand);
        std::vector<Gelesen> gelesen;
        for (int seite = 1; seite <= seiten; ++seite) {
            SCOPED_TRACE("page " + std::to_string(seite));
            double hoehe = 0;
            const std::vector<Wort> woerter = pdf_woerter(pdf, seite, &hoehe);
            EXPECT_NEAR(hoehe, format.height(), 1.0);
            EXPECT_FALSE(woerter.empty()) << "an empty page";
            constexpr int Dpi = 150;
            const QImage bild = pdf_bild(pdf, pdf + QStringLiteral("-seite"), Dpi, seite);
            EXPECT_FALSE(bild.isNull());
            for (size_t i = 0; i < woerter.size(); ++i) {
                const Wort& w = woerter[i];
                const QRectF box(QPointF(w.links, w.oben), QPointF(w.rechts, w.unten));
                gelesen.push_back({w, seite});
                if (w.text.size() >= 2) {
                    const double pt = punkte(std::min(box.width(), box.height()));
                    EXPECT_GE(pt, 7.0) << w.text.toStdString() << " is printed at " << pt << " pt";
                }
                EXPECT_TRUE(druckbar.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) << w.text.toStdString() << " lies outside the printable area";
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(ueberdecken(box, QRectF(QPointF(woerter[j].links, woerter[j].oben), QPointF(woerter[j].rechts, woerter[j].unten))))
                        << w.text.toStdString() << " lies over " << woerter[j].text.toStdString();
                const double s = Dpi / 72.0;
                EXPECT_TRUE(lesbar(bild, QRectF(box.topLeft() * s, box.bottomRight() * s).toAlignedRect(), w.text));
            }
            const QRect bedruckt = pdf_bedruckt(pdf, pdf + QStringLiteral("-tinte"), seite);
            EXPECT_FALSE(bedruckt.isEmpty());
            EXPECT_TRUE(druckbar.adjusted(-1, -1, 1, 1).contains(QRectF(bedruckt)))
                << "ink from " << bedruckt.left() << "," << bedruckt.top() << " to " << bedruckt.right() << "," << bedruckt.bottom();
        }
        alles_ganz(gelesen);
        return gelesen;
    }

    QStringList namen, werte;
};

TEST_P(GrafikBeschriftung, JederNameUndWertGanzUndLesbar)
{
    const Gestalt g = GetParam();
    frmChart* c = grafik_oeffnen();
    ASSERT_EQ(c->Werte().size(), static_cast<size_t>(g.staedte));

    if (g.ausgabe == Ausgabe::Fenster || g.ausgabe == Ausgabe::Fenster_klein) {
        // The window at the size it opens with, or made small: the texts as its chart paints them.
        if (g.ausgabe == Ausgabe::Fenster_klein) {
            c->showNormal();
            c->resize(800, 480);
            QTest::qWait(50);
        }
        fenster_pruefen(c);
        if (g.ausgabe == Ausgabe::Fenster) {
            // The clerk gives the chart the dark look: the texts turn light with it.
            QTest::mouseClick(c->Command1(2), Qt::LeftButton);
            auto* aussehen = c->findChild<QComboBox*>();
            ASSERT_NE(aussehen, nullptr);
            aussehen->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Down));
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Down));
            ASSERT_EQ(aussehen->currentText(), QStringLiteral("Dunkel"));
            QTest::qWait(50);
            fenster_pruefen(c);
        }
        return;
    }

    // Printed through the chart's own print: the clerk takes the orientation, the margins and a
    // PDF file in the print dialog.
    const QString pdf = ordner() + QStringLiteral("/grafik.pdf");
    drucken(c, pdf);
    ASSERT_TRUE(meldungen.empty()) << meldungen[0].text.toStdString();
    // What a district's forty towns or fewer need fits one page.
    if (g.staedte <= 40 && !g.lang) EXPECT_EQ(pdf_seiten(pdf), 1);
    pdf_pruefen(pdf, g.ausgabe == Ausgabe::Quer, g.rand_mm);
}

// The chart filled while its window is narrow and while it is wide prints the same page: the paper
// is laid out by the paper alone.
class GrafikFensterbreite : public GrafikBeschriftung {};

TEST_P(GrafikFensterbreite, DruckHaengtNichtVomFensterAb)
{
    const Gestalt g = GetParam();
    frmChart* c = grafik_oeffnen();
    Druckfenster* f = Druckfenster::Instanz();
    std::vector<std::vector<Gelesen>> gedruckt;
    for (const int breite : {800, 1900}) {
        SCOPED_TRACE(breite);
        // The clerk has the chart window at this width and clicks "Grafik" again: it fills anew.
        c->showNormal();
        c->resize(breite, 700);
        QTest::qWait(50);
        ASSERT_EQ(c->width(), breite);
        QTest::mouseClick(f->Grafik(), Qt::LeftButton);
        const QString pdf = ordner() + QStringLiteral("/grafik%1.pdf").arg(breite);
        drucken(c, pdf);
        ASSERT_TRUE(meldungen.empty()) << meldungen[0].text.toStdString();
        gedruckt.push_back(pdf_pruefen(pdf, g.ausgabe == Ausgabe::Quer, g.rand_mm));
    }
    ASSERT_EQ(gedruckt[0].size(), gedruckt[1].size());
    for (size_t i = 0; i < gedruckt[0].size(); ++i) {
        const Gelesen &a = gedruckt[0][i], &b = gedruckt[1][i];
        EXPECT_EQ(a.w.text, b.w.text);
        EXPECT_EQ(a.seite, b.seite);
        EXPECT_NEAR(a.w.links, b.w.links, 0.5) << a.w.text.toStdString();
        EXPECT_NEAR(a.w.oben, b.w.oben, 0.5) << a.w.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Jahre, GrafikFensterbreite,
                         ::testing::Values(Gestalt{Nach_Jahr, 28, false, Ausgabe::Hoch, 10}, Gestalt{Nach_Jahr, 60, false, Ausgabe::Quer, 25}),
                         [](const ::testing::TestParamInfo<Gestalt>& i) { return name_von(i.param); });

// Past 40 bars (a count by year of set-up reaches 100) every bar keeps its name and its value:
// under and over the bar, or a number under it that the legend names with the value; numbers too
// close stand under some bars only, never under none.
TEST(GrafikVieleBalken, JederBalkenBehaeltSeinenNamen)
{
    for (const int n : {75, 100, 150})
        for (const bool lang : {false, true})
            for (const QSizeF groesse : {QSizeF(780, 520), QSizeF(700, 900)}) {
                SCOPED_TRACE(std::to_string(n) + (lang ? " lang " : " kurz ") + std::to_string(groesse.width()));
                Balkenbeschriftung::Inhalt inhalt;
                inhalt.titel = QStringLiteral("Anzahl");
                for (int i = 0; i < n; ++i) {
                    inhalt.beschriftungen << (lang ? QStringLiteral("Bad Lauterberg im Harz-Süd %1").arg(i + 1) : QString::number(i % 100).rightJustified(2, QLatin1Char('0')));
                    inhalt.werte.push_back(i + 1);
                }
                inhalt.achse_oben = n + 10;
                const Balkenbeschriftung::Anordnung a = Balkenbeschriftung::anordnen(inhalt, groesse);
                QStringList unter, legende, werte;
                for (const Balkenbeschriftung::Schild& sch : a.schilder) {
                    if (sch.rolle == Balkenbeschriftung::Schild::Wert) werte << sch.text;
                    if (sch.rolle == Balkenbeschriftung::Schild::Name) unter << sch.text;
                    if (sch.rolle == Balkenbeschriftung::Schild::Legende) legende << sch.text;
                    if (sch.rolle != Balkenbeschriftung::Schild::Titel) EXPECT_GE(sch.pixel, Balkenbeschriftung::Kleinste_Schrift);
                }
                ASSERT_FALSE(unter.isEmpty());
                const QString alles = (a.nummeriert ? legende : unter).join(QLatin1Char(' '));
                for (const QString& name : std::as_const(inhalt.beschriftungen))
                    for (const QString& wort : name.split(QLatin1Char(' ')))
                        EXPECT_TRUE(alles.contains(wort)) << wort.toStdString();
                // Every value, on its bar or in the legend.
                for (double w : inhalt.werte) EXPECT_TRUE(werte.contains(Balkenbeschriftung::Zahl(w))) << w;
            }
}

std::vector<Gestalt> gestalten()
{
    std::vector<Gestalt> v;
    for (Diagramm art : {Nach_Stadt, Nach_Jahr, Nach_Art})
        for (int n : {1, 12, 28, 40, 50, 60, 75, 100, 150})
            for (bool lang : {false, true}) {
                // A year is a year: no long names.
                if (art == Nach_Jahr && lang) continue;
                for (Ausgabe a : {Ausgabe::Hoch, Ausgabe::Quer})
                    for (int rand : {10, 25})
                        v.push_back({art, n, lang, a, rand});
                v.push_back({art, n, lang, Ausgabe::Fenster, 0});
                v.push_back({art, n, lang, Ausgabe::Fenster_klein, 0});
            }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Gestalten, GrafikBeschriftung, ::testing::ValuesIn(gestalten()),
                         [](const ::testing::TestParamInfo<Gestalt>& i) { return name_von(i.param); });

} // namespace
