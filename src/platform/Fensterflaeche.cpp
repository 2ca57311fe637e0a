#include "platform/Fensterflaeche.h"
#include "platform/Bildschirm.h"
#include "platform/Plattform.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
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
    // Tab moves the keyboard as in the window; the field it reaches is shown as every field the
    // keyboard moves to is, not by the scroll area's own margin.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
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
                beobachten(fenster_);
            } else if (e->type() == QEvent::Resize && bereich_) {
                bereich_->setGeometry(fenster_->rect());
                quer_vermeiden();
            } else if (e->type() == QEvent::ChildPolished && eingerichtet_) {
                if (auto* k = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()); k && !k->isWindow()) beobachten(k);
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
        case QEvent::ChildPolished:
            // A control made after the window was set up.
            if (auto* k = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()); k && !k->isWindow()) beobachten(k);
            break;
        case QEvent::FocusIn:
            if (auto* feld = qobject_cast<QWidget*>(o); feld && feld == QApplication::focusWidget()) {
                const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
                const bool zurueck = feld == abgegeben_ && grund != Qt::TabFocusReason && grund != Qt::BacktabFocusReason;
                abgegeben_ = nullptr;
                if (!zurueck && zeigen_bei(grund)) zeigen(feld);
            }
            break;
        case QEvent::FocusOut:
            // A click on the window's background or frame took the keyboard from the field: the
            // window gives it back there, at once or once the click is done.
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
                const QWidget* neu = QApplication::focusWidget();
                if (!neu || neu == fenster_ || !fenster_->isAncestorOf(neu)) abgegeben_ = static_cast<QWidget*>(o);
            }
            break;
        case QEvent::Wheel:
            if (bereich_ && inhalt_ && inhalt_->isAncestorOf(static_cast<QWidget*>(o))) {
                // A list box or spin the clerk has not put the keyboard into keeps its value: the
                // wheel scrolls the window as over its background.
                if (QWidget* w = wertsteuerelement(static_cast<QWidget*>(o)); w && !w->hasFocus()) {
                    QCoreApplication::sendEvent(bereich_->viewport(), e);
                    return true;
                }
            }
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
        // A move over the bare background reaches the window, which tracks the mouse as it did
        // (an "Info" line emptied there).
        for (QWidget* w : {static_cast<QWidget*>(bereich_), bereich_->viewport(), inhalt_.data()}) w->setMouseTracking(true);
    }

    // Every control of the window is watched: the field the keyboard moves to is scrolled into
    // view, and the wheel over a list box or spin without the keyboard scrolls the window.
    void beobachten(QWidget* w)
    {
        QList<QWidget*> l = w->findChildren<QWidget*>();
        if (w != fenster_) l.prepend(w);
        for (QWidget* k : l) {
            if (k->isWindow()) continue;
            k->installEventFilter(this);
            // The wheel gives such a control no keyboard: it stays with the field the clerk is in.
            if (inhalt_ && inhalt_->isAncestorOf(k) && wertsteuerelement(k) == k && k->focusPolicy() == Qt::WheelFocus)
                k->setFocusPolicy(Qt::StrongFocus);
        }
    }

    // The list box or spin the widget belongs to (a spin's line, a list box's own parts), if any.
    QWidget* wertsteuerelement(QWidget* w) const
    {
        for (; w && w != inhalt_ && w != fenster_; w = w->parentWidget())
            if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return w;
        return nullptr;
    }

    // The window scrolls to a field the keyboard moves to by Tab, a key or the program, not to
    // one that takes it back because the window or its frame was clicked (the window system gives
    // it back on the press: a release beside the moved control would miss it), nor to one clicked.
    static bool zeigen_bei(Qt::FocusReason grund)
    {
        switch (grund) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason: return QGuiApplication::mouseButtons() == Qt::NoButton;
        default: return false;
        }
    }

    // Scrolls the whole field into view with a margin, as far as the room holds it (its top and
    // left first); a field wholly in view stays where it is. The scroll area's own
    // ensureWidgetVisible would show only a line's caret. Where the work area is smaller than the
    // window, it scrolls to the field as well.
    void zeigen(const QWidget* feld) const
    {
        const int rand = Pixel(60);
        auto achse = [rand](QScrollBar* balken, int anfang, int laenge, int raum) {
            if (anfang >= 0 && anfang + laenge <= raum) return;
            // In the coordinates of what scrolls.
            int wert = balken->value();
            anfang += wert;
            if (anfang + laenge + rand > wert + raum) wert = anfang + laenge + rand - raum;
            if (anfang - rand < wert) wert = anfang - rand;
            balken->setValue(wert);
        };
        auto in = [&](QAbstractScrollArea* a) {
            const QRect r(feld->mapTo(a->viewport(), QPoint(0, 0)), feld->size());
            achse(a->horizontalScrollBar(), r.x(), r.width(), a->viewport()->width());
            achse(a->verticalScrollBar(), r.y(), r.height(), a->viewport()->height());
        };
        if (bereich_ && inhalt_ && inhalt_->isAncestorOf(feld)) in(bereich_);
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster_->parentWidget()); rahmen && rahmen->mdiArea())
            in(rahmen->mdiArea());
    }

    // A frame of the work area held lower than its contents (by the work area or by the clerk's
    // hand) grows by the scroll bar's width where the work area has the room, so that it does not
    // scroll across as well; a frame made narrower than its contents scrolls both ways.
    void quer_vermeiden()
    {
        auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster_->parentWidget());
        if (!rahmen || !rahmen->mdiArea() || !inhalt_ || rahmen->isMaximized() || rahmen->isMinimized()) return;
        const QSize b = inhalt_->minimumSize();
        const int balken = fenster_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bereich_);
        const int fehlt = b.width() + balken - fenster_->width();
        if (fenster_->height() >= b.height() || fehlt <= 0 || fenster_->width() < b.width()) return;
        const QRect platz = rahmen->mdiArea()->viewport()->rect();
        const int breite = std::min(platz.width(), rahmen->width() + fehlt);
        if (breite <= rahmen->width()) return;
        int x = rahmen->x();
        if (x + breite > platz.width()) x = std::max(0, platz.width() - breite);
        rahmen->setGeometry(x, rahmen->y(), breite, rahmen->height());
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
    // The field a click on the window or its frame took the keyboard from.
    QPointer<QWidget> abgegeben_;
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
