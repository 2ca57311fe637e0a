#pragma once
// A stand-in for a full disk: while it lives, no file of this program grows past the given size;
// a write beyond fails with "File too large" instead of ending the program. Wie_das_Programm
// leaves the signal the limit raises as the program has set it (a test of the program's own
// start), so that a program that did not ignore it would end.
#include <csignal>
#include <sys/resource.h>

class Dateigrenze {
public:
    enum Signal { Ignoriert, Wie_das_Programm };
    explicit Dateigrenze(rlim_t bytes, Signal signal = Ignoriert)
    {
        gesetzt_ = getrlimit(RLIMIT_FSIZE, &alt_) == 0;
        signal_ = std::signal(SIGXFSZ, signal == Ignoriert ? SIG_IGN : SIG_DFL);
        if (signal == Wie_das_Programm) std::signal(SIGXFSZ, signal_);
        struct rlimit eng = alt_;
        eng.rlim_cur = bytes;
        gesetzt_ = gesetzt_ && setrlimit(RLIMIT_FSIZE, &eng) == 0;
    }
    ~Dateigrenze()
    {
        if (gesetzt_) setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;
    bool gesetzt() const { return gesetzt_; }

private:
    struct rlimit alt_ {};
    void (*signal_)(int) = SIG_DFL;
    bool gesetzt_ = false;
};
