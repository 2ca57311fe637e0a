// The message service: every message and question of the program goes through here.
#include "frame/Balken.h"
#include "frame/Fensterregister.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "frame/frmDialog.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <utility>
#include <vector>

namespace Module1 {

namespace {

struct Stil {
    int16_t nummer;
    bool ja_nein;     // the first two buttons read "Ja" and "Nein"
    bool knopf7;
    bool knopf3;
    bool eingabe;
    int bild;         // index into Image1
};

constexpr Stil Stile[] = {
    {0, false, false, false, false, 0},
    {1, true, true, false, false, 2},
    {3, true, true, true, false, 1},
    {16, false, false, false, false, 3},
    {32, false, true, false, false, 1},
    {48, false, false, false, false, 2},
    {64, false, false, false, false, 0},
    {128, false, true, false, false, 0},
    {256, false, true, false, true, 1},
};

const Stil* stil_suchen(int16_t nummer)
{
    for (const Stil& s : Stile)
        if (s.nummer == nummer) return &s;
    return nullptr;
}

Antworter& antworter()
{
    static Antworter a;
    return a;
}

// A visible window of the program other than the message window. Deliberately not the
// focus window: a clerk who switched to another program must still get the message.
// The window that owned the last message: right after a message closes no window is active
// yet, and a message that follows belongs to the same window, not to the first one found.
QPointer<QWidget>& letzter_besitzer()
{
    static QPointer<QWidget> w;
    return w;
}

QWidget* sichtbares_Fenster()
{
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && aktiv->isVisible() && !qobject_cast<frmDialog*>(aktiv)) return aktiv;
    if (!aktiv && letzter_besitzer() && letzter_besitzer()->isVisible()) return letzter_besitzer();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<frmDialog*>(w)) return w;
    return nullptr;
}

} // namespace

QWidget* Fenster_des_Sachbearbeiters()
{
    if (QWidget* f = QApplication::focusWidget()) return f;
    if (QWidget* a = QApplication::activeWindow()) return a;
    QWidget* w = letzter_besitzer();
    return w && w->isVisible() && !qobject_cast<frmDialog*>(w) ? w : nullptr;
}

namespace {

void stil_anwenden(frmDialog& dlg, const Stil& s, const QString& titel)
{
    dlg.setWindowTitle(titel);
    if (s.ja_nein) {
        dlg.Command1(6)->setText(QStringLiteral("Ja"));
        dlg.Command1(7)->setText(QStringLiteral("Nein"));
    }
    dlg.Command1(6)->show();
    if (s.knopf7) dlg.Command1(7)->show();
    if (s.knopf3) dlg.Command1(3)->show();
    if (s.eingabe) {
        dlg.InfoBoxText()->show();
        dlg.InfoBoxText()->setFocus();
    }
    QLabel* bild = dlg.Image1(s.bild);
    bild->move(Plattform::Pixel(360), bild->y());
    bild->show();
}

struct Wartende {
    QString text;
    int16_t nummer;   // its style
    QString titel;
    int16_t hoehe;
    QPointer<QWidget> besitzer;
};

std::vector<Wartende>& wartende()
{
    static std::vector<Wartende> w;
    return w;
}

std::function<QString()>& halter()
{
    static std::function<QString()> h;
    return h;
}

bool nachholen_laeuft = false;

// The texts end their lines with CR, LF or both, as the files and drivers they come from do.
QString zeilen_von(const QString& text)
{
    QString zeilen = text;
    return zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

frmDialog* fenster_machen(const QString& getrimmt, const Stil* s, const QString& titel, int16_t hoehe, QWidget* besitzer)
{
    auto* dlg = new frmDialog(besitzer);
    dlg->Label1()->setText(zeilen_von(getrimmt));
    if (s) stil_anwenden(*dlg, *s, titel);
    if (hoehe > 0) {
        dlg->setFixedHeight(Plattform::Pixel(hoehe));
        dlg->untere_Linien_setzen(hoehe - 500);
    }
    dlg->Text_einpassen();
    return dlg;
}

// The messages that stand without an answer (Hinweis_zeigen), while they stand.
std::vector<QPointer<frmDialog>>& hinweise()
{
    static std::vector<QPointer<frmDialog>> h;
    return h;
}

// A message that cannot be shown (another message window stands, no window of the program does,
// or its owner went away): a question is answered as Esc answers it, so nothing is consented to
// and everything stays; a plain message gives 0.
int16_t nicht_gezeigt(const Stil* s)
{
    if (!s || (!s->knopf7 && !s->knopf3 && !s->eingabe)) return 0;
    Meldung_geschlossen = true;
    Meldung_Eingabe = QString();
    return s->knopf3 ? 3 : 7;
}

// The message shown and answered; s is the row of its style number (nullptr for none known).
int16_t zeigen(const QString& getrimmt, const Stil* s, int16_t nummer, const QString& titel, int16_t hoehe, QWidget* besitzer)
{
    Plattform::Signalton();

    if (antworter()) {
        Warten_melden(getrimmt);
        QString eingabe;
        const int16_t knopf = antworter()(getrimmt, nummer, titel, eingabe);
        Meldung_Stil = knopf;
        Meldung_Eingabe = (s && s->eingabe) ? eingabe.left(FixText<25>::laenge()) : QString();
        return knopf;
    }

    QPointer<frmDialog> dlg = fenster_machen(getrimmt, s, titel, hoehe, besitzer);
    letzter_besitzer() = besitzer;
    const QPointer<QWidget> zurueck = besitzer;
    Dialog_ausfuehren(dlg, getrimmt);
    // The keyboard goes back to the window the message was about.
    if (zurueck && zurueck->isVisible()) zurueck->activateWindow();
    if (!dlg) return nicht_gezeigt(s);   // its owner went away before any button was clicked
    const int16_t knopf = dlg->Antwort();
    Meldung_geschlossen = dlg->Geschlossen();
    delete dlg;
    return knopf;
}

// Where no reading or transaction ends soon after (a statement of another kind), the messages
// come as soon as the program is back in its event loop.
void spaeter_nachholen()
{
    QTimer::singleShot(20, qApp, [] {
        Meldungen_nachholen();
        if (!wartende().empty()) spaeter_nachholen();
    });
}

} // namespace

void Antworter_setzen(Antworter a) { antworter() = std::move(a); }

void Halter_setzen(std::function<QString()> h) { halter() = std::move(h); }

QString Register_gehalten() { return halter() ? halter()() : QString(); }

void Meldungen_nachholen()
{
    if (wartende().empty() || nachholen_laeuft || frmDialog::offen() || !Register_gehalten().isEmpty()) return;
    nachholen_laeuft = true;
    const std::vector<Wartende> jetzt = std::exchange(wartende(), {});
    const int16_t stil = Meldung_Stil;
    for (const Wartende& w : jetzt) {
        QWidget* besitzer = w.besitzer ? w.besitzer.data() : sichtbares_Fenster();
        if (besitzer) zeigen(w.text, stil_suchen(w.nummer), w.nummer, w.titel, w.hoehe, besitzer);
    }
    Meldung_Stil = stil;
    nachholen_laeuft = false;
}

QStringList Meldungen_wartend()
{
    QStringList l;
    for (const Wartende& w : wartende()) l << w.text;
    return l;
}

void Meldungen_verwerfen()
{
    wartende().clear();
    for (const QPointer<frmDialog>& h : std::exchange(hinweise(), {}))
        delete h.data();
}

void Hinweis_zeigen(const QString& text, int16_t stil, const QString& titel)
{
    const QString getrimmt = Leerzeichen_trimmen(text);
    std::erase_if(hinweise(), [](const QPointer<frmDialog>& h) { return !h; });
    // Asked again while it stands, the clerk is shown the one that stands.
    for (const QPointer<frmDialog>& h : hinweise()) {
        if (!h->isVisible() || h->Label1()->text() != zeilen_von(getrimmt) || h->windowTitle() != titel) continue;
        h->raise();
        h->activateWindow();
        return;
    }
    // It stands over a window that stays when the job's own windows (its progress window) go,
    // and gives the keyboard back to the one the clerk was in.
    const auto bleibt = [](const QWidget* w) { return w && w->isVisible() && !qobject_cast<const frmDialog*>(w) && !qobject_cast<const Balken*>(w); };
    QWidget* besitzer = bleibt(Fensterregister::Hauptfenster) ? Fensterregister::Hauptfenster.data() : nullptr;
    if (!besitzer && bleibt(QApplication::activeWindow())) besitzer = QApplication::activeWindow();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!besitzer && bleibt(w)) besitzer = w;
    if (!besitzer) return;
    Plattform::Signalton();
    frmDialog* dlg = fenster_machen(getrimmt, stil_suchen(stil), titel, 0, besitzer);
    dlg->ohne_Antwort();
    hinweise().emplace_back(dlg);
    // Read and closed, it goes, and the keyboard goes back to the window it was about.
    const QPointer<QWidget> zurueck = sichtbares_Fenster();
    QObject::connect(dlg, &QDialog::finished, dlg, [dlg, zurueck] {
        dlg->deleteLater();
        if (zurueck && zurueck->isVisible()) zurueck->activateWindow();
    });
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
}

std::vector<int16_t> Meldungsstile()
{
    std::vector<int16_t> v;
    for (const Stil& s : Stile) v.push_back(s.nummer);
    return v;
}

int16_t Meldung_anzeigen(const QString& text, int16_t stil, const QString& titel, int16_t hoehe)
{
    Meldung_geschlossen = false;
    const Stil* s = stil_suchen(stil);
    if (frmDialog::offen()) return nicht_gezeigt(s);
    QWidget* besitzer = Meldungsfenster();
    if (!besitzer) besitzer = sichtbares_Fenster();
    if (!besitzer) return nicht_gezeigt(s);

    const QString getrimmt = Leerzeichen_trimmen(text);
    // A failure a job meets row after row is shown once; the job's end gives the count.
    const bool nur_ok = !s || (!s->knopf7 && !s->knopf3 && !s->eingabe);
    if (nur_ok && Meldung_wiederholt(getrimmt, stil, titel)) {
        Meldung_Stil = 6;
        return 6;   // as its one button
    }
    if (nur_ok && !Register_gehalten().isEmpty()) {
        if (wartende().empty()) spaeter_nachholen();
        wartende().push_back({getrimmt, stil, titel, hoehe, Meldungsfenster()});
        Meldung_Stil = 6;
        return 6;
    }
    if (!nur_ok && Im_Lauf_abgewiesen(titel, QStringLiteral("die Frage wird nicht gestellt"))) {
        Meldung_geschlossen = true;
        Meldung_Eingabe = QString();
        Meldung_Stil = s->knopf3 ? 3 : 7;
        return Meldung_Stil;
    }
    // What waited was said before this.
    Meldungen_nachholen();
    return zeigen(getrimmt, s, stil, titel, hoehe, besitzer);
}

} // namespace Module1
