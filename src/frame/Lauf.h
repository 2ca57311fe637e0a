#pragma once
// Long jobs (a follow-up run, a count, an import, a layout of thousands of rows) and the one place
// where the program handles events while they run.
//
// A job lives in a Lauf scope. While one lives:
// - closing the job's window, a window around it or the main window does not delete it under the
//   running job: the close asks the job to stop (as Esc does) and is carried out once the job
//   has ended;
// - Esc typed in the job's window or its progress window asks the job to stop;
// - an error message that repeats (the same text but for its numbers) is shown once; the others
//   go to the protocol, and the job's end tells how often it came.
// Events are handled during a job only through Ereignisse_im_Lauf and Dialog_ausfuehren; whatever
// they deliver belongs to other windows, so the database refuses their writes while the job's
// transaction is open.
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
    ~Lauf();
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    // True while any job runs.
    static bool aktiv();
};

// The scope without a block, for the progress window, which opens and closes in two calls.
void Lauf_beginnen(QWidget* fenster);
void Lauf_beenden();

// The clerk declined to stop the job: a close asked for meanwhile is dropped.
void Schliessen_verwerfen();
// True while a close of the job's window waits for the job's end: a job of many steps stops
// before its next one.
bool Schliessen_verlangt();

// A modal dialog's own event loop, counted as events handled while a job runs.
int Dialog_ausfuehren(QDialog* dialog);

// Handles events until fertig() or ms have passed.
void Ereignisse_bis(const std::function<bool()>& fertig, int ms);

// During a job: true when an error message of this kind was shown already; it is then written
// to the protocol and counted instead.
bool Meldung_wiederholt(const QString& text, int16_t stil, const QString& titel);

// During a job: true when this very row was named already (the same text); it is then not named
// again, since a job names a row it cannot read once, whichever of its steps meets it. Outside a
// job always false.
bool Schon_genannt(const QString& text);

// Ends every job scope left open (the test fixture's reset).
void Lauf_zuruecksetzen();

} // namespace Module1
