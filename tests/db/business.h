#pragma once
// The business tables with a small fixture of linked rows (business_fixture.sql), and logons
// through the client library, as the program makes them.

#include "tests/oci/oci_client.h"

#include <filesystem>
#include <memory>
#include <string>

namespace dbtest {

// The database "db_business": the scripts of db/ and the fixture, made once per test program.
const std::string &businessDatabase();

// Logs `user` on to `database` through the client library with the demo password (the user's
// name); `ok()` of the result tells whether it worked.
std::unique_ptr<ocitest::Session> logon(const std::string &user, const std::string &database);

// A file of the source tree, by its path from the top folder.
std::filesystem::path sourceFile(const std::string &path);

// Runs a file of SQL as the cluster's superuser.
void runSqlFile(const std::string &database, const std::filesystem::path &file);

}  // namespace dbtest
