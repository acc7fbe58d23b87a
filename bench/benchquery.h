#pragma once
// The data-access layer's connections for the benchmarks: a private registry whose Oracle home
// loads the build's client library, and connections to the benchmarks' database.

class TOCIDatabase;

namespace bench {

// Connected on first call; one per process.
TOCIDatabase *queryConnection(const char *ociLibrary);
// Connects `database` as the benchmarks' login through the build's client library.
void connect(TOCIDatabase *database, const char *ociLibrary);

}  // namespace bench
