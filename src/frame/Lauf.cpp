// The job scope and the one place that handles events while a job runs (see Lauf.h). A check in
// CI keeps every other source file from running an event loop of its own.
#include "frame/Lauf.h"

#include "frame/Balken.h"
#include "frame/Fensterregister.h"
#include "frame/Module1.h"
#include "frame/frmDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <vector>

namespace Module1 {

namespace {

struct Wiederholung {
    QString art;        // title and text with their numbers masked
    QString text;       // the first one, as it was shown
    int16_t stil = 0;
    QString titel;
    int weitere = 0;
    bool unlesbar = false;   // rows that cannot be read, each in the protocol already
};

// The windows a job belongs to: closing them or one around them waits for its end.
struct Laufzustand {
    int tiefe = 0;
    // How deep in event handling the job began: what arrives deeper is the clerk's, what the
    // job's own code does (closing a window of its own) is not held.
    int ereignis_tiefe = 0;
    std::vector<QPointer<QWidget>> fenster;
    std::vector<QPointer<QWidget>> zu_schliessen;
    std::vector<Wiederholung> meldungen;
    QSet<QString> genannt;
    // The long job's name, from the first named scope.
    QString name;
    // The report the job fills (Ausgabefenster), the last one named.
    QPointer<QWidget> ausgabe;
};

// While a job's end is told: the report it filled, when shown (see Meldungsfenster).
QPointer<QWidget>& endbericht()
{
    static QPointer<QWidget> w;
    return w;
}

Laufzustand& zustand()
{
    static Laufzustand z;
    return z;
}

// The frame a window stands in: its work-area frame, else its top-level window.
QWidget* rahmen(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(p) || p->isWindow()) return p;
    }
    return w;
}

bool umschliesst(const QWidget* aussen, const QWidget* innen) { return aussen == innen || aussen->isAncestorOf(innen); }

class Waechter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Close && e->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !o->isWidgetType()) return false;
        Laufzustand& z = zustand();
        if (Ereignisse_im_Lauf_Tiefe <= z.ereignis_tiefe) return false;
        if (e->type() == QEvent::Close) {
            // The job's window, a window around it, or the main window, whose close takes every
            // window with it (a job started from a window of its own lies outside it).
            bool des_laufs = w == Fensterregister::Hauptfenster;
            for (const QPointer<QWidget>& f : z.fenster) des_laufs = des_laufs || (f && umschliesst(w, f));
            if (!des_laufs) return false;
            // Deleting it now would pull the window from under the running job.
            e->ignore();
            Abbruch = -1;
            bool gemerkt = false;
            for (const QPointer<QWidget>& s : z.zu_schliessen) gemerkt = gemerkt || s == w;
            if (!gemerkt) z.zu_schliessen.emplace_back(w);
            return true;
        }
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Escape || (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) return false;
        // Esc asks the running job to stop wherever the keyboard is: in the job's frame, in a
        // window around it, in the window it was started from, or in any other window of the
        // program, where it would otherwise close that window (a dialog rejects on Esc) or act in
        // it while the job runs on. A message window answers Esc itself, and so do a modal window
        // another window opened while the job let it (a list) and a pop-up.
        if (qobject_cast<frmDialog*>(w->window())) return false;
        bool des_laufs = false;
        for (const QPointer<QWidget>& f : z.fenster)
            des_laufs = des_laufs || (f && (umschliesst(rahmen(f), w) || (w->isWindow() && umschliesst(w, f))));
        if (!des_laufs && (w->window()->isModal() || w->window()->windowType() == Qt::Popup)) return false;
        Abbruch = -1;
        return true;
    }
};

// The parts of a job's working state that are put aside while another window's events run.
std::vector<std::function<std::function<void()>()>>& bewahrer()
{
    static std::vector<std::function<std::function<void()>()>> b = {
        Wert_bewahrer(Fehler_Zaehler), Wert_bewahrer(Ausgabe_Zeile), Wert_bewahrer(Import_Satz_Nr),
        Wert_bewahrer(Protokoll_Zeile), Wert_bewahrer(DB_Fehlertext), Wert_bewahrer(Meldung_Text),
        Wert_bewahrer(Meldung_Titel), Wert_bewahrer(Meldung_Stil), Wert_bewahrer(Pfad_Datei)};
    return b;
}

// Entered where the job lets events run: from here on they are another window's, which works on
// a working state of its own until the job goes on.
class Beiseite {
public:
    Beiseite()
    {
        const Laufzustand& z = zustand();
        if (z.tiefe == 0 || Ereignisse_im_Lauf_Tiefe != z.ereignis_tiefe) return;
        for (const auto& b : bewahrer()) zurueck_.push_back(b());
    }
    ~Beiseite()
    {
        for (auto z = zurueck_.rbegin(); z != zurueck_.rend(); ++z) (*z)();
    }
    Beiseite(const Beiseite&) = delete;
    Beiseite& operator=(const Beiseite&) = delete;

private:
    std::vector<std::function<void()>> zurueck_;
};

Waechter*& waechter()
{
    static Waechter* w = nullptr;
    return w;
}

// "Nr 12, AZ 00001234" and "Nr 13, AZ 00005678" are one kind of message.
QString art_von(const QString& text, const QString& titel)
{
    static const QRegularExpression zahlen(QStringLiteral("\\d+"));
    QString t = text;
    t.replace(zahlen, QStringLiteral("#"));
    return titel + QChar(0) + t;
}

void ende_melden(std::vector<Wiederholung> meldungen)
{
    for (const Wiederholung& m : meldungen) {
        if (m.weitere == 0) continue;
        if (m.unlesbar) {
            Meldung_anzeigen(m.weitere == 1 ? QStringLiteral("In diesem Lauf konnte noch 1 weitere Zeile nicht gelesen werden; sie steht im Protokoll.")
                                            : QStringLiteral("In diesem Lauf konnten noch ") + QString::number(m.weitere)
                                                  + QStringLiteral(" weitere Zeilen nicht gelesen werden; jede steht im Protokoll."),
                             m.stil, m.titel);
            continue;
        }
        Meldung_anzeigen(m.text + QStringLiteral("\r\rDie gleiche Meldung kam in diesem Lauf noch ") + QString::number(m.weitere)
                             + QStringLiteral("-mal; jede steht im Protokoll."),
                         m.stil, m.titel);
    }
}

} // namespace

Lauf::Lauf(QWidget* fenster) { Lauf_beginnen(fenster); }

bool Lauf_abgelehnt(const QString& name)
{
    // Started from another window while a job runs: the two would share the program's working
    // values and write over each other's output.
    if (!Fremd_im_Lauf()) return false;
    // Told at once, while the job goes on: a message that waited for the job's end would come
    // about a job that is over, and one that waited for an answer would hold the job.
    Hinweis_zeigen(QStringLiteral("Es läuft bereits: ") + Lauf::laufender() + QStringLiteral(".\r\r") + name
                         + QStringLiteral(" wird nicht gestartet. Bitte das Ende abwarten oder die laufende Verarbeitung mit Esc abbrechen "
                                          "und dann erneut starten."),
                     48, name);
    return true;
}

Lauf::Lauf(const QString& name, QWidget* fenster)
{
    if (Lauf_abgelehnt(name)) {
        abgelehnt_ = true;
        return;
    }
    Lauf_beginnen(fenster);
    Laufzustand& z = zustand();
    if (z.name.isEmpty()) z.name = name;
}

Lauf::~Lauf()
{
    if (!abgelehnt_) Lauf_beenden();
}

bool Lauf::aktiv() { return zustand().tiefe > 0; }

QString Lauf::laufender()
{
    const Laufzustand& z = zustand();
    if (z.tiefe == 0) return {};
    return z.name.isEmpty() ? QStringLiteral("eine Verarbeitung") : z.name;
}

bool Fremd_im_Lauf()
{
    const Laufzustand& z = zustand();
    return z.tiefe > 0 && Ereignisse_im_Lauf_Tiefe > z.ereignis_tiefe;
}

void Arbeitsstand_anmelden(std::function<std::function<void()>()> bewahren) { bewahrer().push_back(std::move(bewahren)); }

void Lauf_beginnen(QWidget* fenster)
{
    Laufzustand& z = zustand();
    // Started from a button right after its question, the window may not have the keyboard back
    // yet: the job belongs to the window the question was about.
    if (!fenster) fenster = Fenster_des_Sachbearbeiters();
    if (fenster && !qobject_cast<Balken*>(fenster->window())) z.fenster.emplace_back(fenster);
    if (z.tiefe++ > 0) return;
    z.ereignis_tiefe = Ereignisse_im_Lauf_Tiefe;
    if (!waechter()) {
        waechter() = new Waechter;
        if (QCoreApplication* a = QCoreApplication::instance()) a->installEventFilter(waechter());
    }
}

void Ausgabefenster(QWidget* fenster)
{
    Laufzustand& z = zustand();
    if (z.tiefe == 0 || !fenster || Fremd_im_Lauf()) return;
    z.ausgabe = fenster;
    for (const QPointer<QWidget>& f : z.fenster)
        if (f == fenster) return;
    z.fenster.emplace_back(fenster);
}

void Lauf_beenden()
{
    Laufzustand& z = zustand();
    if (z.tiefe == 0 || --z.tiefe > 0) return;
    delete waechter();
    waechter() = nullptr;
    const std::vector<QPointer<QWidget>> schliessen = std::move(z.zu_schliessen);
    std::vector<Wiederholung> meldungen = std::move(z.meldungen);
    const QPointer<QWidget> bericht = z.ausgabe;
    z = Laufzustand();
    // An Esc the job did not ask about (it ended first, or asks nothing) stops no later job.
    Abbruch = 0;
    // What other windows wrote to the protocol meanwhile, after the job's own lines.
    Protokoll_nachtragen();
    // The end's messages are about the report the job filled: shown over it, they hand the
    // keyboard back to it, so that it stays in front and not the window the job was started from.
    endbericht() = bericht && bericht->isVisible() ? bericht : nullptr;
    // What waited for the job's hold on the database comes before its end is told.
    Meldungen_nachholen();
    ende_melden(std::move(meldungen));
    endbericht() = nullptr;
    // The close asked for during the job, now that nothing of the job uses the window; the
    // posted call is dropped with the window if something else deletes it first.
    for (const QPointer<QWidget>& w : schliessen)
        if (w) QMetaObject::invokeMethod(w.data(), [w] { if (w) w->close(); }, Qt::QueuedConnection);
}

QWidget* Meldungsfenster() { return endbericht(); }

void Lauf_zuruecksetzen()
{
    delete waechter();
    waechter() = nullptr;
    zustand() = Laufzustand();
}

void Schliessen_verwerfen() { zustand().zu_schliessen.clear(); }

bool Schliessen_verlangt()
{
    for (const QPointer<QWidget>& w : zustand().zu_schliessen)
        if (w) return true;
    return false;
}

bool Meldung_wiederholt(const QString& text, int16_t stil, const QString& titel)
{
    Laufzustand& z = zustand();
    if (z.tiefe == 0) return false;
    const QString art = art_von(text, titel);
    // Once it repeats, every row's message goes to the protocol (the first one too), unless
    // the message is a protocolled one's.
    const auto protokollieren = [&titel](const QString& t) {
        if (!t.contains(QLatin1String("(siehe Protokoll)"))) Protokoll_schreiben(2, QStringLiteral("- ") + titel + QStringLiteral(": ") + t);
    };
    for (Wiederholung& m : z.meldungen) {
        if (m.art != art) continue;
        if (m.weitere++ == 0) protokollieren(m.text);
        protokollieren(text);
        return true;
    }
    z.meldungen.push_back({art, text, stil, titel, 0});
    return false;
}

void Unlesbar_melden(const QString& text)
{
    static const QString titel = QStringLiteral("Error");
    Laufzustand& z = zustand();
    if (z.tiefe == 0) {
        Meldung_anzeigen(text, 16, titel);
        return;
    }
    Protokoll_schreiben(2, QStringLiteral("- ") + titel + QStringLiteral(": ") + Leerzeichen_trimmen(text));
    for (Wiederholung& m : z.meldungen)
        if (m.unlesbar) {
            ++m.weitere;
            return;
        }
    z.meldungen.push_back({QString(), text, 16, titel, 0, true});
    Meldung_anzeigen(text, 16, titel);
}

bool Schon_genannt(const QString& text)
{
    Laufzustand& z = zustand();
    if (z.tiefe == 0) return false;
    if (z.genannt.contains(text)) return true;
    z.genannt.insert(text);
    return false;
}

void Ereignisse_im_Lauf(bool nur_gesendete)
{
    const Beiseite beiseite;
    ++Ereignisse_im_Lauf_Tiefe;
    if (nur_gesendete) QCoreApplication::sendPostedEvents();
    else QCoreApplication::processEvents();
    --Ereignisse_im_Lauf_Tiefe;
}

namespace {
Warten_Beobachter& beobachter()
{
    static Warten_Beobachter b;
    return b;
}

int abbruchfragen = 0;

} // namespace

Abbruchfrage::Abbruchfrage() { ++abbruchfragen; }
Abbruchfrage::~Abbruchfrage() { --abbruchfragen; }
bool Abbruchfrage::offen() { return abbruchfragen > 0; }

void Warten_beobachten(Warten_Beobachter b) { beobachter() = std::move(b); }

void Warten_melden(const QString& was)
{
    if (beobachter()) beobachter()(was);
}

bool Im_Lauf_abgewiesen(const QString& titel, const QString& was)
{
    if (!Fremd_im_Lauf() || Register_gehalten().isEmpty()) return false;
    const QString name = Leerzeichen_trimmen(titel);
    // Told at once, as a refused start is (Lauf_abgelehnt).
    Hinweis_zeigen(QStringLiteral("Es läuft bereits: ") + Lauf::laufender() + QStringLiteral(".\r\r") + (name.isEmpty() ? QString() : name + QStringLiteral(": "))
                         + was + QStringLiteral(", es bleibt alles, wie es ist. Bitte das Ende abwarten oder die laufende Verarbeitung mit Esc "
                                                "abbrechen und dann erneut versuchen."),
                     48, titel);
    return true;
}

int Dialog_ausfuehren(QDialog* dialog, const QString& was)
{
    if (Im_Lauf_abgewiesen(dialog->windowTitle(), QStringLiteral("das Fenster wird nicht geöffnet"))) {
        dialog->reject();
        return QDialog::Rejected;
    }
    // What waited for the database file is said before another window waits for the clerk.
    Meldungen_nachholen();
    Warten_melden(was.isEmpty() ? dialog->windowTitle() : was);
    const Beiseite beiseite;
    ++Ereignisse_im_Lauf_Tiefe;
    const int antwort = dialog->exec();
    --Ereignisse_im_Lauf_Tiefe;
    return antwort;
}

void Ereignisse_bis(const std::function<bool()>& fertig, int ms)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!fertig() && uhr.elapsed() < ms) {
        Ereignisse_im_Lauf();
        if (!fertig()) QThread::msleep(2);
    }
}

} // namespace Module1
