/*
 * Hands the arguments to Google Benchmark, refuses any it leaves unrecognized, and otherwise runs
 * the registered benchmarks and shuts the library down.
 */
#include "bench/run.h"

#include <benchmark/benchmark.h>

namespace bench {

bool runBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

}  // namespace bench
