#pragma once
// The clerk's road to the print preview: the program's main window started on the benchmark's
// database, F10 pressed in one of its windows until the preview's page view has painted, the
// preview closed as the clerk closes it.
#include "app/ZEL.h"
#include "frame/Module1.h"
#include "printing/frmPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPushButton>
#include <QTest>
#include <memory>

inline std::unique_ptr<ZEL>& programm()
{
    static std::unique_ptr<ZEL> z;
    return z;
}

// The main window, started once and past its start window.
inline ZEL* programm_starten()
{
    std::unique_ptr<ZEL>& hauptfenster = programm();
    if (!hauptfenster) {
        hauptfenster = std::make_unique<ZEL>(QStringLiteral("DBSQL=3;DB=") + Module1::DB_Name + QLatin1Char(';'));
        hauptfenster->starten();
        QElapsedTimer start;
        start.start();
        while (hauptfenster->Start_offen() && start.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return hauptfenster.get();
}

// F10 as the clerk presses it in the window that has the keyboard (or fenster), until the
// preview's page view has painted: milliseconds, or -1 when it had not painted after grenze_ms.
// Not inlined, so that an instruction count can be taken over this span alone.
[[gnu::noinline]] inline double f10_bis_gemalt(QWidget* fenster, int grenze_ms)
{
    struct Wache : QObject {
        bool gemalt = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o->parent() && qobject_cast<QGraphicsView*>(o->parent()) && frmPreview::Instanz()
                && frmPreview::Instanz()->isAncestorOf(static_cast<QWidget*>(o)))
                gemalt = true;
            return false;
        }
    } wache;
    qApp->installEventFilter(&wache);
    QElapsedTimer t;
    t.start();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fenster, Qt::Key_F10);
    while (!wache.gemalt && t.elapsed() < grenze_ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&wache);
    return wache.gemalt && frmPreview::Instanz() ? ms : -1;
}

// "Abbrechen" in the open preview; false when the preview stayed.
inline bool vorschau_schliessen()
{
    frmPreview* f = frmPreview::Instanz();
    if (!f) return false;
    QTest::mouseClick(f->Command1(0), Qt::LeftButton);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    return !frmPreview::Instanz();
}
