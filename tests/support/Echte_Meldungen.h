#pragma once
// The real modal message window, answered by a click on one of its buttons as a clerk answers
// it: only once it holds the keyboard, as on a desktop where it takes it when it opens. Under a
// loaded machine the window may show before it is activated; a click before then would hide
// what the program does while the question holds the keyboard.
#include "frame/Module1.h"
#include "frame/frmDialog.h"

#include <QApplication>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>

class Echte_Meldungen {
public:
    // Which button (6 OK, 7 Abbrechen, 3) answers a message of the given text; OK by default.
    using Waehler = std::function<int(const QString& text, frmDialog& d)>;

    explicit Echte_Meldungen(Waehler waehler = {})
        : waehler_(std::move(waehler))
    {
        Module1::Antworter_setzen({});
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { antworten(); });
        timer_.start();
    }
    ~Echte_Meldungen() { timer_.stop(); }

    // Every message's text, in order, and the focus widget while each was up.
    QStringList texte;
    QList<QWidget*> fokus;

private:
    void antworten()
    {
        frmDialog* d = frmDialog::offen();
        if (laeuft_ || !d || !d->isVisible()) {
            gewartet_ = 0;
            return;
        }
        // Waits for the keyboard a bounded while (2 s); past that it answers all the same, and
        // the focus it records shows that the window never held it.
        QWidget* f = QApplication::focusWidget();
        if ((!f || !d->isAncestorOf(f)) && ++gewartet_ < 400) return;
        gewartet_ = 0;
        laeuft_ = true;
        const QString text = d->Label1()->text();
        texte << text;
        fokus << f;
        const int knopf = waehler_ ? waehler_(text, *d) : 6;
        QTest::mouseClick(d->Command1(knopf), Qt::LeftButton);
        laeuft_ = false;
    }

    Waehler waehler_;
    QTimer timer_;
    bool laeuft_ = false;
    int gewartet_ = 0;
};
