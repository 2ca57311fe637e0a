#pragma once
// What a catalogue module's header names without needing it whole (the calling window, the row
// reader, the table's declaration, the one-text catalogue's description, the editor's binding),
// and the fixed-width texts its records hold.
#include "platform/FixText.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext {
struct Tabelle;
}
} // namespace Datenbank
namespace Katalog {
struct Einzeltext;
}
namespace Katalog_Editor {
struct Anbindung;
}
