// Report pipelines over a query: a TRepDSPipeline walking a TOCIQuery of 100,000 rows (its
// range, its state and every field read by name, as data texts read them) against the query's
// own walk over the same rows, reading the same fields. Each iteration is a round that runs both
// walks, in an order that turns every round; the pipeline's rate over the query's is taken within
// each round and its median reported in the summary table.
#include "bench/benchdb.h"
#include "bench/benchquery.h"
#include "bench/run.h"
#include "bench/summary.h"
#include "dataaccess/OciQuery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "reportengine/repDBDS.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Rows = 100'000;

// Seconds the walk took; false when it did not see every row.
template <typename Walk>
bool timed(Walk walk, double &seconds)
{
    const auto start = std::chrono::steady_clock::now();
    const long walked = walk();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return walked == Rows;
}

std::vector<double> ratios;

}  // namespace

static void PipelineWalk(benchmark::State &state)
{
    TOCIQuery query;
    query.SetDatabaseName(bench::queryConnection(ZEPIK_BENCH_OCI_LIBRARY)->GetDatabaseName());
    query.SQL().Add(String("select id, name, born, amount from " + bench::readTable(Rows)));
    query.FetchParams().SetRowsetSize(100);
    TDataSource source;
    source.SetDataSet(&query);
    TRepDSPipeline pipeline(nullptr);
    pipeline.SetDataSource(&source);
    pipeline.CloseDataSource = true;
    const String names[] = {"ID", "NAME", "BORN", "AMOUNT"};

    auto queryWalk = [&] {
        query.Open();
        std::vector<TField *> fields;
        for (const String &name : names)
            fields.push_back(query.FieldByName(name));
        long walked = 0;
        for (query.First(); !query.Eof(); query.Next(), ++walked)
            for (TField *field : fields)
                benchmark::DoNotOptimize(field->AsString());
        query.Close();
        return walked;
    };
    auto pipelineWalk = [&] {
        pipeline.Open();
        long walked = 0;
        for (pipeline.First(); !(pipeline.TraversalState() & (tsEndOfRange | tsNoRecords)); pipeline.Next(), ++walked)
            for (const String &name : names)
                benchmark::DoNotOptimize(pipeline.GetFieldAsString(name));
        pipeline.Close();
        return walked;
    };

    bool pipelineFirst = false;
    for (auto _ : state) {
        double querySeconds = 0, pipelineSeconds = 0;
        bool complete = true;
        if (pipelineFirst)
            complete = timed(pipelineWalk, pipelineSeconds) && timed(queryWalk, querySeconds);
        else
            complete = timed(queryWalk, querySeconds) && timed(pipelineWalk, pipelineSeconds);
        if (!complete) {
            state.SkipWithError("a walk missed rows");
            return;
        }
        pipelineFirst = !pipelineFirst;
        ratios.push_back(querySeconds / pipelineSeconds);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["x query"] = ratios[ratios.size() / 2];
    state.SetItemsProcessed(state.iterations() * Rows * 2);
}
BENCHMARK(PipelineWalk)->Iterations(9)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    if (ratios.empty())
        return 0;
    bench::Summary summary("Report pipeline walking " + std::to_string(Rows) + " rows, median of " +
                           std::to_string(ratios.size()) + " rounds");
    summary.add(
        {"pipeline over the query, x the query's own walk", "", bench::format("%.2f", ratios[ratios.size() / 2])});
    summary.write();
    return 0;
}
