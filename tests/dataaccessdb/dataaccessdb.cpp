#include "tests/dataaccessdb/dataaccessdb.h"

#include "platform/testkit/testclient.h"
#include "platform/testkit/testdb.h"

#include <cctype>
#include <cerrno>
#include <stdexcept>

namespace dataaccessdb {

namespace {

constexpr const char *password = "secret";

// Each test program has a database and a user of its own, named after it, so that several can
// run at once: two programs changing one role at the same moment make the server refuse one.
const std::string &databaseName()
{
    static const std::string name = program_invocation_short_name;
    return name;
}

// "test_dataaccess_query" logs in as DATAACCESS_QUERY_USER. Like every Oracle name it has at most
// 30 characters: the dictionary views cut longer ones, and a cut name names no role.
const std::string &user()
{
    static const std::string name = [] {
        std::string upper = databaseName();
        if (upper.rfind("test_", 0) == 0)
            upper.erase(0, 5);
        upper += "_user";
        for (char &c : upper)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (upper.size() > 30)
            throw std::runtime_error("the test user " + upper +
                                     " is longer than 30 characters: name the program shorter");
        return upper;
    }();
    return name;
}

const std::string &preparedDatabase()
{
    static const std::string name = [] {
        testkit::installTestClient(databaseName(), ZEPIK_TEST_OCI_LIBRARY, "TESTDB_ALIAS", databaseName());
        const std::string db = testkit::freshDatabase(databaseName());
        const std::string role = grantee();
        testkit::execSql("postgres", "do $$ begin if not exists (select from pg_roles where rolname = '" + user() +
                                         "') then create role " + role + " login; end if; end $$");
        testkit::execSql("postgres", "alter role " + role + " password 'SECRET'");
        testkit::execSql(db, "grant connect on database \"" + db + "\" to " + role);
        testkit::execSql(db, "create schema if not exists developer");
        testkit::execSql(db, "grant usage, create on schema developer to " + role);
        return db;
    }();
    return name;
}

}  // namespace

std::string grantee() { return "\"" + user() + "\""; }

void exec(const std::string &sql) { testkit::execSql(preparedDatabase(), sql); }

void createTable(const std::string &name, const std::string &columns)
{
    exec("drop table if exists developer." + name + " cascade");
    // the column types as the program names them: Oracle's (orafce's DATE, VARCHAR2) first, CLOB, BLOB
    exec("set search_path = oracle, pg_catalog, public; create table developer." + name + " (" + columns + ")");
    exec("grant select, insert, update, delete on developer." + name + " to " + grantee());
}

void createNumbered(const std::string &name, int rows)
{
    createTable(name, "id numeric(10) primary key, txt varchar(30)");
    exec("insert into developer." + name + " select g, 'row ' || g from generate_series(1, " + std::to_string(rows) +
         ") g");
}

std::string connectString()
{
    preparedDatabase();
    return user() + "/" + password + "@TESTDB_ALIAS";
}

TOCIDatabase &database()
{
    static TOCIDatabase *db = [] {
        auto *d = new TOCIDatabase(nullptr);
        d->SetDatabaseName("TESTDB");
        d->LoginPrompt = false;
        d->SetConnectString(String(connectString()));
        d->Connect();
        return d;
    }();
    return *db;
}

}  // namespace dataaccessdb
