#include "platform/Formular.h"
#include "platform/Eingabegrenze.h"
#include "platform/Fensterflaeche.h"

#include "platform/Plattform.h"
#include "platform/Registerkarte.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

namespace Formular {

QString Steuerelemente::schluessel(const QString& name, int index)
{
    return index < 0 ? name : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

namespace {

QHash<const QWidget*, const Steuerelemente*>& gebaute()
{
    static QHash<const QWidget*, const Steuerelemente*> g;
    return g;
}

// The one rule of what entering a text field selects, for every window the builder makes. A
// one-line field (an editable list's line too) entered by a click, by Tab or by the program
// selects its whole text, so that typing replaces a shown 0 rather than joining it; a click
// selects once the button is let go, so a drag over the text keeps its own selection, and later
// clicks place the caret as usual. The clerk's first click into a field the program gave the
// focus (selected, or with the caret at the end after a tab click) is such an entering click
// too, until the clerk has typed there. A multi-line text is edited where it is clicked; Tab
// and the program select it whole. Coming back to the field the focus left the window from
// (another window, a list or a message in between) selects nothing, so that the next key
// cannot wipe the text the clerk was working in; a popup closing selects nothing either.
class Eintritt : public QObject {
public:
    explicit Eintritt(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}

    void beobachten(QWidget* feld)
    {
        feld->installEventFilter(this);
        if (auto* p = qobject_cast<QPlainTextEdit*>(feld)) p->viewport()->installEventFilter(this);
        // An editable list takes the focus itself; the click lands in its line.
        if (auto* c = qobject_cast<QComboBox*>(feld); c && c->lineEdit()) c->lineEdit()->installEventFilter(this);
    }

    // The program gives the field the focus: its text is selected also where the field held the
    // focus already or the clerk comes back to it, and the selection stands when its window
    // becomes active again.
    void geben(QWidget* feld, bool markiert = true)
    {
        if (!feld->isEnabled()) return;
        feld->setFocus(Qt::OtherFocusReason);
        if (rueckkehr_ == feld) rueckkehr_ = nullptr;
        klick_ = nullptr;
        gegeben_ = feld;
        if (markiert) markieren(feld);
        else ans_Ende(feld);
    }

    static void markieren(QWidget* feld)
    {
        if (auto* c = qobject_cast<QComboBox*>(feld)) feld = c->lineEdit();
        if (auto* l = qobject_cast<QLineEdit*>(feld)) l->selectAll();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(feld)) p->selectAll();
    }

    static void ans_Ende(QWidget* feld)
    {
        if (auto* c = qobject_cast<QComboBox*>(feld)) feld = c->lineEdit();
        if (auto* l = qobject_cast<QLineEdit*>(feld)) {
            l->deselect();
            l->end(false);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(feld)) {
            p->moveCursor(QTextCursor::End);
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::FocusIn && t != QEvent::FocusOut && t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease
            && t != QEvent::KeyPress)
            return false;
        QWidget* feld = feld_von(o);
        if (!feld) return false;
        if (t == QEvent::FocusIn && o == feld) {
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
            const bool zurueck = rueckkehr_ == feld && grund != Qt::TabFocusReason && grund != Qt::BacktabFocusReason;
            rueckkehr_ = nullptr;
            klick_ = grund == Qt::MouseFocusReason ? feld : nullptr;
            if (grund != Qt::MouseFocusReason && grund != Qt::PopupFocusReason && !zurueck) markieren(feld);
            // The program moved the focus here (a Tab or a click is the clerk's own entering).
            if (grund == Qt::OtherFocusReason && !zurueck) gegeben_ = feld;
        } else if (t == QEvent::FocusOut && o == feld) {
            QWidget* neu = QApplication::focusWidget();
            rueckkehr_ = (!neu || !fenster_ || !fenster_->isAncestorOf(neu)) ? feld : nullptr;
            if (klick_ == feld) klick_ = nullptr;
            if (gegeben_ == feld) gegeben_ = nullptr;
        } else if (t == QEvent::KeyPress && gegeben_ == feld) {
            // Once the clerk typed or moved the caret there, a click places the caret again.
            const int taste = static_cast<QKeyEvent*>(e)->key();
            if (taste != Qt::Key_Shift && taste != Qt::Key_Control && taste != Qt::Key_Alt && taste != Qt::Key_Meta
                && taste != Qt::Key_AltGr)
                gegeben_ = nullptr;
        } else if (t == QEvent::MouseButtonPress && gegeben_ == feld) {
            gegeben_ = nullptr;
            // The first left click into the line of a field the program gave the focus enters
            // it, as a click from elsewhere does; a multi-line text keeps the caret where clicked.
            const bool zeile = qobject_cast<QLineEdit*>(o) != nullptr;
            if (zeile && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && feld->hasFocus()) klick_ = feld;
        } else if (t == QEvent::MouseButtonRelease && klick_ == feld) {
            klick_ = nullptr;
            if (qobject_cast<QPlainTextEdit*>(feld)) return false;
            QLineEdit* l = qobject_cast<QLineEdit*>(feld);
            if (auto* c = qobject_cast<QComboBox*>(feld)) l = c->lineEdit();
            if (l && !l->hasSelectedText()) l->selectAll();
        }
        return false;
    }

private:
    // The field an event of o concerns: the field itself, a multi-line box's viewport, an
    // editable list's line.
    static QWidget* feld_von(QObject* o)
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return nullptr;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w)) {
            if (auto* c = qobject_cast<QComboBox*>(w->parentWidget()); c && c->lineEdit() == w) return c;
            return w;
        }
        if (auto* p = qobject_cast<QPlainTextEdit*>(w->parentWidget()); p && p->viewport() == w) return p;
        return nullptr;
    }

    QPointer<QWidget> fenster_;
    // The field the focus last left the window from, until the focus enters a field again.
    QPointer<QWidget> rueckkehr_;
    // The field a click just entered, until the button is let go.
    QPointer<QWidget> klick_;
    // The field the program gave the focus, until the clerk clicks or types there or leaves it.
    QPointer<QWidget> gegeben_;
};

} // namespace

Steuerelemente::~Steuerelemente()
{
    if (fenster_ && gebaute().value(fenster_) == this) gebaute().remove(fenster_);
}

const Steuerelemente* Steuerelemente::von(const QWidget* fenster) { return gebaute().value(fenster, nullptr); }

void Steuerelemente::aufbauen(QWidget* fenster, std::span<const Steuerelement> tabelle)
{
    fenster_ = fenster;
    gebaute().insert(fenster, this);
    // Held smaller than its layout, the window scrolls its controls.
    Plattform::Flaeche_einrichten(fenster);
    if (!eintritt_) eintritt_ = new Eintritt(fenster);
    auto eintritt = [this]() -> Eintritt& { return *static_cast<Eintritt*>(eintritt_.data()); };
    for (const Steuerelement& s : tabelle) {
        QWidget* eltern = fenster;
        if (s.container) {
            if (QWidget* c = holen(QString::fromUtf8(s.container), 0)) eltern = c;
            else if (QWidget* c2 = holen(QString::fromUtf8(s.container), -1)) eltern = c2;
        }
        const QString text = s.beschriftung ? QString::fromUtf8(s.beschriftung) : QString();
        QWidget* w = nullptr;
        switch (s.art) {
        case Art::Beschriftung: {
            auto* l = new QLabel(text, eltern);
            l->setWordWrap(true);
            w = l;
            break;
        }
        case Art::Textfeld: {
            auto* e = new QLineEdit(text, eltern);
            Plattform::Grenze_setzen(e, s.max_laenge);
            eintritt().beobachten(e);
            w = e;
            break;
        }
        case Art::Textbereich: {
            auto* p = new QPlainTextEdit(text, eltern);
            p->setTabChangesFocus(true);
            eintritt().beobachten(p);
            w = p;
            break;
        }
        case Art::Schaltflaeche: w = new QPushButton(text, eltern); break;
        case Art::Kontrollkaestchen: w = new QCheckBox(text, eltern); break;
        case Art::Optionsfeld: w = new QRadioButton(text, eltern); break;
        case Art::Kombinationsfeld: {
            auto* c = new QComboBox(eltern);
            // Editable through a line edit of its own; the list it drops down is made when it first
            // opens (making it editable with setEditable would build that list at once, in every
            // window that opens).
            c->setLineEdit(new QLineEdit(c));
            Plattform::Grenze_setzen(c, s.max_laenge);
            eintritt().beobachten(c);
            w = c;
            break;
        }
        case Art::Liste: w = new QListWidget(eltern); break;
        case Art::Rahmen: w = new QGroupBox(text, eltern); break;
        case Art::Bild: {
            auto* l = new QLabel(eltern);
            l->setScaledContents(false);
            w = l;
            break;
        }
        case Art::Linie: {
            auto* f = new QFrame(eltern);
            f->setFrameShape(s.breite >= s.hoehe ? QFrame::HLine : QFrame::VLine);
            f->setFrameShadow(QFrame::Sunken);
            w = f;
            break;
        }
        case Art::Fortschrittsbalken: w = new QProgressBar(eltern); break;
        case Art::Registerkarte: w = new Plattform::Registerkarte(eltern); break;
        case Art::Registerseite: {
            // A page covers its tab control; its table position is not used.
            if (auto* k = qobject_cast<Plattform::Registerkarte*>(eltern)) w = k->seite_anlegen(text);
            else w = new QWidget(eltern);
            break;
        }
        }
        const QString name = QString::fromUtf8(s.name);
        w->setObjectName(schluessel(name, s.index));
        w->setProperty("steuerelement_name", name);
        w->setProperty("steuerelement_index", s.index);
        if (s.art != Art::Registerseite)
            w->setGeometry(Plattform::Pixel(s.links), Plattform::Pixel(s.oben), std::max(1, Plattform::Pixel(s.breite)),
                           std::max(1, Plattform::Pixel(s.hoehe)));
        if (s.tooltip) w->setToolTip(QString::fromUtf8(s.tooltip));
        if (s.index >= 0) {
            QList<QWidget*>& feld = felder_[name];
            if (feld.size() <= s.index) feld.resize(s.index + 1, nullptr);
            feld[s.index] = w;
        }
        // Also under its whole name ("Frame0(0)"), as containers and callers may name it.
        nach_name_.insert(w->objectName(), w);
        alle_.append(w);
    }
}

namespace {

struct Knoten {
    QWidget* w;
    QRect lage;  // in the coordinates of the container the node is ordered in
    QList<Knoten> inhalt;
};

bool fokussierbar(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; }

// A node the Tab chain reaches: a control taking Tab, or a container holding one.
bool erreichbar(const Knoten& k)
{
    if (fokussierbar(k.w)) return true;
    return std::any_of(k.inhalt.begin(), k.inhalt.end(), erreichbar);
}

using Band = QList<Knoten>;

// The gaps between the horizontal extents of the controls of a run of bands, wider than a
// gutter needs. Returns the left edge of the first column gap, or -1 where they stand as one
// column. Labels and other controls outside the chain count here: they hold their columns.
int spalte_teilt(const QList<Band>& baender, qsizetype von, qsizetype bis)
{
    QList<QPair<int, int>> x;
    for (qsizetype b = von; b < bis; ++b)
        for (const Knoten& k : baender[b]) x.append({k.lage.left(), k.lage.right()});
    std::sort(x.begin(), x.end());
    const int rinne = Plattform::Pixel(200);
    int rechts = x.first().second;
    for (const auto& [links, r] : x) {
        if (links - rechts > rinne) return rechts;
        rechts = std::max(rechts, r);
    }
    return -1;
}

// Reading order: horizontal bands of controls top to bottom, each left to right, so that two
// fields standing on one line follow each other. Only in a container that is two columns of
// its own (spalten) are consecutive bands that share a column gap read column by column (a
// label-and-field column to its end, then the next). A band whose controls stand apart is
// read group by group, each group's own lines in turn. Only what the chain reaches forms the
// bands, and an overlap of a few pixels (a label a little taller than its row) joins no rows.
void nach_lage(QList<Knoten>& l, bool spalten)
{
    if (l.size() < 2) return;
    std::stable_sort(l.begin(), l.end(), [](const Knoten& a, const Knoten& b) { return a.lage.top() < b.lage.top(); });
    const int spiel = Plattform::Pixel(45);
    QList<Band> baender;
    QList<QPair<int, int>> hoehe;   // each band's top and bottom
    for (const Knoten& k : l) {
        if (!erreichbar(k)) continue;
        if (baender.isEmpty() || k.lage.top() > hoehe.last().second - spiel) {
            baender.append(Band{});
            hoehe.append({k.lage.top(), k.lage.bottom()});
        }
        baender.last().append(k);
        hoehe.last().second = std::max(hoehe.last().second, k.lage.bottom());
    }
    if (baender.isEmpty()) return;
    // The rest stands beside the bands it overlaps, for the column gaps only.
    QList<Band> mit_rest = baender;
    for (const Knoten& k : l) {
        if (erreichbar(k)) continue;
        for (qsizetype b = 0; b < baender.size(); ++b)
            if (k.lage.top() <= hoehe[b].second - spiel && k.lage.bottom() >= hoehe[b].first + spiel) mit_rest[b].append(k);
    }

    QList<Knoten> reihe;
    for (qsizetype b = 0; b < baender.size();) {
        qsizetype e = b + 1;
        while (spalten && e < baender.size() && spalte_teilt(mit_rest, b, e + 1) >= 0) ++e;
        const int rinne = spalte_teilt(mit_rest, b, e);
        QList<Knoten> block;
        for (qsizetype i = b; i < e; ++i) block.append(baender[i]);
        if (rinne < 0) {
            std::stable_sort(block.begin(), block.end(),
                             [](const Knoten& x, const Knoten& y) { return x.lage.left() < y.lage.left(); });
            reihe.append(block);
        } else {
            QList<Knoten> links, rechts;
            for (const Knoten& k : block) (k.lage.left() <= rinne ? links : rechts).append(k);
            nach_lage(links, spalten);
            nach_lage(rechts, spalten);
            reihe.append(links);
            reihe.append(rechts);
        }
        b = e;
    }
    l = reihe;
}

void ordnen(QList<Knoten>& l, bool spalten, const QList<const QWidget*>& zweispaltig)
{
    // A control lying over a sibling frame is read with that frame's contents.
    for (qsizetype i = 0; i < l.size();) {
        qsizetype ziel = -1;
        if (l[i].inhalt.isEmpty() && fokussierbar(l[i].w))
            for (qsizetype j = 0; j < l.size(); ++j)
                if (j != i && qobject_cast<QGroupBox*>(l[j].w) && l[j].lage.contains(l[i].lage.center())) ziel = j;
        if (ziel < 0) {
            ++i;
            continue;
        }
        Knoten k = l.takeAt(i);
        if (ziel > i) --ziel;
        k.lage.translate(-l[ziel].lage.topLeft());
        l[ziel].inhalt.append(k);
    }
    nach_lage(l, spalten);
    for (Knoten& k : l) ordnen(k.inhalt, zweispaltig.contains(k.w), zweispaltig);
}

void abflachen(const QList<Knoten>& l, QList<QWidget*>& reihe)
{
    for (const Knoten& k : l) {
        if (fokussierbar(k.w)) reihe.append(k.w);
        abflachen(k.inhalt, reihe);
    }
}

} // namespace

void Steuerelemente::Tabfolge_nach_Lage(const QList<const QWidget*>& zweispaltig) const
{
    // The tree of the table's controls, each under its container. Containers precede their
    // contents in the table and lists only grow at their ends, so a control's place in the tree
    // is kept as a path of indexes, which a growing list cannot move.
    QList<Knoten> wurzel;
    QHash<QWidget*, QList<int>> pfad;
    for (QWidget* w : alle_) {
        QList<int> p = pfad.value(w->parentWidget());
        QList<Knoten>* l = &wurzel;
        for (int i : p) l = &(*l)[i].inhalt;
        p.append(int(l->size()));
        l->append({w, w->geometry(), {}});
        pfad.insert(w, p);
    }
    ordnen(wurzel, zweispaltig.contains(fenster_), zweispaltig);
    QList<QWidget*> reihe;
    abflachen(wurzel, reihe);
    for (qsizetype i = 1; i < reihe.size(); ++i) QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}

QWidget* Steuerelemente::holen(const QString& name, int index) const
{
    if (index < 0) return nach_name_.value(name, nullptr);
    const auto it = felder_.constFind(name);
    return it == felder_.cend() ? nullptr : it->value(index, nullptr);
}

QList<int> Steuerelemente::indizes(const QString& name) const
{
    // From the array's own list: a save or a load asks this for several arrays, and asking every
    // control of the window for its name cost more than the statements of a save.
    QList<int> l;
    if (const QWidget* einzeln = nach_name_.value(name, nullptr); einzeln && einzeln->property("steuerelement_index").toInt() < 0)
        l.append(-1);
    const auto it = felder_.constFind(name);
    if (it != felder_.cend())
        for (qsizetype i = 0; i < it->size(); ++i)
            if (it->at(i)) l.append(static_cast<int>(i));
    return l;
}

void Steuerelemente::fokus_geben(QWidget* feld, bool markiert)
{
    if (!feld) return;
    for (const QWidget* w = feld; w; w = w->parentWidget())
        if (const Steuerelemente* s = von(w); s && s->eintritt_) {
            static_cast<Eintritt*>(s->eintritt_.data())->geben(feld, markiert);
            return;
        }
    // A field no layout table made: the same, without a window's memory of where the clerk was.
    if (!feld->isEnabled()) return;
    feld->setFocus(Qt::OtherFocusReason);
    if (markiert) Eintritt::markieren(feld);
    else Eintritt::ans_Ende(feld);
}

void Fokus_geben(QWidget* feld) { Steuerelemente::fokus_geben(feld, true); }

void Fokus_am_Ende(QWidget* feld) { Steuerelemente::fokus_geben(feld, false); }

void Fokus_zurueck(QWidget* feld)
{
    if (!feld || !feld->isEnabled()) return;
    feld->setFocus(Qt::OtherFocusReason);
    // The field's window may get the keyboard back only after the message closed: the field is
    // still its window's focus then, though no widget of the program has the focus yet.
    QTimer::singleShot(0, feld, [f = QPointer<QWidget>(feld)] {
        if (f && f->window()->focusWidget() == f) Fokus_geben(f);
    });
}

} // namespace Formular
