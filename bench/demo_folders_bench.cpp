// The demo server's folders as every start of the local database makes them
// (scripts/lib/demofolders.sh), in a fresh data folder and in one already made, against `cp -R` of
// the demo's reports into the same two host folders. Each round runs the three in an order that
// turns every round, each a bash of its own, as a start runs them; the ratios are taken within each
// round and the median over the rounds is reported.
#include "bench/run.h"
#include "bench/summary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string Source = ZEPIK_BENCH_SOURCE_DIR;

// Seconds `bash -c SCRIPT ARGS...` takes; throws when it fails.
double bash(const std::string &script, const std::vector<std::string> &args)
{
    std::vector<std::string> argv = {"bash", "-c", "umask 077\n" + script, "bench"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char *> pointers;
    for (std::string &a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawnp(&pid, "bash", nullptr, nullptr, pointers.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("failed: " + script);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string hostName()
{
    utsname name{};
    ::uname(&name);
    return name.nodename;
}

// The three contenders of a round; each round works in folders of its own.
struct Round {
    explicit Round(const fs::path &folder) : fresh(folder / "fresh"), made(folder / "made"), copied(folder / "copied")
    {
        for (const std::string &host : {std::string("localhost"), hostName()})
            fs::create_directories(copied / "net" / host);
        fs::create_directory(fresh);
        demoFolders(made);
    }

    static double demoFolders(const fs::path &base)
    {
        return bash("source \"$1\" && demo_folders \"$2\"", {Source + "/scripts/lib/demofolders.sh", base});
    }
    double copy() const
    {
        return bash("cp -R \"$1\" \"$2/net/localhost/Izvjestaji\" && cp -R \"$1\" \"$2/net/$3/Izvjestaji\"",
                    {Source + "/db/demo/izvjestaji", copied, hostName()});
    }

    fs::path fresh, made, copied;
};

void DemoFolders(benchmark::State &state)
{
    const fs::path folder = fs::temp_directory_path() / ("zepik-demofolders-" + std::to_string(::getpid()));
    std::vector<double> seconds[3], freshRatio, madeRatio;
    try {
        int turn = 0;
        for (auto _ : state) {
            state.PauseTiming();
            fs::remove_all(folder);
            Round round(folder);
            state.ResumeTiming();
            double took[3];
            for (int k = 0; k < 3; ++k) {
                const int i = (turn + k) % 3;
                took[i] = i == 0 ? round.copy() : Round::demoFolders(i == 1 ? round.fresh : round.made);
                seconds[i].push_back(took[i]);
            }
            freshRatio.push_back(took[1] / took[0]);
            madeRatio.push_back(took[2] / took[0]);
            ++turn;
        }
    } catch (const std::exception &e) {
        fs::remove_all(folder);
        state.SkipWithError(e.what());
        return;
    }
    fs::remove_all(folder);
    state.counters["fresh x cp -R"] = median(freshRatio);
    bench::Summary summary("Demo server's folders, median of " + std::to_string(freshRatio.size()) +
                           " rounds (target: a fresh data folder at most 3x cp -R)");
    summary.add(
        {"cp -R of the reports to both hosts (baseline)", bench::format("%.1f ms", 1e3 * median(seconds[0])), "1.00"});
    summary.add({"demo_folders, fresh data folder", bench::format("%.1f ms", 1e3 * median(seconds[1])),
                 bench::format("%.2f", median(freshRatio))});
    summary.add({"demo_folders, folder already made", bench::format("%.1f ms", 1e3 * median(seconds[2])),
                 bench::format("%.2f", median(madeRatio))});
    summary.write();
}
BENCHMARK(DemoFolders)->Iterations(41)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    return 0;
}
