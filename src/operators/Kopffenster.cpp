/*
 * Drives the shared behaviour of windows that narrow a run by a head and a set of criteria fields.
 * Once the derived window has built its controls, Kopf_einrichten must run: it connects them,
 * installs this object as their event filter and creates the calendar. Keys, focus changes and
 * double clicks then arrive in eventFilter, which sends them to the head jobs of Kopffelder, to
 * the calendar or to the virtual methods of the derived window. The head jobs share fuellen_ by
 * reference, and a run is cancelled through Module1::Abbruch, which Lauf_beginnen resets.
 */
#include "operators/Kopffenster.h"

#include "catalogues/SB.h"
#include "database/Anlagearten.h"
#include "frame/Fensterregister.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "operators/Betriebsdaten.h"
#include "platform/Plattform.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

// Both bounds are inclusive. A date index outside erstes..letztes would get no event filter, so
// neither its check on leaving nor its double click would work.
Kopffenster::Kopffenster(QWidget* eltern, int hilfe, int erstes, int letztes, std::vector<int> datumsfelder)
    : QWidget(eltern), hilfe_(hilfe), erstes_(erstes), letztes_(letztes), datumsfelder_(std::move(datumsfelder))
{
}

// ---- Controls ----

QLineEdit* Kopffenster::Text0(int i) const { return s_.als<QLineEdit>(QStringLiteral("Text0"), i); }
// The control is looked up under its name with the umlaut, which the method name spells without
// it.
QLineEdit* Kopffenster::TextPruef(int i) const { return s_.als<QLineEdit>(QStringLiteral("TextPrüf"), i); }
QLabel* Kopffenster::LabelAZ() const { return s_.als<QLabel>(QStringLiteral("LabelAZ")); }
QLabel* Kopffenster::LabelNr() const { return s_.als<QLabel>(QStringLiteral("LabelNr")); }
QCheckBox* Kopffenster::Check1(int i) const { return s_.als<QCheckBox>(QStringLiteral("Check1"), i); }
QPushButton* Kopffenster::F4_Fenster0(int i) const { return s_.als<QPushButton>(QStringLiteral("F4_Fenster0"), i); }
QPushButton* Kopffenster::Image0(int i) const { return s_.als<QPushButton>(QStringLiteral("Image0"), i); }
QProgressBar* Kopffenster::PB() const { return s_.als<QProgressBar>(QStringLiteral("PB")); }
// Null until Kopf_einrichten has created the calendar.
QCalendarWidget* Kopffenster::MonthView1() const { return kalender_; }

// Other modifier bits are ignored, so a key from the numeric keypad still counts as plain.
bool Kopffenster::ohne_zusatz(Qt::KeyboardModifiers m) { return (m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0; }

// Gives ten characters, the length TextPruef_LostFocus demands of a date: 5 March 2024 becomes
// 05.03.2024.
QString Kopffenster::Datum_text(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

bool Kopffenster::ist_datumsfeld(int i) const { return std::find(datumsfelder_.begin(), datumsfelder_.end(), i) != datumsfelder_.end(); }

// ---- Setting up ----

void Kopffenster::Rahmen_fett(QGroupBox* g)
{
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    // Child widgets inherit the frame's bold font, so it is taken back from them one by one. This
    // reaches the controls that exist now; ones added later would stay bold.
    for (QWidget* k : g->findChildren<QWidget*>()) {
        QFont n = k->font();
        n.setBold(false);
        k->setFont(n);
    }
}

void Kopffenster::Kopf_einrichten(const std::array<QStyle::StandardPixmap, 9>& bilder, const char* arten)
{
    QFont az(QStringLiteral("Arial"));
    az.setPointSizeF(Plattform::Schriftgrad(12));
    az.setBold(true);
    for (QLabel* l : {LabelAZ(), s_.als<QLabel>(QStringLiteral("Label9")), LabelNr()}) {
        l->setFont(az);
        l->setStyleSheet(QStringLiteral("color: #008080;"));
    }
    LabelAZ()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i : s_.indizes(QStringLiteral("Image0"))) {
        // Without focus on click, a toolbar button leaves the current field active, so pressing it
        // does not set off that field's check on leaving.
        Image0(i)->setFocusPolicy(Qt::NoFocus);
        // The button's index is also the index into bilder, so it must lie in 0 to 8.
        Image0(i)->setIcon(style()->standardIcon(bilder[static_cast<size_t>(i)]));
        Image0(i)->setIconSize(QSize(Plattform::Pixel(300), Plattform::Pixel(300)));
        connect(Image0(i), &QPushButton::clicked, this, [this, i] { Image0_Click(i); });
    }
    // The kind boxes carry the captions of the kinds' descriptions; a kind the program does not
    // hold cannot be ticked.
    for (int i = 1; i <= 6; ++i) {
        // Box 1 takes the first letter of arten and box 6 the sixth, so the string needs at least
        // six characters.
        const Anlagearten::Art* art = Anlagearten::Art_zu(QLatin1Char(arten[i - 1]));
        if (art) Check1(i)->setText(art->titel);
        Check1(i)->setEnabled(art != nullptr);
    }
    for (int i = 0; i <= 3; ++i) {
        F4_Fenster0(i)->setFocusPolicy(Qt::NoFocus);
        connect(F4_Fenster0(i), &QPushButton::clicked, this, [this, i] { F4_Fenster0_Click(i); });
        // textEdited reports typing but not setText, so text written by the program does not start
        // the type-ahead.
        connect(Text0(i), &QLineEdit::textEdited, this, [this, i] { Text0_Change(i); });
        Text0(i)->installEventFilter(this);
    }
    for (int i = erstes_; i <= letztes_; ++i) {
        connect(TextPruef(i), &QLineEdit::textEdited, this, [this, i] { TextPruef_Change(i); });
        TextPruef(i)->installEventFilter(this);
    }
    kalender_ = Plattform::Kalender(this);
    auto* kalender = kalender_;
    connect(kalender, &QCalendarWidget::clicked, this, &Kopffenster::MonthView1_DateClick);
    connect(kalender, &QCalendarWidget::activated, this, &Kopffenster::MonthView1_DateClick);
    // Esc in the calendar (its day grid or year box) closes it, not the window's run.
    kalender->installEventFilter(this);
    for (QWidget* k : kalender->findChildren<QWidget*>()) k->installEventFilter(this);
}

void Kopffenster::SB_vorgeben()
{
    const QString sb = Module1::SB_Vorgabe.getrimmt();
    if (!sb.isEmpty()) {
        // setText raises no textEdited, so the completion is called by hand. With a clerk in field
        // 1, Ergaenzen goes on even when Auto_Texteingabe is 0.
        Text0(1)->setText(sb);
        Text0_Change(1);
    }
}

void Kopffenster::Lauf_beginnen(QLabel* anzeige, const QString& titel)
{
    Module1::Ausgabe_Zeile = 1;
    Module1::Ausgabe_Zeile_max = 0;
    anzeige->setText(QStringLiteral("Datenbank Abfrage wird ausgeführt !"));
    Module1::Meldung_Titel = titel;
    // Esc may have left -1 here while no run was going; without the reset the new run would start
    // as cancelled.
    Module1::Abbruch = 0;
    // Paints at once, so the message is visible before the run keeps control away from the event
    // loop.
    repaint();
}

// ---- Head ----

Kopffelder::Kopf Kopffenster::kopf() const
{
    // The order must match Kopf::feld: town, clerk, site, street. The struct merely borrows the
    // controls.
    return {{Text0(0), Text0(1), Text0(2), Text0(3)}, LabelAZ(), LabelNr()};
}

void Kopffenster::Text0_Change(int i) { Kopffelder::Ergaenzen(kopf(), i, fuellen_); }

bool Kopffenster::Stadt_lesen() { return Kopffelder::Stadt_lesen(kopf(), fuellen_, windowTitle().trimmed()); }

void Kopffenster::Vorgang_suchen()
{
    // The clearing is passed as a callback because it must wait until a case was picked; it runs a
    // second time if loading that case fails.
    Kopffelder::Vorgang_suchen(this, kopf(), fuellen_, [this] { Maske_loeschen(); });
}

void Kopffenster::Laden_Vorgaenge()
{
    if (!Kopffelder::Laden(kopf(), fuellen_)) Maske_loeschen();
}

void Kopffenster::F4_Fenster0_Click(int i)
{
    Module1::Fehler_Zaehler = 0;
    switch (i) {
    case 0: Kopffelder::Stadt_auswaehlen(this, kopf()); break;
    case 1: SB::Auswahl_SB(this); break;
    case 2: Betriebsdaten::Auswahl_Lagerorte(this, 2); break;
    case 3: Betriebsdaten::Auswahl_Lagerorte(this, 3); break;
    default: break;
    }
}

void Kopffenster::Hilfe_zeigen()
{
    Module1::Hilfe_Kontext = hilfe_;
    Module1::Hilfe_anzeigen(this);
}

void Kopffenster::Image0_Click(int i)
{
    switch (i) {
    case 0: Fensterregister::Schliessen(this); break;
    case 1: Hilfe_zeigen(); break;
    case 7: Vorgang_suchen(); break;
    case 8: Maske_loeschen(); break;
    default: break;
    }
}

// ---- Criteria fields and calendar ----

void Kopffenster::TextPruef_LostFocus(int i)
{
    QLineEdit* e = TextPruef(i);
    // The checks can show messages or move the focus, which may make a field lose focus again; the
    // flag stops such a nested check. Empty fields are left unchecked.
    if (im_verlassen_ || e->text().trimmed().isEmpty()) return;
    im_verlassen_ = true;
    if (ist_datumsfeld(i)) {
        const QString t = Module1::Datum_pruefen(e->text().trimmed(), QStringLiteral("Datum Feld"));
        e->setText(t);
        // The date must have ten characters and be readable as well: a result such as 5.3.24 has
        // six and fails on length alone.
        if (t.size() != 10 || !Ueberpruefung::Datum_lesen(t)) Formular::Fokus_zurueck(e);
    } else {
        Feld_verlassen(i);
    }
    im_verlassen_ = false;
}

void Kopffenster::Maske_Datum(int index)
{
    QCalendarWidget* k = MonthView1();
    // A call while the calendar is showing just hides it, even for another field; kalender_feld_
    // then keeps the earlier index.
    if (k->isVisible()) {
        k->hide();
        return;
    }
    // Remembered because the later pick carries a date but no field.
    kalender_feld_ = index;
    QLineEdit* f = TextPruef(index);
    k->move(Kalender_ort(f));
    const auto d = Ueberpruefung::Datum_lesen(f->text().trimmed());
    k->setSelectedDate(d ? *d : Kalender_heute());
    k->raise();
    k->show();
    MonthView1()->setFocus();
}

void Kopffenster::MonthView1_DateClick(const QDate& datum)
{
    // A mouse click and the Enter key both lead here. As setText raises no textEdited,
    // TextPruef_Change does not run for a picked date.
    TextPruef(kalender_feld_)->setText(Datum_text(datum));
    Kalender_schliessen();
}

void Kopffenster::Kalender_schliessen()
{
    // The field first: hiding the calendar while it holds the focus would pass the focus on to
    // the next field, which would then count as left. It is given as the program gives a field:
    // a picked date selected, and the clerk's first click into it keeps it so.
    Formular::Fokus_geben(TextPruef(kalender_feld_));
    MonthView1()->hide();
}

// ---- Keys ----

bool Kopffenster::Feld_KeyDown(bool im_kopf, int i, int taste, Qt::KeyboardModifiers shift)
{
    if (!ohne_zusatz(shift)) return false;
    switch (taste) {
    case Qt::Key_Escape:
        // Returning true consumes the key before keyPressEvent could see it, so the head has to
        // request the stop itself.
        if (im_kopf) Module1::Abbruch = -1;
        MonthView1()->hide();
        return true;
    case Qt::Key_F1: Hilfe_zeigen(); return true;
    case Qt::Key_F4:
        if (im_kopf) F4_Fenster0_Click(i);
        else F4_Feld(i);
        return true;
    case Qt::Key_F5: Vorgang_suchen(); return true;
    case Qt::Key_F11: Maske_loeschen(); return true;
    default: return false;
    }
}

bool Kopffenster::eventFilter(QObject* o, QEvent* e)
{
    if (QCalendarWidget* k = kalender_; k && (o == k || k->isAncestorOf(qobject_cast<QWidget*>(o)))) {
        if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
        const auto* t = static_cast<QKeyEvent*>(e);
        if (t->key() != Qt::Key_Escape || !ohne_zusatz(t->modifiers())) return QWidget::eventFilter(o, e);
        Kalender_schliessen();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // A field's key is decided here for good: on false it goes on to the line edit, and
        // Taste_sonst is not asked.
        for (int i = 0; i <= 3; ++i)
            if (o == Text0(i)) return Feld_KeyDown(true, i, k->key(), k->modifiers());
        for (int i = erstes_; i <= letztes_; ++i)
            if (o == TextPruef(i)) return Feld_KeyDown(false, i, k->key(), k->modifiers());
        if (Taste_sonst(o, k->key(), k->modifiers())) return true;
    } else if (e->type() == QEvent::FocusIn) {
        if (auto* f = qobject_cast<QLineEdit*>(o)) Module1::Text_markieren(f);
    } else if (e->type() == QEvent::FocusOut) {
        const auto* f = static_cast<QFocusEvent*>(e);
        // A popup such as the context menu, or a switch to another window, does not count as
        // leaving the field, so a half-typed value is not checked then.
        if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason)
            for (int i = erstes_; i <= letztes_; ++i)
                if (o == TextPruef(i)) TextPruef_LostFocus(i);
    } else if (e->type() == QEvent::MouseButtonDblClick) {
        for (int i : datumsfelder_)
            if (o == TextPruef(i)) {
                Maske_Datum(i);
                // Consumed, so the line edit does not also select a word.
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}

void Kopffenster::keyPressEvent(QKeyEvent* e)
{
    // Esc asks a running job to stop.
    if (e->key() == Qt::Key_Escape && ohne_zusatz(e->modifiers())) {
        // Reached when the focused control left Esc unused. The value stays -1 until the next
        // Lauf_beginnen.
        Module1::Abbruch = -1;
        return;
    }
    QWidget::keyPressEvent(e);
}
