#pragma once
// Where a benchmark runs under valgrind --tool=callgrind --instr-atstart=no, the stretch it measures
// is counted between these marks; elsewhere they do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif
