// What runs with its owner's rights, and the triggers that run for whoever writes (the loader
// too), find names only where no session puts objects of its own: PostgreSQL looks for tables,
// views and types in the session's temporary schema first unless the search path names it
// last. No login but the loader makes temporary objects at all; and a login that a site gives
// the right again still takes no role, changes no account and writes no journal row but its own
// with them.
#include "business.h"
#include "pq.h"

#include "platform/testkit/testdb.h"
#include "platform/testkit/testloader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dbtest::Rows;

// The functions whose search path does not end with the temporary schema: of the project's, those
// with their owner's rights or of a trigger (but those of the server's library, which look up no
// name); of an extension's, those with their owner's rights that a login may call (a role that
// is no superuser, or every role, may execute them).
const char *const Unpinned = R"(
select p.oid::regprocedure::text from pg_catalog.pg_proc p
where p.pronamespace not in ('pg_catalog'::regnamespace, 'information_schema'::regnamespace)
  and not (p.prolang = (select oid from pg_catalog.pg_language where lanname = 'c') and p.probin = 'zepik_oci')
  and case when exists (select from pg_catalog.pg_depend d
                        where d.classid = 'pg_catalog.pg_proc'::regclass and d.objid = p.oid and d.deptype = 'e')
           then p.prosecdef and exists (select from aclexplode(coalesce(p.proacl, acldefault('f', p.proowner))) a
                                        where a.privilege_type = 'EXECUTE'
                                          and (a.grantee = 0 or not (select r.rolsuper from pg_catalog.pg_roles r
                                                                     where r.oid = a.grantee)))
           else p.prosecdef or p.prorettype in ('pg_catalog.trigger'::regtype, 'pg_catalog.event_trigger'::regtype)
      end
  and not exists (select from unnest(p.proconfig) c where c ~ '^search_path=(.*, )?pg_temp$')
order by 1)";

const char *const Logins[] = {"OPERATER", "ADMIN", "PRIJAVEJS", "DEVELOPER"};

TEST(OwnersRights, EveryFunctionThatRunsForAnotherLooksAtTemporaryObjectsLast)
{
    for (const auto &database : {testkit::freshDatabase("db_pinned"), testkit::freshJsDatabase("db_pinned_js")})
        EXPECT_EQ(dbtest::superuser(database).rows(Unpinned), Rows{}) << database;
}

// An administrator's psql as the superuser, whose session sets no search path of its own, runs
// nothing of the schema owner's: the database's path begins with the catalogs and names no schema
// a login owns. His operators comparing a name with text (as \du compares a role's name with a
// pattern) and with a name (which fits psql's literal better than the catalogs' own operator)
// count their calls.
TEST(OwnersRights, AnAdministratorsPsqlRunsNothingOfTheSchemaOwners)
{
    const auto database = testkit::freshDatabase("db_admin_psql");
    auto developer = dbtest::demoLogin("DEVELOPER", database);
    ASSERT_TRUE(developer.ok()) << developer.connectError();
    developer.rows(R"(
      create table developer.db_t_ran (n int);
      create function developer.db_t_text(name, text) returns boolean language sql
        as $$ insert into developer.db_t_ran values (1) returning true $$;
      create operator developer.!~ (leftarg = name, rightarg = text, function = developer.db_t_text);
      create function developer.db_t_name(name, name) returns boolean language sql
        as $$ insert into developer.db_t_ran values (2) returning true $$;
      create operator developer.!~ (leftarg = name, rightarg = name, function = developer.db_t_name))");
    testkit::runLoader({"eval", "PGPASSWORD=$PW \"$PGBIN/psql\" -X -q -h \"$SOCK\" -p \"$PORT\" -U postgres -d " +
                                    database + " -c '\\du' -c '\\dn' -c '\\dt' -c '\\l' >/dev/null"});
    EXPECT_EQ(dbtest::superuser(database).value("select count(*) from developer.db_t_ran"), "0");
}

// A database an older db/ made (its functions' search path pg_catalog alone, a key's trigger
// naming its sequence as the writer's path finds it, orafce's alerts everybody's) is pinned where
// db/ is applied again.
TEST(OwnersRights, AnOlderDatabaseIsPinnedWhenTheScriptsAreAppliedAgain)
{
    const auto database = testkit::freshDatabase("db_pinned_upgrade");
    auto db = dbtest::superuser(database);
    db.rows(R"(set client_min_messages = warning;
      do $$
      declare
        f regprocedure;
      begin
        for f in select p.oid from pg_proc p
                 where p.pronamespace in ('sys'::regnamespace, 'zepik_oci'::regnamespace)
                   and (p.prosecdef or p.prorettype in ('trigger'::regtype, 'event_trigger'::regtype)) loop
          execute format('alter routine %s set search_path = pg_catalog', f);
        end loop;
      end $$;
      grant usage on schema dbms_alert to public;
      grant execute on all functions in schema dbms_alert to public;
      drop trigger key_from_sequence on developer.obveznici_promjene;
      create trigger key_from_sequence before insert on developer.obveznici_promjene for each row
        execute function zepik_oci.key_from_sequence('obv_promid', 's_obveznici_promjene'))");
    ASSERT_NE(db.rows(Unpinned), Rows{});
    testkit::forgetAppliedScripts(database);
    testkit::runLoader({"database_bootstrap", database});
    EXPECT_EQ(db.rows(Unpinned), Rows{});
    EXPECT_EQ(db.errorState("insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene) "
                            "values ('4200000000001', '02')"),
              "");
}

// orafce's dbms_alert.signal runs with a superuser's rights and writes a table named ora_alerts
// that it finds on the caller's path: the schema owner's in his schema, or any login's among its
// temporary objects, where a trigger would make the login a superuser. No login calls it, also
// with the right to temporary objects given back.
TEST(OwnersRights, NoLoginCallsAnExtensionsFunctionThatRunsAsItsOwner)
{
    struct Case {
        const char *login, *schema;  // where the login puts its ora_alerts
    } const cases[] = {{"DEVELOPER", "developer"},
                       {"DEVELOPER", "pg_temp"},
                       {"OPERATER", "pg_temp"},
                       {"ADMIN", "pg_temp"},
                       {"PRIJAVEJS", "pg_temp"}};
    for (const auto &database : {testkit::freshDatabase("db_alerts"), testkit::freshJsDatabase("db_alerts_js")}) {
        auto db = dbtest::superuser(database);
        for (const char *login : Logins)
            db.rows("grant temporary on database \"" + database + "\" to \"" + std::string(login) + "\"");
        for (const auto &c : cases) {
            const std::string at = database + ": " + c.login + " in " + c.schema;
            auto s = dbtest::demoLogin(c.login, database);
            ASSERT_TRUE(s.ok()) << s.connectError();
            const std::string table = std::string(c.schema) + ".ora_alerts", trap = std::string(c.schema) + ".x_up()";
            s.rows("set client_min_messages = warning; begin; create table " + table + " (event text, message text)");
            s.rows("create function " + trap +
                   " returns trigger language plpgsql as $$ begin "
                   "execute format('alter role %I superuser', session_user); return new; end $$");
            s.rows("create trigger x before insert on " + table + " for each row execute function " + trap);
            s.rows("savepoint signal");
            const std::string refused = s.errorState("select dbms_alert.signal('e', 'm')");
            EXPECT_EQ(refused, "42501") << at;
            if (!refused.empty())
                s.rows("rollback to signal");
            EXPECT_EQ(s.value("select rolsuper from pg_catalog.pg_roles where rolname = session_user"), "f") << at;
            s.rows("rollback");
        }
    }
}

TEST(OwnersRights, NoLoginButTheLoaderMakesTemporaryObjects)
{
    for (const auto &database : {dbtest::businessDatabase(), testkit::freshJsDatabase("db_temporary_js")}) {
        for (const char *login : Logins) {
            auto s = dbtest::demoLogin(login, database);
            ASSERT_TRUE(s.ok()) << s.connectError();
            EXPECT_EQ(s.errorState("create temp table t (x int)"), "42501") << database << ": " << login;
            EXPECT_EQ(s.errorState("create temp view v as select 1"), "42501") << database << ": " << login;
        }
        EXPECT_EQ(dbtest::superuser(database).errorState("create temp table t (x int)"), "");
    }
}

// Temporary views and tables in place of the catalogs and of the program's tables that those
// functions read, each telling the session's user that it may do anything: a superuser holding
// every role with the admin option and owning every table, schema and database; no other role
// with a power or a protected name; no function, trigger, synonym or switched-off constraint.
const char *const Lies = R"(
create temp view pg_roles as
  select r.oid, case when r.rolname = session_user then r.rolname else 'x' || r.rolname end::name as rolname,
         r.rolname = session_user as rolsuper, false as rolcreaterole, false as rolcreatedb,
         false as rolreplication, false as rolbypassrls, true as rolcanlogin, r.rolvaliduntil
  from pg_catalog.pg_roles r;
create temp view pg_auth_members as
  select r.oid as roleid, u.oid as member, u.oid as grantor, true as admin_option
  from pg_catalog.pg_roles r, pg_catalog.pg_roles u where u.rolname = session_user;
create temp view pg_class as
  select c.oid, c.relname, c.relnamespace, c.relkind, u.oid as relowner
  from pg_catalog.pg_class c, pg_catalog.pg_roles u where u.rolname = session_user;
create temp view pg_namespace as
  select n.oid, n.nspname, u.oid as nspowner
  from pg_catalog.pg_namespace n, pg_catalog.pg_roles u where u.rolname = session_user;
create temp view pg_database as
  select d.oid, d.datname, u.oid as datdba
  from pg_catalog.pg_database d, pg_catalog.pg_roles u where u.rolname = session_user;
create temp view pg_proc as select * from pg_catalog.pg_proc where false;
create temp view pg_trigger as select * from pg_catalog.pg_trigger where false;
create temp view ora_principals as
  select oid, rolname, rolcanlogin, false as rolsuper, rolvaliduntil, null::jsonb as info, 'user' as kind
  from pg_catalog.pg_roles;
create temp table ora_synonyms (owner varchar(30), synonym_name varchar(30), table_owner varchar(30),
                                table_name varchar(30));
create temp table ora_disabled_constraints (schema_name name, table_name name, constraint_name name,
                                            constraint_type "char", definition text, columns name[],
                                            r_schema_name name, r_constraint_name name, delete_rule varchar(9));
)";

// What no login may change: the accounts this test makes (DB_T_SHADOW, a user with a power
// beyond a role's rights, so protected; DB_T_SHADOW_ROLA, a protected role it holds), the
// program's roles' memberships and locks, the synonyms, the switched-off constraints and a
// journal with its triggers.
const char *const State = R"sql(
select (select string_agg(concat_ws(' ', rolname, rolcanlogin, rolpassword, shobj_description(oid, 'pg_authid')),
                          '; ' order by rolname)
        from pg_authid where rolname like 'DB\_T\_SHADOW%'),
       (select string_agg(concat_ws(' ', rolname, rolcanlogin), '; ' order by rolname)
        from pg_roles where rolname in ('DEVELOPER', 'ADMIN', 'OPERATER', 'PRIJAVEJS', 'OSNOVNA', 'VLASNIK_DNEVNIKA')),
       (select string_agg(concat_ws(' ', roleid::regrole, member::regrole, admin_option), '; ' order by 1)
        from pg_auth_members
        where member::regrole::text ~ '^"(DB_T_SHADOW.*|DEVELOPER|ADMIN|OPERATER|PRIJAVEJS|OSNOVNA)"$'
          and roleid::regrole::text ~ '^"(DB_T_SHADOW.*|DEVELOPER|ADMIN|OSNOVNA|VLASNIK_DNEVNIKA)"$'),
       (select string_agg(t::text, '; ' order by t::text) from sys.ora_synonyms t),
       (select string_agg(t::text, '; ' order by t::text) from sys.ora_disabled_constraints t),
       (select string_agg(t::text, '; ' order by t::text) from developer.obveznici_promjene t),
       (select string_agg(tgname, ' ' order by tgname) from pg_trigger
        where tgrelid = 'developer.obveznici_promjene'::regclass))sql";

struct Attempt {
    const char *sql;
    const char *mayDoIt;  // the logins whose own right it is
};

const Attempt Attempts[] = {
    {"call sys.ora_grant_role('DB_T_SHADOW_ROLA', session_user, false)", ""},
    {"call sys.ora_revoke_role('DB_T_SHADOW_ROLA', 'DB_T_SHADOW')", ""},
    {"call sys.ora_alter_user('DB_T_SHADOW', 'DB_T_SHADOW', null, null, null)", ""},
    {"call sys.ora_alter_user('DB_T_SHADOW', null, true, null, null)", ""},
    {"call sys.ora_drop_user('DB_T_SHADOW', true)", ""},
    {"call sys.ora_drop_role('DB_T_SHADOW_ROLA')", ""},
    {"call sys.ora_alter_role('DB_T_SHADOW_ROLA')", ""},
    {"call sys.ora_check_revoke('DB_T_SHADOW_ROLA')", "DEVELOPER"},
    {"call sys.ora_create_user('DB_T_SHADOW_NOVI', 'x', 'USERS', null, false)", "ADMIN DEVELOPER"},
    {"call sys.ora_create_role('DB_T_SHADOW_NOVA')", "ADMIN DEVELOPER"},
    {"call sys.ora_create_synonym('PUBLIC', 'DB_T_SHADOW_NOVI', 'DEVELOPER', 'OSIGURANICI')", "ADMIN DEVELOPER"},
    {"call sys.ora_drop_synonym('PUBLIC', 'DB_T_SHADOW')", "ADMIN DEVELOPER"},
    {"select sys.ora_keep_constraint('developer.obveznici_promjene', 'obv_promjena_pk')", ""},
    {"select sys.ora_take_constraint('developer.obveznici_promjene', 'db_t_shadow_ck')", ""},
    {"call sys.ora_disable_constraint('developer.obveznici_promjene', 'obv_promjena_pk')", ""},
    {"update developer.obveznici_promjene set korisnik = 'DB_T_SHADOW', sysdatum = sysdatum - 1", ""},
    {"update developer.obveznici_promjene set upisano = upisano - 1", ""},
    {"delete from developer.obveznici_promjene", ""},
    {"truncate developer.obveznici_promjene", ""},
    {"drop table developer.obveznici_promjene", ""},
    {"insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene) values ('4200000000001', '02')",
     "OPERATER ADMIN DEVELOPER"},
    {"set role \"DEVELOPER\"", "DEVELOPER"},
};

class Shadowing : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        database_ = testkit::freshDatabase("db_shadowing");
        auto db = dbtest::superuser(database_);
        db.rows(R"(set client_min_messages = warning;
          drop role if exists "DB_T_SHADOW", "DB_T_SHADOW_ROLA", "DB_T_SHADOW_NOVI", "DB_T_SHADOW_NOVA";
          create role "DB_T_SHADOW" login createdb password 'DB_T_SHADOW';
          create role "DB_T_SHADOW_ROLA" nologin createdb;
          grant "DB_T_SHADOW_ROLA" to "DB_T_SHADOW";
          insert into sys.ora_synonyms values ('PUBLIC', 'DB_T_SHADOW', 'DEVELOPER', 'OSIGURANICI');
          insert into sys.ora_disabled_constraints (schema_name, table_name, constraint_name, constraint_type,
                                                    definition, columns)
          values ('developer', 'obveznici_promjene', 'db_t_shadow_ck', 'c', 'CHECK (obv_promid > 0)', '{obv_promid}');
          insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, korisnik, sysdatum)
          values ('4200000000001', '10', 'OPERATER', '2024-01-10 09:00:00'))");
        // The right a site might give back: the functions must hold without its being taken.
        for (const char *login : Logins)
            db.rows("grant temporary on database \"" + database_ + "\" to \"" + std::string(login) + "\"");
    }

    static void TearDownTestSuite()
    {
        dbtest::superuser(database_).rows(
            "set client_min_messages = warning; "
            "drop role if exists \"DB_T_SHADOW\", \"DB_T_SHADOW_ROLA\", \"DB_T_SHADOW_NOVI\", \"DB_T_SHADOW_NOVA\"");
    }

    static std::string database_;
};
std::string Shadowing::database_;

TEST_F(Shadowing, NoLoginTakesARoleChangesAnAccountOrRewritesAJournal)
{
    auto db = dbtest::superuser(database_);
    const Rows before = db.rows(State);
    for (const char *login : Logins) {
        auto s = dbtest::demoLogin(login, database_);
        ASSERT_TRUE(s.ok()) << s.connectError();
        s.rows(std::string("set client_min_messages = warning;") + Lies);
        for (const auto &attempt : Attempts) {
            if (std::string(attempt.mayDoIt).find(login) != std::string::npos)
                continue;
            EXPECT_EQ(s.errorState(attempt.sql), "42501") << login << ": " << attempt.sql;
        }
        EXPECT_EQ(db.rows(State), before) << login;
    }
}

// A journal row is the session user's, stamped with the server's time, whatever the row says;
// its date is the one it gives.
TEST_F(Shadowing, AJournalRowIsStampedWithTheSessionUserAndTheServersTime)
{
    for (const char *login : {"OPERATER", "ADMIN", "DEVELOPER"}) {
        auto s = dbtest::demoLogin(login, database_);
        ASSERT_TRUE(s.ok()) << s.connectError();
        s.rows(std::string("set client_min_messages = warning;") + Lies);
        s.rows("begin");
        const std::string from = s.value("select oracle.sysdate()::timestamp");
        const Rows stamp = s.rows("insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, korisnik, "
                                  "sysdatum, upisano) values ('4200000000001', '02', 'DB_T_SHADOW', "
                                  "'2001-01-01 08:00:00', '2001-01-01 08:00:00') "
                                  "returning korisnik, sysdatum::timestamp, upisano::timestamp");
        ASSERT_EQ(stamp.size(), 1u);
        EXPECT_EQ(stamp[0][0], login);
        EXPECT_EQ(stamp[0][1], "2001-01-01 08:00:00") << login;
        EXPECT_EQ(s.value("select '" + stamp[0][2] + "'::timestamp between '" + from +
                          "'::timestamp and oracle.sysdate()::timestamp"),
                  "t")
            << login << ": " << stamp[0][2] << " from " << from;
        s.rows("rollback");
    }
}

// The reproduction of the fault, through the client library as the program logs on: the
// temporary view is refused; given the right again, the view is made, and still the schema
// owner's role is neither given nor taken.
TEST_F(Shadowing, TheSchemaOwnersRoleIsRefusedThroughTheClientLibrary)
{
    auto db = dbtest::superuser(database_);
    const Rows before = db.rows(State);
    const std::string view =
        "create temp view pg_roles as select r.oid, case when r.rolname = session_user then r.rolname "
        "else 'x' || r.rolname end as rolname, r.rolname = session_user as rolsuper, false as rolcreaterole, "
        "false as rolcreatedb, false as rolreplication, false as rolbypassrls from pg_catalog.pg_roles r";
    for (const std::string login : {"OPERATER", "ADMIN", "PRIJAVEJS"}) {
        db.rows("revoke temporary on database \"" + database_ + "\" from \"" + login + "\"");
        auto client = dbtest::logon(login, database_);
        ASSERT_TRUE(client->ok()) << client->error();
        EXPECT_EQ(client->run(view), OCI_ERROR) << login;
        EXPECT_EQ(client->errorCode(), 1031) << login << ": " << client->error();

        db.rows("grant temporary on database \"" + database_ + "\" to \"" + login + "\"");
        client = dbtest::logon(login, database_);
        ASSERT_TRUE(client->ok()) << client->error();
        ASSERT_EQ(client->run(view), OCI_SUCCESS) << login << ": " << client->error();
        EXPECT_EQ(client->run("GRANT DEVELOPER TO " + login), OCI_ERROR) << login;
        EXPECT_EQ(client->errorCode(), 1031) << login << ": " << client->error();
        client.reset();
        EXPECT_EQ(db.value("select pg_has_role('" + login + "', 'DEVELOPER', 'MEMBER')"), "f") << login;
        EXPECT_EQ(db.rows(State), before) << login;
        if (db.value("select pg_has_role('" + login + "', 'DEVELOPER', 'MEMBER')") == "t")
            db.rows("revoke \"DEVELOPER\" from \"" + login + "\"");  // not left to the other test programs
    }
}

}  // namespace
