#pragma once
// After every test, once its fixture is destroyed: every top-level window still there (a
// single-instance window, a dialog shown and never closed) is closed and deleted, and the
// deferred deletes are delivered, so that the next test in the same process starts with no
// window of an earlier one in the way of its focus, its modal dialog or its window search.
namespace Aufraeumen {

// Adds the clean-up to the test program's listeners (once, before the tests run).
void Eintragen();

// The clean-up itself: closes and deletes every top-level widget; the count closed.
int Fenster_schliessen();

} // namespace Aufraeumen
