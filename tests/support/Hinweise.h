#pragma once
// The messages that stand on the screen while the program goes on: every message window shown
// that no one waits for (not modal), with its text as it reads there.
#include "frame/frmDialog.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>

inline QList<frmDialog*> Hinweisfenster()
{
    QList<frmDialog*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmDialog*>(w); d && d->isVisible() && !d->isModal()) l << d;
    return l;
}

inline QStringList Hinweise_auf_dem_Schirm()
{
    QStringList l;
    for (const frmDialog* d : Hinweisfenster()) l << d->Label1()->text();
    return l;
}
