#pragma once
// The windows of the menus, known by name: each window module registers how it is made, and the
// main window shows it. Lower layers open windows through here without knowing the main window.
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace Fensterregister {

// Makes the window; the argument is the main window (its parent), or nullptr.
using Fabrik = std::function<QWidget*(QWidget* hauptfenster)>;

void Fenster_registrieren(const QString& name, Fabrik fabrik);
// The registered factory, or an empty function.
Fabrik Fabrik_zu(const QString& name);

// Set by the main window while it lives: shows the named window (one instance each).
inline std::function<QWidget*(const QString& name)> Zeigen;
// The main window while it lives, else nullptr.
inline QPointer<QWidget> Hauptfenster;
// Set by the main window while it lives: before the program connects to another register, every
// window that shows or holds data of the one it leaves is settled (its own question about typing
// not yet stored) and closed, all but ausser (the window that asks). False when a window stayed
// open because the clerk stopped at its question: the connection must then stay as it is.
inline std::function<bool(QWidget* ausser)> Register_verlassen;

// The window that asked for the window being made, while its factory runs (nullptr when none
// was named): a window that opens over another one places itself by it.
inline QPointer<QWidget> Oeffner;

// Shows the named window through the main window; nullptr without one. oeffner: the window it
// is opened from.
QWidget* Fenster_zeigen(const QString& name, QWidget* oeffner = nullptr);

// Tells the user that this version holds no such window yet (the menu items say the same).
void Nicht_enthalten(const QString& titel);
// The named window, or the note above when this version has none.
QWidget* Fenster_oder_Hinweis(const QString& name, const QString& titel, QWidget* oeffner = nullptr);

// Closes a window with its frame in the main window's work area, if it has one; false when the
// window refused.
bool Schliessen(QWidget* fenster);

// The program's icon, drawn once.
QIcon Programmsymbol();

} // namespace Fensterregister
