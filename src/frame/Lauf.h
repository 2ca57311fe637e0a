#pragma once
// Long jobs (a follow-up run, a count, an import, a layout of thousands of rows) and the one place
// where the program handles events while they run.
//
// A job lives in a Lauf scope. While one lives:
// - closing the job's window (the one it was started from), a window around it or the main
//   window does not delete it under the running job: the close asks the job to stop (as Esc
//   does) and is carried out once the job has ended;
// - Esc asks the job to stop wherever the keyboard is: in its window, its progress window or any
//   other window of the program, but a message, a pop-up and a modal window another window
//   opened meanwhile, which answer Esc themselves; an Esc the job did not ask about is dropped
//   at its end;
// - an error message that repeats (the same text but for its numbers) is shown once; the others
//   go to the protocol, and the job's end tells how often it came.
// Events are handled during a job only through Ereignisse_im_Lauf and Dialog_ausfuehren; whatever
// they deliver belongs to other windows, so the database refuses their writes while the job's
// transaction is open, and they work on a working state of their own: the job's result sets,
// statement, counters, output rows and error count are put aside meanwhile and given back
// after, and the protocol lines they write follow the job's own.
//
// One long job runs at a time: a job named at its start (Lauf(name, fenster)) is refused while
// another runs, with a message naming the running one; it then starts nothing.
#include <QString>
#include <cstdint>
#include <functional>

class QDialog;
class QWidget;

namespace Module1 {

class Lauf {
public:
    // fenster: the window the job belongs to; none: the window that has the keyboard.
    explicit Lauf(QWidget* fenster = nullptr);
    // A long job by the name the clerk knows it by. The caller checks abgelehnt() before it
    // changes anything.
    Lauf(const QString& name, QWidget* fenster);
    ~Lauf();
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    // True while any job runs.
    static bool aktiv();
    // Another long job runs: this one was refused (the clerk was told) and must not start.
    bool abgelehnt() const { return abgelehnt_; }
    // The running long job's name; empty while none runs.
    static QString laufender();

private:
    bool abgelehnt_ = false;
};

// A window the running job writes its output into (a report it fills): closing it asks the job
// to stop, as closing the job's own window does, and is carried out after the job's end.
void Ausgabefenster(QWidget* fenster);

// True, with the message naming the running job, when a job of this name would be refused now
// (started from another window while a job runs): a road that asks or saves before its job
// starts stops here, so that no question of it stands while the running job holds the database.
bool Lauf_abgelehnt(const QString& name);

// The scope without a block, for the progress window, which opens and closes in two calls.
void Lauf_beginnen(QWidget* fenster);
void Lauf_beenden();

// The clerk declined to stop the job: a close asked for meanwhile is dropped.
void Schliessen_verwerfen();
// True while a close of the job's window waits for the job's end: a job of many steps stops
// before its next one.
bool Schliessen_verlangt();

// A modal dialog's own event loop, counted as events handled while a job runs. was names it to
// Warten_melden (its title when empty). Another window's dialog while the job holds the database
// is not shown (Im_Lauf_abgewiesen): it is rejected, as Esc rejects it.
int Dialog_ausfuehren(QDialog* dialog, const QString& was = QString());

// Another window's question, list or modal window while a job holds the database: standing, it
// would hold the file for every other program until answered, and the job could not go on. True,
// with a message naming the running job and what is not done (titel: the question's or window's
// title; was: "die Frage wird nicht gestellt"), when it is not to be shown; the road then goes on
// as after Esc, which keeps everything. The message is told at once and the job goes on
// (Hinweis_zeigen), as with a start refused by Lauf_abgelehnt.
bool Im_Lauf_abgewiesen(const QString& titel, const QString& was);

// A message with one button that nothing waits for: shown at once, it stands beside the running
// job (which goes on, holding what it holds) until the clerk closes it. The same message standing
// already is brought to the front, not shown twice. Meldungen_verwerfen closes those that stand.
void Hinweis_zeigen(const QString& text, int16_t stil, const QString& titel);

// While one lives, the running job asks its own cancel question. It is the one question that
// stands inside the job's transaction or reading: the answer decides whether they stand or are
// taken back, and ending them first would either keep half the work or drop it before the clerk
// has answered. The job holds the database from its start to its end all the same.
class Abbruchfrage {
public:
    Abbruchfrage();
    ~Abbruchfrage();
    Abbruchfrage(const Abbruchfrage&) = delete;
    Abbruchfrage& operator=(const Abbruchfrage&) = delete;
    static bool offen();
};

// Told each time a message, a question or a modal window is about to wait for the clerk, with
// what waits (the message's text or the window's title). Whatever holds the database file at
// that moment holds it for every other program until the clerk answers.
using Warten_Beobachter = std::function<void(const QString& was)>;
void Warten_beobachten(Warten_Beobachter beobachter);
void Warten_melden(const QString& was);

// True while the events handled during a job are another window's (not the job's own code).
bool Fremd_im_Lauf();

// A part of a job's working state that lives in a layer above this one. bewahren is called when
// another window's events begin to be handled during a job: it puts the job's value aside (the
// other window may work on a copy or a fresh one) and gives back what restores it after.
void Arbeitsstand_anmelden(std::function<std::function<void()>()> bewahren);

// The same for a plain value: the other window works on a copy, the job's value comes back.
template <typename T>
std::function<std::function<void()>()> Wert_bewahrer(T& wert)
{
    return [&wert]() -> std::function<void()> { return [&wert, alt = T(wert)] { wert = alt; }; };
}
template <typename T>
bool Wert_bewahren(T& wert)
{
    Arbeitsstand_anmelden(Wert_bewahrer(wert));
    return true;
}

// Handles events until fertig() or ms have passed.
void Ereignisse_bis(const std::function<bool()>& fertig, int ms);

// During a job: true when an error message of this kind was shown already; it is then written
// to the protocol and counted instead.
bool Meldung_wiederholt(const QString& text, int16_t stil, const QString& titel);
// The window the messages shown now belong to ahead of the active one (the report a job filled,
// while the job's end is told); nullptr otherwise.
QWidget* Meldungsfenster();

// During a job: true when this very row was named already (the same text); it is then not named
// again, since a job names a row it cannot read once, whichever of its steps meets it. Outside a
// job always false.
bool Schon_genannt(const QString& text);

// Names a row that cannot be read. Within a job every such row is one kind of message, whatever
// its table, column or value: the first is shown, each one is written to the protocol, and the
// job's end says how many more there were. Outside a job it is shown as it comes.
void Unlesbar_melden(const QString& text);
// Protocol lines another window writes while a job runs wait (Protokoll_Zeilen holds them), so
// that the job's section stays whole and a new protocol begun meanwhile does not replace it; the
// job's end writes them after its own.
void Protokoll_nachtragen();

// The window the clerk works in: the one with the keyboard; right after a message has closed,
// while the window system has not yet given the keyboard back, the window the message was about.
QWidget* Fenster_des_Sachbearbeiters();

// Ends every job scope left open (the test fixture's reset).
void Lauf_zuruecksetzen();

} // namespace Module1
