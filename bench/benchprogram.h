#pragma once
// The program's shared data module for the benchmarks that run its windows and imports.

class TOCIDatabase;

namespace bench {

// DataModule1 made as the program makes it (in the offscreen application, without the login its
// creation handler asks for), its session "Zozizoviv" connected as the benchmarks' login on the
// first call; returns that session.
TOCIDatabase *programConnection(const char *ociLibrary);

}  // namespace bench
