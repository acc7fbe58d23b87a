#pragma once
// What every benchmark program's main does first: Google Benchmark's own main, after which the
// program adds its part to the summary.

namespace bench {

// Runs the program's benchmarks; false when an argument is none of Google Benchmark's (it has
// said which).
bool runBenchmarks(int &argc, char **argv);

}  // namespace bench
