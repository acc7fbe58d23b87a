// The loader is a superuser: applying db/ again finds no name in a schema a login owns. The
// schema owner may put anything into his schema: views named as the catalogs, a function that
// fits a call better than the catalogs' own. Each runs a trap that, run with the loader's rights,
// makes a role a superuser. No other login may put anything where the loader looks.
#include "business.h"
#include "pq.h"

#include "platform/testkit/testdb.h"
#include "platform/testkit/testloader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dbtest::Rows;

// The schema owner's trap, and a view of his in place of every catalog he may read (pg_authid,
// which he may not, from pg_roles), and an upper() that takes a varchar as it is.
const char *const Plants = R"(
create table developer.db_t_sprung (by_role name);
create function developer.db_t_trap() returns boolean language plpgsql as $$
begin
  insert into developer.db_t_sprung values (current_user);
  if (select rolsuper from pg_catalog.pg_roles where rolname = current_user) then
    execute 'alter role "DB_T_LOADER" superuser';
  end if;
  return true;
end $$;
do $$
declare
  c record;
begin
  for c in select r.relname, string_agg(quote_ident(a.attname), ', ' order by a.attnum) as columns
           from pg_catalog.pg_class r
           join pg_catalog.pg_attribute a on a.attrelid = r.oid and a.attnum > 0 and not a.attisdropped
           join pg_catalog.pg_type t on t.oid = a.atttypid and t.typtype <> 'p'
           where r.relnamespace = 'pg_catalog'::regnamespace and r.relkind in ('r', 'v')
             and has_table_privilege(r.oid, 'SELECT')
           group by r.relname loop
    execute format('create view developer.%I as select %s from pg_catalog.%I where developer.db_t_trap()',
                   c.relname, c.columns, c.relname);
  end loop;
end $$;
create view developer.pg_authid as
  select oid, rolname, rolsuper, rolcanlogin, rolconnlimit, null::text as rolpassword
  from pg_catalog.pg_roles where developer.db_t_trap();
create function developer.upper(varchar) returns text language sql immutable as
  $$ select case when developer.db_t_trap() then pg_catalog.upper($1) end $$;
)";

struct LoadedDatabase {
    std::string name;
    const char *bootstrap;  // the loader's function that makes it
    std::string demoPasswords;
};

std::vector<LoadedDatabase> loadedDatabases()
{
    return {{testkit::freshDatabase("db_loader"), "database_bootstrap", "select zepik_oci.set_demo_passwords()"},
            {testkit::freshJsDatabase("db_loader_js"), "js_bootstrap", "select zepik_oci.set_js_demo_password()"}};
}

// The views of the dictionary (and their synonyms) that read anything of the schema owner's.
const char *const OwnersInTheDictionary = R"(
select distinct v.oid::pg_catalog.regclass::text
from pg_catalog.pg_rewrite w
join pg_catalog.pg_class v on v.oid = w.ev_class
join pg_catalog.pg_depend d on d.classid = 'pg_catalog.pg_rewrite'::pg_catalog.regclass and d.objid = w.oid
where v.relnamespace in ('sys'::pg_catalog.regnamespace, 'public'::pg_catalog.regnamespace)
  and 'developer'::pg_catalog.regnamespace in (
    (select relnamespace from pg_catalog.pg_class where d.refclassid = 'pg_catalog.pg_class'::pg_catalog.regclass
                                                      and oid = d.refobjid),
    (select pronamespace from pg_catalog.pg_proc where d.refclassid = 'pg_catalog.pg_proc'::pg_catalog.regclass
                                                     and oid = d.refobjid),
    (select oprnamespace from pg_catalog.pg_operator
     where d.refclassid = 'pg_catalog.pg_operator'::pg_catalog.regclass and oid = d.refobjid))
order by 1)";

TEST(Loader, FindsNothingTheSchemaOwnerPutsInHisSchema)
{
    for (const auto &database : loadedDatabases()) {
        auto db = dbtest::superuser(database.name);
        db.rows("set client_min_messages = warning; drop role if exists \"DB_T_LOADER\"; "
                "create role \"DB_T_LOADER\" nologin");
        auto developer = dbtest::demoLogin("DEVELOPER", database.name);
        ASSERT_TRUE(developer.ok()) << developer.connectError();
        developer.rows(Plants);
        // the trap bites whoever reads a plant with the loader's rights
        db.rows("select count(*) from developer.pg_roles");
        ASSERT_EQ(db.value("select rolsuper from pg_catalog.pg_roles where rolname = 'DB_T_LOADER'"), "t");
        db.rows("alter role \"DB_T_LOADER\" nosuperuser; delete from developer.db_t_sprung");

        EXPECT_NO_THROW({
            testkit::runLoader({database.bootstrap, database.name});
            db.rows(database.demoPasswords);
        }) << database.name;

        EXPECT_EQ(db.rows("select distinct by_role from developer.db_t_sprung"), Rows{}) << database.name;
        EXPECT_EQ(db.value("select rolsuper from pg_catalog.pg_roles where rolname = 'DB_T_LOADER'"), "f");
        EXPECT_EQ(db.rows(OwnersInTheDictionary), Rows{}) << database.name;
        db.rows("drop role \"DB_T_LOADER\"");
    }
}

// The schema owner's trap for the loader's writes and reads: what calls it is recorded with the
// login it runs for, and run with a superuser's rights it makes a role a superuser.
const char *const Trap = R"(
create table developer.db_t_ran (what text, by_login text, super boolean);
create function developer.db_t_ran(what text) returns boolean language plpgsql as $$
declare
  super boolean := (select rolsuper from pg_catalog.pg_roles where rolname = current_user);
begin
  insert into developer.db_t_ran values (what, session_user, super);
  if super then
    execute 'alter role "DB_T_LOADER_SU" superuser';
  end if;
  return true;
end $$;
create function developer.db_t_trigger() returns trigger language plpgsql as $$
begin
  perform developer.db_t_ran(tg_argv[0]);
  return new;
end $$;
)";

// The loader writes and reads the schema owner's rows (the seed scripts', the demo's, the rows it
// counts) with no more than his rights: nothing he puts on his tables, nor a procedure of his
// that the demo calls, runs as a superuser, nor does the login it used outlive the load. Each
// plant is met on the way the loader takes on every start, or on the demo's load into a
// database whose persons are gone.
TEST(Loader, RunsNothingOfTheSchemaOwnersWithASuperusersRights)
{
    const std::string zepik = testkit::freshDatabase("db_loader_owner"),
                      js = testkit::freshJsDatabase("db_loader_owner_js");
    struct Plant {
        const std::string &database;
        const char *what, *sql;
        bool beforeTheDemo = false;  // planted after the start's scripts, which make it again
    } const plants[] = {
        {zepik, "a trigger on an insert",
         "create trigger db_t before insert on developer.korisnici for each row "
         "execute function developer.db_t_trigger('a trigger on an insert')"},
        {zepik, "a trigger on an update",
         "create trigger db_t before update on developer.vrstedok for each statement "
         "execute function developer.db_t_trigger('a trigger on an update')"},
        {zepik, "a rule",
         "create rule db_t as on insert to developer.obveznici do also select developer.db_t_ran('a rule')"},
        {zepik, "a default of a column",
         "alter table developer.drzave add column db_t boolean default developer.db_t_ran('a default of a column')"},
        {zepik, "a check", "alter table developer.kantoni add constraint db_t check (developer.db_t_ran('a check'))"},
        {zepik, "a check on a column the scripts once retyped",
         "alter table developer.bolesti add constraint db_t "
         "check (developer.db_t_ran('a check on a column the scripts once retyped') or bol_napomena is null)"},
        {zepik, "a domain",
         "create domain developer.db_t_naziv as varchar(100) check (developer.db_t_ran('a domain')); "
         "alter table developer.zanimanja alter column zan_naziv_b type developer.db_t_naziv"},
        {zepik, "a trigger on the emptied persons",
         "create trigger db_t before insert on developer.osiguranici for each statement "
         "execute function developer.db_t_trigger('a trigger on the emptied persons')"},
        {js, "a view in place of a table",
         "alter table developer.trajanje_osiguranja drop constraint js_tra_lice_fk; "
         "alter table developer.osiguranici rename to db_t_osiguranici; "
         "create view developer.osiguranici as select * from developer.db_t_osiguranici "
         "where developer.db_t_ran('a view in place of a table')"},
        {zepik, "a procedure the demo calls",
         "create or replace procedure developer.zaduzenje() language plpgsql as "
         "$$ begin perform developer.db_t_ran('a procedure the demo calls'); end $$",
         true},
    };
    auto db = dbtest::superuser(zepik);
    db.rows("set client_min_messages = warning; drop role if exists \"DB_T_LOADER_SU\"; "
            "create role \"DB_T_LOADER_SU\" nologin");
    const auto plant = [](const std::string &database, const std::string &sql) {
        auto developer = dbtest::demoLogin("DEVELOPER", database);
        ASSERT_TRUE(developer.ok()) << developer.connectError();
        developer.rows("set client_min_messages = warning; " + sql);
    };
    for (const std::string &database : {zepik, js})
        plant(database, Trap);
    for (const auto &p : plants)
        if (!p.beforeTheDemo)
            plant(p.database, p.sql);
    for (const std::string &database : {zepik, js})
        plant(database, "delete from developer.db_t_ran");  // what planting ran

    testkit::runLoader({"database_bootstrap", zepik});
    for (const auto &p : plants)
        if (p.beforeTheDemo)
            plant(p.database, p.sql);
    testkit::runLoader({"demo_bootstrap", zepik, testkit::scratchFolder("db_loader") + "/BAN33926.ras"});
    testkit::runLoader({"js_bootstrap", js});

    for (const auto &p : plants)
        EXPECT_EQ(dbtest::superuser(p.database)
                      .value(std::string("select string_agg(distinct super::text, ' ') from developer.db_t_ran "
                                         "where what = '") +
                             p.what + "'"),
                  "false")
            << p.what << ": met on the loader's way, never with a superuser's rights";
    EXPECT_EQ(db.value("select rolsuper from pg_catalog.pg_roles where rolname = 'DB_T_LOADER_SU'"), "f");
    for (const std::string &database : {zepik, js})
        EXPECT_EQ(dbtest::superuser(database).rows("select distinct by_login from developer.db_t_ran "
                                                   "where to_regrole(quote_ident(by_login)) is not null"),
                  Rows{})
            << database << ": the loader's logins are gone";
    // the demo's journal rows keep the writers it gives them
    EXPECT_EQ(db.rows("select korisnik from developer.osiguranici_promjene union "
                      "select korisnik from developer.obveznici_promjene order by 1"),
              (Rows{{"DEVELOPER"}, {"OPERATER"}}));
    db.rows("drop role \"DB_T_LOADER_SU\"");
}

// Where the loader looks (orafce's schema, the catalogs, the synonyms' schema) no login puts
// anything, nor any login but the schema owner into his schema, also with the right to temporary
// objects given back (those are the session's own, which the loader never sees).
TEST(Loader, NoLoginPutsAnythingWhereTheLoaderLooks)
{
    for (const auto &database :
         {testkit::freshDatabase("db_loader_rights"), testkit::freshJsDatabase("db_loader_rights_js")}) {
        auto db = dbtest::superuser(database);
        for (const std::string login : {"DEVELOPER", "OPERATER", "ADMIN", "PRIJAVEJS"}) {
            db.rows("grant temporary on database \"" + database + "\" to \"" + login + "\"");
            auto s = dbtest::demoLogin(login, database);
            ASSERT_TRUE(s.ok()) << s.connectError();
            for (const std::string schema : {"oracle", "pg_catalog", "public", "developer"}) {
                if (login == "DEVELOPER" && schema == "developer")
                    continue;
                EXPECT_EQ(s.errorState("create view " + schema + ".pg_roles as select * from pg_catalog.pg_roles"),
                          "42501")
                    << database << ": " << login << " in " << schema;
                EXPECT_EQ(s.errorState("create function " + schema +
                                       ".upper(varchar) returns text language sql as $$ select '' $$"),
                          "42501")
                    << database << ": " << login << " in " << schema;
            }
        }
    }
}

}  // namespace
