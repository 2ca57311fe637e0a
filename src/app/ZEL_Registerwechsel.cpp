// The main window's part of a switch of register: no window keeps data of the register left.
#include "app/ZEL.h"
#include "printing/Druckfenster.h"
#include "printing/frmChart.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <utility>

bool ZEL::Register_verlassen(QWidget* ausser)
{
    const QWidget* bleibt = ausser ? ausser->window() : nullptr;
    // The work area's windows, the one used last first, then the menus' windows of their own.
    QList<QPointer<QWidget>> fenster;
    const QList<QMdiSubWindow*> liste = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = liste.crbegin(); it != liste.crend(); ++it) fenster << QPointer<QWidget>(*it);
    for (const QPointer<QWidget>& w : std::as_const(offen_))
        if (w && w->window() != this && w->window() != bleibt && w->isVisible()) fenster << QPointer<QWidget>(w->window());
    // Each window's close asks about its typing; the first one kept open stops the switch.
    for (const QPointer<QWidget>& f : fenster)
        if (f && !f->close()) return false;
    // The report window and its chart, windows of their own that hold no typing: their rows
    // are the register's left, and a double click on one would open the other's case.
    frmChart::Entladen();
    Druckfenster::Entladen();
    return true;
}
