#pragma once
// The client set-up of the data-access tests: a private registry whose Oracle home loads the
// build's liboci.so, the cluster's address, a fresh database and a test user named after the test
// program, a connection named "TESTDB" that every query uses, and the check of an expected error.

#include "dataaccess/OciDB.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dataaccessdb {

// The test user, quoted for a GRANT.
std::string grantee();
// SQL as the cluster's superuser on the test database.
void exec(const std::string &sql);
// Creates (afresh) a table in the schema DEVELOPER that the test user may use.
void createTable(const std::string &name, const std::string &columns);
// A table "name" (id, txt) with ids 1..rows and texts "row <id>".
void createNumbered(const std::string &name, int rows);

// The test user's login, USER/PASSWORD@ALIAS, for a program the test starts.
std::string connectString();

// The connection "TESTDB", connected; one per process.
TOCIDatabase &database();

// The message of the exception that body raises; fails the test when it raises none.
template <typename Body>
String errorOf(Body body)
{
    try {
        body();
    } catch (const Exception &e) {
        return e.Message;
    }
    ADD_FAILURE() << "no exception";
    return String();
}

}  // namespace dataaccessdb
