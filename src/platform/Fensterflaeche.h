#pragma once
// A window's controls stand at fixed positions, made for the window's own size. Where the window
// is held smaller (by the work area, the clerk, the screen or maximised on a small screen) they
// scroll instead of being cut off; where it has its size, nothing of it shows.
#include <QMargins>
#include <QRect>

class QScrollArea;
class QWidget;

namespace Plattform {

// Called by the builder once per window: before the window is first shown, its controls move into
// the contents of a scroll area that fills the window (a window with a layout of its own is left
// as it is). The contents need what the controls take, with the window's own margin beyond them;
// scroll bars appear only where the window is smaller than that. A window of its own taller or
// wider than the room on its screen opens no larger than that room. A window that scrolls works
// as one standing whole: a field the keyboard moves to by Tab, a key or the program is scrolled
// into view, in the window and in the work area (not one given back on a click, nor one already
// wholly in view); the wheel over a list box or spin without the keyboard scrolls the window; a
// move over the bare background reaches the window's own mouse tracking.
void Flaeche_einrichten(QWidget* fenster);

// The widget the window's controls stand in: the scroll area's contents once the window has
// been shown, else the window itself.
QWidget* Flaeche(const QWidget* fenster);
// The scroll area around the window's controls, or nullptr before the window was first shown.
QScrollArea* Rollbereich(const QWidget* fenster);

// The room a window of its own may take: the available area of its screen (the desktop's panels
// left out).
QRect Verfuegbarer_Platz(const QWidget* fenster);
// Where a test stands in a screen of another size: every window of its own is given this room
// (an empty rectangle gives back the screen's).
void Verfuegbaren_Platz_setzen(const QRect& platz);

// The frame the desktop puts around a window of its own, as it shows on one already shown;
// none where there is no such window (no window manager).
QMargins Fensterrahmen();

} // namespace Plattform
