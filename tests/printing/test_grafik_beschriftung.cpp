// The chart of a count by town, laid out for 1 to 40 towns with short and long names: printed
// through the chart's own print on A4 upright and across with narrow and wide margins, and
// shown in its window at the size it opens with. Every name and every bar's value stands whole,
// no text under 7 points, nothing over another, everything inside the printable area and
// readable against what lies behind it.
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
#include <map>
#include <ostream>
#include <tuple>

namespace {

enum class Ausgabe { Hoch, Quer, Fenster, Fenster_klein };

struct Gestalt {
    int staedte;
    bool lang;
    Ausgabe ausgabe;
    int rand_mm;   // on paper
};

std::string name_von(const Gestalt& g)
{
    std::string n = std::to_string(g.staedte) + (g.lang ? "_lang_" : "_kurz_");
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

// Long names as a district has them: several words, up to some thirty letters.
QStringList lange_namen()
{
    static const QStringList zusatz = {" im Harz-Süd", " am Harz-Sieber", " an der Oder-Nord", " bei Zellerfeld-Ost"};
    QStringList l{QStringLiteral("Bad Lauterberg im Harz-Süd"), QStringLiteral("Herzberg am Harz-Sieber")};
    for (int i = 2; i < Kurze_Namen.size(); ++i) l << Kurze_Namen[i] + zusatz[i % zusatz.size()];
    return l;
}

// Counts of very different heights, the first bar tiny beside the others; none a multiple of
// five, so that no value reads as a tick of the value axis.
int wert(int i, int staedte) { return i == 0 ? (staedte == 1 ? 13 : 3) : 70 * i + (i % 2 ? 7 : 3); }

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
        Statistik::Grafik_Art = 104;
    }
    void TearDown() override
    {
        frmChart::Entladen();
        Druckfenster::Entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Drucker::Werte_zuruecksetzen();
        Umgebung::TearDown();
    }

    // A count by town as the statistics write it into the report window, with its total row
    // and criteria; the clerk opens its chart.
    frmChart* grafik_oeffnen()
    {
        const Gestalt g = GetParam();
        const QStringList alle = g.lang ? lange_namen() : Kurze_Namen;
        Druckfenster* f = Druckfenster::Instanz();
        f->Drucken_UeberSchrift(nullptr, QStringLiteral("Statistik Anlagen Anzahl / Stadt"));
        f->Drucken_Beschriftung(1, QStringLiteral("Stadt"), 30);
        f->Drucken_Beschriftung(2, QStringLiteral("Anzahl"), 10);
        int summe = 0;
        for (int i = 0; i < g.staedte; ++i) {
            namen << alle[i];
            werte << QString::number(wert(i, g.staedte));
            summe += wert(i, g.staedte);
            f->Drucken_Inhalt(1, 1, namen.last());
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

    // Every word of every name and every value among the words read.
    void alles_ganz(const std::vector<QString>& gelesen)
    {
        std::map<QString, int> soll, ist;
        for (const QString& n : namen) woerter_zaehlen(n, soll);
        for (const QString& w : gelesen) {
            ++ist[w];
            EXPECT_FALSE(w.contains(QChar(0x2026)) || w.contains(QStringLiteral("..."))) << w.toStdString() << " is cut";
        }
        for (const auto& [wort, n] : soll) EXPECT_GE(ist[wort], n) << "\"" << wort.toStdString() << "\" of a town's name is missing";
        for (const QString& w : werte) EXPECT_GE(ist[w], 1) << "the value " << w.toStdString() << " is missing";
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
        std::vector<QString> gelesen;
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
            for (const QString& w : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) gelesen.push_back(w);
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
    Drucker::Druckdialog_setzen([&g, &pdf](QPrinter& p, int& kopien) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(g.ausgabe == Ausgabe::Quer ? QPageLayout::Landscape : QPageLayout::Portrait);
        p.setPageMargins(QMarginsF(g.rand_mm, g.rand_mm, g.rand_mm, g.rand_mm), QPageLayout::Millimeter);
        kopien = 1;
        return true;
    });
    QTest::mouseClick(c->Command1(1), Qt::LeftButton);
    ASSERT_TRUE(meldungen.empty()) << meldungen[0].text.toStdString();
    ASSERT_EQ(pdf_seiten(pdf), 1);

    QSizeF seite = QPageSize(QPageSize::A4).size(QPageSize::Point);
    if (g.ausgabe == Ausgabe::Quer) seite.transpose();
    const double rand = g.rand_mm / 25.4 * 72;
    const QRectF druckbar = QRectF(QPointF(0, 0), seite).adjusted(rand, rand, -rand, -rand);
    double hoehe = 0;
    const std::vector<Wort> woerter = pdf_woerter(pdf, 1, &hoehe);
    ASSERT_NEAR(hoehe, seite.height(), 1.0);
    constexpr int Dpi = 150;
    const QImage bild = pdf_bild(pdf, pdf + QStringLiteral("-seite"), Dpi);
    ASSERT_FALSE(bild.isNull());
    std::vector<QString> gelesen;
    for (size_t i = 0; i < woerter.size(); ++i) {
        const Wort& w = woerter[i];
        const QRectF box(QPointF(w.links, w.oben), QPointF(w.rechts, w.unten));
        gelesen.push_back(w.text);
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
    alles_ganz(gelesen);

    const QRect bedruckt = pdf_bedruckt(pdf, pdf + QStringLiteral("-tinte"));
    ASSERT_FALSE(bedruckt.isEmpty());
    EXPECT_TRUE(druckbar.adjusted(-1, -1, 1, 1).contains(QRectF(bedruckt)))
        << "ink from " << bedruckt.left() << "," << bedruckt.top() << " to " << bedruckt.right() << "," << bedruckt.bottom();
}

// Past 40 bars (a count by year of set-up reaches 100) every bar keeps its name: under the bar,
// or a number under it that the legend names; numbers too close stand under some bars only,
// never under none.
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
                QStringList unter, legende;
                for (const Balkenbeschriftung::Schild& sch : a.schilder) {
                    if (sch.rolle == Balkenbeschriftung::Schild::Name) unter << sch.text;
                    if (sch.rolle == Balkenbeschriftung::Schild::Legende) legende << sch.text;
                    if (sch.rolle != Balkenbeschriftung::Schild::Titel) EXPECT_GE(sch.pixel, Balkenbeschriftung::Kleinste_Schrift);
                }
                ASSERT_FALSE(unter.isEmpty());
                const QString alles = (a.nummeriert ? legende : unter).join(QLatin1Char(' '));
                for (const QString& name : std::as_const(inhalt.beschriftungen))
                    for (const QString& wort : name.split(QLatin1Char(' ')))
                        EXPECT_TRUE(alles.contains(wort)) << wort.toStdString();
            }
}

std::vector<Gestalt> gestalten()
{
    std::vector<Gestalt> v;
    for (int n : {1, 12, 28, 40})
        for (bool lang : {false, true}) {
            for (Ausgabe a : {Ausgabe::Hoch, Ausgabe::Quer})
                for (int rand : {10, 25}) v.push_back({n, lang, a, rand});
            v.push_back({n, lang, Ausgabe::Fenster, 0});
            v.push_back({n, lang, Ausgabe::Fenster_klein, 0});
        }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Gestalten, GrafikBeschriftung, ::testing::ValuesIn(gestalten()),
                         [](const ::testing::TestParamInfo<Gestalt>& i) { return name_von(i.param); });

} // namespace
