#include "da2test.h"

#include "platform/core/registry.h"
#include "platform/core/regstore.h"
#include "platform/testkit/testdb.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

// Another test folder that shares these helpers names its own database, so that both can run
// at once.
#ifndef DA_TEST_DATABASE
#define DA_TEST_DATABASE "dataaccess_da2"
#endif

namespace da2test {

namespace {

constexpr const char *user = "DA2_USER";
constexpr const char *password = "secret";

const std::string &databaseName()
{
    static const std::string name = [] {
        const std::string root = testkit::scratchFolder(DA_TEST_DATABASE);
        const std::string home = root + "/orahome", admin = home + "/network/admin";
        std::filesystem::create_directories(admin);
        std::filesystem::create_directories(home + "/bin");
        // the layer takes the Oracle home whose bin folder is on the path
        const char *path = std::getenv("PATH");
        ::setenv("PATH", (home + "/bin:" + (path ? path : "")).c_str(), 1);
        regstore::SetConfigFolder(String(root + "/config"));
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        registry.OpenKey("\\Software\\Oracle", true);
        registry.WriteString("ORACLE_HOME", String(home));
        registry.WriteString("ORAOCI", ZEPIK_TEST_OCI_LIBRARY);
        registry.WriteString("TNS_ADMIN", String(admin));
        ::setenv("TNS_ADMIN", admin.c_str(), 1);
        std::ofstream(admin + "/tnsnames.ora")
            << "DA2_TEST = (DESCRIPTION = (ADDRESS = (PROTOCOL = TCP)(HOST = localhost)(PORT = 1521))\n"
            << "  (CONNECT_DATA = (SERVICE_NAME = " DA_TEST_DATABASE ")))\n";

        const testkit::TestCluster &cluster = testkit::cluster();
        ::setenv("ZEPIK_DB_SOCKET_DIR", cluster.host.c_str(), 1);
        ::setenv("ZEPIK_DB_PORT", cluster.port.c_str(), 1);
        const std::string db = testkit::freshDatabase(DA_TEST_DATABASE);
        const std::string role = std::string("\"") + user + "\"";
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

void exec(const std::string &sql)
{
    testkit::execSql(databaseName(), sql);
}

void createTable(const std::string &name, const std::string &columns)
{
    exec("drop table if exists developer." + name + " cascade");
    exec("create table developer." + name + " (" + columns + ")");
    exec("grant select, insert, update, delete on developer." + name + " to \"" + std::string(user) + "\"");
}

void createNumbered(const std::string &name, int rows)
{
    createTable(name, "id numeric(10) primary key, txt varchar(30)");
    exec("insert into developer." + name + " select g, 'row ' || g from generate_series(1, " +
         std::to_string(rows) + ") g");
}

TOCIDatabase &database()
{
    static TOCIDatabase *db = [] {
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
