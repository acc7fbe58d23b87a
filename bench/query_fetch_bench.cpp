// Rows per second of opening a TOCIQuery over narrow rows and walking it to the end, to compare
// with the raw libpq baseline of fetch_bench.cpp on the same table.
#include "bench/benchdb.h"
#include "dataaccess/OciQuery.h"
#include "platform/core/registry.h"
#include "platform/core/regstore.h"
#include "platform/db/fields.h"
#include "platform/testkit/testdb.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// A private registry whose Oracle home loads the build's client library, and the connection.
TOCIDatabase *connect()
{
    const std::string root = testkit::scratchFolder("bench-query"), home = root + "/orahome";
    std::filesystem::create_directories(home + "/bin");
    regstore::SetConfigFolder(String(root + "/config"));
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    registry.OpenKey("\\Software\\Oracle", true);
    registry.WriteString("ORACLE_HOME", String(home));
    registry.WriteString("ORAOCI", ZEPIK_BENCH_OCI_LIBRARY);
    const char *path = std::getenv("PATH");
    ::setenv("PATH", (home + "/bin:" + (path ? path : "")).c_str(), 1);
    const auto &cluster = testkit::cluster();
    ::setenv("ZEPIK_DB_SOCKET_DIR", cluster.host.c_str(), 1);
    ::setenv("ZEPIK_DB_PORT", cluster.port.c_str(), 1);
    testkit::execSql(bench::database(),
                     "do $$ begin if not exists (select from pg_roles where rolname = 'OCI_BENCH') "
                     "then create role \"OCI_BENCH\" login password 'BENCH'; end if; end $$");
    auto *db = new TOCIDatabase(nullptr);
    db->SetDatabaseName("BENCH");
    db->LoginPrompt = false;
    db->SetConnectString(String("oci_bench/bench@(DESCRIPTION=(ADDRESS_LIST=(ADDRESS=(PROTOCOL=TCP)"
                                "(HOST=localhost)(PORT=1521)))(CONNECT_DATA=(SERVICE_NAME=" +
                                bench::database() + ")))"));
    db->Connect();
    return db;
}

}  // namespace

static void QueryOpenAndWalk(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string table = bench::narrowTable(rows);
    static TOCIDatabase *db = connect();
    testkit::execSql(bench::database(), "grant select on " + table + " to \"OCI_BENCH\"");
    TOCIQuery query;
    query.SetDatabaseName(db->GetDatabaseName());
    query.SQL().Add(String("select id, name, amount from " + table));
    query.FetchParams().SetRowsetSize(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        query.Open();
        TField *id = query.Fields(0), *name = query.Fields(1), *amount = query.Fields(2);
        long sum = 0, walked = 0;
        for (; !query.Eof(); query.Next(), ++walked) {
            sum += id->AsInteger();
            benchmark::DoNotOptimize(name->AsString());
            benchmark::DoNotOptimize(amount->AsFloat());
        }
        benchmark::DoNotOptimize(sum);
        query.Close();
        if (walked != rows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
// the default rowset of 10 rows, and 100 rows as the client benchmark fetches
BENCHMARK(QueryOpenAndWalk)->Args({100'000, 10})->Args({100'000, 100})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
