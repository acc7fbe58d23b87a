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
