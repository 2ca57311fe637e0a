#pragma once
// Keys where a keyboard sends them: to the focus widget, else to the active window; and the
// window given back the keyboard as a desktop gives it.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace Tastatur {

inline QWidget* Ziel()
{
    QWidget* f = QApplication::focusWidget();
    return f ? f : QApplication::activeWindow();
}

// A key to Ziel(), then the events it caused; false when no window has the keyboard.
inline bool Taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget* w = Ziel();
    if (!w) return false;
    QTest::keyClick(w, k, m);
    QApplication::processEvents();
    return true;
}

// Text typed where a keyboard types it; false when no window has the keyboard.
inline bool Tippen(const QString& text)
{
    QWidget* w = Ziel();
    if (!w) return false;
    QTest::keyClicks(w, text);
    QApplication::processEvents();
    return true;
}

// The window active again once a window over it (a list, a message) has closed, as a desktop
// makes it: the test platform gives the activation only when asked.
inline void Zurueck(QWidget* fenster)
{
    QApplication::processEvents();
    if (QApplication::activeWindow() != fenster) {
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
    }
    QApplication::processEvents();
}

// The window minimised to the task bar and restored, as the clerk does it: the window system
// hides it and shows it again, then gives it the keyboard back.
inline void Minimieren_und_wiederherstellen(QWidget* fenster)
{
    fenster->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(fenster->isMinimized());
    fenster->showNormal();
    Zurueck(fenster);
}

} // namespace Tastatur
