#pragma once
// A program killed part way through a job: the test binary starts itself as a child that runs
// one test, stops at the job's cancel question and waits there to be killed.
#include <QProcess>
#include <QString>

namespace Abwuergen {

// The child's side, first: connects to the database and takes the export folder the parent
// named in the two environment variables. False when the connection fails.
bool Kind_verbinden(const char* db_variable, const char* export_variable);

// The child's side, before it starts the job: Esc in the progress window as soon as the job
// opens it, and at the cancel question "mittendrin" on the output, then a long wait.
void Kind_vorbereiten();
// Starts this program running the test filter with the environment, and waits until the child
// stands at its cancel question. False (with the child's output) when it never got there.
bool bis_mittendrin(QProcess& kind, const QString& filter, const QProcessEnvironment& env, QByteArray* ausgabe = nullptr);

} // namespace Abwuergen
