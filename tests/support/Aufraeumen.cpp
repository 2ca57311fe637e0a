#include "support/Aufraeumen.h"

#include "frame/Module1.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace Aufraeumen {

namespace {

// A listener's OnTestEnd runs after the fixture's destructor: what a fixture owns is gone by
// then, and what is left over is no one's.
class Nach_jedem_Test : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { Fenster_schliessen(); }
};

} // namespace

int Fenster_schliessen()
{
    Module1::Balken_schliessen();
    int geschlossen = 0;
    // Deleting a window may delete others it owns; each is checked again before it is touched.
    QList<QPointer<QWidget>> fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) fenster.append(w);
    for (const QPointer<QWidget>& w : fenster) {
        if (!w || w->parentWidget()) continue;
        w->hide();
        delete w.data();
        ++geschlossen;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return geschlossen;
}

void Eintragen() { ::testing::UnitTest::GetInstance()->listeners().Append(new Nach_jedem_Test); }

} // namespace Aufraeumen
