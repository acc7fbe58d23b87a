#pragma once
// The data-access layer's connection for the benchmarks: a private registry whose Oracle home
// loads the build's client library, and the connection "BENCH" to the benchmarks' database.

class TOCIDatabase;

namespace bench {

// Connected on first call; one per process.
TOCIDatabase *queryConnection(const char *ociLibrary);

}  // namespace bench
