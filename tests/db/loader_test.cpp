// The loader is a superuser: applying db/ again finds no name in a schema a login owns. The
// schema owner may put anything into his schema: views named as the catalogs, a function that
// fits a call better than the catalogs' own. Each runs a trap that, run with the loader's rights,
// makes a role a superuser. No other login may put anything where the loader looks.
#include "business.h"
#include "pq.h"

#include "platform/testkit/testdb.h"
#include "platform/testkit/testloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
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
            testkit::forgetAppliedScripts(database.name);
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

// The loader changes the schema owner's tables and writes and reads his rows (the scripts', the
// demo's, the rows it counts) with no more than his rights: nothing he puts on his tables, nor a
// procedure of his that the demo calls, runs as a superuser, nor does the login it used outlive
// the load. Each plant is met on the way the loader takes on a start that applies the scripts,
// or on the demo's load into a database whose persons are gone. A database of its own holds
// what makes a script change one of his tables: a column of another type or width than the
// script's retyped, with his check on it (it is checked again) or from a type of his whose cast
// the retype calls, and a foreign key he dropped, added again over a column of a type of his
// whose cast its check calls.
TEST(Loader, RunsNothingOfTheSchemaOwnersWithASuperusersRights)
{
    const std::string zepik = testkit::freshDatabase("db_loader_owner"),
                      js = testkit::freshJsDatabase("db_loader_owner_js"),
                      changed = testkit::freshDatabase("db_loader_owner_changed");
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
        {changed, "a check on a column of another type",
         "alter table developer.bolesti alter column bol_napomena type text; "
         "alter table developer.bolesti add constraint db_t "
         "check (developer.db_t_ran('a check on a column of another type') or bol_napomena is null)"},
        {changed, "a check on a column of another width",
         "alter table developer.bolesti alter column bol_ukljucuje type varchar(200); "
         "alter table developer.bolesti add constraint db_t_sirina "
         "check (developer.db_t_ran('a check on a column of another width') or bol_ukljucuje is null)"},
        {changed, "a cast of his type to the column",
         "create type developer.db_t_biljeska as (t text); "
         "create function developer.db_t_biljeska(developer.db_t_biljeska) returns varchar language plpgsql as "
         "$$ begin perform developer.db_t_ran('a cast of his type to the column'); return $1.t; end $$; "
         "create cast (developer.db_t_biljeska as varchar) with function "
         "developer.db_t_biljeska(developer.db_t_biljeska) as assignment; "
         "alter table developer.bolesti alter column bol_iskljucuje type developer.db_t_biljeska "
         "using row(bol_iskljucuje)"},
        {changed, "a cast of his type to the key",
         "create type developer.db_t_jmbg as (v varchar(13)); "
         "create function developer.db_t_jmbg(developer.db_t_jmbg) returns text language plpgsql as "
         "$$ begin perform developer.db_t_ran('a cast of his type to the key'); return $1.v; end $$; "
         "create cast (developer.db_t_jmbg as text) with function developer.db_t_jmbg(developer.db_t_jmbg) "
         "as implicit; "
         "alter table developer.studpotvrde drop constraint stu_osig_fk; "
         "alter table developer.studpotvrde alter column osiguranici_osig_id type developer.db_t_jmbg "
         "using row(osiguranici_osig_id); "
         "insert into developer.osiguranici (osig_id, osig_prezime) values ('0101980170005', 'Hodžić'); "
         "insert into developer.studpotvrde (stu_id, osiguranici_osig_id) values (1, row('0101980170005'))"},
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
    for (const std::string &database : {zepik, js, changed})
        plant(database, Trap);
    for (const auto &p : plants)
        if (!p.beforeTheDemo)
            plant(p.database, p.sql);
    for (const std::string &database : {zepik, js, changed}) {
        plant(database, "delete from developer.db_t_ran");  // what planting ran
        testkit::forgetAppliedScripts(database);            // every script applies, as after an update
    }

    testkit::runLoader({"database_bootstrap", changed});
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
    for (const std::string &database : {zepik, js, changed})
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

// A start over a database that matches db/ applies nothing again: the loader keeps a record of
// the scripts it applied, by their content, which only the superuser writes. A changed script is
// applied again with every script after it (it may change what they build on); a failed one
// leaves the record as it was, so that the next start applies it again.
TEST(Loader, AppliesAgainOnlyWhatDiffersFromItsRecord)
{
    const std::string database = testkit::freshDatabase("db_loader_record");
    auto db = dbtest::superuser(database);
    // what 40_insured.sql and 90_reports.sql make where it is missing
    const auto indexes = [&db] {
        return db.rows("select relname from pg_catalog.pg_class where relname in ('tra_sysdatum_i', 'ind_indv_i') "
                       "order by 1");
    };
    const auto record = [&db] { return db.rows("select script, digest from zepik_oci.applied_scripts order by 1"); };
    const Rows asMade = record();
    ASSERT_FALSE(asMade.empty());
    db.rows("drop index developer.tra_sysdatum_i, developer.ind_indv_i");
    testkit::runLoader({"database_bootstrap", database});
    EXPECT_EQ(indexes(), Rows{});
    EXPECT_EQ(record(), asMade);

    // db/ copied, to be changed
    const std::filesystem::path folder = testkit::scratchFolder("db_loader_record");
    std::vector<std::string> load = {"apply_scripts", database};
    for (const auto &entry : std::filesystem::directory_iterator(dbtest::sourceFile("db")))
        if (entry.path().extension() == ".sql") {
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
            load.push_back((folder / entry.path().filename()).string());
        }
    std::sort(load.begin() + 2, load.end());
    const auto append = [&folder](const char *script, const char *text) {
        std::ofstream(folder / script, std::ios::app) << text;
    };

    append("90_reports.sql", "-- changed\n");
    testkit::runLoader(load);
    EXPECT_EQ(indexes(), (Rows{{"ind_indv_i"}}));
    const Rows changed = record();
    EXPECT_NE(changed, asMade);

    append("40_insured.sql", "-- changed\n");
    append("95_admin_grants.sql", "select 1 / 0;\n");
    EXPECT_THROW(testkit::runLoader(load), std::runtime_error);
    EXPECT_EQ(record(), changed);
    std::filesystem::copy_file(dbtest::sourceFile("db/95_admin_grants.sql"), folder / "95_admin_grants.sql",
                               std::filesystem::copy_options::overwrite_existing);
    db.rows("drop index developer.tra_sysdatum_i");
    testkit::runLoader(load);
    EXPECT_EQ(indexes(), (Rows{{"ind_indv_i"}, {"tra_sysdatum_i"}}));
    EXPECT_NE(record(), changed);

    for (const char *login : {"DEVELOPER", "ADMIN", "OPERATER"}) {
        auto s = dbtest::demoLogin(login, database);
        ASSERT_TRUE(s.ok()) << s.connectError();
        EXPECT_EQ(s.errorState("update zepik_oci.applied_scripts set digest = ''"), "42501") << login;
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
