#include "printing/frmChart.h"

#include "frame/Fensterregister.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "platform/Tabelle.h"
#include "printing/Drucker.h"
#include "printing/Druckfenster.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>
#include <array>
#include <cmath>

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

// The smallest step of 1, 2 or 5 times a power of ten that gives at most ten steps up to top.
double ganzer_schritt(double top)
{
    for (double zehner = 1;; zehner *= 10)
        for (double f : {1.0, 2.0, 5.0})
            if (top / (f * zehner) <= 10) return f * zehner;
}

} // namespace

bool frmChart::jahre_passen(int balken) const
{
    if (balken <= 1) return true;
    // The bars share the plot's width; a label needs its two digits and some room beside them.
    const int breite = std::max(ansicht_->width(), Plattform::Pixel(12000) - Plattform::Pixel(240));
    const double je_balken = 0.85 * breite / balken;
    const QFontMetrics m(chart_->font());
    return je_balken >= m.horizontalAdvance(QStringLiteral("00")) * 2.0;
}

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
    });

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(Plattform::Pixel(120), Plattform::Pixel(660), Plattform::Pixel(120), Plattform::Pixel(120));
    haupt->addWidget(darstellung_, 0, Qt::AlignLeft);
    haupt->addWidget(zeichnung_, 1);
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
}

void frmChart::Grafikladen(Druckfenster* fenster, int16_t art)
{
    const QString datum = Ueberpruefung::Datum_Text(QDate::currentDate());
    titel_oben_ = fenster->Label1()->text() + QString(50, QLatin1Char(' ')) + datum + QStringLiteral("\r\n\r\n");
    titel_unten_.clear();
    beschriftungen_.clear();
    werte_.clear();
    double maximum = 0;

    if (art == 102 || art == 103 || art == 104) {
        const Plattform::Tabelle* grid = fenster->Grid();
        int punkt = 0;
        // Year labels stand under every bar while they fit; where they would overlap, under
        // the first bar and every second one after it.
        int balken = 0;
        for (int z = 1; z <= grid->zeilen(); ++z)
            if (grid->text(z, 1).trimmed() != Gesamt && !(grid->text(z, 1).trimmed().isEmpty() && grid->text(z, 2).trimmed().isEmpty())) ++balken;
        const bool jedes_zweite = art == 103 && !jahre_passen(balken);
        // Every data row is a bar, wherever a sort put it; the total row never is.
        for (int z = 1; z <= grid->zeilen(); ++z) {
            const QString text = grid->text(z, 1);
            if (text.trimmed() == Gesamt) continue;
            if (text.trimmed().isEmpty() && grid->text(z, 2).trimmed().isEmpty()) continue;
            QString beschriftung;
            if (art == 102) {
                beschriftung = text + QString(10, QLatin1Char(' '));
            } else if (art == 103) {
                if (!jedes_zweite || punkt % 2 == 0)
                    beschriftung = QString::number(static_cast<qlonglong>(Module1::Zahl_Anfang(text.right(2))));
            } else {
                beschriftung = text.trimmed();
            }
            const double wert = Module1::Zahl_Anfang(grid->text(z, 2));
            beschriftungen_ << beschriftung;
            werte_.push_back(wert);
            if (wert > maximum) maximum = std::round(wert);
            ++punkt;
        }
    }
    achse_max_ = maximum + 5;

    for (const auto& [bezeichnung, wert] : fenster->Kriterien())
        if (!bezeichnung.trimmed().isEmpty()) titel_unten_ += bezeichnung + QStringLiteral("  ") + wert + QStringLiteral("\r\n");

    // The chart itself.
    chart_->removeAllSeries();
    for (QAbstractAxis* a : chart_->axes()) {
        chart_->removeAxis(a);
        delete a;
    }
    QFont oben = chart_->titleFont();
    oben.setPointSize(12);
    chart_->setTitleFont(oben);
    chart_->setTitle(titel_oben_.trimmed());
    auto* satz = new QBarSet(QString());
    for (double w : werte_) *satz << w;
    auto* reihe = new QBarSeries;
    reihe->append(satz);
    reihe->setLabelsVisible(true);
    reihe->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    chart_->addSeries(reihe);
    // Category names must differ and must not be null (the axis drops a null name, and every
    // later bar would take its neighbour's label): bars without a label get distinct runs of
    // blanks.
    QStringList kategorien;
    for (int i = 0; i < beschriftungen_.size(); ++i) {
        QString k = beschriftungen_[i].isNull() ? QStringLiteral(" ") : beschriftungen_[i];
        while (kategorien.contains(k)) k += QLatin1Char(' ');
        kategorien << k;
    }
    auto* x = new QBarCategoryAxis;
    x->append(kategorien);
    chart_->addAxis(x, Qt::AlignBottom);
    reihe->attachAxis(x);
    // Counts are whole numbers: the ticks stand on whole numbers, so each label is its tick.
    auto* y = new QValueAxis;
    achse_schritt_ = ganzer_schritt(achse_max_);
    const double oben_wert = std::ceil(achse_max_ / achse_schritt_) * achse_schritt_;
    y->setRange(0, oben_wert);
    y->setTickType(QValueAxis::TicksFixed);
    y->setTickCount(static_cast<int>(std::lround(oben_wert / achse_schritt_)) + 1);
    y->setMinorTickCount(0);
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(y, Qt::AlignLeft);
    reihe->attachAxis(y);
    unten_->setText(titel_unten_.trimmed());
}

void frmChart::Drucken()
{
    QPrinter drucker;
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
    const double tpp = 1440.0 / drucker.resolution();   // twips per printer pixel
    const QRect seite = drucker.pageLayout().fullRectPixels(drucker.resolution());
    const int links = static_cast<int>(100 / tpp);
    const int oben = links + 200;
    const int rechts = seite.width() - links / 2;
    const int unten = seite.height() / 2 - links + 200;
    const QRect ziel(links, oben, std::max(1, rechts - links), std::max(1, unten - oben));
    // The chart takes the upper half of the page, scaled from its size on screen.
    const QSize quelle = zeichnung_->size().isEmpty() ? QSize(800, 500) : zeichnung_->size();
    p.save();
    p.translate(ziel.topLeft());
    p.scale(static_cast<double>(ziel.width()) / quelle.width(), static_cast<double>(ziel.height()) / quelle.height());
    zeichnung_->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.restore();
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

void frmChart::mouseMoveEvent(QMouseEvent* e)
{
    Info()->clear();
    QWidget::mouseMoveEvent(e);
}
