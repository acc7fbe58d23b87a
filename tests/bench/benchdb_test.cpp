// The benchmarks' data (bench/benchdb), made in the tests' cluster as scripts/bench makes it in
// its own, whose databases find names in the catalogs first.
#include "bench/benchdb.h"
#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>

namespace {

// A table of the benchmarks is made in schema public, and the benchmarks' login reads it by the
// name it is given.
TEST(BenchData, ATableIsMadeWhereItsReadersFindIt)
{
    const std::string table = bench::readTable(10);
    EXPECT_EQ(testkit::scalarSql(bench::database(), "select relnamespace::regnamespace from pg_class where oid = '" +
                                                        table + "'::regclass"),
              "public");
    std::unique_ptr<PGconn, decltype(&PQfinish)> login(PQconnectdb(bench::userConninfo().c_str()), &PQfinish);
    ASSERT_EQ(PQstatus(login.get()), CONNECTION_OK) << PQerrorMessage(login.get());
    std::unique_ptr<PGresult, decltype(&PQclear)> rows(PQexec(login.get(), ("select count(*) from " + table).c_str()),
                                                       &PQclear);
    ASSERT_EQ(PQresultStatus(rows.get()), PGRES_TUPLES_OK) << PQerrorMessage(login.get());
    EXPECT_STREQ(PQgetvalue(rows.get(), 0, 0), "10");
}

}  // namespace
