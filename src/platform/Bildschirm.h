#pragma once
// Where a window may stand: inside the area that holds it (the work area of the main window, or
// the screen without the desktop's panels).
#include <QRect>
#include <algorithm>

namespace Plattform {

// The rectangle moved until it lies inside the area; one larger than the area starts at the
// area's top or left edge, so that its title and first controls can be seen.
inline QRect Im_Platz(QRect r, const QRect& platz)
{
    if (platz.isEmpty()) return r;
    r.moveRight(std::min(r.right(), platz.right()));
    r.moveBottom(std::min(r.bottom(), platz.bottom()));
    r.moveLeft(std::max(r.left(), platz.left()));
    r.moveTop(std::max(r.top(), platz.top()));
    return r;
}

} // namespace Plattform
