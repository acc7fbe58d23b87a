#pragma once
// The benchmarks' data in the throwaway cluster that scripts/bench starts, and the clerk's
// login that reads it.

#include <functional>
#include <string>

namespace bench {

// The database the benchmarks use, created from the bootstrapped template on first call.
std::string database();
// Makes `name` the database the benchmarks use, before anything connects to it.
void useDatabase(const std::string &name);
// A database of data too large to make on every run, kept in the bench cluster while the
// template's tables, indexes and statistics objects stay as they were: made from the template
// and filled by `fill` (given its name) when it is missing or older than them. Returns its name.
std::string keptDatabase(const std::string &name, const std::function<void(const std::string &)> &fill);

// The login of the benchmarks' readers (made on first call of ensureUser) and its password.
inline constexpr const char *kUser = "OCI_BENCH";
inline constexpr const char *kPassword = "BENCH";
void ensureUser();
// libpq connection string of that login to the benchmarks' database.
std::string userConninfo();

// The benchmarks' own tables live in schema public, on every session's search path after the
// catalogs: a table made without a schema would land in the catalogs' (the database's path
// begins with pg_catalog).

// Makes sure table bench_narrow(id, name, amount) holds exactly `rows` rows; returns its name.
std::string narrowTable(int rows);

// Makes sure table bench_read_<rows>(id integer, name varchar(30), born date, amount
// numeric(12,2)), shaped like the fund's lists, holds exactly `rows` rows that the login may
// read; returns its name.
std::string readTable(int rows);

}  // namespace bench
