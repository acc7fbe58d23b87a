#pragma once
// Access to the throwaway PostgreSQL cluster that the ctest fixture starts for a test run.

#include <map>
#include <string>

namespace testkit {

struct TestCluster {
    std::string host;  // Unix-socket folder
    std::string port;
    std::string user;  // the cluster's superuser
    std::string password;
    std::string templateDatabase;  // bootstrapped with db/, copied by freshDatabase()

    // libpq connection string for a database of this cluster.
    std::string conninfo(const std::string &database) const;
};

// The fixture's cluster; fails the calling test (GTEST_SKIP is not used: a missing
// fixture is a broken test run) when ZEPIK_TEST_DB_ENV does not name a running cluster.
const TestCluster &cluster();

// Drops the database `name` if present and creates it afresh from the bootstrapped template,
// with the template's settings and rights, so that each test program works on its own copy.
// Returns its name: in a share of a program (GTEST_SHARD_INDEX set) `name` and the share's index,
// each share having its own copy.
// Roles are the cluster's, not a database's: every test program sees the others' roles come and
// go while it runs. A test makes roles only under a prefix of its own (names of at most 30
// characters, as in Oracle), may grant those to the program's roles (DEVELOPER, ADMIN, OSNOVNA,
// OPERATER) but changes nothing else of them (a password set again to the word it is aside), and
// never lists or counts all roles.
std::string freshDatabase(const std::string &name);
// The same for the second database "js" (persons and registration periods read by the quick
// registration), copied from its template with the demo persons of db/js/demo.sql.
std::string freshJsDatabase(const std::string &name);

// The databases made by freshDatabase and freshJsDatabase are dropped when the program ends,
// after every static object it made later is gone (call this first in main()), unless
// keepMadeDatabases() was called because a test failed.
void dropMadeDatabasesAtExit();
void keepMadeDatabases();

// Runs SQL as the superuser on `database`; throws std::runtime_error with the server's text.
void execSql(const std::string &database, const std::string &sql);
// The first column of the first row as text ("" for NULL or no row), read as the superuser.
std::string scalarSql(const std::string &database, const std::string &sql);

// A fresh folder under the system's temporary folder, named "zepik-<prefix>.XXXXXX", removed with
// everything in it when the program ends.
std::string scratchFolder(const std::string &prefix);

// Reads KEY=value lines.
std::map<std::string, std::string> readKeyValueFile(const std::string &path);

}  // namespace testkit
