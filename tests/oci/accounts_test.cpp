// Operators are database users: created, locked, given roles and dropped through Oracle DDL
// sent through the library, and logging on through it tells how each step went. Schema
// statements answer with Oracle's errors.
#include "tests/oci/fixture.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace ocitest;

namespace {

// 0 when the user can log on, else the ORA number.
sb4 logon(const std::string &user, const std::string &password)
{
    // The constructor makes the attempt and s ends with the return, so a call always opens a new
    // session and sees the account as it stands at that moment.
    Session s(user, password, server());
    return s.ok() ? 0 : s.errorCode();
}

// Holds one administrator session per test. Tests change accounts through it and then measure the
// effect from outside, by logging on as the user or by reading the catalogue views.
class OciAccounts : public ::testing::Test {
protected:
    // Clearing up front rather than at the end lets a test start cleanly after an earlier run
    // stopped halfway. A role that is absent is passed over by "if exists", and its notice is
    // silenced by the message level. A new test that leaves another role behind needs that role
    // added to the list.
    void SetUp() override
    {
        // roles outlive a test database; these are this program's own
        testkit::execSql(
            kDatabase,
            "set client_min_messages = warning; drop role if exists \"OCI_T_MARKO\", \"OCI_T_UNOS\", \"OCI_T_VLASNIK\"");
        admin = std::make_unique<Session>(kAdmin, kPassword, server());
        // A fatal failure in SetUp keeps the test body from running, so tests use admin without
        // checking it.
        ASSERT_TRUE(admin->ok()) << admin->error();
    }
    // Reports a failure but does not stop the test, so when several steps fail, look at the first:
    // later ones may only follow from it.
    void exec(const std::string &sql) { EXPECT_EQ(admin->run(sql), OCI_SUCCESS) << sql << ": " << admin->error(); }
    std::unique_ptr<Session> admin;
};

}  // namespace

TEST_F(OciAccounts, AnOperatorLogsOnOnlyWhileItsAccountAllows)
{
    // The owner is quoted because PostgreSQL folds bare names to lower case, while the role is
    // stored in upper case.
    testkit::execSql(kDatabase, "create table developer.oci_t_dokumenti (id numeric(5)); "
                                "alter table developer.oci_t_dokumenti owner to \"DEVELOPER\"");
    exec("Create user oci_t_marko identified by tajna DEFAULT TABLESPACE USERS ACCOUNT UnLock");
    EXPECT_EQ(logon("OCI_T_MARKO", "TAJNA"), 0);
    EXPECT_EQ(logon("oci_t_marko", "tajna"), 0) << "names and passwords ignore case";
    EXPECT_EQ(logon("OCI_T_MARKO", "KRIVA"), 1017);

    // The right password must now give 28000 (locked), not the 1017 of a wrong one.
    exec("Alter user OCI_T_MARKO ACCOUNT LOCK");
    EXPECT_EQ(logon("OCI_T_MARKO", "TAJNA"), 28000);
    // One statement carries two changes. The old password then failing with 1017 instead of 28000
    // shows the lock is gone, and the new one working shows the password was set.
    exec("Alter user oci_t_marko identified by nova ACCOUNT UnLock");
    EXPECT_EQ(logon("OCI_T_MARKO", "TAJNA"), 1017);
    EXPECT_EQ(logon("OCI_T_MARKO", "NOVA"), 0);

    exec("CREATE ROLE oci_t_unos NOT IDENTIFIED");
    exec("GRANT SELECT, INSERT ON DEVELOPER.OCI_T_DOKUMENTI TO OCI_T_UNOS");
    exec("GRANT OCI_T_UNOS TO OCI_T_MARKO");
    // The grants were made to the role, yet the view is asked about the user, so it has to follow
    // membership. The ordering fixes which row comes first in the comparison.
    EXPECT_EQ(admin->rows("select privilege \nfrom privilegije \nwhere grantee = 'OCI_T_MARKO' and \n"
                          "table_name = 'OCI_T_DOKUMENTI' order by privilege"),
              (Rows{{"INSERT"}, {"SELECT"}}));
    {
        // The block ends this session before the role is revoked and the user dropped.
        Session marko("OCI_T_MARKO", "NOVA", server());
        ASSERT_TRUE(marko.ok()) << marko.error();
        EXPECT_EQ(marko.run("insert into developer.oci_t_dokumenti values (1)"), OCI_SUCCESS) << marko.error();
        // The role carries SELECT and INSERT, so DELETE is the privilege that is missing.
        EXPECT_EQ(marko.run("delete from developer.oci_t_dokumenti"), OCI_ERROR);
        EXPECT_EQ(marko.errorCode(), 1031);
    }
    // The user was given nothing directly, so taking away the role must bring the count to 0.
    exec("REVOKE OCI_T_UNOS FROM OCI_T_MARKO");
    EXPECT_EQ(admin->rows("select count(*) from privilegije where grantee = 'OCI_T_MARKO'"), (Rows{{"0"}}));

    exec("Drop user OCI_T_MARKO");
    // A dropped user gets the same 1017 as a wrong password, so the answer does not tell whether
    // the account exists.
    EXPECT_EQ(logon("OCI_T_MARKO", "NOVA"), 1017);
    // The role still holds SELECT and INSERT on the table. PostgreSQL's own DROP ROLE refuses
    // while such grants remain, so they have to be cleared as part of this statement.
    exec("DROP ROLE OCI_T_UNOS");
    EXPECT_EQ(admin->rows("select count(*) from dba_roles where role = 'OCI_T_UNOS'"), (Rows{{"0"}}));
}

TEST_F(OciAccounts, AUserNameCannotCarryAStatement)
{
    // Taken before the attempts and compared afterwards, so the test does not depend on how many
    // rows the table starts with.
    const Rows operators = admin->rows("select count(*) from developer.korisnici");
    for (const char *sql :
         {"Create user x; drop table korisnici identified by tajna",
          "Create user \"x\"; drop table korisnici identified by tajna",
          "Alter user x; drop table korisnici identified by tajna", "Drop user x; drop table korisnici"}) {
        EXPECT_EQ(admin->run(sql), OCI_ERROR) << sql;
        // Any Oracle number will do here; what matters is that the refusal arrives in Oracle's
        // form.
        EXPECT_EQ(admin->error().substr(0, 4), "ORA-") << sql;
    }
    // Logging on passes the name by another path than DDL, so it is tried separately, bare and in
    // double quotes.
    EXPECT_NE(logon("x; drop table korisnici", "tajna"), 0);
    EXPECT_NE(logon("\"x; drop table korisnici\"", "tajna"), 0);
    EXPECT_EQ(admin->rows("select count(*) from developer.korisnici"), operators) << "the table stands";
    // The pattern catches both a plain X and a user whose name took in the rest of the text, such
    // as "X; DROP TABLE KORISNICI".
    EXPECT_EQ(admin->rows("select count(*) from dba_users where username like 'X%'"), (Rows{{"0"}}));
}

// A password typed with a leading quote: read to the end of the text, it would take in the
// clauses after it and set a mangled password in silence.
TEST_F(OciAccounts, AQuotedNameWithoutItsClosingQuoteIsRefused)
{
    // Starting locked makes a wrongly accepted statement visible: an unlock that took effect would
    // change the 28000 expected below.
    exec("create user oci_t_marko identified by tajna account lock");
    // In the second text the doubled quote stands for one quote inside the name, so after ab"" the
    // name is still open. The last two show that the rule also covers a column name and a bind
    // name, not just account statements.
    for (const char *sql : {"alter user oci_t_marko identified by \"ab'cd account unlock",
                            "alter user oci_t_marko identified by \"ab\"\" account unlock",
                            "create user \"OCI_T_UNOS identified by tajna", "select \"DUMMY from dual",
                            "select 1 from dual where :\"X = 1"}) {
        EXPECT_EQ(admin->run(sql), OCI_ERROR) << sql;
        EXPECT_EQ(admin->error(), "ORA-01740: missing double quote in identifier") << sql;
    }
    EXPECT_EQ(logon("OCI_T_MARKO", "TAJNA"), 28000) << "still locked";
    // The password can be tested only once the account is open, since a locked one answers 28000
    // first.
    exec("alter user oci_t_marko account unlock");
    EXPECT_EQ(logon("OCI_T_MARKO", "TAJNA"), 0) << "the password unchanged";
    // The trailing % would also find a user whose name had swallowed the clause after it, as in
    // "OCI_T_UNOS identified by tajna".
    EXPECT_EQ(admin->rows("select count(*) from dba_users where username like 'OCI_T_UNOS%'"), (Rows{{"0"}}));
    exec("drop user oci_t_marko");
}

TEST_F(OciAccounts, SchemaStatementsAnswerWithOracleErrors)
{
    exec("create table oci_t_rod (id number(5) primary key, constraint oci_t_rod_ck check (id > 0))");
    exec("create table oci_t_dij (id number(5), rod number(5))");
    exec("alter table oci_t_dij add constraint oci_t_dij_fk foreign key (rod) references oci_t_rod");
    exec("create public synonym oci_t_rod for developer.oci_t_rod");
    // With the key disabled, a row pointing at the missing parent 99 can be stored. The two rows
    // then serve three cases: 99 has no parent (2298), -1 breaks id > 0 (2293), and -1 occurs
    // twice (2299).
    exec("alter table oci_t_dij disable constraint oci_t_dij_fk");
    exec("insert into oci_t_dij values (-1, 99)");
    exec("insert into oci_t_dij values (-1, null)");
    // Once committed, the rows cannot be lost to a rollback around the refused statements below.
    ASSERT_EQ(admin->commit(), OCI_SUCCESS);
    // This user serves several cases: it is no role, so DROP ROLE does not find it; its name
    // blocks CREATE ROLE; and owning a table makes a plain DROP USER ask for CASCADE.
    exec("create user oci_t_vlasnik identified by tajna");
    testkit::execSql(kDatabase, "create table developer.oci_t_vlasnikova (id int); "
                                "alter table developer.oci_t_vlasnikova owner to \"OCI_T_VLASNIK\"");
    // Pairs a statement with the whole message expected, including the names, which Oracle reports
    // in upper case though the statements write them in lower case.
    struct Case {
        const char *sql;
        const char *text;
    } cases[] = {
        {"create table oci_t_rod (id number)", "ORA-00955: name is already used by an existing object"},
        {"create public synonym oci_t_rod for developer.oci_t_rod",
         "ORA-00955: name is already used by an existing object"},
        {"drop public synonym oci_t_nema", "ORA-01432: public synonym to be dropped does not exist"},
        {"drop synonym oci_t_nema", "ORA-01434: private synonym to be dropped does not exist"},
        {"alter table oci_t_dij disable constraint oci_t_nema",
         "ORA-02431: cannot disable constraint (OCI_T_NEMA) - no such constraint"},
        {"alter table oci_t_dij enable constraint oci_t_nema",
         "ORA-02430: cannot enable constraint (OCI_T_NEMA) - no such constraint"},
        {"alter table oci_t_dij drop primary key", "ORA-02441: Cannot drop nonexistent primary key"},
        {"alter table oci_t_rod add constraint oci_t_rod_ck check (id < 100)",
         "ORA-02264: name already used by an existing constraint"},
        {"alter table oci_t_dij enable constraint oci_t_dij_fk",
         "ORA-02298: cannot validate (DEVELOPER.OCI_T_DIJ_FK) - parent keys not found"},
        {"alter table oci_t_dij add constraint oci_t_dij_ck check (id > 0)",
         "ORA-02293: cannot validate (DEVELOPER.OCI_T_DIJ_CK) - check constraint violated"},
        {"alter table oci_t_dij add constraint oci_t_dij_uk unique (id)",
         "ORA-02299: cannot validate (DEVELOPER.OCI_T_DIJ_UK) - duplicate keys found"},
        {"drop user oci_t_nema", "ORA-01918: user 'OCI_T_NEMA' does not exist"},
        {"drop role oci_t_nema", "ORA-01919: role 'OCI_T_NEMA' does not exist"},
        {"drop role oci_t_vlasnik", "ORA-01919: role 'OCI_T_VLASNIK' does not exist"},
        {"create user oci_t_admin identified by x",
         "ORA-01920: user name 'OCI_T_ADMIN' conflicts with another user or role name"},
        {"create role oci_t_vlasnik", "ORA-01921: role name 'OCI_T_VLASNIK' conflicts with another user or role name"},
        {"drop user oci_t_vlasnik", "ORA-01922: CASCADE must be specified to drop 'OCI_T_VLASNIK'"},
    };
    // The cases share one session and one set of objects, so a refusal must leave both usable for
    // the next case.
    for (const auto &c : cases) {
        EXPECT_EQ(admin->run(c.sql), OCI_ERROR) << c.sql;
        EXPECT_EQ(admin->error(), c.text) << c.sql;
    }
    // With 99 gone the key can be validated: the remaining row has a null parent, which a foreign
    // key accepts.
    exec("delete from oci_t_dij where rod = 99");
    exec("alter table oci_t_dij enable constraint oci_t_dij_fk");
    EXPECT_EQ(admin->run("drop table oci_t_rod"), OCI_ERROR);
    EXPECT_EQ(admin->error(), "ORA-02449: unique/primary keys in table referenced by foreign keys");
    // CASCADE has to take the user's table along, which the next query confirms.
    exec("drop user oci_t_vlasnik cascade");
    EXPECT_EQ(admin->rows("select count(*) from all_tables where table_name = 'OCI_T_VLASNIKOVA'"), (Rows{{"0"}}));
}

TEST_F(OciAccounts, APasswordNeverReachesTheServersLog)
{
    const auto state = testkit::readKeyValueFile(std::getenv("ZEPIK_TEST_DB_ENV"));
    const std::filesystem::path log = state.at("DIR") + "/server.log";
    using std::filesystem::perms;
    // The mask keeps the group and other bits, and none may be set: mode 0600 passes, while 0640
    // leaves 040 and fails.
    EXPECT_EQ(std::filesystem::status(log).permissions() & (perms::group_all | perms::others_all), perms::none)
        << "the log quotes failed statements: for the server's owner only";

    exec("create user oci_t_marko identified by prvatajna");
    // Failing statements are written to the log with their text.
    EXPECT_EQ(admin->run("create user oci_t_marko identified by drugatajna"), OCI_ERROR);
    // The user already exists, which is what makes the second CREATE fail and so be logged.
    EXPECT_EQ(admin->errorCode(), 1920);
    EXPECT_EQ(admin->run("alter user oci_t_nema identified by trecatajna account lock"), OCI_ERROR);
    EXPECT_EQ(admin->errorCode(), 1918);
    // The refused CREATE must not have replaced the first password.
    EXPECT_EQ(logon("OCI_T_MARKO", "PRVATAJNA"), 0);
    // A password change succeeds, so it is written only where every statement is.
    testkit::execSql(kDatabase, "alter role \"OCI_T_MARKO\" set log_statement = 'all'");
    {
        // A setting made with ALTER ROLE applies to sessions started afterwards, so this one has
        // to open after it.
        Session marko("oci_t_marko", "prvatajna", server());
        ASSERT_TRUE(marko.ok()) << marko.error();
        const std::string user = "oci_t_marko", old = "prvatajna", fresh = "cetvrtatajna";
        // Changes the password through the OCI call instead of SQL text; the lengths are passed
        // explicitly.
        ASSERT_EQ(lib().OCIPasswordChange(marko.svc, marko.err, reinterpret_cast<const OraText *>(user.data()),
                                          static_cast<ub4>(user.size()), reinterpret_cast<const OraText *>(old.data()),
                                          static_cast<ub4>(old.size()), reinterpret_cast<const OraText *>(fresh.data()),
                                          static_cast<ub4>(fresh.size()), OCI_DEFAULT),
                  OCI_SUCCESS)
            << marko.error();
    }
    EXPECT_EQ(logon("OCI_T_MARKO", "CETVRTATAJNA"), 0);
    exec("drop user oci_t_marko");

    std::ifstream in(log);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // These two finds come before the search for secrets because an empty log would pass that
    // search without proving anything.
    EXPECT_NE(text.find("ora_create_user('OCI_T_MARKO', 'SCRAM-SHA-256$"), std::string::npos)
        << "the failed statement is in the log, with a verifier";
    EXPECT_NE(text.find("PASSWORD 'SCRAM-SHA-256$"), std::string::npos) << "the password change, with a verifier";
    // Searched in upper case, the form used for the log-ons above, although the statements gave
    // the passwords in lower case.
    for (const char *secret : {"PRVATAJNA", "DRUGATAJNA", "TRECATAJNA", "CETVRTATAJNA"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

TEST_F(OciAccounts, AGrantOrARevokeThatChangesNothingFails)
{
    // SELECT comes without the grant option and INSERT with it, so the clerk may pass on INSERT
    // alone.
    testkit::execSql(kDatabase, "create table developer.oci_t_tudja (id int); "
                                "alter table developer.oci_t_tudja owner to \"DEVELOPER\"; "
                                "grant select on developer.oci_t_tudja to \"OCI_T_CLERK\"; "
                                "grant insert on developer.oci_t_tudja to \"OCI_T_CLERK\" with grant option");
    Session clerk(kUser, kPassword, server());
    ASSERT_TRUE(clerk.ok()) << clerk.error();
    // The server only warns when the grantor may not pass a privilege on; Oracle refuses.
    for (const char *sql : {"GRANT SELECT ON DEVELOPER.OCI_T_TUDJA TO OCI_T_OTHER",
                            "GRANT INSERT, SELECT ON DEVELOPER.OCI_T_TUDJA TO OCI_T_OTHER"}) {
        EXPECT_EQ(clerk.run(sql), OCI_ERROR) << sql;
        EXPECT_EQ(clerk.error(), "ORA-01031: insufficient privileges") << sql;
    }
    // Given a list, has_table_privilege is true if any one of them is held, so "f" rules out both,
    // including the INSERT the clerk could have granted.
    EXPECT_EQ(testkit::scalarSql(kDatabase, "select has_table_privilege('OCI_T_OTHER', 'developer.oci_t_tudja', "
                                            "'select, insert')"),
              "f")
        << "nothing granted, not even what the grantor could give";
    // INSERT by itself goes through, so it was SELECT that sank the combined grant. This must
    // follow the check above, which it would turn to "t".
    EXPECT_EQ(clerk.run("GRANT INSERT ON DEVELOPER.OCI_T_TUDJA TO OCI_T_OTHER"), OCI_SUCCESS) << clerk.error();
    // Nor does the server refuse a revoke of what the revoker did not grant; Oracle does.
    EXPECT_EQ(clerk.run("REVOKE SELECT ON DEVELOPER.OCI_T_TUDJA FROM OCI_T_CLERK"), OCI_ERROR);
    EXPECT_EQ(clerk.error(), "ORA-01927: cannot REVOKE privileges you did not grant");
    EXPECT_EQ(testkit::scalarSql(kDatabase, "select has_table_privilege('OCI_T_CLERK', 'developer.oci_t_tudja', "
                                            "'select')"),
              "t");

    // Roles: an administrator hands out only what he holds, and never the protected roles.
    for (const char *sql : {"GRANT DEVELOPER TO OCI_T_OTHER", "GRANT OCI_T_ADMIN TO OCI_T_OTHER",
                            "GRANT DEVELOPER TO OCI_T_ADMIN WITH ADMIN OPTION"}) {
        EXPECT_EQ(admin->run(sql), OCI_ERROR) << sql;
        EXPECT_EQ(admin->errorCode(), 1031) << sql;
    }
    // MEMBER counts indirect membership too, so a path through another role would also show here.
    EXPECT_EQ(testkit::scalarSql(kDatabase, "select pg_has_role('OCI_T_OTHER', 'DEVELOPER', 'MEMBER')"), "f");
}
