#pragma once
// The test program's own database: small fixture tables in schema sqltr (ahead of developer on
// the search path) and two tables of schema developer for the dictionary.

#include "tests/ocisql/session.h"

namespace ocisqltest {

const std::string &database();
// A superuser session on it.
Session &session();
// Runs an Oracle statement on that session and fails the test when it does not succeed.
Result run(const std::string &sql, const std::map<std::string, std::optional<std::string>> &binds = {});

}  // namespace ocisqltest
