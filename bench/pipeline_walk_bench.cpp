// Rows per second of a report pipeline walking a TOCIQuery, against the query's own walk over
// the same rows in the same run: the pipeline's range, state and field lookup by name on top
// of each record must cost little next to fetching it.
#include "bench/benchdb.h"
#include "bench/benchquery.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/testkit/testdb.h"
#include "reportengine/repDBDS.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 100'000;

// The query over the narrow table, not yet open.
TOCIQuery &query()
{
    static TOCIQuery *q = [] {
        const std::string table = bench::narrowTable(Rows);
        TOCIDatabase *db = bench::queryConnection(ZEPIK_BENCH_OCI_LIBRARY);
        testkit::execSql(bench::database(), "grant select on " + table + " to \"OCI_BENCH\"");
        auto *made = new TOCIQuery();
        made->SetDatabaseName(db->GetDatabaseName());
        made->SQL().Add(String("select id, name, amount from " + table));
        made->FetchParams().SetRowsetSize(100);
        return made;
    }();
    return *q;
}

void check(benchmark::State &state, long walked)
{
    if (walked != Rows)
        state.SkipWithError("wrong row count");
}

}  // namespace

// Baseline: the query opens and walks to its end, reading each field.
static void QueryWalk(benchmark::State &state)
{
    TOCIQuery &q = query();
    for (auto _ : state) {
        q.Open();
        TField *id = q.FieldByName("ID"), *name = q.FieldByName("NAME"), *amount = q.FieldByName("AMOUNT");
        long walked = 0;
        for (q.First(); !q.Eof(); q.Next(), ++walked) {
            benchmark::DoNotOptimize(id->AsString());
            benchmark::DoNotOptimize(name->AsString());
            benchmark::DoNotOptimize(amount->AsFloat());
        }
        q.Close();
        check(state, walked);
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(QueryWalk)->Unit(benchmark::kMillisecond);

// The pipeline opens the query, walks its range and reads the fields by name, as data texts do.
static void PipelineWalk(benchmark::State &state)
{
    TOCIQuery &q = query();
    TDataSource source;
    source.SetDataSet(&q);
    TRepDSPipeline pipeline(nullptr);
    pipeline.SetDataSource(&source);
    pipeline.CloseDataSource = true;
    // Data texts hold their field names.
    const String id = "ID", name = "NAME", amount = "AMOUNT";
    for (auto _ : state) {
        pipeline.Open();
        long walked = 0;
        for (pipeline.First(); !(pipeline.TraversalState() & (tsEndOfRange | tsNoRecords)); pipeline.Next(), ++walked) {
            benchmark::DoNotOptimize(pipeline.GetFieldAsString(id));
            benchmark::DoNotOptimize(pipeline.GetFieldAsString(name));
            benchmark::DoNotOptimize(pipeline.GetFieldAsDouble(amount));
        }
        pipeline.Close();
        check(state, walked);
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(PipelineWalk)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
