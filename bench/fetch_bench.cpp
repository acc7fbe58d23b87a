// Baseline: rows per second of a raw libpq fetch of narrow rows. Later benchmarks of the
// client stand-in and the data-access layer report their rate against this one.
#include "bench/benchdb.h"
#include "platform/testkit/testdb.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdlib>

static void RawLibpqFetch(benchmark::State &state) {
    const int rows = static_cast<int>(state.range(0));
    const auto table = bench::narrowTable(rows);
    PGconn *conn = PQconnectdb(testkit::cluster().conninfo(bench::database()).c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        state.SkipWithError(PQerrorMessage(conn));
        PQfinish(conn);
        return;
    }
    const std::string sql = "select id, name, amount from " + table;
    for (auto _ : state) {
        PGresult *res = PQexec(conn, sql.c_str());
        long sum = 0;
        const int n = PQntuples(res);
        for (int i = 0; i < n; ++i) {
            sum += std::atol(PQgetvalue(res, i, 0));
            benchmark::DoNotOptimize(PQgetvalue(res, i, 1));
            benchmark::DoNotOptimize(PQgetvalue(res, i, 2));
        }
        benchmark::DoNotOptimize(sum);
        PQclear(res);
    }
    state.SetItemsProcessed(state.iterations() * rows);
    PQfinish(conn);
}
BENCHMARK(RawLibpqFetch)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
