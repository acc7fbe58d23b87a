// Operators are database users: created, locked, given roles and dropped through Oracle DDL,
// checked by logging in with libpq as the user.

#include "tests/ocisql/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ocisqltest;
using Strings = std::vector<std::string>;

namespace {

// Opens a throwaway session with the given name and password, which ends with the return. A false
// means only that the connection failed, so a wrong password, a locked account and a dropped user
// look alike here; accountStatus tells them apart.
bool canLogIn(const std::string &user, const std::string &password)
{
    return Session(database(), user, password).connected();
}

// accountStatus reads this list by position: USERNAME must stay first (index 0) and ACCOUNT_STATUS
// fourth (index 3). The WHERE clause leaves out users outside the USERS tablespace, so an operator
// has to be created with it to be found.
const char *const queryUser =
    "select USERNAME,\nUSER_ID,\nPASSWORD,\nACCOUNT_STATUS,\nLOCK_DATE,\nEXPIRY_DATE,\nDEFAULT_TABLESPACE,\n"
    "TEMPORARY_TABLESPACE,\nCREATED,\nPROFILE,\nINITIAL_RSRC_CONSUMER_GROUP\nfrom sys.dba_users\n"
    "where default_tablespace = 'USERS' \nand USERNAME != 'DEVELOPER' and USERNAME != 'SYS' and USERNAME != 'SYSTEM' ";

std::string accountStatus(const std::string &user)
{
    for (const auto &row : run(queryUser).rows)
        if (row[0] == user)
            return row[3].value_or("<null>");
    return "<none>";
}

Strings privileges(const std::string &user, const std::string &table)
{
    return run("select privilege \nfrom privilegije \nwhere grantee = :PARUSER and \ntable_name = :PARDOKUMENT",
               {{"PARUSER", user}, {"PARDOKUMENT", table}})
        .column("privilege");
}

}  // namespace

TEST(Accounts, OperatorLifecycle)
{
    // Name and password are unquoted, so both are folded to upper case: sqltr_marko logs in as
    // SQLTR_MARKO and tajna becomes TAJNA.
    run("Create user sqltr_marko identified by tajna DEFAULT TABLESPACE USERS ACCOUNT UnLock");
    EXPECT_TRUE(canLogIn("SQLTR_MARKO", "TAJNA"));
    EXPECT_FALSE(canLogIn("SQLTR_MARKO", "tajna"));  // the client upper-cases at login, as it did here
    EXPECT_EQ(accountStatus("SQLTR_MARKO"), "OPEN");
    // a second user of that name: the server's duplicate-role error (the runtime's ORA-01920)
    EXPECT_EQ(session().run("Create user SQLTR_MARKO identified by x").sqlstate, "42710");

    run("Alter user SQLTR_MARKO ACCOUNT LOCK");
    EXPECT_FALSE(canLogIn("SQLTR_MARKO", "TAJNA"));
    EXPECT_EQ(accountStatus("SQLTR_MARKO"), "LOCKED");
    // Unlocking and setting the password go in one statement; the password is the same one again,
    // so the login below proves the unlock.
    run("Alter user sqltr_marko identified by tajna ACCOUNT UnLock");
    EXPECT_TRUE(canLogIn("SQLTR_MARKO", "TAJNA"));

    // a role with a table right, held by the operator
    run("CREATE ROLE sqltr_unos NOT IDENTIFIED");
    run("GRANT SQLTR_UNOS TO DEVELOPER WITH ADMIN OPTION");
    run("GRANT INSERT ON DEVELOPER.SQLTR_RODITELJ TO SQLTR_UNOS");
    run("GRANT SQLTR_UNOS TO SQLTR_MARKO");
    EXPECT_EQ(run("SELECT * FROM DBA_ROLE_PRIVS\nWHERE GRANTEE = :PARUSER ", {{"PARUSER", "SQLTR_MARKO"}})
                  .column("granted_role"),
              (Strings{"SQLTR_UNOS"}));
    // DEVELOPER may hold other roles with the admin option, so the check searches for this role
    // instead of comparing the whole list.
    const auto adminRoles = run("select granted_role \nfrom dba_role_privs \nwhere upper(grantee) = :parUser and \n"
                                "\tADMIN_OPTION = 'YES'",
                                {{"PARUSER", "DEVELOPER"}})
                                .column("granted_role");
    EXPECT_NE(std::find(adminRoles.begin(), adminRoles.end(), "SQLTR_UNOS"), adminRoles.end());
    // the creator of a role holds it with the admin option, as in Oracle
    auto held = run("select grantee, admin_option, granted_role \nfrom dba_role_privs \nwhere grantee = :parUser and \n"
                    "\tadmin_option = 'YES'",
                    {{"PARUSER", "postgres"}});
    EXPECT_NE(std::find(held.rows.begin(), held.rows.end(),
                        std::vector<std::optional<std::string>>{"postgres", "YES", "SQLTR_UNOS"}),
              held.rows.end());
    auto rights = run("select role, table_name, privilege\nfrom role_tab_privs\nwhere owner = 'DEVELOPER'  and\n"
                      "   role = :parRole",
                      {{"PARROLE", "SQLTR_UNOS"}});
    EXPECT_EQ(rights.rows, (decltype(rights.rows){{"SQLTR_UNOS", "SQLTR_RODITELJ", "INSERT"}}));
    // The operator was never granted INSERT directly: the right is found through membership in
    // SQLTR_UNOS, so revoking the role below has to empty this list.
    EXPECT_EQ(privileges("SQLTR_MARKO", "SQLTR_RODITELJ"), (Strings{"INSERT"}));
    {
        Session marko(database(), "SQLTR_MARKO", "TAJNA");
        ASSERT_TRUE(marko.connected()) << marko.connectError();
        EXPECT_TRUE(
            marko.run("insert into developer.sqltr_roditelj (rod_id, rod_naziv) values ('R7', 'Od Marka')").ok());
        // The role carries INSERT alone, so the delete fails with insufficient privilege (42501)
        // and the row R7 just inserted stays.
        EXPECT_EQ(marko.run("delete from developer.sqltr_roditelj where rod_id = 'R7'").sqlstate, "42501");
        // an operator is no administrator, but changes the own password
        EXPECT_EQ(marko.run("Create user sqltr_drugi identified by x").sqlstate, "42501");
        // The named user does not exist, yet the expected code is the one for a missing privilege,
        // not 42704 as for the unknown user at the end of the test.
        EXPECT_EQ(marko.run("Alter user SQLTR_DIJETE_NEMA ACCOUNT LOCK").sqlstate, "42501");
        EXPECT_TRUE(marko.run("Alter user SQLTR_MARKO Identified by nova").ok());
    }
    EXPECT_TRUE(canLogIn("SQLTR_MARKO", "NOVA"));
    EXPECT_FALSE(canLogIn("SQLTR_MARKO", "TAJNA"));

    run("REVOKE SQLTR_UNOS FROM SQLTR_MARKO");
    EXPECT_TRUE(privileges("SQLTR_MARKO", "SQLTR_RODITELJ").empty());
    // PostgreSQL refuses to drop a role that still holds rights on a table, so the right is
    // revoked before DROP ROLE.
    run("REVOKE INSERT ON  DEVELOPER.SQLTR_RODITELJ FROM SQLTR_UNOS");
    run("DROP ROLE SQLTR_UNOS");
    run("Drop user SQLTR_MARKO");
    EXPECT_FALSE(canLogIn("SQLTR_MARKO", "NOVA"));
    EXPECT_EQ(accountStatus("SQLTR_MARKO"), "<none>");
    // dropping what is not there: the server's error
    EXPECT_EQ(session().run("Drop user SQLTR_MARKO").sqlstate, "42704");
}

TEST(Accounts, NameThatWouldSmuggleSqlIsRefusedAndNothingRuns)
{
    for (auto sql :
         {"Create user x; drop table korisnici identified by a", "Create user x identified by a; drop table korisnici",
          "GRANT OSNOVNA TO x; drop table korisnici"}) {
        // Each text hides a second statement in a different place: in the user name, after the
        // password and after the grantee. The whole text must be refused, with no statement left
        // to send, not even the harmless first part.
        const auto r = session().run(sql);
        EXPECT_TRUE(r.translation.refusal) << sql;
        EXPECT_TRUE(r.translation.statements.empty()) << sql;
    }
    // A quoted password may hold any character: it reaches the server as a literal.
    EXPECT_EQ(session().run("Alter user x identified by \"a'); drop table korisnici; --\"").sqlstate, "42704");
    // The table still exists with its one row, so neither the refused texts nor the quoted
    // password dropped it; the next check shows that no user X was made either.
    EXPECT_EQ(run("select count(*) n from korisnici").column("n"), (Strings{"1"}));
    EXPECT_EQ(run("select count(*) n from dba_users where username = 'X'").column("n"), (Strings{"0"}));
}
