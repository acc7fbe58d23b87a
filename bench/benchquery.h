#pragma once
// The data-access layer's connections for the benchmarks: a private registry whose Oracle home
// loads the build's client library, and connections to the benchmarks' database.

class TOCIDatabase;

namespace bench {

// Connected on first call; one per process.
TOCIDatabase *queryConnection(const char *ociLibrary);
// The same user's connection under the program's own name "Zozizoviv", for the program's
// windows and data modules; connected on first call.
TOCIDatabase *programConnection(const char *ociLibrary);

}  // namespace bench
