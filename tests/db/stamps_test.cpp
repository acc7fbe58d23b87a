// A journal row and an account are stamped with the server's time in the fund's zone, whatever
// zone a session sets for SYSDATE (orafce.timezone) and for localtimestamp (timezone), or its role
// sets for it: a week ahead, a week behind. A journal row is dated so too where its writer gives
// no date, and keeps the date it gives beside the server's stamp.
#include "pq.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The server's time in the fund's zone, to the second, as a statement of the loader's sees it.
const char *const ServerTime =
    "select pg_catalog.timezone('Europe/Sarajevo', pg_catalog.clock_timestamp())::timestamp(0)::text";

TEST(Stamps, AreTheServersTimeInTheFundsZoneWhateverTheSessionSets)
{
    const std::string database = testkit::freshDatabase("db_stamps");
    auto db = dbtest::superuser(database);
    const std::string dropAccount = "set client_min_messages = warning; "
                                    "do $$ begin if to_regrole('\"DB_T_STAMP\"') is not null then "
                                    "drop owned by \"DB_T_STAMP\"; drop role \"DB_T_STAMP\"; end if; end $$";
    db.rows(dropAccount);
    struct Case {
        const char *login;
        const char *zone;  // the session's own, or none: its role's, a week ahead
        bool administers;  // creates and locks an account
        bool writes;       // adds to the journals
    } const cases[] = {
        {"OPERATER", nullptr, false, true},   {"OPERATER", "XXX+167", false, true},
        {"ADMIN", nullptr, true, true},       {"ADMIN", "XXX+167", true, true},
        {"DEVELOPER", nullptr, true, true},   {"DEVELOPER", "XXX+167", true, true},
        {"PRIJAVEJS", nullptr, false, false},
    };
    for (const auto &c : cases) {
        const std::string login = c.login;
        const std::string at = login + (c.zone ? std::string(" in ") + c.zone : " by its role");
        db.rows("alter role \"" + login + "\" in database \"" + database + "\" set orafce.timezone = 'XXX-167'; " +
                "alter role \"" + login + "\" in database \"" + database + "\" set timezone = 'XXX-167'");
        auto s = dbtest::demoLogin(login, database);
        ASSERT_TRUE(s.ok()) << s.connectError();
        if (c.zone)
            s.rows(std::string("set orafce.timezone = '") + c.zone + "'; set timezone = '" + c.zone + "'");
        const std::string sessionTimes = s.value("select oracle.sysdate()::text || ' ' || localtimestamp(0)::text");
        const std::string before = db.value(ServerTime);
        // days between the two, as Oracle counts them
        ASSERT_EQ(db.value("select abs(zepik_oci.days_between('" + sessionTimes.substr(0, 19) + "', '" + before +
                           "')) > 6 and abs(zepik_oci.days_between('" + sessionTimes.substr(20) + "', '" + before +
                           "')) > 6"),
                  "t")
            << at << ": the session's clocks are off by a week (" << sessionTimes << ", " << before << ")";

        const std::string obligor =
            "insert into developer.obveznici_promjene (obv_novi_id, obv_vrstapromjene, sysdatum, upisano, korisnik) "
            "values ('4200000000001', '02', '2001-01-01 08:00:00', '2001-01-01 08:00:00', 'ADMIN') "
            "returning obv_promid";
        const std::string person =
            "insert into developer.osiguranici_promjene (osig_promjena_id, osig_novi_id, osig_vrstapromjene) "
            "values (nextval('developer.s_osiguranici_promjene'), '0101980170005', '02') returning osig_promjena_id";
        if (!c.writes) {
            EXPECT_EQ(s.errorState(obligor), "42501") << at;
            EXPECT_EQ(s.errorState(person), "42501") << at;
            continue;
        }
        const std::string obligorRow = s.value(obligor), personRow = s.value(person);
        if (c.administers)
            s.rows("call sys.ora_create_user('DB_T_STAMP', 'DB_T_STAMP', 'USERS', null, false); "
                   "call sys.ora_alter_user('DB_T_STAMP', null, true, null, null)");
        const std::string after = db.value(ServerTime);
        const std::string within = " between '" + before + "'::timestamp - interval '1 second' and '" + after +
                                   "'::timestamp + interval '1 second'";
        EXPECT_EQ(
            db.value("select sysdatum::text || ' ' || (upisano" + within +
                     ")::text || ' ' || korisnik from developer.obveznici_promjene where obv_promid = " + obligorRow),
            "2001-01-01 08:00:00 true " + login)
            << at;
        EXPECT_EQ(db.value("select sysdatum" + within + " and upisano = sysdatum" +
                           " from developer.osiguranici_promjene where osig_promjena_id = " + personRow),
                  "t")
            << at;
        if (c.administers) {
            EXPECT_EQ(db.value("select created" + within + " and lock_date" + within +
                               " from sys.dba_users where username = 'DB_T_STAMP'"),
                      "t")
                << at;
            db.rows(dropAccount);
        }
    }
}

}  // namespace
