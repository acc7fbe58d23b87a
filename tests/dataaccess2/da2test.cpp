/*
 * Prepares a PostgreSQL test database once per process and hands out one shared TOCIDatabase
 * connection to it. The first call to exec, to a table helper or to database() triggers that
 * preparation, so tests need no setup call of their own. SQL given to exec goes through
 * testkit::execSql, not through the shared connection. Tables land in the developer schema, with
 * rights granted to the role the connection logs in as.
 */
#include "da2test.h"

#include "platform/testkit/testclient.h"
#include "platform/testkit/testdb.h"

#include <cstdlib>

// Another test folder that shares these helpers names its own database and user, so that both
// can run at once: two programs changing one role at the same moment make the server refuse one.
#ifndef DA_TEST_DATABASE
#define DA_TEST_DATABASE "dataaccess_da2"
#define DA_TEST_USER "DA2_USER"
#endif

namespace da2test {

namespace {

constexpr const char *user = DA_TEST_USER;
constexpr const char *password = "secret";

const std::string &databaseName()
{
    // The initializer of the static runs on the first call only, so the database is fresh once per
    // process and later calls just return its name.
    static const std::string name = [] {
        testkit::installTestClient(DA_TEST_DATABASE, ZEPIK_TEST_OCI_LIBRARY, "DA2_TEST", DA_TEST_DATABASE);
        const std::string db = testkit::freshDatabase(DA_TEST_DATABASE);
        const std::string role = std::string("\"") + user + "\"";
        // Roles belong to the whole server and outlive a recreated database, and PostgreSQL has no
        // "create role if not exists", hence the check in a do block.
        testkit::execSql("postgres", "do $$ begin if not exists (select from pg_roles where rolname = '" +
                                         std::string(user) + "') then create role " + role +
                                         " login; end if; end $$");
        testkit::execSql("postgres", "alter role " + role + " password 'SECRET'");
        testkit::execSql(db, "grant connect on database \"" + db + "\" to " + role);
        testkit::execSql(db, "create schema if not exists developer");
        testkit::execSql(db, "grant usage, create on schema developer to " + role);
        return db;
    }();
    return name;
}

}  // namespace

// Quoted, because PostgreSQL folds an unquoted name to lower case and DA2_USER would then not be
// found.
std::string grantee()
{
    return std::string("\"") + user + "\"";
}

void exec(const std::string &sql)
{
    testkit::execSql(databaseName(), sql);
}

void createTable(const std::string &name, const std::string &columns)
{
    // With cascade, views and foreign keys that depend on an earlier table of this name do not
    // block the drop.
    exec("drop table if exists developer." + name + " cascade");
    exec("create table developer." + name + " (" + columns + ")");
    exec("grant select, insert, update, delete on developer." + name + " to " + grantee());
}

void createNumbered(const std::string &name, int rows)
{
    createTable(name, "id numeric(10) primary key, txt varchar(30)");
    // For rows = 3 this gives (1, 'row 1') to (3, 'row 3'); for 0 the series is empty and so is
    // the table.
    exec("insert into developer." + name + " select g, 'row ' || g from generate_series(1, " +
         std::to_string(rows) + ") g");
}

TOCIDatabase &database()
{
    static TOCIDatabase *db = [] {
        // Must come before Connect: it registers the test client and creates the role that logs
        // in.
        databaseName();
        auto *d = new TOCIDatabase(nullptr);
        d->SetDatabaseName("DA2");
        d->LoginPrompt = false;
        d->SetConnectString(String(std::string(user) + "/" + password + "@DA2_TEST"));
        d->Connect();
        return d;
    }();
    return *db;
}

}  // namespace da2test
