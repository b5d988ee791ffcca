// The benchmarks' main: Google Benchmark's own, plus the window benchmarks,
// which are registered only where a display can show their window.

#include "sdl2/WindowBench.hpp"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    windowbench::registerWhereThereIsADisplay(benchmark::GetBenchmarkFilter());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
