#pragma once
// The health-care tests' database: the program's session (programdb) on a database with the rows
// of fixture.sql, the operator OPERATER working in unit 10902, and the data modules of health
// care, of the code lists and of finance its windows use.

#include "tests/db/pq.h"

#include <string>

namespace zdrdb {

// Connects and creates the modules, once per process.
void spoji();
// A session on the same database as the cluster's superuser, to check what the program wrote.
dbtest::Session &baza();
std::string vrijednost(const std::string &sql);
std::string tekstLoga();

}  // namespace zdrdb
