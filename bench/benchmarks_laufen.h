#pragma once
// The run every benchmark program makes once its application stands. Each benchmark sets the
// program beside a reference and reports their ratio (a counter "ratio", or one ending in
// "_ratio"); a benchmark that stopped with an error or reports none measured nothing. Such runs
// are named at the end ("bench check failed: ...") and the run's exit status is 1, so that a
// benchmark that can no longer measure shows in the probe run of the tests.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

class Messpruefung : public benchmark::ConsoleReporter {
public:
    Messpruefung() : benchmark::ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}
    std::vector<std::string> fehler;
    int gelaufen = 0;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            ++gelaufen;
            if (r.error_occurred) fehler.push_back(r.benchmark_name() + ": " + r.error_message);
            else if (!hat_ratio(r)) fehler.push_back(r.benchmark_name() + ": no ratio");
        }
    }

private:
    // A ratio of something measured: a number above zero.
    static bool hat_ratio(const Run& r)
    {
        for (const auto& [name, zaehler] : r.counters) {
            const bool ratio = name == "ratio" || (name.size() > 6 && name.compare(name.size() - 6, 6, "_ratio") == 0);
            if (ratio && std::isfinite(zaehler.value) && zaehler.value > 0) return true;
        }
        return false;
    }
};

// 0 when every benchmark that ran reported its ratio (and one ran), else 1.
inline int benchmarks_laufen(int& argc, char** argv)
{
    bool nur_liste = false;
    for (int i = 1; i < argc; ++i) nur_liste = nur_liste || std::strncmp(argv[i], "--benchmark_list_tests", 22) == 0;
    benchmark::Initialize(&argc, argv);
    Messpruefung pruefung;
    benchmark::RunSpecifiedBenchmarks(&pruefung);
    benchmark::Shutdown();
    if (nur_liste) return 0;
    if (pruefung.gelaufen == 0) pruefung.fehler.emplace_back("no benchmark ran");
    for (const std::string& f : pruefung.fehler) std::fprintf(stderr, "bench check failed: %s\n", f.c_str());
    return pruefung.fehler.empty() ? 0 : 1;
}
