#pragma once
// The lookup and pick tests' database: the program's session (programdb) on a database with the
// rows of fixture.sql, the operator working in unit 10902 in Bosnian, and the modules
// DMNaziviSifri, DMZdrUstanove and DMLijecnici.

#include "tests/db/pq.h"

#include <string>
#include <vector>

namespace lookupdb {

// Connects and creates the modules, once per process.
void spoji();
// A session on the same database as the cluster's superuser, to check what the program wrote.
dbtest::Session &baza();
// The first column of every row of the query.
std::vector<std::string> stupac(const std::string &sql);
std::string tekstLoga();

}  // namespace lookupdb
