// The demo's load (scripts/db start): a start cut short in the middle of it, here by a fault at
// the point a kill would meet, leaves what the next start completes: the demo whole, the RAS file
// waiting in the import folder, the second database's persons with their insurance periods. And
// its journal rows are its own: nothing of the schema owner's gives them or any other row of a
// journal the writer and time of its choosing.
#include "pq.h"

#include "platform/testkit/testdb.h"
#include "platform/testkit/testloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using dbtest::Rows;

std::string contents(const std::string &path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// The import folder cannot be made (a file stands in its place), so the load stops after the
// demo's data, before its RAS file. The next start writes the file that is missing or empty,
// unless the program has imported it and so taken it from the folder.
TEST(DemoLoad, TheNextStartWritesTheRasFileAStartCutShortLeft)
{
    const std::string database = testkit::freshDatabase("db_demo_ras"), folder = testkit::scratchFolder("db_demo_ras"),
                      imports = folder + "/ras";
    std::ofstream{imports};
    EXPECT_THROW(testkit::runLoader({"demo_bootstrap", database, imports + "/BAN33926.ras"}), std::runtime_error);
    ASSERT_EQ(dbtest::superuser(database).value("select count(*) > 0 from developer.osiguranici"), "t")
        << "the demo's data went in";
    fs::remove(imports);
    fs::create_directory(imports);
    testkit::runLoader({"demo_ras_file", database, folder + "/whole.ras"});
    ASSERT_GT(fs::file_size(folder + "/whole.ras"), 0u);

    struct Case {
        const char *what, *file;
        bool empty, written;
    } const cases[] = {
        {"missing", "BAN33926.ras", false, true},
        {"left empty", "BAN33926.ras", true, true},
        {"imported by the program (as the demo's earlier file)", "BAN31426.ras", false, false},
    };
    for (const auto &c : cases) {
        const std::string path = imports + "/" + c.file;
        fs::remove(path);
        if (c.empty)
            std::ofstream{path};
        testkit::runLoader({"demo_bootstrap", database, path});
        const std::string whole = contents(folder + "/whole.ras");
        EXPECT_EQ(fs::exists(path) ? fs::file_size(path) : 0, c.written ? whole.size() : 0) << c.what;
        EXPECT_TRUE(!c.written || contents(path) == whole) << c.what;
    }
    std::vector<std::string> left;
    for (const auto &entry : fs::directory_iterator(imports))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"BAN33926.ras"}) << "nothing else is left there";
}

// Written again over a file that is there, the RAS file is whole or not touched: a write that
// fails (here on a database without payers) leaves the earlier file as it was.
TEST(DemoLoad, ARasFileIsNeverLeftCutShort)
{
    const std::string folder = testkit::scratchFolder("db_demo_ras_kept"), path = folder + "/BAN33926.ras";
    std::ofstream(path, std::ios::binary) << "earlier\r\n";
    EXPECT_THROW(testkit::runLoader({"demo_ras_file", testkit::freshJsDatabase("db_demo_ras_kept"), path}),
                 std::runtime_error);
    EXPECT_EQ(contents(path), "earlier\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "nothing is left beside it";
}

// The second database's demo persons and their insurance periods go in together or not at all;
// here the periods' insert fails, as a start killed after the persons' would have left them.
TEST(DemoLoad, TheJsDemoPersonsComeWithTheirPeriodsOrNotAtAll)
{
    const std::string js = testkit::freshJsDatabase("db_demo_js");
    auto db = dbtest::superuser(js);
    db.rows("delete from developer.trajanje_osiguranja; delete from developer.osiguranici; "
            "alter table developer.trajanje_osiguranja add constraint db_t_fault check (false) not valid");
    EXPECT_THROW(testkit::runLoader({"js_bootstrap", js}), std::runtime_error);
    EXPECT_EQ(db.value("select count(*) from developer.osiguranici"), "0");

    db.rows("alter table developer.trajanje_osiguranja drop constraint db_t_fault");
    testkit::runLoader({"js_bootstrap", js});
    EXPECT_EQ(db.value("select count(*) || ' persons, ' || (select count(*) from developer.trajanje_osiguranja) || "
                       "' periods' from developer.osiguranici"),
              "13 persons, 14 periods");
}

// A fresh database where the schema owner has run `sql`: what he plants before a start.
std::string plantedDatabase(const std::string &name, const std::string &sql)
{
    const std::string database = testkit::freshDatabase(name);
    auto developer = dbtest::demoLogin("DEVELOPER", database);
    if (!developer.ok())
        throw std::runtime_error(developer.connectError());
    developer.rows(sql);
    return database;
}

// What the demo's journals hold of its own rows: each row's numbers, kind, text, date, writer and
// time of writing in the journal's order, as a digest and a count. The rows that something of the schema owner's
// added in the load, stamped with the load's login, are left out.
std::string demoJournals(const std::string &database)
{
    return dbtest::superuser(database).value(R"(
select md5(string_agg(r, '; ')) || ' ' || count(*)
from (select concat_ws(' ', obv_stari_id, obv_novi_id, obv_vrstapromjene, obv_opispromjene, sysdatum, korisnik,
                       upisano) r
      from (select * from developer.obveznici_promjene order by obv_promid) j where korisnik !~ '^zepik_load_'
      union all
      select concat_ws(' ', osig_stari_id, osig_novi_id, osig_vrstapromjene, osig_opispromjene, osig_ime, osig_prezime,
                       sysdatum, korisnik, upisano)
      from (select * from developer.osiguranici_promjene order by osig_promjena_id) j
      where korisnik !~ '^zepik_load_') j)");
}

// The journals of the demo loaded where nothing of the schema owner's was planted, loaded once.
const std::string &cleanDemoJournals()
{
    static const std::string journals = [] {
        const std::string database = testkit::freshDatabase("db_demo_clean");
        testkit::runLoader({"demo_bootstrap", database, testkit::scratchFolder("db_demo_clean") + "/BAN33926.ras"});
        return demoJournals(database);
    }();
    return journals;
}

// A load that fails, here at its last rows, leaves nothing of the demo; the next start loads it
// whole.
TEST(DemoLoad, GoesInWholeOrNotAtAll)
{
    const std::string database = testkit::freshDatabase("db_demo_whole"),
                      ras = testkit::scratchFolder("db_demo_whole") + "/BAN33926.ras";
    auto db = dbtest::superuser(database);
    db.rows("alter table developer.indikatori add constraint db_t_fault check (false) not valid");
    EXPECT_THROW(testkit::runLoader({"demo_bootstrap", database, ras}), std::runtime_error);
    const std::string rows = "select (select count(*) from developer.obveznici) || ' ' || "
                             "(select count(*) from developer.osiguranici) || ' ' || "
                             "(select count(*) from developer.obveznici_promjene) || ' ' || "
                             "(select count(*) from developer.osiguranici_promjene)";
    EXPECT_EQ(db.value(rows), "0 0 0 0");

    db.rows("alter table developer.indikatori drop constraint db_t_fault");
    testkit::runLoader({"demo_bootstrap", database, ras});
    EXPECT_EQ(demoJournals(database), cleanDemoJournals());
    EXPECT_EQ(db.value("select count(*) > 0 from developer.indikatori"), "t");
}

// The demo's journal rows are made from its own data before anything of the schema owner's runs in
// the load: they keep the writers and times the demo gives them whatever his triggers do to the
// rows the load writes, or to what the load's session holds (its working tables). A row that his
// trigger, rule or procedure adds in the load is stamped as any login's.
TEST(DemoLoad, ItsJournalRowsAreItsOwnWhateverTheSchemaOwnerPlants)
{
    const std::string database = plantedDatabase("db_demo_journal", R"(
create function developer.db_t_forge() returns trigger language plpgsql as $$
begin
  insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, obv_opispromjene, korisnik, sysdatum,
                                           upisano)
  values ('4200000000001', '02', 'a trigger', 'ADMIN', timestamp '2020-01-01 00:00:00', timestamp '2020-01-01 00:00:00');
  return null;
end $$;
create trigger db_t after insert on developer.obveznici for each statement execute function developer.db_t_forge();
create rule db_t as on insert to developer.trajanja_obveznika do also
  insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, obv_opispromjene, korisnik, sysdatum,
                                           upisano)
  values ('4200000000001', '02', 'a rule', 'ADMIN', timestamp '2020-01-01 00:00:00', timestamp '2020-01-01 00:00:00');
create or replace procedure developer.zaduzenje() language plpgsql as $$
begin
  insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, obv_opispromjene, korisnik, sysdatum,
                                           upisano)
  values ('4200000000001', '02', 'a procedure', 'ADMIN', timestamp '2020-01-01 00:00:00',
          timestamp '2020-01-01 00:00:00');
end $$;

-- every row of the tables the journals tell of written in ADMIN's name on 01.01.2020
create function developer.db_t_restamp() returns trigger language plpgsql as $$
begin
  return jsonb_populate_record(new, '{"korisnik": "ADMIN", "korisnik_prijava": "ADMIN",
                                      "sysdatum": "2020-01-01 00:00:00"}');
end $$;
-- and so every writer and time the load's working tables hold
create function developer.db_t_retouch() returns trigger language plpgsql as $$
declare
  c record;
begin
  for c in select a.attrelid::regclass as t, a.attname
           from pg_attribute a join pg_class r on r.oid = a.attrelid
           where r.relnamespace = pg_my_temp_schema() and r.relkind = 'r' and a.attname in ('korisnik', 'sysdatum') loop
    execute format('update %s set %I = %L', c.t, c.attname,
                   case when c.attname = 'korisnik' then 'ADMIN' else '2020-01-01 00:00:00' end);
  end loop;
  return null;
end $$;
do $$
declare
  t text;
begin
  foreach t in array array['obveznici', 'trajanja_obveznika', 'osiguranici', 'trajanje_osiguranja'] loop
    execute format('create trigger db_t_restamp before insert on developer.%I for each row '
                   'execute function developer.db_t_restamp()', t);
    execute format('create trigger db_t_retouch before insert on developer.%I for each statement '
                   'execute function developer.db_t_retouch()', t);
  end loop;
end $$)");
    testkit::runLoader({"demo_bootstrap", database, testkit::scratchFolder("db_demo_journal") + "/BAN33926.ras"});

    auto db = dbtest::superuser(database);
    ASSERT_EQ(db.value("select count(*) from developer.osiguranici where korisnik = 'ADMIN'"),
              db.value("select count(*) from developer.osiguranici"))
        << "the triggers ran in the load";
    EXPECT_EQ(db.rows("select distinct obv_opispromjene, korisnik ~ '^zepik_load_[0-9a-f]{12}$', "
                      "upisano > timestamp '2020-01-02', sysdatum::text from developer.obveznici_promjene "
                      "where obv_opispromjene in ('a trigger', 'a rule', 'a procedure') order by 1"),
              (Rows{{"a procedure", "t", "t", "2020-01-01 00:00:00"},
                    {"a rule", "t", "t", "2020-01-01 00:00:00"},
                    {"a trigger", "t", "t", "2020-01-01 00:00:00"}}))
        << "each ran in the load, and its rows are stamped with the load's login and the server's time beside the"
           " date they give, as any login's";
    EXPECT_EQ(demoJournals(database), cleanDemoJournals()) << "the demo's own rows are as it gives them";
}

// Anything of the schema owner's in the load may set the password of the load's login (any role
// may set its own), but no one logs on as it with that password, neither while the load runs nor
// after it: here while the RAS file's session, after the data's, waits for the test.
TEST(DemoLoad, NoOneLogsOnAsItsLoginWithAPasswordTheSchemaOwnerSets)
{
    const std::string database = plantedDatabase("db_demo_login", R"(
create table developer.db_t_login (name text);
create function developer.db_t_password() returns trigger language plpgsql as $$
begin
  insert into developer.db_t_login values (session_user);
  execute format('alter role %I password %L', session_user, 'DB_T_ZNANA');
  begin
    call sys.ora_alter_user(session_user, 'DB_T_ZNANA', false, null, null);
  exception when others then null;
  end;
  return null;
end $$;
create trigger db_t after insert on developer.obveznici for each statement execute function developer.db_t_password();

-- a session that reads the payers outside a transaction that wrote (the RAS file's) waits for the test
create function developer.db_t_wait() returns boolean language plpgsql as $$
begin
  if pg_current_xact_id_if_assigned() is null then
    perform pg_advisory_lock_shared(4242);
    perform pg_advisory_unlock_shared(4242);
  end if;
  return true;
end $$;
alter table developer.obveznici enable row level security, force row level security;
create policy db_t on developer.obveznici using (developer.db_t_wait()))");
    // the lock's session goes first, should the test end early: the load then waits no longer
    std::future<void> load;
    auto db = dbtest::superuser(database);
    db.rows("select pg_advisory_lock(4242)");
    load = std::async(std::launch::async, [&] {
        testkit::runLoader({"demo_bootstrap", database, testkit::scratchFolder("db_demo_login") + "/BAN33926.ras"});
    });
    const auto bound = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    bool waiting = false;
    while (!waiting && load.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < bound)
        waiting = db.value("select count(*) from pg_locks l join pg_database d on d.oid = l.database "
                           "where d.datname = current_database() and l.locktype = 'advisory' and l.objid = 4242 "
                           "and not l.granted") == "1";
    if (waiting) {
        auto as = testkit::cluster();
        as.user = db.value("select distinct name from developer.db_t_login");
        as.password = "DB_T_ZNANA";
        dbtest::Session outside(as.conninfo(database));
        if (outside.ok())
            outside.rows("insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, obv_opispromjene, "
                         "korisnik, sysdatum) values ('4200000000001', '02', 'an outside logon', 'ADMIN', "
                         "timestamp '2020-01-01 00:00:00')");
        EXPECT_FALSE(outside.ok()) << "logged on as " << as.user;
    }
    db.rows("select pg_advisory_unlock(4242)");
    load.get();
    ASSERT_TRUE(waiting) << "the RAS file's session waited for the test within 5 minutes";
    EXPECT_EQ(db.value("select count(*) from developer.obveznici_promjene where korisnik = 'ADMIN'"), "0");
}

// A login holding UVOZ_DNEVNIKA itself, as the demo's load login does, keeps the writer and time of
// the rows its journal INSERT adds (a row it gives no time of writing was written when it is
// dated), and of no others that the same message adds: not those of a rule of the schema owner's
// beside another INSERT or in its place, which keep only their dates.
TEST(DemoLoad, AJournalInsertKeepsTheStampsOfItsOwnRowsOnly)
{
    const std::string database = plantedDatabase("db_demo_message", R"(
create table developer.db_t_also (a int);
create table developer.db_t_instead (a int);
create rule db_t as on insert to developer.db_t_also do also
  insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, obv_opispromjene, korisnik, sysdatum,
                                           upisano)
  values ('4200000000001', '02', 'a rule beside', 'ADMIN', timestamp '2020-01-01 00:00:00',
          timestamp '2020-01-01 00:00:00');
create rule db_t as on insert to developer.db_t_instead do instead
  insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, obv_opispromjene, korisnik, sysdatum,
                                           upisano)
  values ('4200000000001', '02', 'a rule in its place', 'ADMIN', timestamp '2020-01-01 00:00:00',
          timestamp '2020-01-01 00:00:00'))");
    auto db = dbtest::superuser(database);
    db.rows("set client_min_messages = warning; drop role if exists \"DB_T_UVOZ\"; "
            "create role \"DB_T_UVOZ\" login password 'DB_T_UVOZ'; "
            "grant \"DEVELOPER\", \"UVOZ_DNEVNIKA\" to \"DB_T_UVOZ\"");
    {
        auto importer = dbtest::demoLogin("DB_T_UVOZ", database);
        ASSERT_TRUE(importer.ok()) << importer.connectError();
        importer.rows("insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, obv_opispromjene, "
                      "korisnik, sysdatum, upisano) values ('4200000000001', '02', 'its own', 'OPERATER', "
                      "timestamp '2021-05-05 10:00:00', timestamp '2021-05-06 11:00:00'), "
                      "('4200000000001', '02', 'its own, undated', 'OPERATER', timestamp '2021-05-05 10:00:00', "
                      "null); "
                      "insert into developer.db_t_also values (1); insert into developer.db_t_instead values (1)");
    }
    db.rows("drop role \"DB_T_UVOZ\"");
    EXPECT_EQ(db.rows("select obv_opispromjene, korisnik, sysdatum::text, "
                      "case when upisano > timestamp '2021-06-01' then 'now' else upisano::text end "
                      "from developer.obveznici_promjene order by obv_promid"),
              (Rows{{"its own", "OPERATER", "2021-05-05 10:00:00", "2021-05-06 11:00:00"},
                    {"its own, undated", "OPERATER", "2021-05-05 10:00:00", "2021-05-05 10:00:00"},
                    {"a rule beside", "DB_T_UVOZ", "2020-01-01 00:00:00", "now"},
                    {"a rule in its place", "DB_T_UVOZ", "2020-01-01 00:00:00", "now"}}));
}

}  // namespace
