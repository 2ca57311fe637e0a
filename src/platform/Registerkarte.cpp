#include "platform/Registerkarte.h"

#include "platform/Formular.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <utility>

namespace Plattform {

namespace {

// All tabs share the row equally, in one row.
class Leiste : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        const int n = std::max(1, count());
        const int breite = width() / n + (index < width() % n ? 1 : 0);
        return {std::max(breite, 20), height()};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    // The style's tab shapes, with picture and caption laid out on narrow margins, so that a
    // caption beside its picture fits the equal share of the row.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab o;
            initStyleOption(&o, i);
            style()->drawControl(QStyle::CE_TabBarTabShape, &o, &p, this);
            QRect r = o.rect.adjusted(3, 2, -3, 0);
            const QIcon bild = tabIcon(i);
            const int b = 16;
            QRect text_r = r;
            if (!bild.isNull()) {
                const QFontMetrics m(font());
                const int breite = b + 3 + m.horizontalAdvance(tabText(i));
                const int links = r.left() + std::max(0, (r.width() - breite) / 2);
                bild.paint(&p, QRect(links, r.center().y() - b / 2, b, b));
                text_r.setLeft(links + b + 3);
            }
            p.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
            const QString t = QFontMetrics(font()).elidedText(tabText(i), Qt::ElideRight, text_r.width());
            p.drawText(text_r, (bild.isNull() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, t);
        }
    }
};

} // namespace

Registerkarte::Registerkarte(QWidget* parent) : QWidget(parent), leiste_(new Leiste(this))
{
    leiste_->setObjectName(QStringLiteral("Reiter"));
    leiste_->setExpanding(false);
    leiste_->setUsesScrollButtons(false);
    leiste_->setDrawBase(false);
    leiste_->setElideMode(Qt::ElideRight);
    connect(leiste_, &QTabBar::tabBarClicked, this, [this](int i) { geklickt_ = i >= 0 && i != leiste_->currentIndex(); });
    connect(leiste_, &QTabBar::currentChanged, this, &Registerkarte::wechseln);
}

QWidget* Registerkarte::erstes_feld(int i) const
{
    QWidget* s = seite(i);
    if (!s) return nullptr;
    for (QWidget* w = s->nextInFocusChain(); w && w != s; w = w->nextInFocusChain())
        if (s->isAncestorOf(w) && w->isVisibleTo(s) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    return nullptr;
}

QWidget* Registerkarte::seite_anlegen(const QString& beschriftung)
{
    auto* s = new QWidget(this);
    s->setGeometry(rect());
    seiten_.append(s);
    // The first page added becomes current through the tab row's own notification.
    leiste_->addTab(beschriftung);
    s->setVisible(leiste_->currentIndex() == seiten_.size() - 1);
    leiste_->raise();
    return s;
}

int Registerkarte::Tab() const { return leiste_->currentIndex(); }

void Registerkarte::Tab_setzen(int i)
{
    if (i >= 0 && i < seiten_.size()) leiste_->setCurrentIndex(i);
}

QString Registerkarte::Beschriftung(int i) const { return leiste_->tabText(i); }

void Registerkarte::Bild_setzen(int i, const QIcon& bild) { leiste_->setTabIcon(i, bild); }

void Registerkarte::wechseln(int neu)
{
    const int vorher = aktuell_;
    aktuell_ = neu;
    // A click on a tab, or hiding the page that holds the focus, puts the focus on the first
    // field of the page now shown, never on whatever follows the hidden page.
    QWidget* fokus = QApplication::focusWidget();
    const bool fokus_geht = fokus && seite(vorher) && seite(vorher)->isAncestorOf(fokus);
    const bool geklickt = std::exchange(geklickt_, false);
    // The focus moves before the old page hides, so that it never passes through another field.
    if (QWidget* s = seite(neu)) s->setVisible(true);
    if (geklickt || fokus_geht) {
        // The caret after the text, nothing selected: what the clerk types next is added, it
        // replaces nothing; a click into the field then selects it.
        if (QWidget* f = erstes_feld(neu)) Formular::Fokus_am_Ende(f);
    }
    for (int i = 0; i < seiten_.size(); ++i)
        if (i != neu) seiten_[i]->setVisible(false);
    leiste_->raise();
    if (vorher >= 0 && vorher != neu) emit Click(vorher);
}

void Registerkarte::resizeEvent(QResizeEvent*)
{
    leiste_->setGeometry(0, 0, width(), Pixel(Leiste_Twips));
    for (QWidget* s : seiten_) s->setGeometry(rect());
}

void Registerkarte::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame o;
    o.initFrom(this);
    o.rect = rect().adjusted(0, Pixel(Leiste_Twips) - 1, 0, 0);
    o.shape = QTabBar::RoundedNorth;
    o.tabBarSize = leiste_->size();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &o, &p, this);
}

} // namespace Plattform
