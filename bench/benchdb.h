#pragma once
// The benchmarks' data: narrow rows in the throwaway cluster that scripts/bench starts.

#include <string>

namespace bench {

// The database the benchmarks use, created from the bootstrapped template on first call.
std::string database();

// Makes sure table bench_narrow(id, name, amount) holds exactly `rows` rows; returns its name.
std::string narrowTable(int rows);

}  // namespace bench
