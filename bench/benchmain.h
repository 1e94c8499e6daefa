/*
 * Supplies a whole program entry point as a macro, so a benchmark source expands it once, at
 * global scope, and links no other main.
 */
#pragma once
// main() of the benchmarks whose code wants a Qt application (file watches,
// timers): makes one, then runs the benchmarks as BENCHMARK_MAIN does.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

// The application object comes first so that it outlives every benchmark run, and Qt takes its own
// options out of argc and argv before the benchmark library parses the rest. An argument neither
// one knows ends the program with 1 before anything is timed. No event loop is started here, so a
// benchmark that waits for a timer or a file watch must process events itself.
#define QUILLMARK_BENCHMARK_MAIN_WITH_APP()                                                                            \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication app(argc, argv);                                                                              \
        benchmark::Initialize(&argc, argv);                                                                            \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                                        \
            return 1;                                                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
