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

    testkit::runLoader({"database_bootstrap", database});
    EXPECT_EQ(fingerprint(db), before);
    EXPECT_EQ(db.value("select count(*) from pg_auth_members where roleid = '\"OSNOVNA\"'::regrole and admin_option"),
              "0");
}

}  // namespace
