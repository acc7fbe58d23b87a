#pragma once
// The person and payer pick tests' database: the program's session (programdb) on a copy with
// the demo data and the rows of fixture.sql, the operator working in unit 10900 in Bosnian,
// and the modules DMNaziviSifri, DMNomenkl and DMObv.

#include "platform/core/ansistring.h"
#include "tests/db/pq.h"

#include <string>
#include <vector>

class TOCIQuery;

namespace picksdb {

// Payers of fixture.sql: a bakery with three holders in force, one ended and a member, and a
// café with one holder registered in advance.
inline const char *const Pekara = "4200000000999";
inline const char *const Kafana = "4299010000001";

// Connects and creates the modules, once per process.
void spoji();
// A session on the same database as the cluster's superuser, to check what the program wrote.
dbtest::Session &baza();
// The first column of every row of the query.
std::vector<std::string> stupac(const std::string &sql);
std::string tekstLoga();
// The last line of the query's SQL: the condition or the order a search added.
String zadnjiRed(TOCIQuery *query);

}  // namespace picksdb
