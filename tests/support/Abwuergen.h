#pragma once
// A program killed part way through a job: the test binary starts itself as a child that runs
// one test, stops at the job's cancel question and waits there to be killed.
#include <QProcess>
#include <QString>

namespace Abwuergen {

// The child's side: true in the child the parent started (its test runs only there).
bool Ist_Kind();
// The child's side, first: connects to the parent's database and takes its export folder.
// False when the connection fails.
bool Kind_verbinden();

// Esc in the progress window as soon as the job opens it.
void Esc_im_Fortschritt();
// The child's side: at the cancel question "mittendrin" on the output, then a long wait; every
// other question answered with its first button.
void Kind_antworten();
// The child's side, before it starts the job: Esc in the progress window, and Kind_antworten.
void Kind_vorbereiten();
// The parent's side: closes this program's connection, starts this program running the test
// filter on the same database and export folder, and waits until the child stands at its cancel
// question. False (with the child's output) when it never got there.
bool bis_mittendrin(QProcess& kind, const QString& filter, QByteArray* ausgabe = nullptr);

} // namespace Abwuergen
