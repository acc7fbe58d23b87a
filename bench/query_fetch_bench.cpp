// Rows per second of opening a TOCIQuery over narrow rows and walking it to the end, to compare
// with the raw libpq baseline of fetch_bench.cpp on the same table.
#include "bench/benchdb.h"
#include "bench/benchquery.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/fields.h"
#include "platform/testkit/testdb.h"

#include <benchmark/benchmark.h>

static void QueryOpenAndWalk(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string table = bench::narrowTable(rows);
    TOCIDatabase *db = bench::queryConnection(ZEPIK_BENCH_OCI_LIBRARY);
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
