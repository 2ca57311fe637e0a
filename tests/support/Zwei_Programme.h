#pragma once
// Two programs on one database: the test binary starts itself as children that run one test
// and begin their work together, or at the moment the parent gives the start.
#include <QProcess>
#include <QString>
#include <memory>

namespace Zwei_Programme {

// The child side: connects to the database named in the environment variable, says it is ready
// and waits for the start. False when this program is no child (or the start never came).
bool Kind_beginnt(const char* variable);
// The same in two steps, so that a child can load and type before it says it is ready: the
// connection (false when this program is no child or it failed), then ready and the start.
bool Kind_verbinden(const char* variable);
bool Start_abwarten();
// Starts two children running the test filter on the database db (disconnected), starts them
// together and waits for both; every failure is a test failure.
void laufen_lassen(const char* variable, const QString& db, const QString& filter);

// The parent side of one child: started on db with the test filter and waited for until it is
// ready (nullptr and a test failure when it never was); the start given; its end waited for,
// which must be a passed test.
std::unique_ptr<QProcess> Kind_starten(const char* variable, const QString& db, const QString& filter);
void Start_geben(const QString& db);
void Ende_abwarten(QProcess& kind);

} // namespace Zwei_Programme
