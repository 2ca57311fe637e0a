#include "case_window/Vorgaenge.h"

#include "case_window/Anlagenseite.h"
#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge_Bilder.h"
#include "case_window/Vorgaenge_Layout.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "frame/Fensterregister.h"
#include "platform/Plattform.h"
#include "platform/Registerkarte.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <array>

namespace {

QPointer<Vorgaenge>& instanz()
{
    static QPointer<Vorgaenge> v;
    return v;
}

// The main window opens the case window from its menu by this name.
const bool registriert = [] {
    Fensterregister::Fenster_registrieren(QStringLiteral("Vorgaenge"), [](QWidget*) -> QWidget* { return new Vorgaenge; });
    return true;
}();

// Client area of the window: the header and the tab control with a margin.
constexpr int Breite = 12045, Hoehe = 8775;

QString Name(const QObject* o) { return o->property("steuerelement_name").toString(); }
int Index(const QObject* o) { return o->property("steuerelement_index").toInt(); }

// The page digit of a control array's name ("Text3" -> 3); -1 for other names.
int Seite(const QString& name, const char* vorsilbe)
{
    const QString v = QString::fromLatin1(vorsilbe);
    if (!name.startsWith(v) || name.size() != v.size() + 1 || !name.back().isDigit()) return -1;
    return name.back().digitValue();
}

// Key codes and shift state as the window's handlers take them.
int Tastencode(const QKeyEvent* e)
{
    const int k = e->key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: break;
    }
    if (k >= Qt::Key_Space && k <= Qt::Key_AsciiTilde) return QChar(k).toUpper().unicode();
    return k & 0xFFFF;
}

int Umschalt(const QKeyEvent* e)
{
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier) s |= 1;
    if (e->modifiers() & Qt::ControlModifier) s |= 2;
    if (e->modifiers() & Qt::AltModifier) s |= 4;
    return s;
}

// The window's own commands: Esc, F1, F5 to F11.
bool Fenstertaste(int KeyCode) { return KeyCode == 27 || KeyCode == 112 || (KeyCode >= 116 && KeyCode <= 122); }

} // namespace

Vorgaenge::Vorgaenge(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Vorgaenge"));
    setWindowTitle(QStringLiteral("Vorgänge"));
    instanz() = this;
    seiten_[0] = Anlagen::Seite_Lagerbehaelter(*this);
    seiten_[1] = Anlagen::Seite_Abfuellplatz(*this);
    seiten_[3] = Anlagen::Seite_Rohrleitung(*this);
    seiten_[4] = Anlagen::Seite_Abscheider(*this);
    seiten_[2] = Anlagen::Seite_HBV(*this);
    seiten_[5] = Anlagen::Seite_JGS(*this);
    einrichten();
    verbinden();
    // A field that held the focus and is locked or hidden (read mode, a tab click) leaves the
    // window without one; a window over it that closes, or a click on its frame, leaves the
    // focus with no control or with the frame. The window then takes the focus back, so that
    // its keys still arrive.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* jetzt) {
        if ((alt && (alt == this || isAncestorOf(alt))) || ohne_feld(jetzt)) Fokus_halten();
    });
    Module1::Vorgang_Speicherfrage = [this] { return Speicherfrage(); };
    // The data controls: the header's fields, every page's fields, ticks and options, and the
    // protective-measure lists. The number lists choose what is shown; they hold no data.
    QList<QWidget*> daten;
    for (QWidget* w : s_.alle()) {
        const QString n = Name(w);
        if (Seite(n, "Text") >= 0 || Seite(n, "Check") >= 0 || Seite(n, "Option") >= 0 || n == QLatin1String("ComboS")) daten << w;
    }
    stand_.beobachten(daten);
    Form_Load();
}

QList<QWidget*> Vorgaenge::Betreiberkontrollen(bool seiten) const
{
    QList<QWidget*> l;
    for (QWidget* w : s_.alle()) {
        const QString n = Name(w);
        for (const char* v : {"Text", "Check", "Option"}) {
            const int ziffer = Seite(n, v);
            if (ziffer == 0 || (seiten && (ziffer == 1 || ziffer == 2))) l << w;
        }
    }
    return l;
}

Vorgaenge_Aenderungen::operator bool() const
{
    const Vorgaenge* v = Vorgaenge::Instanz();
    return v && (v->markiert_ || !v->Aenderungen().isEmpty());
}

QList<QWidget*> Vorgaenge::Aenderungen() const
{
    QList<QWidget*> l = stand_.abweichende();
    // With no case loaded, the header holds a search criterion (a town for F5), not typing to
    // be stored; typed over a loaded case it is the case's header.
    if (geladen_.AZ.isEmpty()) l.removeIf([this](QWidget* w) { return w == Text0(0) || w == Text0(1) || w == Text0(2); });
    return l;
}

Vorgaenge_Aenderungen& Vorgaenge_Aenderungen::operator=(bool an)
{
    if (Vorgaenge* v = Vorgaenge::Instanz()) {
        v->markiert_ = an;
        if (!an) v->stand_.merken();
    }
    return *this;
}

Vorgaenge::~Vorgaenge()
{
    abbau_ = true;
    if (instanz() == this) {
        instanz() = nullptr;
        Module1::Vorgang_Speicherfrage = {};
    }
}

Vorgaenge* Vorgaenge::Instanz() { return instanz(); }

void Vorgaenge::Werte_zuruecksetzen()
{
    Daten_geaendert = false;
    Liste_sperren = false;
    Kalender_Feld = 0;
    Auswahl_Ergebnis.clear();
    Vorgang_AZ.clear();
    Vorgang_Nr = 0;
    Vorgang_Nr_Anzeige.clear();
    Vorgang_Amt.clear();
    Vorgang_SB.clear();
    Anlage_Nr = 0;
    Anlage_Art.clear();
    Anlage_Prueffrist = 0;
}

// ---- Building ----

void Vorgaenge::einrichten()
{
    // The desktop's own font at the designed size, which the layout's scale is derived from.
    QFont schrift = QApplication::font();
    schrift.setPointSizeF(Plattform::Schriftgrad(Plattform::Entwurf_Schriftgrad));
    setFont(schrift);

    const auto tabelle = Vorgaenge_Layout::Steuerelemente();
    s_.aufbauen(this, tabelle);
    sstab_ = s_.als<Plattform::Registerkarte>(QStringLiteral("SSTab1"));
    setMinimumSize(Plattform::Pixel(Breite) / 2, Plattform::Pixel(Hoehe) / 2);
    resize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));

    // Frame captions bold; every other control keeps the window's font.
    // Explicit weights, so that a frame's bold caption font does not pass to its contents.
    QFont normal = font();
    normal.setBold(false);
    QFont fett = normal;
    fett.setBold(true);
    for (QWidget* w : s_.alle()) {
        if (auto* g = qobject_cast<QGroupBox*>(w)) g->setFont(g->title().isEmpty() ? normal : fett);
        else w->setFont(normal);
    }

    // Header: labels in Arial bold, the case key larger in teal on the header's background.
    QFont kopf(QStringLiteral("Arial"));
    kopf.setPointSizeF(Plattform::Schriftgrad(Plattform::Entwurf_Schriftgrad));
    kopf.setBold(true);
    for (int i = 0; i <= 3; ++i) Label0(i)->setFont(kopf);
    QFont schluessel(QStringLiteral("Arial"));
    schluessel.setPointSizeF(Plattform::Schriftgrad(12));
    // Larger than the rest, as far as the header's line holds it.
    while (QFontMetrics(schluessel).height() > LabelAZ()->height()
           && schluessel.pointSizeF() - 0.5 >= Plattform::Schriftgrad(Plattform::Entwurf_Schriftgrad))
        schluessel.setPointSizeF(schluessel.pointSizeF() - 0.5);
    schluessel.setBold(true);
    auto* label9 = beschriftung("Label9", -1);
    label9->setFont(schluessel);
    label9->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (QLineEdit* l : {LabelAZ(), LabelNr()}) {
        l->setReadOnly(true);
        l->setFrame(false);
        l->setFocusPolicy(Qt::NoFocus);
        l->setFont(schluessel);
        l->setTextMargins(0, 0, 0, 0);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette p = l->palette();
        p.setColor(QPalette::Base, Qt::transparent);
        p.setColor(QPalette::Text, Plattform::Farbe(0x808000));
        l->setPalette(p);
    }
    LabelAZ()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelNr()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Input limits that the user's typing respects and the program's writing does not.
    for (const Formular::Steuerelement& t : tabelle)
        if ((t.art == Formular::Art::Textfeld || t.art == Formular::Art::Textbereich) && t.max_laenge > 0)
            if (QWidget* e = s_.holen(QString::fromUtf8(t.name), t.index)) Textfeld::Grenze_setzen(e, t.max_laenge);

    // Multi-line boxes: the remarks scroll, the free-text fields do not.
    for (QWidget* w : s_.alle()) {
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
    }
    for (QWidget* w : {Text3(19), Text4(19), Text5(20), Text6(13), Text7(19), Text8(15)})
        static_cast<QPlainTextEdit*>(w)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Right-aligned number fields.
    for (QWidget* w : {Text3(3), Text4(3), Text5(4), Text6(3), Text7(4), Text8(4), Text3(14), Text3(16), Text3(21),
                       Text3(22), Text3(23), Text3(24), Text3(25)})
        static_cast<QLineEdit*>(w)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Every list is a drop-down list: the user picks, never types.
    for (QWidget* w : s_.alle())
        if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditable(false);

    // Pictures: toolbar, selection buttons, map and inspection buttons.
    for (int i = 0; i <= 8; ++i) {
        QPushButton* b = Image0(i);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIcon(Vorgaenge_Bilder::Werkzeug(i));
        b->setIconSize(b->size() - QSize(6, 6));
    }
    Check2(1)->installEventFilter(this);
    for (QWidget* w : s_.alle()) {
        const QString n = Name(w);
        if (n.startsWith(QLatin1String("F4_Fenster"))) {
            auto* b = static_cast<QPushButton*>(w);
            b->setIcon(Vorgaenge_Bilder::Auswahl());
            b->setIconSize(QSize(12, 12));
            // Lists are opened by the mouse or by F4 in their field; Tab moves from field to field.
            b->setFocusPolicy(Qt::NoFocus);
        } else if (n.startsWith(QLatin1String("Medium"))) {
            QFont f = w->font();
            f.setBold(true);
            w->setFont(f);
        }
    }
    for (int k = 3; k <= 8; ++k) {
        Pruefung(k)->setIcon(Vorgaenge_Bilder::Pruefung());
        Pruefung(k)->setIconSize(QSize(24, 24));
    }
    GISMAP()->setIcon(Vorgaenge_Bilder::Karte());
    GISMAP()->setIconSize(QSize(24, 24));

    // Count labels beside the lists in the system's workspace colour.
    for (QWidget* w : s_.alle()) {
        if (Name(w).startsWith(QLatin1String("LabelCombo"))) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, Plattform::Farbe(Plattform::Farbe_Arbeitsbereich));
            w->setPalette(p);
        }
    }
    LabelBetreiber()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelBetreiber()->setWordWrap(false);
    LabelBetreiber()->setTextFormat(Qt::PlainText);

    // As designed: the office is never typed, the operator and site fields start locked.
    Text0(2)->setEnabled(false);
    for (int i : s_.indizes(QStringLiteral("Text1"))) Text1(i)->setEnabled(false);
    for (int i : s_.indizes(QStringLiteral("Text2"))) Text2(i)->setEnabled(false);

    // The head frames of the installation pages stand in two columns of their own (number,
    // maker and dates on the left; inspection duty, interval and inspectors on the right);
    // every other frame is read line by line.
    s_.Tabfolge_nach_Lage({Frame3(0), Frame4(0), Frame5(0), Frame6(0), Frame7(0), Frame8(1)});
    // Leaving an installation page's remark sends the focus back to the page's number list, so
    // the remark closes the page's chain: what the layout puts after it (a button beside it)
    // comes before it.
    for (int seite = 3; seite <= 8; ++seite) {
        Anlagen::Seite* a = Anlagenseite(seite);
        if (!a || a->ereignisse().bemerkung < 0) continue;
        QWidget* bemerkung = feld(seite, a->ereignisse().bemerkung);
        QWidget* blatt = sstab_->seite(seite - 1);
        QWidget* letzte = bemerkung;
        for (QWidget* x = bemerkung->nextInFocusChain(); x != bemerkung && blatt->isAncestorOf(x); x = x->nextInFocusChain())
            if (!bemerkung->isAncestorOf(x) && (x->focusPolicy() & Qt::TabFocus)) letzte = x;
        if (letzte != bemerkung) QWidget::setTabOrder(letzte, bemerkung);
    }

    // The calendar beside the date fields, hidden until a date field asks for it.
    kalender_ = new QCalendarWidget(this);
    kalender_->setObjectName(QStringLiteral("MonthView1"));
    kalender_->setGeometry(Plattform::Pixel(240), Plattform::Pixel(6720), Plattform::Pixel(2490), Plattform::Pixel(2370));
    // German month and day names; the designed size grows to what the control needs.
    kalender_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    kalender_->setFirstDayOfWeek(Qt::Monday);
    kalender_->resize(kalender_->size().expandedTo(kalender_->sizeHint()));
    kalender_->hide();
    kalender_->installEventFilter(this);
    for (QWidget* k : kalender_->findChildren<QWidget*>()) k->installEventFilter(this);
    connect(kalender_, &QCalendarWidget::activated, this, [this] { MonthView1_DateDblClick(); });
}

void Vorgaenge::verbinden()
{
    connect(sstab_, &Plattform::Registerkarte::Click, this, &Vorgaenge::SSTab1_Click);
    sstab_->leiste()->installEventFilter(this);
    connect(LabelAZ(), &QLineEdit::textChanged, this, &Vorgaenge::LabelAZ_Change);
    connect(LabelNr(), &QLineEdit::textChanged, this, &Vorgaenge::LabelNr_Change);
    connect(ComboGIS(), &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) ComboGIS_Click();
    });
    connect(GISMAP(), &QPushButton::clicked, this, &Vorgaenge::GISMAP_Click);

    for (QWidget* w : s_.alle()) {
        const QString n = Name(w);
        const int i = Index(w);
        if (const int seite = Seite(n, "Text"); seite >= 0) {
            w->installEventFilter(this);
            if (auto* e = qobject_cast<QLineEdit*>(w))
                connect(e, &QLineEdit::textChanged, this, [this, seite, i] { Text_Change(seite, i); });
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                connect(p, &QPlainTextEdit::textChanged, this, [this, seite, i] { Text_Change(seite, i); });
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            w->installEventFilter(this);
            if (const int seite = Seite(n, "Combo"); seite >= 3) {
                connect(c, &QComboBox::currentIndexChanged, this, [this, c, seite, i](int index) {
                    if (index < 0) return;
                    Combo_Click(seite, i);
                    // Marked after the load: a message the load shows runs events, and the mark
                    // must outlast them for the activation that follows this very pick.
                    liste_gewechselt_ = c;
                    QTimer::singleShot(0, this, [this] { liste_gewechselt_ = nullptr; });
                });
                // Picking the entry already shown reads it again, as every pick does.
                connect(c, &QComboBox::activated, this, [this, c, seite, i] {
                    if (liste_gewechselt_ == c) return;
                    Combo_Click(seite, i);
                });
            }
        } else if (n == QLatin1String("Image0")) {
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, i] { Image0_Click(i); });
        } else if (n == QLatin1String("F4_Fenster0")) {
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, i] { F4_Fenster0_Click(i); });
        } else if (n == QLatin1String("F4_Fenster1")) {
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, i] { F4_Fenster1_Click(i); });
        } else if (n == QLatin1String("F4_Fenster2")) {
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, i] { F4_Fenster2_Click(i); });
        } else if (const int seite = Seite(n, "F4_Fenster"); seite >= 3) {
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, seite, i] { F4_Anlage_Click(seite, i); });
        } else if (n == QLatin1String("Medium1_neu")) {
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, i] { Medium1_neu_Click(i); });
        } else if (n == QLatin1String("Medium2_neu")) {
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, i] { Medium2_neu_Click(i); });
        } else if (n == QLatin1String("Medium1_del")) {
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, i] { Medium1_del_Click(i); });
        } else if (n == QLatin1String("Medium2_del")) {
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, i] { Medium2_del_Click(i); });
        } else if (n == QLatin1String("Pruefung")) {
            connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this] { Pruefung_Click(); });
        }
    }
}

// ---- Controls ----

namespace {

// The name of a page's control array ("Text3"): a save or a load asks for its controls some
// hundred times, so the names of the window's pages are built once.
class Seitennamen {
public:
    explicit Seitennamen(const char* stamm) : stamm_(QString::fromLatin1(stamm))
    {
        for (int seite = 0; seite < static_cast<int>(namen_.size()); ++seite) namen_[static_cast<size_t>(seite)] = stamm_ + QString::number(seite);
    }
    QString operator()(int seite) const
    {
        return seite >= 0 && seite < static_cast<int>(namen_.size()) ? namen_[static_cast<size_t>(seite)] : stamm_ + QString::number(seite);
    }

private:
    QString stamm_;
    std::array<QString, 10> namen_;
};

} // namespace

QWidget* Vorgaenge::feld(int seite, int i) const
{
    static const Seitennamen text("Text");
    return s_.holen(text(seite), i);
}
QLineEdit* Vorgaenge::LabelAZ() const { return s_.als<QLineEdit>(QStringLiteral("LabelAZ")); }
QLineEdit* Vorgaenge::LabelNr() const { return s_.als<QLineEdit>(QStringLiteral("LabelNr")); }
QLabel* Vorgaenge::beschriftung(const char* name, int i) const { return s_.als<QLabel>(QString::fromLatin1(name), i); }
QPushButton* Vorgaenge::knopf(const char* name, int i) const { return s_.als<QPushButton>(QString::fromLatin1(name), i); }
QLabel* Vorgaenge::LabelCombo(int seite, int i) const
{
    return s_.als<QLabel>(QStringLiteral("LabelCombo") + QString::number(seite), i);
}
QComboBox* Vorgaenge::Combo(int seite, int i) const
{
    static const Seitennamen namen("Combo");
    return s_.als<QComboBox>(namen(seite), i);
}
QComboBox* Vorgaenge::ComboS(int k) const { return s_.als<QComboBox>(QStringLiteral("ComboS"), k); }
QComboBox* Vorgaenge::ComboGIS() const { return s_.als<QComboBox>(QStringLiteral("ComboGIS")); }
QCheckBox* Vorgaenge::Check(int seite, int i) const
{
    static const Seitennamen namen("Check");
    return s_.als<QCheckBox>(namen(seite), i);
}
QRadioButton* Vorgaenge::Option(int seite, int i) const
{
    static const Seitennamen namen("Option");
    return s_.als<QRadioButton>(namen(seite), i);
}
QPushButton* Vorgaenge::F4_Fenster(int seite, int i) const
{
    return s_.als<QPushButton>(QStringLiteral("F4_Fenster") + QString::number(seite), i);
}
QGroupBox* Vorgaenge::Frame(int seite, int i) const
{
    return s_.als<QGroupBox>(QStringLiteral("Frame") + QString::number(seite), i);
}
QGroupBox* Vorgaenge::FrameED(int i) const { return s_.als<QGroupBox>(QStringLiteral("FrameED"), i); }

bool Vorgaenge::Bearbeiten() const { return Frame1(0)->isEnabled(); }

// ---- Events ----

bool Vorgaenge::ohne_feld(QWidget* w) const
{
    if (!w || w == window()) return true;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) return false;
    QMdiArea* bereich = sub->mdiArea();
    return w == sub || (bereich && (w == bereich || w == bereich->viewport()));
}

void Vorgaenge::Fokus_halten()
{
    // Once the running focus change (or the step that locked the field) has ended.
    QTimer::singleShot(0, this, [this] {
        if (abbau_ || !isVisible()) return;
        // Another window of the workspace, or another window on the desktop, has the clerk now.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub)
            return;
        if (QWidget* aktiv = QApplication::activeWindow(); aktiv && aktiv->isVisible() && aktiv != window()) return;
        QWidget* f = window()->focusWidget();
        if (f && f->isEnabled() && (f == this || isAncestorOf(f))) return;
        // The control the clerk left, where it can still take the keys; else the window itself.
        QWidget* zuletzt = focusWidget();
        if (zuletzt && zuletzt != this && zuletzt->isEnabled() && zuletzt->isVisible() && (zuletzt->focusPolicy() & Qt::TabFocus))
            zuletzt->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
    });
}

void Vorgaenge::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The work area makes its frame active again when a window over it closes or its title bar
    // is clicked: the keys come back with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub != rahmen_) {
        rahmen_ = sub;
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates alt, Qt::WindowStates neu) {
            if ((neu & Qt::WindowActive) && !(alt & Qt::WindowActive)) Fokus_halten();
        });
    }
}

void Vorgaenge::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The main window is the clerk's again, after a list, a report or a dialog over it.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Fokus_halten();
}

void Vorgaenge::closeEvent(QCloseEvent* e)
{
    // The window closes whatever the answer, unless the user asked to save and the save
    // failed: then it stays open with the changes.
    if (!schliessen_laeuft_) {
        schliessen_laeuft_ = true;
        const bool geleert = Maske_loeschen(2);
        schliessen_laeuft_ = false;
        if (!geleert) {
            e->ignore();
            return;
        }
    }
    abbau_ = true;
    e->accept();
}

void Vorgaenge::keyPressEvent(QKeyEvent* e)
{
    // Keys that no control took: the window's own key handler.
    Form_KeyDown(Tastencode(e), Umschalt(e));
    e->accept();
}

bool Vorgaenge::eventFilter(QObject* o, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (kalender_ && (o == kalender_ || kalender_->isAncestorOf(qobject_cast<QWidget*>(o)))) {
        if (t == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const int code = Tastencode(k);
            MonthView1_KeyDown(code, Umschalt(k));
            return Umschalt(k) == 0 && (code == 27 || code == 112);
        }
        return QWidget::eventFilter(o, e);
    }
    if (t == QEvent::MouseButtonPress) {
        // A click on a locked field takes the focus from the field the clerk came from, so the
        // next keys cannot land there unseen.
        if (auto* feld = qobject_cast<QWidget*>(o); feld && !feld->isEnabled() && Seite(Name(o), "Text") >= 0)
            if (QWidget* f = focusWidget()) f->clearFocus();
        return QWidget::eventFilter(o, e);
    }
    if (t == QEvent::MouseButtonDblClick) {
        // A double click on a date field of an installation page opens the calendar.
        const int seite = Seite(Name(o), "Text");
        if (Anlagen::Seite* s = Anlagenseite(seite)) {
            const auto& d = s->ereignisse().datumsfelder;
            if (std::find(d.begin(), d.end(), Index(o)) != d.end()) Maske_Datum(static_cast<int16_t>(Index(o)));
        }
        return QWidget::eventFilter(o, e);
    }
    if (o == Check2(1) && t == QEvent::KeyPress) {
        // The flood-risk box closes the site page: Tab wraps to its first field, as the remark
        // does on the operator page.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier) {
            Text2(0)->setFocus(Qt::TabFocusReason);
            return true;
        }
        return QWidget::eventFilter(o, e);
    }
    if (t != QEvent::KeyPress && t != QEvent::FocusIn && t != QEvent::FocusOut) return QWidget::eventFilter(o, e);
    // Tab and Shift+Tab only move between fields: no key handler sees them, so a list's
    // handler cannot send the focus back to the page's number list on its way on.
    if (t == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab) return QWidget::eventFilter(o, e);
    }

    if (o == sstab_->leiste()) {
        if (t == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const int code = Tastencode(k);
            const int shift = Umschalt(k);
            SSTab1_KeyDown(code, shift);
            // The window's keys end here; the tab row keeps its arrow keys.
            return shift == 0 && (Fenstertaste(code) || code == 115);
        }
        return false;
    }
    const QString n = Name(o);
    const int i = Index(o);
    if (const int seite = Seite(n, "Text"); seite >= 0) {
        if (t == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const int code = Tastencode(k);
            const int shift = Umschalt(k);
            Text_KeyDown(seite, i, code, shift);
            // Keys the window answered are not the field's: they must not reach the window twice.
            return shift == 0 && (Fenstertaste(code) || code == 115);
        }
        // What entering a field selects is the layout's one rule (Formular). Leaving for another
        // program or a popup, or the window closing, is no leaving of the field.
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        if (t == QEvent::FocusIn) {
            im_feld_ = static_cast<QWidget*>(o);
            return false;
        }
        if (abbau_ || grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason) return false;
        if (im_feld_ == o) im_feld_ = nullptr;
        verlassen_durch_ = grund;
        Text_LostFocus(seite, i);
        return false;
    }
    if (t == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int code = Tastencode(k);
        const int shift = Umschalt(k);
        if (const int seite = Seite(n, "Combo"); seite >= 3) {
            Combo_KeyDown(seite, i, code, shift);
            return shift == 0 && Fenstertaste(code);
        }
        if (n == QLatin1String("ComboS")) {
            ComboS_KeyDown(i, code, shift);
            return shift == 0 && (Fenstertaste(code) || code == 115);
        }
        if (n == QLatin1String("ComboGIS") && shift == 0 && Fenstertaste(code)) {
            F_Tasten(code, shift);
            return true;
        }
    }
    return false;
}

void Vorgaenge::Text_KeyDown(int seite, int i, int KeyCode, int Shift)
{
    if (Shift != 0) return;
    if (KeyCode == 115) {
        // F4 opens the field's selection list.
        switch (seite) {
        case 0: Auswahl_0(i, true); break;
        case 1:
            // The key sits one field before the button: post code -> towns, town -> streets.
            if (i == 0) Auswahl_1(0);
            else if (i == 1) Auswahl_1(1);
            else if (i == 2) Auswahl_1(2);
            else if (i == 5) Auswahl_1(3);
            else if (i == 6) Auswahl_1(4);
            break;
        case 2: {
            static const int knopf_fuer_feld[] = {0, 1, -1, -1, -1, 2, -1, -1, 3, 4, 5};
            if (i >= 0 && i <= 10 && knopf_fuer_feld[i] >= 0) Auswahl_2(knopf_fuer_feld[i]);
            break;
        }
        default:
            // The field's list or calendar: the one whose button serves the field.
            if (Anlagen::Seite* s = Anlagenseite(seite))
                for (const Anlagen::Auswahl& a : s->ereignisse().auswahlen)
                    if (a.feld == i) {
                        Anlagen_Auswahl(seite, a.knopf);
                        break;
                    }
            break;
        }
        return;
    }
    if (Fenstertaste(KeyCode)) F_Tasten(KeyCode, Shift);
}

void Vorgaenge::Combo_KeyDown(int, int, int KeyCode, int Shift) { F_Tasten(KeyCode, Shift); }

void Vorgaenge::Text_LostFocus(int seite, int i)
{
    switch (seite) {
    case 0: Text0_LostFocus(i); break;
    case 1: Text1_LostFocus(i); break;
    case 2: Text2_LostFocus(i); break;
    default: Anlagen_Text_LostFocus(seite, i); break;
    }
}

void Vorgaenge::Text_Change(int seite, int i)
{
    if (seite == 0) Text0_Change(i);
    else if (seite <= 2) Text12_Change(seite, i);
    else Anlagen_Text_Change(seite, i);
}
