#pragma once
// The run every benchmark program makes once its application stands.
#include <benchmark/benchmark.h>

inline void benchmarks_laufen(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
