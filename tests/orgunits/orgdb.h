#pragma once
// The organisational-unit tests' database: a fresh copy of the bootstrapped database reached
// through the build's liboci.so, the shared data module DataModule1 with its session
// "Zozizoviv" connected as the demo operator OPERATER (in the offscreen application), the units' module DMOrgJed, and the
// program's log in a private folder at level 3.

#include "tests/db/pq.h"

#include <string>
#include <vector>

namespace orgdb {

// Connects and creates DMOrgJed, once per process.
void spoji();
// A session on the same database as the cluster's superuser, to check what the program wrote.
dbtest::Session &baza();
// The first column of every row of the query.
std::vector<std::string> stupac(const std::string &sql);
std::string tekstLoga();

}  // namespace orgdb
