// The database scripts applied again to a database an older version of them made.

#include "tests/ocisql/session.h"

#include "platform/testkit/testdb.h"
#include "platform/testkit/testloader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace ocisqltest;

TEST(Upgrade, TablesOfTheOldRowAddressSequenceMoveToTheOneSequence)
{
    const std::string db = testkit::freshDatabase("ocisql_upgrade");
    testkit::execSql(db, "create sequence sys.ora_rowid_seq; select setval('sys.ora_rowid_seq', 900000000); "
                         "create table developer.stara (id int); "
                         "alter table developer.stara alter column ora_rowid set default nextval('sys.ora_rowid_seq'); "
                         "insert into developer.stara values (1); "
                         "create procedure sys.ora_table_created(tab text) language plpgsql as $$ begin end $$");
    testkit::forgetAppliedScripts(db);
    testkit::runLoader({"database_bootstrap", db});
    testkit::runLoader({"database_bootstrap", db});  // and once more: nothing left to do
    Session s(db);
    s.exec("insert into developer.stara values (2)");
    const auto r =
        s.run("select to_regclass('sys.ora_rowid_seq') seq, "
              "to_regprocedure('sys.ora_table_created(text)') proc, "
              "(select max(ora_rowid) from developer.stara) newest, "
              "(select pg_get_expr(adbin, adrelid) from pg_attrdef where adrelid = 'developer.stara'::regclass) dflt");
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.column("seq"), (std::vector<std::string>{"<null>"}));
    EXPECT_EQ(r.column("proc"), (std::vector<std::string>{"<null>"}));
    // Past the old sequence's last value (re-applied seed scripts may draw numbers too).
    ASSERT_EQ(r.column("newest").size(), 1u);
    EXPECT_GT(std::stoll(r.column("newest")[0]), 900000001LL);
    EXPECT_EQ(r.column("dflt"), (std::vector<std::string>{"nextval('zepik_oci.ora_rowid_seq'::regclass)"}));
}

// The registration pick asks for a kind of registration in capitals. A database made before the
// statistics on that expression gets them, analysed, so that the planner counts the rows of the
// kind as they are (without them it takes one row in two hundred).
TEST(Upgrade, RegistrationsGetStatisticsOnTheirKindInCapitals)
{
    const std::string db = testkit::freshDatabase("ocisql_upgrade_kind");
    const std::string person = "lpad(g::text, 13, '0')";
    testkit::execSql(db,
                     "drop statistics developer.tra_vrsta_st; "
                     "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_status) "
                     "values ('4200000000001', '4200000001', 'Obveznik', '1'); "
                     "insert into developer.osiguranici (osig_id, osig_prezime, osig_status) select " +
                         person +
                         ", 'Hodžić', '1' from generate_series(1, 400) g; "
                         "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, "
                         "osiguranici_osig_lice, tra_osig_prijavadatum, tra_osig_pocosigdatum, atribut1) "
                         "select '4200000000001', " +
                         person + ", " + person +
                         ", date '2020-01-01', date '2020-01-01', 'BH OSIGURANO LICE' from generate_series(1, 400) g; "
                         "analyze developer.trajanje_osiguranja");
    const auto estimate = [&db] {
        return std::stod(testkit::scalarSql(
            db, "create function pg_temp.procjena() returns text language plpgsql as $$ declare p json; begin "
                "execute 'explain (format json) select 1 from developer.trajanje_osiguranja "
                "where upper(atribut1) = upper(''bh osigurano lice'')' into p; "
                "return p->0->'Plan'->>'Plan Rows'; end $$; select pg_temp.procjena()"));
    };
    EXPECT_LT(estimate(), 20);  // as an older database plans it
    testkit::forgetAppliedScripts(db);
    testkit::runLoader({"database_bootstrap", db});
    EXPECT_GT(estimate(), 300);
}

// An older version made the second database's tables, and the registrations' statistics, as the
// superuser. The schema owner's scripts change them with his rights only, so they become his.
TEST(Upgrade, WhatAnOlderVersionMadeAsTheSuperuserInTheOwnersSchemaBecomesHis)
{
    const std::string js = testkit::freshJsDatabase("ocisql_upgrade_js"),
                      db = testkit::freshDatabase("ocisql_upgrade_owner");
    testkit::execSql(js, "alter table developer.osiguranici owner to postgres; "
                         "alter table developer.trajanje_osiguranja owner to postgres");
    testkit::execSql(db, "alter statistics developer.tra_vrsta_st owner to postgres");
    for (const auto &[database, bootstrap] : {std::pair{js, "js_bootstrap"}, std::pair{db, "database_bootstrap"}}) {
        testkit::forgetAppliedScripts(database);
        testkit::runLoader({bootstrap, database});
    }
    EXPECT_EQ(testkit::scalarSql(js, "select string_agg(distinct pg_get_userbyid(relowner), ' ') from pg_class "
                                     "where relnamespace = 'developer'::regnamespace"),
              "DEVELOPER");
    EXPECT_EQ(
        testkit::scalarSql(db, "select pg_get_userbyid(stxowner) from pg_statistic_ext where stxname = 'tra_vrsta_st'"),
        "DEVELOPER");
}
