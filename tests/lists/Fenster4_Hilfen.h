#pragma once
// Driving the selection window as a user does: clicks on cells and header cells, typing into
// cells, and a modal showing whose steps run inside the window's own event loop.
#include "lists/Fenster4.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace Fenster4_Hilfen {

inline void zelle_klicken(Fenster4* f, int zeile, int spalte, bool doppelt = false)
{
    Plattform::Tabelle* g = f->Grid1();
    if (zeile == 0) {
        QHeaderView* h = g->horizontalHeader();
        const QPoint p(h->sectionViewportPosition(spalte) + h->sectionSize(spalte) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
        if (doppelt) QTest::mouseDClick(h->viewport(), Qt::LeftButton, {}, p);
        return;
    }
    const QModelIndex i = g->modell()->index(zeile - 1, spalte);
    g->scrollTo(i);
    const QPoint p = g->visualRect(i).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    if (doppelt) QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
}

// Types a text into a cell of an editable grid, ends it with Enter (which moves on to the next
// row) and clicks the cell again, as a user does before pressing a button for that row.
inline void zelle_tippen(Fenster4* f, int zeile, int spalte, const QString& text)
{
    Plattform::Tabelle* g = f->Grid1();
    zelle_klicken(f, zeile, spalte);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_F2);   // opens the cell editor on the cell's text
    // Closed editors linger until deferred deletion; the open one is the visible one.
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    if (!editor) return;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    zelle_klicken(f, zeile, spalte);
}

// Shows the window modally and runs the steps inside its event loop. A window that is still
// shown after the steps is cancelled, so that a failing test cannot hang.
inline void modal(Fenster4* f, const std::function<void()>& schritte)
{
    QTimer::singleShot(0, [f, schritte] {
        schritte();
        if (Fenster4::geladen() == f && f->isVisible()) QTest::mouseClick(f->Command2(), Qt::LeftButton);
    });
    f->Anzeigen();
}

} // namespace Fenster4_Hilfen

// Runs the steps inside the selection window once it is shown modally; a window still open
// after them is cancelled, so that a failing test cannot hang. gezeigt tells whether it showed.
class Im_Fenster {
public:
    explicit Im_Fenster(std::function<void(Fenster4*)> schritte) : schritte_(std::move(schritte))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            Fenster4* f = Fenster4::geladen();
            if (!f || !f->isVisible()) return;
            timer_.stop();
            gezeigt = true;
            titel = f->windowTitle();
            schritte_(f);
            if (Fenster4::geladen() == f && f->isVisible()) QTest::mouseClick(f->Command2(), Qt::LeftButton);
        });
        timer_.start();
    }
    ~Im_Fenster() { timer_.stop(); }

    bool gezeigt = false;
    QString titel;

private:
    std::function<void(Fenster4*)> schritte_;
    QTimer timer_;
};

// Double-clicks the first row whose cell in the column holds the text.
inline void zeile_nehmen(Fenster4* f, int spalte, const QString& text)
{
    for (int z = 1; z <= f->Grid1()->zeilen(); ++z) {
        if (f->Grid1()->text(z, spalte) == text) {
            Fenster4_Hilfen::zelle_klicken(f, z, spalte, true);
            return;
        }
    }
    ADD_FAILURE() << "keine Zeile mit " << text.toStdString();
}
