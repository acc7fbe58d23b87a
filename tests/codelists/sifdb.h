#pragma once
// The code-list tests' database: a private registry whose Oracle home loads the build's
// liboci.so, a fresh copy of the bootstrapped database, the shared data module DataModule1 with
// its session "Zozizoviv" connected as the demo operator OPERATER, and DMNomenkl.

#include "platform/core/ansistring.h"

#include <string>

class TOCIQuery;

namespace sifdb {

// Connects (once per process) and creates DMNomenkl.
void spoji();
// The first column of the first row as text ("" for NULL or no row), read as the superuser.
std::string scalar(const std::string &sql);
void exec(const std::string &sql);
// The query's SQL text, its lines joined by blanks.
String tekstUpita(TOCIQuery *query);

}  // namespace sifdb
