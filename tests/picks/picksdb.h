#pragma once
// The person and payer pick tests' database: the program's session (programdb) on a copy with
// the demo data and the rows of fixture.sql, the operator working in unit 10900 in Bosnian,
// and the modules DMNaziviSifri, DMNomenkl and DMObv.

#include "tests/db/pq.h"

#include <string>
#include <vector>

namespace picksdb {

// Connects and creates the modules, once per process.
void spoji();
// A session on the same database as the cluster's superuser, to check what the program wrote.
dbtest::Session &baza();
// The first column of every row of the query.
std::vector<std::string> stupac(const std::string &sql);
std::string tekstLoga();

}  // namespace picksdb
