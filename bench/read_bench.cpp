// Reading speed: the readers of readers.h over the same table, in one process and one run.
// Each benchmark iteration is a round that runs every reader once, in an order that turns by
// one reader each round, so that none always runs first or after the same neighbour. A reader's
// rate is rows per wall-clock second; its ratio to the libpq baseline (and to QSqlQuery and to
// libpq streaming) is taken within each round, and the median over the rounds is reported,
// with the share of the wall time the process spent on the CPU (the rest waits for the
// server), the peak memory, and the memory held at the end of the walk with every row still
// open (per row read).
// ZEPIK_BENCH_READERS=key,key... runs only those readers (for a profiler).
#include "bench/benchdb.h"
#include "bench/peakmemory.h"
#include "bench/readers.h"
#include "bench/run.h"
#include "bench/summary.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

void Totals::add(std::int64_t id, std::int64_t nameLength, double dateValue, double amount)
{
    ++rows;
    ids += id;
    nameUnits += nameLength;
    days += std::int64_t(std::floor(dateValue));
    cents += std::llround(amount * 100);
}

namespace {

struct Contender {
    const char *key;
    const char *label;
    std::function<std::unique_ptr<Reader>()> make;
    std::unique_ptr<Reader> reader;
};

std::vector<Contender> &contenders()
{
    static std::vector<Contender> all = [] {
        std::vector<Contender> list;
        list.push_back({"libpq", "libpq (baseline)", libpqReader, nullptr});
        list.push_back({"stream", "libpq streaming, one row at a time", streamingReader, nullptr});
        list.push_back({"qsql", "QSqlQuery forward-only", qsqlReader, nullptr});
        list.push_back({"liboci", "liboci, arrays of 100", ociArrayReader, nullptr});
        list.push_back({"query10", "TOCIQuery, rowset 10", [] { return queryReader(10, false); }, nullptr});
        list.push_back({"query100", "TOCIQuery, rowset 100", [] { return queryReader(100, false); }, nullptr});
        list.push_back({"queryuni", "TOCIQuery unidirectional", [] { return queryReader(10, true); }, nullptr});
        const char *only = std::getenv("ZEPIK_BENCH_READERS");
        if (only && *only) {
            const std::string keys = std::string(",") + only + ",";
            std::erase_if(list, [&](const Contender &c) {
                return keys.find(std::string(",") + c.key + ",") == std::string::npos;
            });
        }
        for (auto &c : list)
            c.reader = c.make();
        return list;
    }();
    return all;
}

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return std::nan("");
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Measured {
    std::vector<double> rate, vsLibpq, vsQsql, vsStream, cpuShare, peak, held;
};

struct SizeResult {
    int rows = 0;
    int rounds = 0;
    std::vector<std::pair<const char *, Measured>> readers;  // in the contenders' order
};

std::vector<SizeResult> &results()
{
    static std::vector<SizeResult> all;
    return all;
}

int indexOf(const char *key)
{
    const auto &list = contenders();
    for (size_t i = 0; i < list.size(); ++i)
        if (std::string(list[i].key) == key)
            return int(i);
    return -1;
}

void Read(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const std::string table = readTable(rows);
    auto &list = contenders();
    const int n = int(list.size());
    // An untimed first pass warms caches and shows that all readers do the same work.
    Totals expected;
    for (int i = 0; i < n; ++i) {
        const Totals t = list[size_t(i)].reader->read(table);
        if (i == 0)
            expected = t;
        if (t.rows != rows || !(t == expected)) {
            state.SkipWithError((std::string(list[size_t(i)].key) + " read other values").c_str());
            return;
        }
    }
    std::vector<Measured> measured(size_t(n), Measured{});
    const int libpq = indexOf("libpq"), qsql = indexOf("qsql"), stream = indexOf("stream");
    int round = 0;
    for (auto _ : state) {
        std::vector<double> seconds(size_t(n), 0.0), cpu(size_t(n), 0.0);
        for (int k = 0; k < n; ++k) {
            const int i = (round + k) % n;
            const MemoryUse memory = memoryOf([&] {
                const double cpuStart = processCpuSeconds();
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(list[size_t(i)].reader->read(table));
                seconds[size_t(i)] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                cpu[size_t(i)] = processCpuSeconds() - cpuStart;
            });
            measured[size_t(i)].peak.push_back(double(memory.peak));
            measured[size_t(i)].held.push_back(double(memory.held));
        }
        for (int i = 0; i < n; ++i) {
            auto &m = measured[size_t(i)];
            m.rate.push_back(rows / seconds[size_t(i)]);
            m.cpuShare.push_back(cpu[size_t(i)] / seconds[size_t(i)]);
            if (libpq >= 0)
                m.vsLibpq.push_back(seconds[size_t(libpq)] / seconds[size_t(i)]);
            if (qsql >= 0)
                m.vsQsql.push_back(seconds[size_t(qsql)] / seconds[size_t(i)]);
            if (stream >= 0)
                m.vsStream.push_back(seconds[size_t(stream)] / seconds[size_t(i)]);
        }
        ++round;
    }
    SizeResult result{rows, round, {}};
    for (int i = 0; i < n; ++i) {
        result.readers.emplace_back(list[size_t(i)].label, measured[size_t(i)]);
        state.counters[list[size_t(i)].key] =
            libpq >= 0 ? median(measured[size_t(i)].vsLibpq) : median(measured[size_t(i)].rate);
    }
    results().push_back(std::move(result));
    state.SetItemsProcessed(state.iterations() * rows * n);
}
BENCHMARK(Read)->Arg(10'000)->Iterations(21)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Read)->Arg(100'000)->Iterations(9)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Read)->Arg(1'000'000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void writeSummary()
{
    for (const auto &r : results()) {
        Summary summary("Reading " + std::to_string(r.rows) + " rows: medians of " + std::to_string(r.rounds) +
                        " rounds, ratios paired within each round");
        for (const auto &[label, m] : r.readers) {
            const double peak = median(m.peak), held = median(m.held);
            summary.add({label, format("%.0f rows/s", median(m.rate)), format("%.2f", median(m.vsLibpq)),
                         format("%.2f", median(m.vsQsql)), format("%.2f", median(m.vsStream)),
                         format("%.0f", 100 * median(m.cpuShare)), format("%.1f", peak / 1e6),
                         format("%.0f", peak / r.rows), format("%.0f", held / r.rows)});
        }
        summary.write();
    }
}

}  // namespace

}  // namespace bench

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    bench::writeSummary();
    return 0;
}
