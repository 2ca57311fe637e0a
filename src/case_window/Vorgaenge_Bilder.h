#pragma once
// The case window's pictures, drawn by the program: toolbar, selection buttons, the map and
// inspection buttons, and the 32 tab pictures in four sets of eight.
#include <QIcon>

namespace Vorgaenge_Bilder {

QIcon Werkzeug(int index);   // toolbar picture Image0(index)
QIcon Auswahl();             // selection button beside a field
QIcon Pruefung();
QIcon Karte();
// Tab picture n (0..31): set n / 8, tab position n % 8; a null icon beyond the 32.
QIcon Reiter(int n);

} // namespace Vorgaenge_Bilder
