#pragma once
// Legibility of a shown window as a clerk sees it: no text drawn smaller than the desktop's
// normal font, and no caption, label or box text cut off by its control.
#include <QStringList>

class QWidget;

namespace Lesbarkeit {

// The faults found among the window's visible controls, one line each (empty: none).
QStringList Maengel(const QWidget* fenster);

} // namespace Lesbarkeit
