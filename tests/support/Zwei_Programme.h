#pragma once
// Two programs on one database: the test binary starts itself twice as children that run one
// test and begin their work together.
#include <QString>

namespace Zwei_Programme {

// The child side: connects to the database named in the environment variable, says it is ready
// and waits for the start. False when this program is no child (or the start never came).
bool Kind_beginnt(const char* variable);
// Starts two children running the test filter on the database db (disconnected), starts them
// together and waits for both; every failure is a test failure.
void laufen_lassen(const char* variable, const QString& db, const QString& filter);

} // namespace Zwei_Programme
