#include "platform/Fensterflaeche.h"
#include "platform/Bildschirm.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace Plattform {

namespace {

QRect& platz_ersatz()
{
    static QRect r;
    return r;
}

const QString Waechtername = QStringLiteral("Fensterflaeche");

// The scroll area takes no keys: arrows and page keys a control leaves are still the window's.
class Bereich : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent* e) override { e->ignore(); }
};

// Shown, or to be shown with its window: a control the window's code has not hidden.
bool gezeigt(const QWidget* w) { return !w->isHidden() || !w->testAttribute(Qt::WA_WState_ExplicitShowHide); }

class Waechter : public QObject {
public:
    explicit Waechter(QWidget* fenster) : QObject(fenster), fenster_(fenster)
    {
        setObjectName(Waechtername);
        fenster->installEventFilter(this);
    }

    QWidget* inhalt() const { return inhalt_; }
    QScrollArea* bereich() const { return bereich_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == fenster_) {
            if (e->type() == QEvent::Polish && !eingerichtet_) {
                // Polished once the window's code has made all its controls, just before it first shows.
                eingerichtet_ = true;
                einwickeln();
                begrenzen();
            } else if (e->type() == QEvent::Resize && bereich_) {
                bereich_->setGeometry(fenster_->rect());
            }
            return false;
        }
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (inhalt_ && o->parent() == inhalt_) bedarf_setzen();
            break;
        default: break;
        }
        return false;
    }

private:
    QSize ausdehnung() const
    {
        QRect r;
        for (QObject* k : inhalt_->children())
            if (auto* w = qobject_cast<QWidget*>(k); w && gezeigt(w)) r |= w->geometry();
        return r.isEmpty() ? QSize() : QSize(r.right() + 1, r.bottom() + 1);
    }

    void einwickeln()
    {
        // A window laid out by a layout of its own fits itself to its size.
        if (fenster_->layout()) return;
        const QSize entwurf = fenster_->size();
        bereich_ = new Bereich(fenster_);
        bereich_->setObjectName(QStringLiteral("Rollbereich"));
        bereich_->setFrameShape(QFrame::NoFrame);
        bereich_->setFocusPolicy(Qt::NoFocus);
        bereich_->setWidgetResizable(true);
        bereich_->setGeometry(fenster_->rect());
        inhalt_ = new QWidget(bereich_->viewport());
        inhalt_->setObjectName(QStringLiteral("Inhalt"));
        const QObjectList kinder = fenster_->children();
        for (QObject* k : kinder) {
            auto* w = qobject_cast<QWidget*>(k);
            if (!w || w == bereich_ || w->isWindow()) continue;
            // A control the window shows only on demand over the others (a calendar by its date
            // field) is placed in the window's own coordinates and stays over the contents.
            if (!w->property("steuerelement_name").isValid() && !gezeigt(w)) continue;
            // Parent, position and Tab chain stay as they were within the window.
            w->setParent(inhalt_);
            w->installEventFilter(this);
        }
        bereich_->setWidget(inhalt_);
        // The window paints its own background (its colour or the theme's picture) as it did,
        // through the scroll area: its paint events stay its own.
        bereich_->viewport()->setAutoFillBackground(false);
        inhalt_->setAutoFillBackground(false);
        bereich_->lower();
        // The contents need what the controls take, with at most a few pixels of the window's
        // margin beyond them; a control that stands past the window's edge as designed was cut
        // before and adds no scroll bar now.
        const QSize a = ausdehnung();
        const int rand = Pixel(60);
        zugabe_ = a.isValid() ? QSize(std::min(rand, entwurf.width() - a.width()), std::min(rand, entwurf.height() - a.height()))
                              : QSize(0, 0);
        bedarf_setzen();
        QObject::connect(qApp, &QApplication::focusChanged, this, [this, rand](QWidget*, QWidget* neu) {
            if (neu && bereich_ && inhalt_ && inhalt_->isAncestorOf(neu)) zeigen(neu, rand);
        });
    }

    // Scrolls the whole field into view with a margin, as far as the room holds it (its top and
    // left first). The scroll area's own ensureWidgetVisible would show only a line's caret.
    void zeigen(const QWidget* feld, int rand) const
    {
        const QRect r(feld->mapTo(inhalt_, QPoint(0, 0)), feld->size());
        const QSize sicht = bereich_->viewport()->size();
        auto achse = [rand](QScrollBar* balken, int anfang, int laenge, int raum) {
            int wert = balken->value();
            if (anfang + laenge + rand > wert + raum) wert = anfang + laenge + rand - raum;
            if (anfang - rand < wert) wert = anfang - rand;
            balken->setValue(wert);
        };
        achse(bereich_->horizontalScrollBar(), r.x(), r.width(), sicht.width());
        achse(bereich_->verticalScrollBar(), r.y(), r.height(), sicht.height());
    }

    void bedarf_setzen()
    {
        const QSize a = ausdehnung();
        const QSize b = a.isValid() ? (a + zugabe_).expandedTo(QSize(0, 0)) : QSize(0, 0);
        if (inhalt_->minimumSize() != b) inhalt_->setMinimumSize(b);
    }

    void begrenzen()
    {
        if (!fenster_->isWindow()) {
            // In the work area a window that cannot shrink its layout may be held down to half its
            // size, as the work area or the clerk holds it; its contents scroll.
            if (fenster_->minimumSize() == fenster_->size()) fenster_->setMinimumSize(fenster_->size() / 2);
            return;
        }
        // A window of its own opens no larger than the room on its screen, inside that room.
        const QRect platz = Verfuegbarer_Platz(fenster_);
        if (platz.isEmpty()) return;
        const QMargins rahmen = Fensterrahmen();
        const QSize raum = platz.size().shrunkBy(rahmen);
        const QSize alt = fenster_->size();
        if (alt.width() <= raum.width() && alt.height() <= raum.height()) return;
        QSize neu = alt.boundedTo(raum);
        // Held lower than its contents, it grows by the scroll bar's width where the room has it,
        // so that no scroll bar across is needed as well.
        if (bereich_ && neu.height() < alt.height())
            neu.setWidth(std::min(raum.width(), neu.width() + fenster_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bereich_)));
        fenster_->setMinimumSize(fenster_->minimumSize().boundedTo(neu));
        fenster_->setMaximumSize(fenster_->maximumSize().expandedTo(neu));
        fenster_->resize(neu);
        if (fenster_->testAttribute(Qt::WA_Moved)) {
            const QRect r = Im_Platz(QRect(fenster_->pos(), neu.grownBy(rahmen)), platz);
            fenster_->move(r.topLeft());
        }
    }

    QWidget* fenster_;
    QPointer<Bereich> bereich_;
    QPointer<QWidget> inhalt_;
    // Added to the controls' extent: the window's margin beyond them (negative where a control
    // stands past the window's edge as designed).
    QSize zugabe_;
    bool eingerichtet_ = false;
};

Waechter* waechter(const QWidget* fenster)
{
    return fenster ? static_cast<Waechter*>(fenster->findChild<QObject*>(Waechtername, Qt::FindDirectChildrenOnly)) : nullptr;
}

} // namespace

void Flaeche_einrichten(QWidget* fenster)
{
    if (fenster && !waechter(fenster)) new Waechter(fenster);
}

QWidget* Flaeche(const QWidget* fenster)
{
    if (const Waechter* w = waechter(fenster); w && w->inhalt()) return w->inhalt();
    return const_cast<QWidget*>(fenster);
}

QScrollArea* Rollbereich(const QWidget* fenster)
{
    const Waechter* w = waechter(fenster);
    return w ? w->bereich() : nullptr;
}

QRect Verfuegbarer_Platz(const QWidget* fenster)
{
    if (platz_ersatz().isValid()) return platz_ersatz();
    const QScreen* s = fenster ? fenster->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

void Verfuegbaren_Platz_setzen(const QRect& platz) { platz_ersatz() = platz; }

QMargins Fensterrahmen()
{
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible() || (w->type() != Qt::Window && w->type() != Qt::Dialog)) continue;
        if (const QMargins m = w->frameMargins(); !m.isNull()) return m;
    }
    return {};
}

} // namespace Plattform
