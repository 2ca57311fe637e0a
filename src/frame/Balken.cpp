#include "frame/Balken.h"

#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>

namespace {

using Formular::Art;

// Label2 comes before the animation, so the running animation lies above it.
constexpr Formular::Steuerelement Layout[] = {
    {Art::Beschriftung, "Label2", -1, nullptr, 840, 240, 6015, 495, "filemove.avi fehlt"},
    {Art::Bild, "Animation1", -1, nullptr, 1680, 120, 4695, 735},
    {Art::Beschriftung, "Label1", 0, nullptr, 240, 960, 7395, 240},
    {Art::Beschriftung, "Label1", 1, nullptr, 240, 1200, 7395, 240},
    {Art::Beschriftung, "Label1", 2, nullptr, 240, 1440, 7395, 240},
    {Art::Fortschrittsbalken, "Gauge1", -1, nullptr, 840, 1800, 6255, 255},
    {Art::Beschriftung, "Label1", 3, nullptr, 240, 2160, 7425, 195, "0/0"},
};

// Played when the animation file beside the program is not one this platform can play.
const QString Eigene_Animation = QStringLiteral(":/resources/animation/filemove.gif");

constexpr int16_t Abschnitt_max = 32767;

Balken* offen_ = nullptr;
bool sanduhr_ = false;

// The window is painted at most this often while a job steps; the bar and counter take the
// steps when it paints. After every step the events posted to the program are delivered; the window
// system is asked for new ones (a key, a click) at least every Abfrageabstand_ms, so Esc
// reaches the job at the next row once it is typed.
constexpr qint64 Malabstand_ms = 50;
constexpr qint64 Abfrageabstand_ms = 2;
// How long a new progress window is waited for before the job starts without it.
constexpr int Erstes_Bild_ms = 1000;
QElapsedTimer gemalt_;
QElapsedTimer abgefragt_;

// The window and field that had the keyboard when the progress window opened: a platform that
// activates every new window gives it to the progress window, which gives it back.
// Only the activation that comes with the showing goes back: a clerk who clicks into it later
// keeps it there.
QPointer<QWidget> tastatur_fenster_;
QPointer<QWidget> tastatur_feld_;
bool zurueckgeben_ = false;

void tastatur_zurueckgeben()
{
    const Balken* b = Balken::offen();
    if (!zurueckgeben_ || !b || !tastatur_fenster_ || QApplication::activeWindow() != b || !tastatur_fenster_->isVisible()) return;
    zurueckgeben_ = false;
    QWidget* fenster = tastatur_fenster_;
    fenster->activateWindow();
    if (tastatur_feld_) tastatur_feld_->setFocus();
}


void ereignisse_verarbeiten()
{
    if (!abgefragt_.isValid() || abgefragt_.elapsed() >= Abfrageabstand_ms) {
        Module1::Ereignisse_im_Lauf();
        abgefragt_.start();
        tastatur_zurueckgeben();
    } else {
        Module1::Ereignisse_im_Lauf(true);
    }
}

// Holds the window's painting between two paints; lets it paint, with the steps taken, when
// the interval has passed.
void malen_drosseln(Balken* b)
{
    // Held before the window system has had it painted once, it would stay blank: it is shown
    // asynchronously, and an exposure while painting is held paints nothing.
    const bool erstes_bild = !b->bemalt();
    if (erstes_bild || !gemalt_.isValid() || gemalt_.elapsed() >= Malabstand_ms) {
        if (!b->updatesEnabled()) b->setUpdatesEnabled(true);
        b->zeigen();
        if (erstes_bild) return;
        // Painted now, whole: from the next step on painting is held again, and a paint
        // request left for later would find it held.
        b->repaint();
        gemalt_.start();
    } else if (b->updatesEnabled()) {
        b->setUpdatesEnabled(false);
    }
}

void Mauszeiger_warten(bool warten)
{
    if (warten && !sanduhr_) QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!warten && sanduhr_) QApplication::restoreOverrideCursor();
    else return;
    sanduhr_ = warten;
}

// A number as the counter shows it: one leading blank stands for the sign.
QString mit_Vorzeichenstelle(int zahl)
{
    return zahl < 0 ? QString::number(zahl) : QLatin1Char(' ') + QString::number(zahl);
}

void schriftfarbe(QWidget* w, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    w->setPalette(p);
}

} // namespace

Balken::Balken(QWidget* eltern)
    : QWidget(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    offen_ = this;
    // The job that opens it runs until it closes: the window that had the keyboard waits for it.
    Module1::Lauf_beginnen(nullptr);
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(Plattform::Pixel(8040), Plattform::Pixel(2445));
    setFocusPolicy(Qt::StrongFocus);
    s_.aufbauen(this, Layout);

    for (int i = 0; i < 4; ++i) {
        Label1(i)->setWordWrap(false);
        Label1(i)->setTextFormat(Qt::PlainText);
        Label1(i)->setAlignment(Qt::AlignCenter);
    }
    QFont f = Label1(3)->font();
    f.setPointSizeF(Plattform::Schriftgrad(Plattform::Entwurf_Schriftgrad));
    f.setBold(true);
    Label1(3)->setFont(f);
    // The counter changes at every step of a job; at a fixed size a new text asks no layout
    // pass of the window (an event posted per step, and the window system woken for it).
    Label1(3)->setFixedSize(Label1(3)->size());
    Label2()->setAlignment(Qt::AlignCenter);
    Label2()->hide();
    Animation1()->setAlignment(Qt::AlignCenter);
    Gauge1()->setTextVisible(false);

    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(bildschirm->availableGeometry().center());
        move(r.topLeft());
    }

    Form_Optionen();
    setWindowTitle(QStringLiteral("Auswertungen "));
}

Balken::~Balken()
{
    if (offen_ == this) offen_ = nullptr;
    Mauszeiger_warten(false);
    Module1::Lauf_beenden();
}

Balken* Balken::offen() { return offen_; }

void Balken::Form_Optionen()
{
    Module1::Thema_anwenden(this);
    QPalette p = Animation1()->palette();
    p.setColor(QPalette::Window, Plattform::Farbe(Module1::Farbe_Maske));
    Animation1()->setPalette(p);
    schriftfarbe(Label1(3), Plattform::Farbe(0x404040));
    schriftfarbe(Label2(), Plattform::Farbe(0xC0FFFF));
    if (Module1::Thema_Name == QLatin1String("Standard")) Label2()->show();
}

void Balken::Animation_starten()
{
    if (film_) {
        Animation1()->setMovie(nullptr);
        delete film_;
        film_ = nullptr;
    }
    const QString datei = Module1::Pfad_Programm + QDir::separator() + QStringLiteral("filemove.avi");
    if (!QFileInfo(datei).isFile()) return;
    film_ = new QMovie(datei, QByteArray(), this);
    if (!film_->isValid()) {
        delete film_;
        film_ = new QMovie(Eigene_Animation, QByteArray(), this);
    }
    Animation1()->setMovie(film_);
    // The running animation covers the hint behind it.
    Animation1()->setAutoFillBackground(true);
    Label2()->hide();
    film_->start();
}

bool Balken::Animation_laeuft() const { return film_ && film_->state() == QMovie::Running; }

void Balken::schritt(const QString& name)
{
    // A job steps under one name: the title is made anew only when it changes.
    static const QLatin1StringView vor("Tabelle ");
    const QString titel = windowTitle();
    if (titel.size() != vor.size() + name.size() || !titel.startsWith(vor) || QStringView(titel).sliced(vor.size()) != name)
        setWindowTitle(vor + name);
    if (!ausstehend_) {
        // Shown and maybe set from outside since: the bar is where the steps go on from.
        const QProgressBar* bar = s_.als<QProgressBar>(QStringLiteral("Gauge1"));
        wert_ = bar->value();
        maximum_ = bar->maximum();
        ausstehend_ = true;
    }
    if (Module1::Import_Satz_Nr >= 1) {
        satz_ = Module1::Import_Satz_Nr;
        return;
    }
    satz_ = 0;
    if (wert_ >= maximum_) {
        wert_ = 0;
        if (Module1::Balken_Abschnitt < Module1::Balken_Abschnitt_Letzter) {
            ++Module1::Balken_Abschnitt;
            maximum_ = Module1::Balken_Abschnitte.at(static_cast<size_t>(Module1::Balken_Abschnitt));
        }
    }
    ++wert_;
}

void Balken::zeigen() const
{
    if (!ausstehend_) return;
    ausstehend_ = false;
    auto* bar = s_.als<QProgressBar>(QStringLiteral("Gauge1"));
    bar->setMaximum(maximum_);
    bar->setValue(wert_);
    s_.als<QLabel>(QStringLiteral("Label1"), 3)
        ->setText(satz_ >= 1 ? QString::number(satz_) : mit_Vorzeichenstelle(wert_) + QStringLiteral(" / ") + mit_Vorzeichenstelle(maximum_));
}

QLabel* Balken::Label1(int index) const
{
    zeigen();
    return s_.als<QLabel>(QStringLiteral("Label1"), index);
}
QLabel* Balken::Label2() const { return s_.als<QLabel>(QStringLiteral("Label2")); }
QLabel* Balken::Animation1() const { return s_.als<QLabel>(QStringLiteral("Animation1")); }
QProgressBar* Balken::Gauge1() const
{
    zeigen();
    return s_.als<QProgressBar>(QStringLiteral("Gauge1"));
}

void Balken::paintEvent(QPaintEvent* e)
{
    bemalt_ = true;
    QWidget::paintEvent(e);
}

void Balken::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        Module1::Abbruch = -1;
    QWidget::keyPressEvent(e);
}

void Balken::closeEvent(QCloseEvent* e)
{
    // The job that opened it closes it; the window system's close asks the job to stop, as Esc does.
    if (e->spontaneous()) {
        e->ignore();
        Module1::Abbruch = -1;
    } else {
        QWidget::closeEvent(e);
    }
}

namespace Module1 {

void Balken_oeffnen(int32_t anzahl, QString& name, QString& einheit)
{
    Import_Satz_Nr = 0;
    if (einheit.isEmpty()) einheit = QStringLiteral("Sätze");
    Balken_Abschnitte.clear();
    for (int32_t rest = anzahl; rest > 0;) {
        const int32_t teil = rest <= Abschnitt_max ? rest : Abschnitt_max;
        Balken_Abschnitte.push_back(static_cast<int16_t>(teil));
        rest -= teil;
    }
    Balken_Abschnitt = 0;
    Balken_Abschnitt_Letzter = static_cast<int16_t>(static_cast<int>(Balken_Abschnitte.size()) - 1);
    if (Balken_still) return;
    // The first step of each table asks the window system for keys, so an Esc typed as its
    // window opened is met while the table is still being read, however few rows it has.
    abgefragt_.invalidate();

    Balken* b = Balken::offen();
    if (!b) b = new Balken();
    b->Gauge1()->show();
    Mauszeiger_warten(true);

    const int maximum = Balken_Abschnitte.empty() || Balken_Abschnitte.front() == 0 ? 1 : Balken_Abschnitte.front();
    b->Gauge1()->setRange(0, maximum);
    b->Gauge1()->setValue(0);

    b->setWindowTitle(QStringLiteral("Tabelle ") + name);
    b->Label1(0)->setText(name);
    QString zeile = QStringLiteral("Daten werden gelesen !  Bitte warten ... ");
    if (anzahl > 1) zeile += QString::number(anzahl) + QLatin1Char(' ') + einheit;
    b->Label1(1)->setText(zeile);
    b->Label1(2)->setText(QStringLiteral("(ESC=Abbruch)"));
    b->Label1(3)->setText(QString());
    if (anzahl == 1) b->Gauge1()->hide();

    b->setUpdatesEnabled(true);
    // It does not take the keyboard from the window the clerk types in; Esc there, or in the
    // job's window, reaches the job all the same.
    QWidget* aktiv = QApplication::activeWindow();
    const bool ohne_fokus = aktiv != nullptr && aktiv != b;
    tastatur_fenster_ = ohne_fokus ? aktiv : nullptr;
    tastatur_feld_ = ohne_fokus ? QApplication::focusWidget() : nullptr;
    zurueckgeben_ = ohne_fokus;
    b->setAttribute(Qt::WA_ShowWithoutActivating, ohne_fokus);
    b->show();
    if (!ohne_fokus) b->activateWindow();
    b->Animation_starten();
    // The window system shows a new window asynchronously: the job starts once it is painted,
    // or it would stand there as an empty frame until the job's first pause.
    Ereignisse_bis([b] { return b->bemalt(); }, Erstes_Bild_ms);
    tastatur_zurueckgeben();
    gemalt_.start();
}

void Balken_oeffnen(int32_t anzahl, const QString& name)
{
    QString n = name;
    QString einheit;
    Balken_oeffnen(anzahl, n, einheit);
}

void Balken_weiter(const QString& name)
{
    // Esc only sets Abbruch here; the job asks Abbruch_bestaetigt whether to stop.
    Balken* b = Balken::offen();
    if (!b) return;
    b->schritt(name);
    malen_drosseln(b);
    ereignisse_verarbeiten();
}

void Balken_schliessen()
{
    if (Balken_still && !Balken::offen()) return;
    Ereignisse_im_Lauf();
    if (Balken* b = Balken::offen()) {
        b->hide();
        delete b;
    }
    Mauszeiger_warten(false);
}

bool Abbruch_bestaetigt()
{
    if (!Abbruch) return false;
    Meldung_Text = Meldung_Titel + QStringLiteral(" abbrechen ?");
    Meldung_Stil = 32;
    {
        const Abbruchfrage frage;
        Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
    }
    Abbruch = 0;
    if (Meldung_Antwort == 6) return true;
    // Going on: a close of the job's window asked for meanwhile is dropped with the cancel.
    Schliessen_verwerfen();
    return false;
}

void Fortschritt_setzen(QWidget* fenster, int16_t modus, int32_t max)
{
    if (!fenster) return;
    auto* pb = fenster->findChild<QProgressBar*>(QStringLiteral("PB"));
    switch (modus) {
    case 0:
        Abbruch = 0;
        if (!pb) return;
        pb->show();
        pb->setValue(0);
        // The count's label lies in the bar's place: hidden while the bar runs.
        if (auto* l = fenster->findChild<QLabel*>(QStringLiteral("Satzzahl"))) l->hide();
        // A maximum that is no count leaves the bar's old one.
        if (max > pb->minimum()) pb->setMaximum(max);
        break;
    case 1:
        if (pb && pb->value() < pb->maximum()) pb->setValue(pb->value() + 1);
        break;
    case 2:
        if (pb) pb->hide();
        if (auto* l = fenster->findChild<QLabel*>(QStringLiteral("Satzzahl"))) {
            l->setText(QString::number(Ausgabe_Zeile - 1) + QStringLiteral(" Sätze"));
            l->show();
        }
        break;
    default:
        break;
    }
}

} // namespace Module1
