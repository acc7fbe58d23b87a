// Operators: the roles the program starts with, their korisnici rows, a demo operator logging in
// with the upper-cased password the client library sends, and the rights the program reads.
#include "business.h"
#include "pq.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dbtest::Rows;
using dbtest::Session;

class Operators : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        database_ = testkit::freshDatabase("db_operators");
        // The demo passwords, as scripts/db gives them to a local database.
        dbtest::superuser(database_).rows("select zepik_oci.set_demo_passwords()");
    }

    static Session login(const std::string &user, const std::string &password)
    {
        auto info = testkit::cluster();
        info.user = user;
        info.password = password;
        return Session(info.conninfo(database_));
    }

    Session db_ = dbtest::superuser(database_);
    static std::string database_;
};
std::string Operators::database_;

TEST_F(Operators, RolesAreThoseTheProgramNeeds)
{
    EXPECT_EQ(db_.rows("select rolname, rolcanlogin, rolcreaterole from pg_roles "
                       "where rolname in ('DEVELOPER', 'ADMIN', 'OSNOVNA', 'OPERATER') order by 1"),
              (Rows{{"ADMIN", "t", "f"}, {"DEVELOPER", "t", "f"}, {"OPERATER", "t", "f"}, {"OSNOVNA", "f", "f"}}));
    // The operators' administration lists users and roles from the dictionary.
    EXPECT_EQ(db_.rows("select username from dba_users where username in ('ADMIN', 'OPERATER') "
                       "and default_tablespace = 'USERS' and account_status = 'OPEN' order by 1"),
              (Rows{{"ADMIN"}, {"OPERATER"}}));
    EXPECT_EQ(db_.rows("select role from dba_roles where role = 'OSNOVNA'"), (Rows{{"OSNOVNA"}}));
    EXPECT_EQ(db_.rows("select grantee, admin_option from dba_role_privs where granted_role = 'OSNOVNA' "
                       "and grantee in ('ADMIN', 'DEVELOPER', 'OPERATER') order by 1"),
              (Rows{{"ADMIN", "YES"}, {"DEVELOPER", "YES"}, {"OPERATER", "NO"}}));
}

TEST_F(Operators, EveryStartingOperatorHasItsRow)
{
    EXPECT_EQ(db_.rows("select kor_username, kor_jezik, length(kor_opcije1), kor_prezimeime is not null "
                       "from developer.korisnici order by 1"),
              (Rows{{"ADMIN", "0", "200", "t"}, {"DEVELOPER", "0", "200", "t"}, {"OPERATER", "0", "200", "t"}}));
    EXPECT_EQ(db_.errorState("insert into developer.korisnici (kor_username) values ('malim')"), "23514");
}

TEST_F(Operators, DemoOperatorLogsInWithTheUpperCasedPassword)
{
    auto operater = login("OPERATER", "OPERATER");
    ASSERT_TRUE(operater.ok()) << operater.connectError();
    EXPECT_EQ(operater.value("select user"), "OPERATER");
    EXPECT_EQ(operater.value("select kor_prezimeime from developer.korisnici where kor_username = 'OPERATER'"),
              "Amra Hodžić");
    EXPECT_FALSE(login("OPERATER", "operater").ok());
    EXPECT_FALSE(login("operater", "OPERATER").ok());
}

TEST_F(Operators, DemoPasswordsAreSetOnlyWhileMissing)
{
    const std::string stored = "select rolpassword from pg_authid where rolname = 'OPERATER'";
    const auto before = db_.value(stored);
    db_.rows("select zepik_oci.set_demo_passwords()");
    EXPECT_EQ(db_.value(stored), before);  // a new hash would carry a new salt
}

TEST_F(Operators, RightsAreWhatPrivilegijeReports)
{
    auto operater = login("OPERATER", "OPERATER");
    ASSERT_TRUE(operater.ok()) << operater.connectError();
    const std::string rights = "select privilege from privilegije where grantee = :u and table_name = :t order by 1";
    auto query = [&](const std::string &user, const std::string &table) {
        std::string sql = rights;
        sql.replace(sql.find(":u"), 2, "'" + user + "'");
        sql.replace(sql.find(":t"), 2, "'" + table + "'");
        return operater.rows(sql);
    };
    EXPECT_EQ(query("OPERATER", "STATUSOSIG"), (Rows{{"INSERT"}, {"SELECT"}, {"UPDATE"}}));
    EXPECT_EQ(query("OPERATER", "LIJEKOVI"), (Rows{{"INSERT"}, {"SELECT"}, {"UPDATE"}}));
    EXPECT_EQ(query("OPERATER", "KORISNICI"), (Rows{{"SELECT"}}));
    EXPECT_EQ(query("ADMIN", "KORISNICI"), (Rows{{"DELETE"}, {"INSERT"}, {"SELECT"}, {"UPDATE"}}));

    // The server holds to the same rights: code-list rows are changed, never deleted.
    operater.rows("begin");
    EXPECT_EQ(operater.errorState("update developer.valute set val_status = '0', korisnik = user where val_id = 16"),
              "");
    EXPECT_EQ(operater.errorState("delete from developer.valute where val_id = 16"), "42501");
    operater.rows("rollback");
    EXPECT_EQ(operater.errorState("update developer.korisnici set kor_jezik = 1 where kor_username = 'OPERATER'"),
              "42501");
}

// Tried as an administrator turned attacker: ADMIN manages operators and nothing above them.
TEST_F(Operators, TheAdministratorCannotReachTheProtectedRoles)
{
    db_.rows("set client_min_messages = warning; drop role if exists \"DB_T_OPER\"");
    auto admin = login("ADMIN", "ADMIN");
    ASSERT_TRUE(admin.ok()) << admin.connectError();
    // PostgreSQL 15 lets a CREATEROLE role grant itself any role: ADMIN holds none of that.
    EXPECT_EQ(admin.errorState("grant \"DEVELOPER\" to \"ADMIN\""), "42501");
    EXPECT_EQ(admin.errorState("set role \"DEVELOPER\""), "42501");
    EXPECT_EQ(admin.errorState("grant pg_execute_server_program to \"ADMIN\""), "42501");
    for (const char *call : {
             "call sys.ora_grant_role('DEVELOPER', 'ADMIN', false)",
             "call sys.ora_grant_role('ADMIN', 'OPERATER', false)",
             "call sys.ora_grant_role('pg_read_server_files', 'ADMIN', false)",
             "call sys.ora_grant_role('postgres', 'ADMIN', false)",
             "call sys.ora_revoke_role('ADMIN', 'ADMIN')",
             "call sys.ora_alter_user('DEVELOPER', 'x', null, null, null)",
             "call sys.ora_alter_user('postgres', 'x', null, null, null)",
             "call sys.ora_alter_user('DEVELOPER', null, true, null, null)",
             "call sys.ora_alter_user('ADMIN', null, true, null, null)",  // not even himself
             "call sys.ora_drop_user('DEVELOPER', true)",
         })
        EXPECT_EQ(admin.errorState(call), "42501") << call;
    EXPECT_EQ(db_.value("select pg_has_role('ADMIN', 'DEVELOPER', 'MEMBER')"), "f");

    // What the administrator is there for still works: an operator from start to end.
    EXPECT_EQ(admin.errorState("call sys.ora_create_user('DB_T_OPER', 'x', 'USERS', null, false)"), "");
    EXPECT_EQ(admin.errorState("call sys.ora_grant_role('OSNOVNA', 'DB_T_OPER', false)"), "");
    EXPECT_EQ(admin.errorState("call sys.ora_alter_user('DB_T_OPER', null, true, null, null)"), "");
    EXPECT_EQ(admin.errorState("call sys.ora_revoke_role('OSNOVNA', 'DB_T_OPER')"), "");
    EXPECT_EQ(admin.errorState("call sys.ora_drop_user('DB_T_OPER', false)"), "");
    // and its own password is its own to change
    const std::string stored = "select rolpassword from pg_authid where rolname = 'ADMIN'";
    const auto before = db_.value(stored);
    EXPECT_EQ(admin.errorState("call sys.ora_alter_user('ADMIN', 'ADMIN', null, null, null)"), "");
    EXPECT_NE(db_.value(stored), before);
}

// OSNOVNA stays with those who hand it out: taken from the schema owner or ADMIN, no new operator
// could ever be given it again. Refused as a protected role's change is, through the client
// library, the procedure and a plain REVOKE alike, and nothing changes; an ordinary operator's is
// still the administrator's to give and take, but never with the admin option.
TEST_F(Operators, TheOperatorsRoleStaysWithThoseWhoHandItOut)
{
    db_.rows("set client_min_messages = warning; drop role if exists \"DB_T_OSN\"; create role \"DB_T_OSN\" login");
    const std::string holders = "select grantee, admin_option from dba_role_privs where granted_role = 'OSNOVNA' "
                                "and grantee in ('ADMIN', 'DEVELOPER', 'DB_T_OSN') order by 1";
    const Rows before = db_.rows(holders);
    ASSERT_EQ(before, (Rows{{"ADMIN", "YES"}, {"DEVELOPER", "YES"}}));
    auto admin = login("ADMIN", "ADMIN");
    ASSERT_TRUE(admin.ok()) << admin.connectError();
    auto client = dbtest::logon("ADMIN", database_);
    ASSERT_TRUE(client->ok()) << client->error();
    for (const std::string grantee : {"DEVELOPER", "ADMIN"}) {
        EXPECT_EQ(admin.errorState("call sys.ora_revoke_role('OSNOVNA', '" + grantee + "')"), "42501") << grantee;
        EXPECT_EQ(client->run("REVOKE OSNOVNA FROM " + grantee), OCI_ERROR) << grantee;
        EXPECT_EQ(client->errorCode(), 1031) << client->error();
        EXPECT_EQ(db_.rows(holders), before) << grantee;
        for (const std::string login : {"DEVELOPER", "ADMIN"}) {
            auto session = Operators::login(login, login);
            ASSERT_TRUE(session.ok()) << session.connectError();
            EXPECT_EQ(session.errorState("revoke \"OSNOVNA\" from \"" + grantee + "\""), "42501") << login;
        }
        EXPECT_EQ(db_.rows(holders), before) << grantee;
        db_.rows("grant \"OSNOVNA\" to \"" + grantee + "\"");  // should it have gone
    }
    EXPECT_EQ(admin.errorState("grant \"OSNOVNA\" to \"DB_T_OSN\""), "42501") << "only through the procedures";
    EXPECT_EQ(client->run("GRANT OSNOVNA TO DB_T_OSN WITH ADMIN OPTION"), OCI_ERROR);
    EXPECT_EQ(client->errorCode(), 1031) << client->error();
    EXPECT_EQ(db_.value("select pg_has_role('DB_T_OSN', 'OSNOVNA', 'MEMBER')"), "f");

    EXPECT_EQ(client->run("GRANT OSNOVNA TO DB_T_OSN"), OCI_SUCCESS) << client->error();
    EXPECT_EQ(db_.value("select pg_has_role('DB_T_OSN', 'OSNOVNA', 'MEMBER')"), "t");
    EXPECT_EQ(client->run("REVOKE OSNOVNA FROM DB_T_OSN"), OCI_SUCCESS) << client->error();
    EXPECT_EQ(db_.value("select pg_has_role('DB_T_OSN', 'OSNOVNA', 'MEMBER')"), "f");
    EXPECT_EQ(admin.errorState("call sys.ora_grant_role('OSNOVNA', 'DB_T_OSN', false)"), "");
    EXPECT_EQ(admin.errorState("call sys.ora_revoke_role('OSNOVNA', 'DB_T_OSN')"), "");
    EXPECT_EQ(db_.rows(holders), before);
    client.reset();
    db_.rows("drop role \"DB_T_OSN\"");
}

TEST_F(Operators, NoVerifierShowsInTheDictionary)
{
    const std::string query = "select count(*), count(password) from dba_users";
    auto operater = login("OPERATER", "OPERATER");
    ASSERT_TRUE(operater.ok()) << operater.connectError();
    EXPECT_EQ(operater.rows(query)[0][1], "0") << "an operator sees no password at all";
    auto admin = login("ADMIN", "ADMIN");
    ASSERT_TRUE(admin.ok()) << admin.connectError();
    // Only the program's own roles: the other test programs' come and go meanwhile.
    const Rows shown = admin.rows("select username, password from dba_users where password is not null "
                                  "and username in ('ADMIN', 'DEVELOPER', 'OPERATER') order by 1");
    ASSERT_EQ(shown.size(), 3u) << "administrators see a stand-in to mask";
    for (const auto &row : shown) {
        const std::string verifier = db_.value("select rolpassword from pg_authid where rolname = '" + row[0] + "'");
        EXPECT_EQ(db_.value("select '" + row[1] + "' <> upper(substr(md5('" + verifier +
                            "'), 1, 16)) and "
                            "strpos('" +
                            verifier + "', '" + row[1] + "') = 0"),
                  "t")
            << row[0];
    }
}

}  // namespace
