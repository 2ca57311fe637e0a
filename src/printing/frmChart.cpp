#include "printing/frmChart.h"

#include "frame/Fensterregister.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "platform/Tabelle.h"
#include "printing/Drucker.h"
#include "printing/Druckfenster.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTextLayout>
#include <QValueAxis>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <tuple>

using Formular::Art;

namespace {

QPointer<frmChart>& instanz()
{
    static QPointer<frmChart> f;
    return f;
}

const std::array<Formular::Steuerelement, 4> Layout = {{
    {Art::Schaltflaeche, "Command1", 0, nullptr, 120, 120, 1440, 420, "Abbrechen", "Maske verlassen"},
    {Art::Schaltflaeche, "Command1", 1, nullptr, 1680, 120, 1440, 420, "Drucken", "Grafik ausdrucken"},
    {Art::Schaltflaeche, "Command1", 2, nullptr, 3240, 120, 1440, 420, "Bearbeiten", "Grafik bearbeiten"},
    {Art::Beschriftung, "Info", -1, nullptr, 4800, 180, 6000, 285},
}};

const QString Gesamt = QStringLiteral("Gesamt");

// The printed criteria's font in screen pixels: 9 points.
constexpr int Druck_Schrift = 12;

// Marks the texts the chart window sets on a chart, so that the next layout replaces them.
const QString Beschriftung_Kennung = QStringLiteral("Beschriftung");

// Marks a chart whose plot area the chart window has fixed.
constexpr char Flaeche_fest[] = "Flaeche_fest";

// The colour a brush fills with on the whole: a gradient's the mean of its stops.
QColor grundfarbe(const QBrush& pinsel)
{
    if (pinsel.style() == Qt::NoBrush) return Qt::white;
    const QGradient* verlauf = pinsel.gradient();
    if (!verlauf || verlauf->stops().isEmpty()) return pinsel.color();
    double r = 0, g = 0, b = 0;
    for (const QGradientStop& h : verlauf->stops()) {
        r += h.second.redF();
        g += h.second.greenF();
        b += h.second.blueF();
    }
    const double n = static_cast<double>(verlauf->stops().size());
    return QColor::fromRgbF(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n));
}

// The smallest step of 1, 2 or 5 times a power of ten that gives at most ten steps up to top.
double ganzer_schritt(double top)
{
    for (double zehner = 1;; zehner *= 10)
        for (double f : {1.0, 2.0, 5.0})
            if (top / (f * zehner) <= 10) return f * zehner;
}

// The room QtCharts keeps above and below each value axis label.
constexpr double Achse_Luft_senkrecht = 5;

// Where the chart library stacks an axis' grid lines and its line with the ticks, and how long
// a tick is. The lines between the bars go under the other grid lines, where the bar axis' own
// stood: where two cross, the later one is drawn over the other.
constexpr double Gitter_Ebene = 1.5;
constexpr double Achsen_Ebene = 3;
constexpr double Achse_Strich = 4;

// The font of a label of the layout, in the chart's family.
QFont schrift(const QString& familie, const Balkenbeschriftung::Schild& s)
{
    QFont f(familie);
    f.setPixelSize(s.pixel);
    f.setBold(s.fett);
    return f;
}

// Draws the texts of the layout a on its page seite in black, the layout's origin at ursprung,
// each as a text item of the chart would: its box's top left at the top of its first line, an
// upright one turned about its box's bottom left. Gives where the lowest of them ends (the
// origin where the page has none).
double schilder_zeichnen(QPainter& p, const Balkenbeschriftung::Anordnung& a, int seite, const QString& familie, const QPointF& ursprung)
{
    double unten = ursprung.y();
    p.setPen(Qt::black);
    for (const Balkenbeschriftung::Schild& s : a.schilder) {
        if (s.seite != seite) continue;
        const QFont f = schrift(familie, s);
        p.setFont(f);
        const double grundlinie = QFontMetricsF(f).ascent();
        if (s.aufrecht) {
            p.save();
            p.translate(ursprung + QPointF(s.rahmen.left(), s.rahmen.bottom()));
            p.rotate(-90);
            p.drawText(QPointF(0, grundlinie), s.text);
            p.restore();
        } else {
            p.drawText(ursprung + s.rahmen.topLeft() + QPointF(0, grundlinie), s.text);
        }
        unten = std::max(unten, ursprung.y() + s.rahmen.bottom());
    }
    return unten;
}

} // namespace

frmChart* frmChart::Instanz()
{
    if (!instanz()) instanz() = new frmChart();
    return instanz();
}

bool frmChart::geladen() { return !instanz().isNull(); }

void frmChart::Entladen()
{
    if (frmChart* f = instanz()) {
        instanz() = nullptr;
        f->hide();
        f->deleteLater();
    }
}

frmChart::frmChart() : QWidget(Fensterregister::Hauptfenster, Qt::Window)
{
    setObjectName(QStringLiteral("frmChart"));
    s_.aufbauen(this, Layout);
    setMouseTracking(true);

    chart_ = new QChart;
    chart_->legend()->hide();
    ansicht_ = new QChartView(chart_);
    ansicht_->setRenderHint(QPainter::Antialiasing);
    unten_ = new QLabel;
    unten_->setObjectName(QStringLiteral("Titel_unten"));
    unten_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont klein = unten_->font();
    klein.setPointSize(10);
    unten_->setFont(klein);
    zeichnung_ = new QWidget(this);
    auto* lay = new QVBoxLayout(zeichnung_);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(ansicht_, 1);
    lay->addWidget(unten_);
    darstellung_ = new QComboBox(this);
    darstellung_->addItems({QStringLiteral("Hell"), QStringLiteral("Blau"), QStringLiteral("Dunkel"), QStringLiteral("Hoher Kontrast")});
    darstellung_->hide();
    connect(darstellung_, &QComboBox::currentIndexChanged, this, [this](int i) {
        static const QChart::ChartTheme themen[] = {QChart::ChartThemeLight, QChart::ChartThemeBlueCerulean, QChart::ChartThemeDark,
                                                    QChart::ChartThemeHighContrast};
        if (i >= 0 && i < 4) chart_->setTheme(themen[i]);
        beschriften(true);
    });
    // The texts follow the window's size.
    connect(chart_, &QGraphicsWidget::geometryChanged, this, [this] { beschriften(); });
    // A chart whose texts need more height than the window has scrolls; its width is the window's.
    rollen_ = new QScrollArea(this);
    rollen_->setFrameShape(QFrame::NoFrame);
    rollen_->setWidgetResizable(true);
    rollen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rollen_->setWidget(zeichnung_);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(Plattform::Pixel(120), Plattform::Pixel(660), Plattform::Pixel(120), Plattform::Pixel(120));
    haupt->addWidget(darstellung_, 0, Qt::AlignLeft);
    haupt->addWidget(rollen_, 1);
    resize(Plattform::Pixel(12000), Plattform::Pixel(8000));

    for (int i = 0; i < 3; ++i) {
        connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1(i)->installEventFilter(this);
    }
    Form_Optionen();
    setWindowTitle(QStringLiteral("Grafik "));
    setWindowIcon(Fensterregister::Programmsymbol());
}

frmChart::~frmChart()
{
    if (instanz() == this) instanz() = nullptr;
}

QPushButton* frmChart::Command1(int index) const { return s_.als<QPushButton>(QStringLiteral("Command1"), index); }
QLabel* frmChart::Info() const { return s_.als<QLabel>(QStringLiteral("Info")); }

void frmChart::Form_Optionen()
{
    Module1::Thema_anwenden(this);
    chart_->setBackgroundBrush(Plattform::Farbe(Module1::Farbe_Maske));
    // The texts take the colour that stands out from the new ground.
    beschriften(true);
}

void frmChart::Grafikladen(Druckfenster* fenster, int16_t art)
{
    const QString datum = Ueberpruefung::Datum_Text(QDate::currentDate());
    titel_oben_ = fenster->Label1()->text() + QString(50, QLatin1Char(' ')) + datum + QStringLiteral("\r\n\r\n");
    titel_unten_.clear();
    jahre_ = art == 103;
    beschriftungen_.clear();
    werte_.clear();
    double maximum = 0;

    if (art == 102 || art == 103 || art == 104) {
        const Plattform::Tabelle* grid = fenster->Grid();
        // Every data row is a bar, wherever a sort put it; the total row never is.
        for (int z = 1; z <= grid->zeilen(); ++z) {
            const QString text = grid->text(z, 1);
            if (text.trimmed() == Gesamt) continue;
            if (text.trimmed().isEmpty() && grid->text(z, 2).trimmed().isEmpty()) continue;
            QString beschriftung;
            if (art == 102) {
                beschriftung = text + QString(10, QLatin1Char(' '));
            } else if (art == 103) {
                // Every year keeps its label; whether every second one stands under its bar the
                // layout decides by the room that the window or the paper gives.
                beschriftung = QString::number(static_cast<qlonglong>(Module1::Zahl_Anfang(text.right(2))));
            } else {
                beschriftung = text.trimmed();
            }
            const double wert = Module1::Zahl_Anfang(grid->text(z, 2));
            beschriftungen_ << beschriftung;
            werte_.push_back(wert);
            if (wert > maximum) maximum = std::round(wert);
        }
    }
    achse_max_ = maximum + 5;
    achse_schritt_ = ganzer_schritt(achse_max_);

    for (const auto& [bezeichnung, wert] : fenster->Kriterien())
        if (!bezeichnung.trimmed().isEmpty()) titel_unten_ += bezeichnung + QStringLiteral("  ") + wert + QStringLiteral("\r\n");

    diagramm_aufbauen(chart_);
    beschriften(true);
    unten_->setText(titel_unten_.trimmed());
}

void frmChart::diagramm_aufbauen(QChart* chart) const
{
    chart->removeAllSeries();
    for (QAbstractAxis* a : chart->axes()) {
        chart->removeAxis(a);
        delete a;
    }
    // The title, the names and the values are the chart's own texts (beschriften), laid out so
    // that each stands whole: the axis would cut a name and the bars put values over each other.
    chart->setTitle(QString());
    auto* satz = new QBarSet(QString());
    for (double w : werte_) *satz << w;
    auto* reihe = new QBarSeries;
    reihe->append(satz);
    reihe->setLabelsVisible(false);
    chart->addSeries(reihe);
    // The bars stand at 0 .. n-1. The axis below them ticks only at its ends; the bounds between
    // the bars are the chart window's own lines (beschriften): at each tick the chart library
    // makes a label, hidden or not, and lays it out at every layout. Its labels are hidden, the
    // names being the chart's own texts: a format without a number leaves each label empty,
    // which it does not measure.
    const int balken = std::max(1, static_cast<int>(werte_.size()));
    auto* x = new QValueAxis;
    x->setRange(-0.5, balken - 0.5);
    x->setTickType(QValueAxis::TicksFixed);
    x->setTickCount(2);
    x->setMinorTickCount(0);
    x->setLabelFormat(QStringLiteral("-"));
    x->setLabelsVisible(false);
    chart->addAxis(x, Qt::AlignBottom);
    reihe->attachAxis(x);
    // Counts are whole numbers: the ticks stand on whole numbers, so each label is its tick.
    auto* y = new QValueAxis;
    const double oben_wert = std::ceil(achse_max_ / achse_schritt_) * achse_schritt_;
    y->setRange(0, oben_wert);
    y->setTickType(QValueAxis::TicksFixed);
    y->setTickCount(static_cast<int>(std::lround(oben_wert / achse_schritt_)) + 1);
    y->setMinorTickCount(0);
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(y);
}

Balkenbeschriftung::Inhalt frmChart::inhalt(const QChart* chart) const
{
    Balkenbeschriftung::Inhalt i;
    i.titel = titel_oben_.trimmed();
    i.beschriftungen = beschriftungen_;
    i.werte = werte_;
    i.achse_oben = std::ceil(achse_max_ / achse_schritt_) * achse_schritt_;
    i.schriftart = chart->font().family();
    i.jedes_zweite = jahre_;
    return i;
}

void frmChart::beschriften(bool neu)
{
    if (!isVisible()) {
        beschriftet_ = QSizeF();
        return;
    }
    if (!neu && chart_->size() == beschriftet_) return;
    // The size changes while it is laid out (the view takes the height the texts need, the
    // window's scroll bar takes width): the loop below lays out at the new size.
    if (beim_beschriften_) return;
    beim_beschriften_ = true;
    // A few turns at most: a narrower chart may need more height, never endlessly.
    for (int runde = 0;; ++runde) {
        beschriftet_ = chart_->size();
        const Balkenbeschriftung::Anordnung a = Balkenbeschriftung::anordnen(inhalt(chart_), beschriftet_);
        // The chart fills its view, which is as high as the texts need; the window scrolls where
        // it is lower. The view grows, and the window's scroll bar appears, before the texts are
        // set: they are set once, at the size the chart then has.
        const int noetig = static_cast<int>(std::ceil(a.noetige_hoehe));
        if (ansicht_->minimumHeight() != noetig) {
            ansicht_->setMinimumHeight(noetig);
            // The scroll area takes the new height now, not on its next layout request: its
            // scroll bar, where it appears, narrows the chart before it is laid out.
            zeichnung_->layout()->activate();
            rollen_->setWidgetResizable(true);
            // The view grows at once, but while the chart reports its own change of size neither
            // the view's drawing area nor the chart follows: both take the view's new size here.
            if (ansicht_->isVisible() && chart_->size().toSize() != ansicht_->size()) {
                ansicht_->viewport()->setGeometry(ansicht_->contentsRect());
                chart_->resize(ansicht_->size());
                ansicht_->setSceneRect(chart_->geometry());
            }
            if (chart_->size() != beschriftet_ && runde < 3) continue;
        }
        beschriften(chart_, a);
        if (chart_->size() == beschriftet_ || runde >= 3) break;
    }
    beim_beschriften_ = false;
}

void frmChart::beschriften(QChart* chart, const Balkenbeschriftung::Anordnung& a, bool texte) const
{
    for (QGraphicsItem* k : chart->childItems())
        if (k->data(0).toString() == Beschriftung_Kennung) delete k;
    // Black or white, whichever stands out from the chart's ground; the values stand above
    // their bars, on that ground too.
    const QColor tinte = qGray(grundfarbe(chart->backgroundBrush()).rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
    for (QAbstractAxis* achse : chart->axes(Qt::Vertical)) {
        QFont f(chart->font().family());
        f.setPixelSize(a.achse_pixel);
        achse->setLabelsFont(f);
        achse->setLabelsBrush(tinte);
        // Each label gets the height between two ticks, less some room above and below it, and
        // is cut short in less: on low bars the ticks stand on every second (third ...) step,
        // so that the top stays where the bars are measured from.
        if (auto* y = qobject_cast<QValueAxis*>(achse)) {
            const int schritte = std::max(1, static_cast<int>(std::lround(y->max() / achse_schritt_)));
            const double braucht = QFontMetricsF(f).height() + 2 * Achse_Luft_senkrecht;
            int je = 1;
            while (je < schritte && (schritte % je != 0 || a.diagramm.height() / (schritte / je + 1) < braucht)) ++je;
            y->setTickCount(schritte / je + 1);
        }
    }
    // The ground fills the whole chart, so that every text stands on it.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    // A chart with a fixed area lays out no more than its axes: one whose area was fixed before
    // is laid out freely first, so that its ground takes the chart's size; a chart never fixed
    // was laid out freely as it took its size. Then it is laid out with the area fixed, so that
    // the axes stand by the bars at once, not after the next turn of the event loop. A chart
    // without a size yet (the paper's) is laid out as it takes one: laid out now, it would first
    // take its smallest size.
    const bool war_fest = chart->property(Flaeche_fest).toBool();
    for (const QRectF& flaeche : {QRectF(), a.diagramm}) {
        if (flaeche.isNull() && !war_fest) continue;
        chart->setPlotArea(flaeche);
        if (chart->size().isEmpty()) continue;
        chart->layout()->invalidate();
        chart->layout()->activate();
    }
    chart->setProperty(Flaeche_fest, true);
    // The bounds between the bars: a grid line across the plot area and a tick below it, drawn
    // as the axis draws its own at its ends.
    const int balken = std::max(1, static_cast<int>(werte_.size()));
    for (QAbstractAxis* achse : chart->axes(Qt::Horizontal)) {
        QPainterPath gitter, striche;
        const QRectF& f = a.diagramm;
        // The axis line stands on the whole pixel at or above the plot area's bottom.
        const double linie = std::floor(f.bottom());
        for (int i = 1; i < balken; ++i) {
            const double x = i * (f.width() / balken) + f.left();
            gitter.moveTo(x, f.top());
            gitter.lineTo(x, f.bottom());
            striche.moveTo(x, linie);
            striche.lineTo(x, linie + Achse_Strich);
        }
        for (const auto& [weg, stift, z] : {std::tuple{gitter, achse->gridLinePen(), Gitter_Ebene}, std::tuple{striche, achse->linePen(), Achsen_Ebene}}) {
            if (weg.isEmpty()) continue;
            auto* linien = new QGraphicsPathItem(weg, chart);
            linien->setData(0, Beschriftung_Kennung);
            linien->setPen(stift);
            linien->setZValue(z);
        }
    }
    if (!texte) return;
    for (const Balkenbeschriftung::Schild& s : a.schilder) {
        if (s.seite != 0) continue;
        // The font before the text: each sets out the text anew.
        auto* t = new QGraphicsSimpleTextItem(chart);
        t->setData(0, Beschriftung_Kennung);
        t->setFont(schrift(chart->font().family(), s));
        t->setText(s.text);
        t->setBrush(tinte);
        t->setZValue(100);
        if (s.aufrecht) {
            t->setRotation(-90);
            t->setPos(s.rahmen.left(), s.rahmen.bottom());
        } else {
            t->setPos(s.rahmen.topLeft());
        }
    }
}

void frmChart::Papier_zeichnen(QPainter& p, const QRectF& flaeche, const std::function<void()>& neue_seite) const
{
    // A chart of its own, laid out at the paper's size: drawn at the window's size and scaled
    // down, a large window's labels came out a few points high, and a small one's blurred.
    // Sizes are screen pixels (96 to the inch), so that the fonts print at their own size.
    QChart papier;
    papier.setTheme(chart_->theme());
    papier.legend()->hide();
    papier.setBackgroundBrush(Qt::white);
    papier.setBackgroundRoundness(0);
    papier.setDropShadowEnabled(false);
    diagramm_aufbauen(&papier);

    // The criteria below the chart, broken at the paper's width.
    QFont klein = papier.font();
    klein.setPixelSize(Druck_Schrift);
    klein.setBold(false);
    const QString kriterien = titel_unten_.trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QFontMetricsF m(klein);
    const int umbruch = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const double unten_hoehe =
        kriterien.isEmpty() ? 0.0 : m.boundingRect(QRectF(0, 0, flaeche.width(), 1e6), umbruch, kriterien).height() + m.height() / 2;
    // The chart takes the upper half of the area, and more of it where its labels need the
    // room to stand whole beside bars of a readable height; the criteria follow below it. What
    // does not fit on the page with them takes the whole page, its legend going on over the
    // pages after, and the criteria follow the legend's end.
    const Balkenbeschriftung::Inhalt was = inhalt(&papier);
    const double platz = std::max(flaeche.height() - unten_hoehe, flaeche.height() / 4);
    const double haelfte = std::min(platz, std::max(flaeche.height() / 2 - unten_hoehe, flaeche.height() / 4));
    Balkenbeschriftung::Anordnung a = Balkenbeschriftung::anordnen(was, QSizeF(flaeche.width(), platz));
    QRectF diagramm;
    if (a.noetige_hoehe <= platz) {
        diagramm = QRectF(flaeche.left(), flaeche.top(), flaeche.width(), std::max(a.noetige_hoehe, haelfte));
        a = Balkenbeschriftung::anordnen(was, diagramm.size());
    } else {
        diagramm = flaeche;
        a = Balkenbeschriftung::anordnen(was, diagramm.size(), flaeche.height());
    }

    // Everything is set before the chart takes its size, which lays it out once. The scene is
    // drawn once: it keeps no index of its items, which it would build for that alone.
    QGraphicsScene szene;
    szene.setItemIndexMethod(QGraphicsScene::NoIndex);
    szene.addItem(&papier);
    beschriften(&papier, a, false);
    papier.setGeometry(QRectF(QPointF(0, 0), diagramm.size()));
    p.save();
    p.setClipRect(flaeche);
    szene.render(&p, diagramm, QRectF(QPointF(0, 0), diagramm.size()));
    const double erste_unten = schilder_zeichnen(p, a, 0, papier.font().family(), diagramm.topLeft());
    szene.removeItem(&papier);
    // The legend's further pages; the criteria below what the last one holds.
    double belegt = diagramm.bottom();
    for (int seite = 1; seite < a.seiten; ++seite) {
        neue_seite();
        belegt = schilder_zeichnen(p, a, seite, papier.font().family(), flaeche.topLeft());
    }
    if (a.seiten > 1 || a.noetige_hoehe > platz) {
        // The texts on the chart's page end where the last of them does.
        if (a.seiten == 1) belegt = erste_unten;
        if (belegt + unten_hoehe > flaeche.bottom()) {
            neue_seite();
            belegt = flaeche.top() - m.height() / 2;
        }
    }
    if (!kriterien.isEmpty()) {
        p.setFont(klein);
        p.setPen(Qt::black);
        p.drawText(QRectF(flaeche.left(), belegt + m.height() / 2, flaeche.width(), flaeche.bottom() - belegt), umbruch, kriterien);
    }
    p.restore();
}

void frmChart::Drucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    Drucker::Einrichten(drucker);
    int kopien = 1;
    if (!Drucker::Druckdialog_zeigen(drucker, kopien)) {
        Module1::Meldung_anzeigen(QStringLiteral("Der Druck wurde abgebrochen."), 16, windowTitle());
        return;
    }
    // The copies are left to the printer: one job.
    drucker.setCopyCount(std::max(1, kopien));
    QPainter p;
    if (!p.begin(&drucker)) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The painter starts at the printable area's top left; everything stays inside that area.
    // Its units become screen pixels, drawn as lines and text at the printer's own resolution.
    const QRect bedruckbar = drucker.pageLayout().paintRectPixels(drucker.resolution());
    const double skala = drucker.resolution() / 96.0;
    p.scale(skala, skala);
    Papier_zeichnen(p, QRectF(0, 0, bedruckbar.width() / skala, bedruckbar.height() / skala), [&drucker] { drucker.newPage(); });
    p.end();
}

void frmChart::Command1_Click(int index)
{
    switch (index) {
    case 0: Entladen(); return;
    case 1: Drucken(); return;
    case 2:
        bearbeiten_ = !bearbeiten_;
        darstellung_->setVisible(bearbeiten_);
        return;
    default: return;
    }
}

bool frmChart::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Enter || e->type() == QEvent::FocusIn) {
        if (o == Command1(0)) Info()->setText(QStringLiteral("Maske verlassen"));
        else if (o == Command1(1)) Info()->setText(QStringLiteral("Grafik drucken"));
        else if (o == Command1(2)) Info()->setText(QStringLiteral("Grafik bearbeiten"));
    }
    return QWidget::eventFilter(o, e);
}

void frmChart::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    beschriften();
}

void frmChart::mouseMoveEvent(QMouseEvent* e)
{
    Info()->clear();
    QWidget::mouseMoveEvent(e);
}
