// The database scripts can be applied again to a database that has them: nothing changes.
#include "business.h"
#include "pq.h"

#include "platform/testkit/testdb.h"
#include "platform/testkit/testloader.h"

#include <gtest/gtest.h>

namespace {

// What the scripts own, as one text: the rows of every table of the application's schema (their
// row addresses included, so a row inserted again would show), the tables' rights, and the
// program's roles with their stored passwords.
std::string fingerprint(dbtest::Session &db)
{
    std::string out;
    for (const auto &row : db.rows("select relname, relacl::text from pg_class "
                                   "where relnamespace = 'developer'::regnamespace and relkind = 'r' order by 1"))
        out += row[0] + " " + row[1] + " " +
               db.value("select md5(coalesce(string_agg(t::text, '|' order by t::text), '')) from developer." + row[0] +
                        " t") +
               "\n";
    for (const auto &row : db.rows("select rolname, rolcanlogin::text, rolcreaterole::text, "
                                   "coalesce(rolpassword, '-'), coalesce(shobj_description(oid, 'pg_authid'), '-') "
                                   "from pg_authid where rolname in ('DEVELOPER', 'ADMIN', 'OSNOVNA', 'OPERATER') "
                                   "order by 1"))
        for (const auto &v : row)
            out += v + " ";
    return out;
}

TEST(Scripts, ApplyingThemAgainChangesNothing)
{
    const auto database = testkit::freshDatabase("db_scripts");
    auto db = dbtest::superuser(database);
    db.rows("set client_min_messages = warning");
    const auto before = fingerprint(db);
    // A database set up before gave the administrators PostgreSQL's admin option on OSNOVNA.
    db.rows("grant \"OSNOVNA\" to \"ADMIN\" with admin option");

    testkit::forgetAppliedScripts(database);
    testkit::runLoader({"database_bootstrap", database});
    EXPECT_EQ(fingerprint(db), before);
    EXPECT_EQ(db.value("select count(*) from pg_auth_members where roleid = '\"OSNOVNA\"'::regrole and admin_option"),
              "0");
}

// Oracle stores '' as NULL: every table's trigger does so in its character columns, whatever
// columns were dropped from it (orafce's trigger, which an older version gave every table, failed
// on each row of such a table), and leaves a column of type name as it is (orafce's garbled one
// beginning with "b"). A table an older version prepared gets the trigger with the next start,
// before the seed rows go into it.
TEST(Scripts, ATableWithADroppedColumnStoresEmptyStringsAsNull)
{
    const auto database = testkit::freshDatabase("db_scripts_dropped");
    auto db = dbtest::superuser(database);
    db.rows("set client_min_messages = warning; "
            "drop trigger ora_empty_strings on developer.kantoni; "
            "create trigger ora_empty_strings before insert or update on developer.kantoni for each row "
            "execute function oracle.replace_empty_strings(); "
            "alter table developer.kantoni add column db_t_stari text; "
            "alter table developer.kantoni drop column db_t_stari; "
            "create table developer.db_t_imena (ime name, stari text, opis varchar(20)); "
            "alter table developer.db_t_imena drop column stari");
    testkit::forgetAppliedScripts(database);
    testkit::runLoader({"database_bootstrap", database});

    struct Case {
        const char *change, *read, *expected;
    } const cases[] = {
        {"insert into developer.kantoni (kan_id, kan_naziv, kan_pozivnabroj, kan_status) values ('99', 'x', '', '1')",
         "select kan_naziv || '/' || coalesce(kan_pozivnabroj, '<null>') from developer.kantoni where kan_id = '99'",
         "x/<null>"},
        {"update developer.kantoni set kan_naziv = '', kan_pozivnabroj = '033' where kan_id = '99'",
         "select coalesce(kan_naziv, '<null>') || '/' || kan_pozivnabroj from developer.kantoni where kan_id = '99'",
         "<null>/033"},
        {"insert into developer.db_t_imena values ('bojan', '')",
         "select ime || '/' || coalesce(opis, '<null>') from developer.db_t_imena", "bojan/<null>"},
        {"update developer.db_t_imena set ime = 'branka', opis = ''",
         "select ime || '/' || coalesce(opis, '<null>') from developer.db_t_imena", "branka/<null>"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(db.errorState(c.change), "") << c.change;
        EXPECT_EQ(db.value(c.read), c.expected) << c.change;
    }
}

// A journal an earlier version made, whose rows the server dated itself, gets the column of the
// server's time of writing with the next start, each earlier row's date in it; a row added after
// it keeps the date its writer gives beside the server's stamp.
TEST(Scripts, AnEarlierVersionsJournalsKeepTheServersTimeOfTheirRows)
{
    const auto database = testkit::freshDatabase("db_scripts_journals");
    auto db = dbtest::superuser(database);
    db.rows("set client_min_messages = warning; "
            "insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, sysdatum, korisnik) "
            "values ('4200000000001', '10', '2024-01-10 09:00:00', 'OPERATER'); "
            "insert into developer.osiguranici_promjene (osig_promjena_id, osig_novi_id, osig_vrstapromjene, sysdatum, "
            "korisnik) values (9001, '0101980170005', '02', '2024-01-11 10:00:00', 'ADMIN'); "
            "alter table developer.obveznici_promjene drop column upisano; "
            "alter table developer.osiguranici_promjene drop column upisano");
    testkit::forgetAppliedScripts(database);
    testkit::runLoader({"database_bootstrap", database});

    const std::string journals =
        "select 'obveznici', obv_vrstapromjene, sysdatum::text, "
        "case when upisano > timestamp '2024-02-01' then 'now' else upisano::text end, korisnik "
        "from developer.obveznici_promjene union all "
        "select 'osiguranici', osig_vrstapromjene, sysdatum::text, "
        "case when upisano > timestamp '2024-02-01' then 'now' else upisano::text end, korisnik "
        "from developer.osiguranici_promjene order by 1, 2";
    EXPECT_EQ(db.rows(journals),
              (dbtest::Rows{{"obveznici", "10", "2024-01-10 09:00:00", "2024-01-10 09:00:00", "OPERATER"},
                            {"osiguranici", "02", "2024-01-11 10:00:00", "2024-01-11 10:00:00", "ADMIN"}}));

    auto operater = dbtest::demoLogin("OPERATER", database);
    ASSERT_TRUE(operater.ok()) << operater.connectError();
    operater.rows("insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, sysdatum) "
                  "values ('4200000000001', '11', '2024-01-31 00:00:00')");
    EXPECT_EQ(db.rows(journals).at(1),
              (std::vector<std::string>{"obveznici", "11", "2024-01-31 00:00:00", "now", "OPERATER"}));
}

}  // namespace
