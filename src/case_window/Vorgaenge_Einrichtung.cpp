// The window's set-up from the settings: icon, theme colours, tab pictures, map controls and
// the captions of the coordinate fields.
#include "case_window/Vorgaenge.h"

#include "case_window/Vorgaenge_Bilder.h"
#include "frame/Module1.h"
#include "frame/Fensterregister.h"
#include "platform/Plattform.h"
#include "platform/Registerkarte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

void flaeche(QWidget* w, const QColor& farbe)
{
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    p.setColor(QPalette::Button, farbe);
    w->setPalette(p);
}

// Only the active and inactive groups take the chosen background: a locked field shows the
// button face, so read mode shows at once that typing does nothing.
void feldfarben(QWidget* w, const QColor& grund, const QColor& schrift)
{
    if (!w) return;
    QPalette p = w->palette();
    for (auto g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, grund);
        p.setColor(g, QPalette::Text, schrift);
    }
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Disabled, QPalette::Button));
    w->setPalette(p);
}

double leuchtdichte(const QColor& c)
{
    auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

double kontrast(const QColor& a, const QColor& b)
{
    const double x = leuchtdichte(a), y = leuchtdichte(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A locked control keeps the text colour it has when open, so a loaded case in read mode reads
// as well as in edit mode; where that colour is too faint on the locked background, black or
// white, whichever reads better.
void gesperrt_lesbar(QWidget* w)
{
    QPalette p = w->palette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> rollen[] = {
        {QPalette::Text, QPalette::Base}, {QPalette::WindowText, QPalette::Window}, {QPalette::ButtonText, QPalette::Button}};
    for (const auto& [schrift, grund] : rollen) {
        QColor farbe = p.color(QPalette::Active, schrift);
        const QColor hinten = p.color(QPalette::Disabled, grund);
        if (hinten.alpha() == 255 && kontrast(farbe, hinten) < 4.5) farbe = kontrast(Qt::black, hinten) >= kontrast(Qt::white, hinten) ? Qt::black : Qt::white;
        p.setColor(QPalette::Disabled, schrift, farbe);
    }
    w->setPalette(p);
}

void listenfarbe(QComboBox* c, const QColor& grund)
{
    if (!c) return;
    QPalette p = c->palette();
    p.setColor(QPalette::Base, grund);
    p.setColor(QPalette::Button, grund);
    p.setColor(QPalette::Window, grund);
    c->setPalette(p);
}

} // namespace

void Vorgaenge::Form_Optionen()
{
    using namespace Module1;
    const QColor maske = Plattform::Farbe(Farbe_Maske);
    const QColor combo = Plattform::Farbe(Farbe_Combo);
    const QColor schrift = Plattform::Farbe(Farbe_Font);

    // The theme's colours for every control group; then what this window sets otherwise.
    setWindowIcon(Fensterregister::Programmsymbol());
    Thema_anwenden(this);
    // The window shows its colour, not the theme's picture.
    QPalette p = palette();
    p.setBrush(QPalette::Window, QBrush(maske));
    setPalette(p);
    setAutoFillBackground(true);

    for (QWidget* w : s_.alle()) {
        const QString n = w->property("steuerelement_name").toString();
        if (qobject_cast<QGroupBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)
            || qobject_cast<QPushButton*>(w)) {
            flaeche(w, maske);
        } else if (n.startsWith(QLatin1String("Text"))) {
            feldfarben(w, combo, schrift);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // Measures and map systems take the window's colour, the number lists the fields'.
            listenfarbe(c, n == QLatin1String("ComboS") || n == QLatin1String("ComboGIS") ? maske : combo);
        }
    }
    QPalette u = LabelBetreiber()->palette();
    u.setColor(QPalette::WindowText, schrift);
    LabelBetreiber()->setPalette(u);
    // The case key keeps its teal on the header, whatever the theme.
    for (QLineEdit* l : {LabelAZ(), LabelNr()}) {
        QPalette k = l->palette();
        k.setColor(QPalette::Base, Qt::transparent);
        k.setColor(QPalette::Text, Plattform::Farbe(0x808000));
        l->setPalette(k);
    }
    // Labels are left as designed: they show their frame's colour.
    for (QWidget* w : s_.alle()) {
        if (auto* l = qobject_cast<QLabel*>(w); l && l != LabelBetreiber()) {
            QPalette lp = l->palette();
            lp.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
            if (w->property("steuerelement_name").toString().startsWith(QLatin1String("LabelCombo")))
                lp.setColor(QPalette::WindowText, Plattform::Farbe(Plattform::Farbe_Arbeitsbereich));
            l->setPalette(lp);
        }
    }

    for (QWidget* w : s_.alle()) gesperrt_lesbar(w);

    // Tab pictures: each tab in turn becomes current and takes its picture of the chosen set.
    if (Farbe_Reiter >= 0) {
        for (int i = 0; i <= 7; ++i) {
            sstab_->Tab_setzen(i);
            sstab_->Bild_setzen(i, Vorgaenge_Bilder::Reiter(Farbe_Reiter + i));
        }
    }

    // Web map and coordinate captions.
    if (GIS_System < 1) {
        ComboGIS()->setEnabled(false);
        GISMAP()->setEnabled(false);
    } else {
        Koordinaten_beschriften(Bezugssystem == 1);
    }
}
