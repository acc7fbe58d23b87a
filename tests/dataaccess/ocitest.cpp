/*
 * Builds, once per process, the surroundings the database tests run in, and offers them SQL
 * helpers that work as the superuser. The first call of setup() creates the folders, the private
 * registry, the tnsnames file, the environment variables, the database and the roles. The other
 * functions call setup() themselves, so a test may start with whichever it needs. At process exit
 * the scratch folder is removed.
 */
#include "ocitest.h"

#include "dataaccess/Oci.h"
#include "platform/core/registry.h"
#include "platform/core/regstore.h"
#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace ocitest {

namespace {

Setup makeSetup()
{
    Setup s;
    s.folder = testkit::scratchFolder("dataaccess");
    s.home = s.folder + "/orahome";
    std::filesystem::create_directories(s.home + "/bin");
    std::filesystem::create_directories(s.home + "/network/admin");

    // This has to come before the first TRegistry write, or the test values would land in the
    // config folder used until then.
    regstore::SetConfigFolder(String(s.folder + "/config"));
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    registry.OpenKey("\\Software\\Oracle", true);
    registry.WriteString("ORACLE_HOME", String(s.home));
    registry.WriteString("ORAOCI", ZEPIK_TEST_OCI_LIBRARY);
    // The service the tests connect to, under an alias both the layer and the client read.
    const std::string admin = s.home + "/network/admin";
    registry.WriteString("TNS_ADMIN", String(admin));
    ::setenv("TNS_ADMIN", admin.c_str(), 1);
    // The unnamed stream is closed at the end of the statement, so the file is complete before
    // anything reads it. Its SERVICE_NAME must match the database created below.
    std::ofstream(admin + "/tnsnames.ora")
        << "# the test cluster\n"
        << alias << " = (DESCRIPTION = (ADDRESS = (PROTOCOL = TCP)(HOST = localhost)(PORT = 1521))\n"
        << "  (CONNECT_DATA = (SERVICE_NAME = dataaccess_da1)))\n"
        << "DA_TEST_OTHER.WORLD = (DESCRIPTION = (ADDRESS = (HOST = elsewhere)))\n";
    // The home's bin folder goes to the front of PATH, because the home found earliest there is
    // the one chosen. An unset PATH is treated as empty.
    const char *path = std::getenv("PATH");
    ::setenv("PATH", (s.home + "/bin:" + (path ? path : "")).c_str(), 1);

    const testkit::TestCluster &cluster = testkit::cluster();
    ::setenv("ZEPIK_DB_SOCKET_DIR", cluster.host.c_str(), 1);
    ::setenv("ZEPIK_DB_PORT", cluster.port.c_str(), 1);

    s.database = testkit::freshDatabase("dataaccess_da1");
    for (const auto &[name, pw] : {std::pair{user, password}, std::pair{trickyUser, trickyPassword},
                                   std::pair{changingUser, changingPassword}}) {
        const std::string role = std::string("\"") + name + "\"";
        // The role gets its password in capitals, "secret" as "SECRET", while connectString()
        // passes it as written.
        std::string upper = pw;
        for (char &c : upper)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        // Roles belong to the whole cluster and outlive a fresh database, so one is created only
        // if absent. Its password is set every time, which also undoes a change made by an earlier
        // run.
        testkit::execSql("postgres", "do $$ begin if not exists (select from pg_roles where rolname = '" +
                                         std::string(name) + "') then create role " + role + " login; end if; end $$");
        testkit::execSql("postgres", "alter role " + role + " password '" + upper + "'");
        testkit::execSql(s.database, "grant connect on database \"" + s.database + "\" to " + role);
    }
    testkit::execSql(s.database, "create schema if not exists developer");
    testkit::execSql(s.database, std::string("grant usage, create on schema developer to \"") + user + "\"");
    return s;
}

}  // namespace

const Setup &setup()
{
    static const Setup instance = makeSetup();
    // the private registry and home go with the process
    static const struct Cleanup {
        ~Cleanup() { std::filesystem::remove_all(instance.folder); }
    } cleanup;
    return instance;
}

String connectString()
{
    setup();
    return String(std::string(user) + "/" + password + "@" + alias);
}

void createTable(const std::string &name, const std::string &columns)
{
    exec("drop table if exists developer." + name);
    // the column types as the program names them: Oracle's (orafce's DATE, VARCHAR2) first, CLOB, BLOB
    exec("set search_path = oracle, pg_catalog, public; create table developer." + name + " (" + columns + ")");
    // The table belongs to the superuser who created it, so the test user needs these rights
    // granted.
    exec("grant select, insert, update, delete on developer." + name + " to \"" + std::string(user) + "\"");
}

void exec(const std::string &sql) { testkit::execSql(setup().database, sql); }

std::string scalar(const std::string &sql)
{
    // The connection is declared before the result, so the result is cleared first, also when the
    // function throws.
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(
        PQconnectdb(testkit::cluster().conninfo(setup().database).c_str()), &PQfinish);
    std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(conn.get(), sql.c_str()), &PQclear);
    // A failed connection ends here too: libpq reports a null result as a fatal error.
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(result.get()));
    // No row and a NULL value both come back as "", so a test that must tell them apart has to
    // count rows in its SQL.
    return PQntuples(result.get()) > 0 ? PQgetvalue(result.get(), 0, 0) : "";
}

}  // namespace ocitest
