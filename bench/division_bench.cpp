// Oracle's division against PostgreSQL's own, side by side in one run over 1,000,000 rows: a sum
// of quotients and a condition with a quotient, of NUMBER(12,2) columns and of integer columns.
// Each statement is read through the client library (TOCIQuery) as an operator writes it, where
// every "/" becomes Oracle's division, and as the same statement with PostgreSQL's numeric
// division written out (the baseline). Each iteration runs both, in turns; the medians and their
// ratio (target: at most 2x for division, 1.3x for || and for VARIANCE and STDDEV with Oracle's
// digits against PostgreSQL's aggregates) go to the summary. Serial plans: a
// parallel plan would measure the machine's idle cores. Then an integer key compared with a
// quotient of a bind: its plan, and a thousand lookups against the same lookups by the key
// itself; and lookups by a double bound that is no whole number (alone, in an IN list, as bounds
// of BETWEEN) against those by an integer bound. The same for numbers joined into text, which
// Oracle writes as TO_CHAR does (.5, no trailing zeros), against PostgreSQL's ||.
#include "bench/benchdb.h"
#include "bench/benchquery.h"
#include "bench/run.h"
#include "bench/summary.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "oci/sql/translate.h"
#include "platform/db/fields.h"
#include "platform/testkit/testdb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 1'000'000, Lookups = 1000;
// Named with its schema: the superuser's session that makes it looks in pg_catalog first, as
// the database's search path does; the clerk's finds it on its own path.
const char *const Table = "public.bench_division";

void makeTable()
{
    static const bool made = [] {
        bench::ensureUser();
        const std::string db = bench::database();
        testkit::execSql(db, std::string("alter database ") + db + " set max_parallel_workers_per_gather = 0");
        testkit::execSql(
            db, std::string("select setseed(0.131); create table ") + Table +
                    " (id integer primary key, a numeric(12,2), b numeric(12,2), c numeric(12,2),"
                    " i integer, j integer, k integer, f double precision);"
                    " insert into " +
                    Table +
                    " select g, round((random() * 100000)::numeric, 2), round((random() * 1000)::numeric, 2) + 0.01,"
                    " round((random() * 1000)::numeric, 2), (random() * 100000)::integer,"
                    " (random() * 1000)::integer + 1, (random() * 1000)::integer, random() * 1000"
                    " from generate_series(1, " +
                    std::to_string(Rows) + ") g; grant select on " + Table + " to \"" + bench::kUser + "\"");
        testkit::execSql(db, std::string("vacuum analyze ") + Table);
        return true;
    }();
    (void)made;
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

// The statement's first value, and the seconds it took.
double timed(const std::string &sql, std::string *value = nullptr)
{
    TOCIQuery &q = query();
    q.SQL().Clear();
    q.SQL().Add(String(sql));
    const auto start = std::chrono::steady_clock::now();
    q.Open();
    const std::string first = q.Fields(0)->AsString().toUtf8();
    q.Close();
    if (value)
        *value = first;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Pair {
    const char *what;
    std::string oracle, postgres;  // the statement as an operator writes it; with PostgreSQL's division
    double oracleMedian = 0, postgresMedian = 0;
};

std::vector<Pair> &pairs()
{
    static std::vector<Pair> all = {
        {"sum(a/b), NUMBER(12,2)", "select sum(a/b) from bench_division",
         "select sum(a operator(pg_catalog./) b) from bench_division"},
        {"count where a/3 > c, NUMBER(12,2)", "select count(*) from bench_division where a/3 > c",
         "select count(*) from bench_division where a operator(pg_catalog./) 3 > c"},
        {"sum(i/j), integer", "select sum(i/j) from bench_division",
         "select sum(cast(i as numeric) operator(pg_catalog./) j) from bench_division"},
        {"count where i/3 > k, integer", "select count(*) from bench_division where i/3 > k",
         "select count(*) from bench_division where cast(i as numeric) operator(pg_catalog./) 3 > k"},
        {"count where 'Iznos: ' || a || ' KM' <> 'x', NUMBER(12,2)",
         "select count(*) from bench_division where 'Iznos: ' || a || ' KM' <> 'x'",
         "select count(*) from bench_division where 'Iznos: ' operator(pg_catalog.||) a operator(pg_catalog.||) ' KM' "
         "<> 'x'"},
        {"count where i || '/' || j <> 'x', integer", "select count(*) from bench_division where i || '/' || j <> 'x'",
         "select count(*) from bench_division where i operator(pg_catalog.||) '/' operator(pg_catalog.||) j <> 'x'"},
        {"variance(a), NUMBER(12,2)", "select variance(a) from bench_division",
         "select pg_catalog.variance(a) from bench_division"},
        {"stddev(a), NUMBER(12,2)", "select stddev(a) from bench_division",
         "select pg_catalog.stddev(a) from bench_division"},
        {"variance(i), integer", "select variance(i) from bench_division",
         "select pg_catalog.variance(i) from bench_division"},
        {"stddev(i), integer", "select stddev(i) from bench_division",
         "select pg_catalog.stddev(i) from bench_division"},
        {"variance(f), FLOAT", "select variance(f) from bench_division",
         "select pg_catalog.variance(f) from bench_division"},
    };
    return all;
}

double keyedMedian = 0, keyMedian = 0;
std::string keyPlan;

// The seconds a lookup of each key takes, its binds set by `bind`; -1 when one finds another row
// than the key's (`found`), or any row (not `found`).
double timedLookups(const std::string &sql, const std::vector<int> &keys,
                    const std::function<void(TOCIQuery &, int)> &bind, bool found = true)
{
    TOCIQuery &q = query();
    q.SQL().Clear();
    q.SQL().Add(String(sql));
    const auto start = std::chrono::steady_clock::now();
    for (int key : keys) {
        bind(q, key);
        q.Open();
        if (found ? q.Eof() || q.Fields(0)->AsInteger() != key : !q.Eof())
            return -1.0;
        q.Close();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::vector<int> randomKeys(std::mt19937 &random)
{
    std::vector<int> keys(Lookups);
    for (int &k : keys)
        k = std::uniform_int_distribution<int>(1, Rows)(random);
    return keys;
}

// An integer key compared with a double bound that is no whole number: alone, in an IN list, as
// the bounds of BETWEEN.
struct Fraction {
    const char *what, *sql;
    std::function<void(TOCIQuery &, int)> bind;
    bool found;
    double median = 0, wholeMedian = 0;  // and that of the integer bound's lookups in its turns
};

std::vector<Fraction> &fractions()
{
    static std::vector<Fraction> all = {
        {"id = :x, x = key + .5", "select id from bench_division where id = :x",
         [](TOCIQuery &q, int key) { q.ParamByName("X")->SetAsFloat(key + 0.5); }, false},
        {"id in (:x, :y), x = key + .5, y = key", "select id from bench_division where id in (:x, :y)",
         [](TOCIQuery &q, int key) {
             q.ParamByName("X")->SetAsFloat(key + 0.5);
             q.ParamByName("Y")->SetAsFloat(key);
         },
         true},
        {"id between :x and :y, key -/+ .5", "select id from bench_division where id between :x and :y",
         [](TOCIQuery &q, int key) {
             q.ParamByName("X")->SetAsFloat(key - 0.5);
             q.ParamByName("Y")->SetAsFloat(key + 0.5);
         },
         true},
    };
    return all;
}
std::vector<double> wholeTimes;  // of every turn

}  // namespace

static void Division(benchmark::State &state)
{
    makeTable();
    Pair &p = pairs()[static_cast<size_t>(state.range(0))];
    std::vector<double> oracle, postgres;
    std::string oracleValue, postgresValue;
    int round = 0;
    for (auto _ : state) {
        const bool oracleFirst = round++ % 2;  // neither always runs after the other
        if (oracleFirst)
            oracle.push_back(timed(p.oracle, &oracleValue));
        postgres.push_back(timed(p.postgres, &postgresValue));
        if (!oracleFirst)
            oracle.push_back(timed(p.oracle, &oracleValue));
    }
    // The conditions count the same rows; the sums and spreads differ in the digits PostgreSQL does not keep.
    if (oracleValue.substr(0, 12) != postgresValue.substr(0, 12)) {
        state.SkipWithError(("Oracle's division gave " + oracleValue + ", PostgreSQL's " + postgresValue).c_str());
        return;
    }
    p.oracleMedian = median(oracle);
    p.postgresMedian = median(postgres);
    state.SetLabel(p.what);
    state.counters["PostgreSQL ms"] = p.postgresMedian * 1000;
    state.counters["Oracle ms"] = p.oracleMedian * 1000;
    state.counters["x PostgreSQL"] = p.oracleMedian / p.postgresMedian;
}
BENCHMARK(Division)->DenseRange(0, 10)->Iterations(7)->UseRealTime()->Unit(benchmark::kMillisecond);

// A thousand lookups of an integer key compared with a quotient of a bind (id = :x/2), against
// the same keys looked up as they are (id = :x).
static void KeyLookup(benchmark::State &state)
{
    makeTable();
    const auto lookups = [](const char *sql, int factor, const std::vector<int> &keys) {
        return timedLookups(sql, keys,
                            [factor](TOCIQuery &q, int key) { q.ParamByName("X")->SetAsInteger(key * factor); });
    };
    // The plan, on the server, of the text the client library sends.
    const std::string byQuotient = "select id from bench_division where id = :x/2";
    testkit::execSql(bench::database(),
                     "create or replace function public.bench_plan(q text) returns text language plpgsql"
                     " as $$ declare l text; p text := ''; begin"
                     " for l in execute 'explain ' || q using 20 loop p := p || '  ' || l || E'\\n';"
                     " end loop; return p; end $$");
    keyPlan = testkit::scalarSql(bench::database(), "select public.bench_plan($q$" +
                                                        ocisql::translate(byQuotient).statements.front() + "$q$)");
    std::mt19937 random(131);
    std::vector<double> keyed, key;
    for (auto _ : state) {
        const std::vector<int> keys = randomKeys(random);
        key.push_back(lookups("select id from bench_division where id = :x", 1, keys));
        keyed.push_back(lookups(byQuotient.c_str(), 2, keys));
        if (key.back() < 0 || keyed.back() < 0) {
            state.SkipWithError("a lookup found another row");
            return;
        }
    }
    keyedMedian = median(keyed);
    keyMedian = median(key);
    state.counters["id = :x ms"] = keyMedian * 1000;
    state.counters["id = :x/2 ms"] = keyedMedian * 1000;
    state.counters["x id = :x"] = keyedMedian / keyMedian;
}
BENCHMARK(KeyLookup)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// A thousand lookups of the integer key by a double bound that is no whole number, against the
// same keys looked up by an integer bound (id = :x), in turns.
static void FractionLookup(benchmark::State &state)
{
    makeTable();
    Fraction &f = fractions()[static_cast<size_t>(state.range(0))];
    const auto byInteger = [](TOCIQuery &q, int key) { q.ParamByName("X")->SetAsInteger(key); };
    std::mt19937 random(131);
    std::vector<double> fraction, whole;
    int round = 0;
    for (auto _ : state) {
        const std::vector<int> keys = randomKeys(random);
        const bool fractionFirst = round++ % 2;
        if (fractionFirst)
            fraction.push_back(timedLookups(f.sql, keys, f.bind, f.found));
        whole.push_back(timedLookups("select id from bench_division where id = :x", keys, byInteger));
        if (!fractionFirst)
            fraction.push_back(timedLookups(f.sql, keys, f.bind, f.found));
        if (fraction.back() < 0 || whole.back() < 0) {
            state.SkipWithError("a lookup found another row");
            return;
        }
    }
    f.median = median(fraction);
    f.wholeMedian = median(whole);
    wholeTimes.insert(wholeTimes.end(), whole.begin(), whole.end());
    state.SetLabel(f.what);
    state.counters["id = :x ms"] = f.wholeMedian * 1000;
    state.counters["fraction ms"] = f.median * 1000;
    state.counters["x id = :x"] = f.median / f.wholeMedian;
}
BENCHMARK(FractionLookup)->DenseRange(0, 2)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    bench::Summary summary("Division, concatenation and spreads over " + std::to_string(Rows) +
                           " rows, median of 7, serial plans (targets: Oracle's division at most 2x PostgreSQL's, "
                           "its || and its VARIANCE and STDDEV at most 1.3x)");
    for (const Pair &p : pairs()) {
        if (p.postgresMedian == 0)
            continue;
        summary.add({std::string(p.what) + ", PostgreSQL's (baseline)",
                     bench::format("%.1f ms", p.postgresMedian * 1000), "1.00"});
        summary.add({std::string(p.what) + ", Oracle's", bench::format("%.1f ms", p.oracleMedian * 1000),
                     bench::format("%.2f", p.oracleMedian / p.postgresMedian)});
    }
    if (keyMedian > 0) {
        summary.add({std::to_string(Lookups) + " lookups id = :x (baseline)",
                     bench::format("%.1f ms", keyMedian * 1000), "1.00"});
        summary.add({std::to_string(Lookups) + " lookups id = :x/2", bench::format("%.1f ms", keyedMedian * 1000),
                     bench::format("%.2f", keyedMedian / keyMedian)});
    }
    if (!wholeTimes.empty()) {
        // each against the integer bound's lookups in its own turns
        summary.add({std::to_string(Lookups) + " lookups id = :x, an integer bound (baseline)",
                     bench::format("%.1f ms", median(wholeTimes) * 1000), "1.00"});
        for (const Fraction &f : fractions())
            if (f.median > 0)
                summary.add({std::to_string(Lookups) + " lookups " + f.what, bench::format("%.1f ms", f.median * 1000),
                             bench::format("%.2f", f.median / f.wholeMedian)});
    }
    summary.write();
    if (!keyPlan.empty())
        std::printf("The plan of id = :x/2 (x = 20), as the client library writes it:\n%s", keyPlan.c_str());
    return 0;
}
