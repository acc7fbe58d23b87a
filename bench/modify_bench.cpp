// ALTER TABLE ... MODIFY (c NOT NULL) over 1,000,000 rows through the client library, as the
// schema owner writes it, against PostgreSQL's own ALTER COLUMN ... SET NOT NULL of the same
// table in the same run (the baseline): Oracle's checks before it read the catalog, not the rows,
// so the statement costs the one scan that finds whether a NULL is there (target: at most 1.2x).
// Each iteration runs both, in turns, and takes the NOT NULL away again after each.
#include "bench/benchdb.h"
#include "bench/benchquery.h"
#include "bench/run.h"
#include "bench/summary.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "platform/testkit/testdb.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 1'000'000;
// Named with its schema for the superuser's session that makes it; the owner's sessions find it
// on their path.
const char *const Table = "public.bench_modify";

void makeTable()
{
    static const bool made = [] {
        bench::ensureUser();
        const std::string db = bench::database();
        testkit::execSql(db, std::string("create table ") + Table + " (id integer, c numeric(12,2)); insert into " +
                                 Table + " select g, g * 0.01 from generate_series(1, " + std::to_string(Rows) +
                                 ") g; alter table " + Table + " owner to \"" + bench::kUser + "\"");
        testkit::execSql(db, std::string("vacuum analyze ") + Table);
        return true;
    }();
    (void)made;
}

// The owner's session without the client library.
PGconn *owner()
{
    static PGconn *pg = PQconnectdb(bench::userConninfo().c_str());
    return pg;
}

bool ownerRuns(const std::string &sql)
{
    PGresult *r = PQexec(owner(), sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    return ok;
}

TOCIQuery &query()
{
    static TOCIQuery *q = [] {
        auto *made = new TOCIQuery;
        made->SetDatabaseName(bench::queryConnection(ZEPIK_BENCH_OCI_LIBRARY)->GetDatabaseName());
        return made;
    }();
    return *q;
}

double seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The seconds the statement took; negative when it failed.
double throughLibrary(const std::string &sql)
{
    TOCIQuery &q = query();
    q.SQL().Clear();
    q.SQL().Add(String(sql));
    const auto start = std::chrono::steady_clock::now();
    try {
        q.ExecSQL();
    } catch (...) {
        return -1;
    }
    return seconds(start);
}

double throughLibpq(const std::string &sql)
{
    const auto start = std::chrono::steady_clock::now();
    return ownerRuns(sql) ? seconds(start) : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double oracleMedian = 0, postgresMedian = 0;

}  // namespace

static void ModifyNotNull(benchmark::State &state)
{
    makeTable();
    const std::string dropNotNull = std::string("alter table ") + Table + " alter column c drop not null";
    std::vector<double> oracle, postgres;
    int round = 0;
    for (auto _ : state) {
        const bool oracleFirst = round++ % 2;  // neither always runs after the other
        for (int turn = 0; turn < 2; ++turn) {
            const bool oracleTurn = (turn == 0) == oracleFirst;
            const double took =
                oracleTurn ? throughLibrary("alter table bench_modify modify (c not null)")
                           : throughLibpq(std::string("alter table ") + Table + " alter column c set not null");
            if (took < 0 || !ownerRuns(dropNotNull)) {
                state.SkipWithError(oracleTurn ? "MODIFY (c NOT NULL) failed" : "SET NOT NULL failed");
                return;
            }
            (oracleTurn ? oracle : postgres).push_back(took);
        }
    }
    oracleMedian = median(oracle);
    postgresMedian = median(postgres);
    state.counters["PostgreSQL ms"] = postgresMedian * 1000;
    state.counters["MODIFY ms"] = oracleMedian * 1000;
    state.counters["x PostgreSQL"] = oracleMedian / postgresMedian;
}
BENCHMARK(ModifyNotNull)->Iterations(7)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    if (postgresMedian == 0)
        return 0;
    bench::Summary summary("MODIFY (c NOT NULL) over " + std::to_string(Rows) +
                           " rows, median of 7 (target: at most 1.2x PostgreSQL's SET NOT NULL)");
    summary.add({"ALTER COLUMN c SET NOT NULL, PostgreSQL's (baseline)",
                 bench::format("%.1f ms", postgresMedian * 1000), "1.00"});
    summary.add({"MODIFY (c NOT NULL) through the client library", bench::format("%.1f ms", oracleMedian * 1000),
                 bench::format("%.2f", oracleMedian / postgresMedian)});
    summary.write();
    return 0;
}
