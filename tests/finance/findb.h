#pragma once
// The finance tests' database: the program's session (programdb) on a database with the rows of
// fixture.sql, the operator OPERATER working in unit 10902, and the data modules of finance and
// of the code lists, units and medical lookups its windows use.

#include "platform/core/datetime.h"
#include "tests/db/pq.h"

#include <string>

namespace findb {

// The moment the tests' fixed clock shows.
inline const TDateTime Trenutak = EncodeDate(2026, 3, 14) + EncodeTime(10, 25, 30, 0);

// Connects and creates the modules, once per process.
void spoji();
// For the windows: the main window stand-in they open in, and the localisation that creates them.
void prozori();
// A session on the same database as the cluster's superuser, to check what the program wrote.
dbtest::Session &baza();
// The first column of the first row of the query.
std::string vrijednost(const std::string &sql);
std::string tekstLoga();

}  // namespace findb
