#pragma once
// What a started process of the first-start benchmark uses to note its moments; Qt alone, so
// that the bare window's program links nothing of the register.
#include <QApplication>
#include <QEvent>
#include <ctime>
#include <functional>

// Now on the clock all processes of the machine share, in nanoseconds.
inline qint64 jetzt_ns()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A started process's application: once an event it was handed is served whole (with all that
// was sent within it: a paint with its children's paints and the flush to the screen), it asks
// whether a moment it waits for has come. So the moment is that of the work itself, not of the
// end of a processEvents that went on with the work queued behind it.
class Messapp : public QApplication {
public:
    using QApplication::QApplication;
    std::function<void()> nach_ereignis;
    bool notify(QObject* o, QEvent* e) override
    {
        ++tiefe_;
        const bool r = QApplication::notify(o, e);
        if (--tiefe_ == 0 && nach_ereignis) nach_ereignis();
        return r;
    }

private:
    int tiefe_ = 0;
};

// Notes the first paint of a window.
struct Malwache : QObject {
    bool gemalt = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) gemalt = true;
        return false;
    }
};
