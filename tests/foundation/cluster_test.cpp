// The fixture's cluster is a real PostgreSQL with orafce (a bare NULL argument needs the client
// library's SQL translation to get a type; here it is cast), and each test program gets its own
// copy of the bootstrapped database.
#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

Conn connect(const std::string &db)
{
    Conn c(PQconnectdb(testkit::cluster().conninfo(db).c_str()), &PQfinish);
    EXPECT_EQ(PQstatus(c.get()), CONNECTION_OK) << PQerrorMessage(c.get());
    return c;
}

TEST(Cluster, IsPostgresWithOrafce)
{
    const auto db = testkit::freshDatabase("foundation_orafce");
    auto conn = connect(db);
    Result r(PQexec(conn.get(), "select nvl(cast(null as integer), 1), decode(2, 1, 'a', 2, 'b') from dual"), &PQclear);
    ASSERT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK) << PQresultErrorMessage(r.get());
    EXPECT_STREQ(PQgetvalue(r.get(), 0, 0), "1");
    EXPECT_STREQ(PQgetvalue(r.get(), 0, 1), "b");
}

TEST(Cluster, FreshDatabaseStartsEmptyEachTime)
{
    const auto db = testkit::freshDatabase("foundation_fresh");
    testkit::execSql(db, "create table public.scratch (a int)");
    testkit::freshDatabase("foundation_fresh");
    auto conn = connect(db);
    Result r(PQexec(conn.get(), "select to_regclass('public.scratch') is null"), &PQclear);
    ASSERT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK);
    EXPECT_STREQ(PQgetvalue(r.get(), 0, 0), "t");
}

// The shares of a program run side by side (zepik_test's SHARDS), each making the same copies: a
// share's fresh copy leaves the one another share is working in alone.
TEST(Cluster, EachShareOfAProgramWorksOnCopiesOfItsOwn)
{
    const char *own = std::getenv("GTEST_SHARD_INDEX");
    const std::string ownShare = own ? own : "";
    const auto inShare = [&ownShare](const char *share) {
        ::setenv("GTEST_SHARD_INDEX", share, 1);
        const std::string db = testkit::freshDatabase("foundation_share");
        if (ownShare.empty())
            ::unsetenv("GTEST_SHARD_INDEX");
        else
            ::setenv("GTEST_SHARD_INDEX", ownShare.c_str(), 1);
        return db;
    };
    const std::string first = inShare("0");
    testkit::execSql(first, "create table public.scratch (a int)");
    const std::string second = inShare("1");
    EXPECT_NE(second, first);
    EXPECT_EQ(testkit::scalarSql(first, "select to_regclass('public.scratch') is not null"), "t");
}

TEST(Cluster, WrongPasswordIsRefused)
{
    auto info = testkit::cluster();
    info.password = "not-the-password";
    Conn c(PQconnectdb(info.conninfo("postgres").c_str()), &PQfinish);
    EXPECT_NE(PQstatus(c.get()), CONNECTION_OK);
}

// Run by the next test as a program of its own: copies a database and, when asked, fails.
TEST(Cluster, CopiesADatabaseForTheSweep)
{
    const char *outcome = std::getenv("ZEPIK_SWEEP_OUTCOME");
    if (!outcome)
        GTEST_SKIP() << "run by ATestProgramDropsItsDatabasesOnlyWhenItsTestsPass";
    testkit::freshDatabase("foundation_swept");
    auto conn = connect("foundation_swept");  // left open to the end, as program objects are
    conn.release();
    EXPECT_STREQ(outcome, "pass");
}

TEST(Cluster, ATestProgramDropsItsDatabasesOnlyWhenItsTestsPass)
{
    for (const char *outcome : {"fail", "pass"}) {
        const std::string command = "ZEPIK_SWEEP_OUTCOME=" + std::string(outcome) + " /proc/" +
                                    std::to_string(::getpid()) +
                                    "/exe --gtest_filter=Cluster.CopiesADatabaseForTheSweep >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()) == 0, std::string(outcome) == "pass") << outcome;
        EXPECT_EQ(testkit::scalarSql("postgres", "select count(*) from pg_database where datname = 'foundation_swept'"),
                  std::string(outcome) == "pass" ? "0" : "1")
            << outcome;
    }
}

// The server divides with the program's own library (db/server/): a cluster started before it is
// built says so and starts nothing, where it would otherwise fail later, in the middle of db/.
TEST(Cluster, StartsOnlyWithTheServersLibrary)
{
    char folder[] = "/tmp/zepik-nolibrary.XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string command = std::string("ZEPIK_SERVER_LIBRARY=") + folder +
                                "/zepik_oci.so bash -c 'source \"$0\" && cluster_start \"$1/data\" \"$1/run\" "
                                "\"$(pick_free_port)\" \"$1/log\"' " +
                                std::getenv("ZEPIK_SOURCE_DIR") + "/scripts/lib/pgcluster.sh " + folder + " 2>&1";
    FILE *run = ::popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string said;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, run))
        said += buffer;
    EXPECT_NE(::pclose(run), 0);
    EXPECT_NE(said.find("build the program first (scripts/build)"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(std::string(folder) + "/log")) << "nothing was started";
    std::filesystem::remove_all(folder);
}

}  // namespace
