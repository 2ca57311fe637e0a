#pragma once
// The language of the program as a whole: Qt's own dialogs and buttons speak German, and dates
// and numbers take the German form, whatever the system's locale. The program's own texts are
// German already and stay as they are.
class QCoreApplication;

namespace Sprache {

// Makes German the default locale and installs Qt's German translations (from Qt's
// translations folder) on app. False when the translations could not be loaded; the program
// then runs with Qt's English texts.
bool Einrichten(QCoreApplication& app);

} // namespace Sprache
