#pragma once
// The program and its reference measured in turn, round after round, so that both meet the same
// load of the machine. A comparison reports the program's median as its time, and beside it the
// rows (or pages) each side gave, the reference's median and, as `ratio`, the median of the
// per-round ratios program / reference. Benchmarks that use it run one iteration with manual time.
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

// A probe run (BENCH_PROBE set) runs every benchmark once on a small register, to see that each
// still measures and reports its ratio; its figures say nothing about speed.
inline bool probelauf() { return qEnvironmentVariableIsSet("BENCH_PROBE"); }

// The size of a benchmark's register: voll when measuring, probe in a probe run.
inline int groesse(int voll, int probe) { return probelauf() ? probe : voll; }

// The rounds of a comparison: BENCH_RUNDEN when set, at least 7; one in a probe run.
inline int runden_zahl() { return probelauf() ? 1 : std::max(7, qEnvironmentVariableIntValue("BENCH_RUNDEN")); }

inline double median(std::vector<double> v)
{
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The processor time (user and system) of this process and its finished children, in ms: on a
// machine that others load as well it varies far less than the time waited.
inline double prozessorzeit_ms()
{
    double ms = 0;
    for (const int wer : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage r{};
        getrusage(wer, &r);
        ms += static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
    }
    return ms;
}

// One measured run: milliseconds waited, what it gave (rows, pages), and where known the
// processor time it took; ms < 0 when it failed.
struct Messung {
    double ms = -1;
    double menge = 0;
    double cpu_ms = -1;
};

// The rounds of one side.
struct Seite {
    std::vector<double> ms, cpu_ms;
    double menge = -1;   // the least any round gave
    void aufnehmen(const Messung& m)
    {
        ms.push_back(m.ms);
        if (m.cpu_ms >= 0) cpu_ms.push_back(m.cpu_ms);
        menge = menge < 0 ? m.menge : std::min(menge, m.menge);
    }
    double median_ms() const { return median(ms); }
};

// The median of the per-round ratios a[i] / b[i].
inline double verhaeltnis(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> v;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (b[i] > 0) v.push_back(a[i] / b[i]);
    return median(v);
}
inline double verhaeltnis(const Seite& a, const Seite& b) { return verhaeltnis(a.ms, b.ms); }

// Runs programm and referenz in turn for the rounds; false (and the benchmark skipped) when a
// round failed or gave nothing, which would be no measurement.
inline bool vergleichen(benchmark::State& state, const std::function<Messung()>& programm, const std::function<Messung()>& referenz,
                        Seite& p, Seite& r)
{
    for (int i = 0; i < runden_zahl(); ++i) {
        // Every other round the reference goes first, so that a machine speeding up or slowing
        // down over the rounds does not favour the side that always runs second.
        Messung runde[2];
        for (int k = 0; k < 2; ++k) {
            const bool prog = (k == 0) == (i % 2 == 0);
            const Messung m = prog ? programm() : referenz();
            if (m.ms < 0 || m.menge <= 0) {
                state.SkipWithError(prog ? "program round failed or gave nothing" : "reference round failed or gave nothing");
                return false;
            }
            (prog ? p : r).aufnehmen(m);
            runde[prog ? 0 : 1] = m;
        }
        // Every round on its own line, so that an outlier shows.
        std::fprintf(stderr, "round %d: program %.1f ms (%.0f), reference %.1f ms (%.0f), ratio %.2f\n", i + 1, runde[0].ms, runde[0].menge,
                     runde[1].ms, runde[1].menge, runde[0].ms / runde[1].ms);
    }
    return true;
}

// The program's median as the iteration's time, and the counters beside it.
inline void berichten(benchmark::State& state, const Seite& p, const Seite& r, const std::string& einheit = "Zeilen")
{
    state.SetIterationTime(p.median_ms() / 1000.0);
    state.counters[einheit] = p.menge;
    state.counters["Referenz_" + einheit] = r.menge;
    state.counters["Referenz_ms"] = r.median_ms();
    state.counters["ratio"] = verhaeltnis(p, r);
    state.counters["Runden"] = static_cast<double>(p.ms.size());
    if (!p.cpu_ms.empty() && p.cpu_ms.size() == r.cpu_ms.size()) {
        state.counters["CPU_ms"] = median(p.cpu_ms);
        state.counters["Referenz_CPU_ms"] = median(r.cpu_ms);
        state.counters["CPU_ratio"] = verhaeltnis(p.cpu_ms, r.cpu_ms);
    }
}

// A benchmark that is one comparison: its rounds, then its report; false when a round failed.
inline bool vergleichen_und_berichten(benchmark::State& state, const std::function<Messung()>& programm, const std::function<Messung()>& referenz,
                                      const std::string& einheit = "Zeilen")
{
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, programm, referenz, p, r)) return false;
        berichten(state, p, r, einheit);
    }
    return true;
}
