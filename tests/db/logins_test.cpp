// What the program's logins may do to one another: take every connection of the server, break
// the next session with settings stored for their own role (every desk shares the quick
// registration's login), or fill the disk with large objects.
#include "business.h"
#include "pq.h"

#include "platform/testkit/testdb.h"
#include "platform/testkit/testloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char *const ProgramLogins[] = {"DEVELOPER", "OPERATER", "ADMIN", "PRIJAVEJS"};

// The program keeps no large object: no login writes one, in a read-only transaction neither,
// nor into one the loader made for everybody to write.
TEST(Logins, WriteNoLargeObject)
{
    for (const auto &database : {testkit::freshDatabase("db_lo"), testkit::freshJsDatabase("db_lo_js")}) {
        auto db = dbtest::superuser(database);
        const std::string everybodys = db.value("select lo_from_bytea(0, 'x')");
        db.rows("grant select, update on large object " + everybodys + " to public");
        for (const char *login : ProgramLogins)
            db.rows("grant temporary on database \"" + database + "\" to \"" + std::string(login) + "\"");
        for (const char *login : ProgramLogins) {
            auto s = dbtest::demoLogin(login, database);
            ASSERT_TRUE(s.ok()) << s.connectError();
            for (const std::string &sql :
                 {std::string("select lo_from_bytea(0, 'x')"), std::string("select lo_create(0)"),
                  std::string("select lo_creat(-1)"), "select lo_put(" + everybodys + ", 0, 'y')",
                  "select lowrite(lo_open(" + everybodys + ", 131072), 'y')"}) {
                EXPECT_EQ(s.errorState(sql), "42501") << database << ": " << login << ": " << sql;
                s.rows("begin read only");
                EXPECT_EQ(s.errorState(sql), "42501") << database << ": " << login << ": read only: " << sql;
                s.rows("rollback");
            }
        }
        EXPECT_EQ(db.value("select count(*) from pg_catalog.pg_largeobject_metadata"), "1") << database;
        EXPECT_EQ(db.value("select encode(lo_get(" + everybodys + "), 'escape')"), "x") << database;
    }
}

// Settings a login stores for its own role in a database (here a week off the fund's time, dates
// month first, no schema of the program's on the path, the operators' role in place of its own,
// every statement cut short, a library for its sessions that the server cannot load) reach no
// session the client library opens for the program.
TEST(Logins, SettingsALoginStoresForItselfReachNoSessionOfTheProgram)
{
    for (const auto &database : {testkit::freshDatabase("db_settings"), testkit::freshJsDatabase("db_settings_js")}) {
        auto db = dbtest::superuser(database);
        for (const std::string login : ProgramLogins) {
            auto s = dbtest::demoLogin(login, database);
            ASSERT_TRUE(s.ok()) << s.connectError();
            std::vector<std::string> settings = {"search_path = pg_catalog", "orafce.timezone = 'XXX-167'",
                                                 "timezone = 'XXX-167'",     "datestyle = 'SQL, MDY'",
                                                 "statement_timeout = 1",    "local_preload_libraries = 'x'"};
            if (login != "PRIJAVEJS")
                settings.push_back("role = 'OSNOVNA'");  // which it holds
            s.rows("select oracle.sysdate()");           // orafce loaded: a login stores only settings the server knows
            for (const auto &setting : settings)
                s.rows("alter role current_user in database \"" + database + "\" set " + setting);
            ASSERT_EQ(db.value("select count(*) from pg_catalog.pg_db_role_setting s join pg_catalog.pg_database d on "
                               "d.oid = s.setdatabase where d.datname = '" +
                               database + "' and s.setrole = '\"" + login + "\"'::regrole"),
                      "1")
                << database << ": " << login;

            auto client = dbtest::logon(login, database);
            ASSERT_TRUE(client->ok()) << database << ": " << login << ": " << client->error();
            const std::string fundsTime =
                db.value("select to_char(pg_catalog.timezone('Europe/Sarajevo', now()), 'YYYY-MM-DD HH24')");
            EXPECT_EQ(client->rows("select user, to_char(sysdate, 'YYYY-MM-DD HH24'), "
                                   "to_char(cast('01.03.2024' as date), 'YYYY-MM-DD'), "
                                   "(select count(*) from generate_series(1, 1000000)) from dual"),
                      (std::vector<std::vector<std::string>>{{login, fundsTime, "2024-03-01", "1000000"}}))
                << database << ": " << login << ": " << client->error();
            db.rows("alter role \"" + login + "\" in database \"" + database + "\" reset all");
        }
    }
}

// No login of the program may take every connection of the server, with which it would lock the
// others out: the quick registration's login, which every desk holds, a quarter at most, an
// operator what one program opens (also one an administrator makes, one made before there were
// limits, and one that holds the half an earlier version gave), so that any two of them at their
// limits leave an administrator room for his program. The administrators keep none: they must
// always log on, to lock an account among other things.
TEST(Logins, NoneButTheAdministratorsMayTakeEveryConnection)
{
    const std::string database = testkit::freshDatabase("db_limits");
    auto db = dbtest::superuser(database);
    const int connections = std::stoi(db.value("select current_setting('max_connections')"));
    const int reserved = std::stoi(db.value("select current_setting('superuser_reserved_connections')"));
    db.rows("set client_min_messages = warning; drop role if exists \"DB_T_LIMIT_NEW\", \"DB_T_LIMIT_OLD\", "
            "\"DB_T_LIMIT_HALF\"; "
            "create role \"DB_T_LIMIT_OLD\" login; select sys.ora_set_info('DB_T_LIMIT_OLD', '{\"kind\": \"user\"}'); "
            "create role \"DB_T_LIMIT_HALF\" login connection limit " +
            std::to_string(connections / 2) + "; select sys.ora_set_info('DB_T_LIMIT_HALF', '{\"kind\": \"user\"}')");
    auto admin = dbtest::demoLogin("ADMIN", database);
    ASSERT_TRUE(admin.ok()) << admin.connectError();
    admin.rows("call sys.ora_create_user('DB_T_LIMIT_NEW', 'x', 'USERS', null, false)");
    testkit::forgetAppliedScripts(database);
    testkit::runLoader({"apply_scripts", database, dbtest::sourceFile("db/09_roles_superuser.sql").string()});

    const auto limit = [&db](const std::string &login) {
        return std::stoi(db.value("select rolconnlimit from pg_catalog.pg_roles where rolname = '" + login + "'"));
    };
    EXPECT_GT(limit("PRIJAVEJS"), 0);
    EXPECT_LE(limit("PRIJAVEJS"), connections / 4);
    // (the fixture gives the demo operator more, for the test programs that log on as it at once)
    const int operators = std::stoi(db.value("select zepik_oci.operator_connection_limit()"));
    EXPECT_GE(operators, 4) << "the session, its spare, a count aside and a reader";
    for (const char *login : {"DB_T_LIMIT_NEW", "DB_T_LIMIT_OLD", "DB_T_LIMIT_HALF"})
        EXPECT_EQ(limit(login), operators) << login;
    EXPECT_LE(limit("PRIJAVEJS") + operators + operators, connections - reserved)
        << "two logins at their limits leave an administrator what one program opens";
    for (const char *login : {"DEVELOPER", "ADMIN"})
        EXPECT_EQ(limit(login), -1) << login;
    db.rows("drop owned by \"DB_T_LIMIT_NEW\", \"DB_T_LIMIT_OLD\", \"DB_T_LIMIT_HALF\"; "
            "drop role \"DB_T_LIMIT_NEW\", \"DB_T_LIMIT_OLD\", \"DB_T_LIMIT_HALF\"");
}

}  // namespace
