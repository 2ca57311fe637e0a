#pragma once
// The chart window: a count report of the report window drawn as bars, one per result row,
// with the report title and date above and the criteria below; printed on the upper half of
// a page, or on more of it where the bars' labels need the room.
#include "platform/Formular.h"
#include "printing/Balkenbeschriftung.h"

#include <QSizeF>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class Druckfenster;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPainter;
class QRectF;
class QPushButton;
class QScrollArea;

class frmChart : public QWidget {
    Q_OBJECT
public:
    static frmChart* Instanz();
    static bool geladen();
    static void Entladen();
    ~frmChart() override;

    // Fills the chart from the report window; art 102 by installation kind, 103 by year,
    // 104 by town. Any other kind draws no bars.
    void Grafikladen(Druckfenster* fenster, int16_t art);
    void Drucken();
    void Form_Optionen();

    // What the chart shows, as filled.
    QString Titel_oben() const { return titel_oben_; }
    QString Titel_unten() const { return titel_unten_; }
    // Each bar's label; where a year chart is too narrow for every year, the layout leaves
    // every second one out under its bar.
    QStringList Beschriftungen() const { return beschriftungen_; }
    std::vector<double> Werte() const { return werte_; }
    double Achse_max() const { return achse_max_; }
    // The value axis' step between two ticks: a whole number.
    double Achse_Schritt() const { return achse_schritt_; }
    bool Bearbeiten_an() const { return bearbeiten_; }

    QPushButton* Command1(int index) const;
    QLabel* Info() const;
    QChart* Diagramm() const { return chart_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    frmChart();
    void Command1_Click(int index);
    // Builds the bars and axes of what was filled into chart.
    void diagramm_aufbauen(QChart* chart) const;
    // The chart as printed, laid out for pages of flaeche (in screen pixels) and drawn there by p;
    // neue_seite starts the next page where the legend goes on over more than one.
    void Papier_zeichnen(QPainter& p, const QRectF& flaeche, const std::function<void()>& neue_seite) const;
    // What chart shows, for laying out its texts.
    Balkenbeschriftung::Inhalt inhalt(const QChart* chart) const;
    // Lays out the texts of the window's chart at its size and sets them on it; the chart
    // takes the height its texts need, the window scrolling where it is lower. A size the chart
    // is laid out at already is not laid out again unless neu (what it shows or its look
    // changed); a hidden window is laid out when it shows.
    void beschriften(bool neu = false);
    // Lays chart out for the layout a: the bars take the area the texts leave them. Where texte,
    // the texts of the chart's page are set on it as items of its own: the title, each bar's
    // name and value (or number and legend); paper draws them itself.
    void beschriften(QChart* chart, const Balkenbeschriftung::Anordnung& a, bool texte = true) const;

    Formular::Steuerelemente s_;
    QWidget* zeichnung_ = nullptr;   // chart and bottom title, printed together
    QScrollArea* rollen_ = nullptr;
    QChartView* ansicht_ = nullptr;
    QChart* chart_ = nullptr;
    QLabel* unten_ = nullptr;
    QComboBox* darstellung_ = nullptr;
    QString titel_oben_, titel_unten_;
    QStringList beschriftungen_;
    std::vector<double> werte_;
    double achse_max_ = 5;
    double achse_schritt_ = 1;
    bool bearbeiten_ = false;
    bool jahre_ = false;   // a chart by year
    QSizeF beschriftet_;   // the size the window's chart is laid out at; empty while it is not
    bool beim_beschriften_ = false;
};
