/*
 * Builds the business database from its fixture script and opens client sessions on a test
 * database. The first call of businessDatabase() makes a fresh database and runs the script found
 * below ZEPIK_SOURCE_DIR; later calls just return the name. logon() does not build anything, so
 * its caller has to have the database ready.
 */
#include "business.h"

#include "platform/testkit/testdb.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace dbtest {

std::filesystem::path sourceFile(const std::string &path)
{
    const char *root = std::getenv("ZEPIK_SOURCE_DIR");
    if (!root)
        throw std::runtime_error("ZEPIK_SOURCE_DIR is not set");
    return std::filesystem::path(root) / path;
}

void runSqlFile(const std::string &database, const std::filesystem::path &file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    // The setting and the whole file go to the server as one text, so the lower message level
    // holds for the script.
    testkit::execSql(database, "set client_min_messages = warning;\n" + text.str());
}

const std::string &businessDatabase()
{
    // A static local runs this once; if it throws, the next call tries again.
    static const std::string name = [] {
        const std::string db = testkit::freshDatabase("db_business");
        runSqlFile(db, sourceFile("tests/db/business_fixture.sql"));
        return db;
    }();
    return name;
}

std::unique_ptr<ocitest::Session> logon(const std::string &user, const std::string &database)
{
    // The client library finds the test cluster through these, the database by the service name.
    const auto &cluster = testkit::cluster();
    // Set before the session is made, replacing values already in the environment.
    setenv("ZEPIK_DB_SOCKET_DIR", cluster.host.c_str(), 1);
    setenv("ZEPIK_DB_PORT", cluster.port.c_str(), 1);
    return std::make_unique<ocitest::Session>(user, user, ocitest::descriptor(database));
}

}  // namespace dbtest
