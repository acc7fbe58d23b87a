/*
 * Runs each case on one session whose search path is set first, so unqualified table names
 * resolve. A wrong column value is reported and the loop goes on to the next case.
 */
#include "query_cases.h"

#include "tests/ocisql/session.h"

#include <gtest/gtest.h>

namespace dbtest {

void expectQueryResults(const std::string &database, std::span<const QueryCase> cases)
{
    ocisqltest::Session db(database);
    ASSERT_TRUE(db.connected()) << db.connectError();
    db.exec("set search_path = developer, oracle, pg_catalog, public");  // as the program's logon sets it
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        const auto r = db.run(c.sql, c.binds);
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.column(c.column), c.expected);
    }
}

}  // namespace dbtest
