// The insured-person pick over a million persons: how long a search by the beginning of a
// surname takes from "Traži" until the grid shows its first rows, beside a search by a whole
// personal number in the same rounds. Each iteration is a round that searches every prefix of
// the list and as many personal numbers, in turn; the 95th percentile of each kind and their
// ratio are reported in the summary table.
#include "bench/benchdb.h"
#include "bench/benchquery.h"
#include "bench/summary.h"
#include "codelists/BrowseOsiguranici.h"
#include "dataaccess/OciQuery.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int Persons = 1'000'000;

// Surnames are a root and an ending: 40 roots, 12 endings, in the fund's letters.
const char *const Roots = "(array['Had','Hodž','Kov','Muj','Beg','Ali','Osm','Hus','Del','Mehm','Bajr','Ćat','Zul',"
                          "'Sul','Ibr','Has','Omer','Šab','Tah','Mus','Jus','Karah','Smaj','Pašal','Mar','Luk',"
                          "'Pet','Jov','Nik','Bab','Cvij','Đur','Ban','Vuk','Rad','Kneže','Tom','Mat','Ant','Ivan'])";
const char *const Endings = "(array['ić','ović','ević','žić','agić','anović','alić','ak','ac','inović','ičić','ušić'])";
const char *const FirstNames = "(array['Emir','Amra','Adnan','Selma','Mirza','Lejla','Haris','Ajla','Tarik','Ana',"
                               "'Marko','Ivana','Nermin','Dženana','Kenan','Sara'])";

// The prefixes an operator types: from three letters of a common root to six of one surname.
const std::vector<const char *> Prefixes = {"had", "hodž", "kova", "mujan", "beg",  "ćat", "šab",
                                            "pašal", "đur", "ivanov", "musa", "karah", "tah", "luk"};

void generatePersons()
{
    const std::string db = bench::database();
    if (testkit::scalarSql(db, "select count(*) from developer.osiguranici") == std::to_string(Persons))
        return;
    testkit::execSql(db, std::string("insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, "
                                     "osig_datrodjenja, osig_spol, drzave_drz_id, zip_zip_id, osig_ulicaibr, "
                                     "osig_status, orgjedinice_orgjed_id, korisnik, sysdatum) "
                                     "select lpad((g::bigint * 7919 % 10000000000000)::text, 13, '0'), ") +
                             FirstNames + "[1 + g % 16], " + Roots + "[1 + (g * 31) % 40] || " + Endings +
                             "[1 + (g * 17) % 12], (date '1930-01-01' + g % 32000)::oracle.date, "
                             "case when g % 2 = 0 then 'M' else 'Z' end, '070', 1 + g % 3, 'Ulica ' || g % 500, "
                             "'1', '10900', 'BENCH', now()::oracle.date "
                             "from generate_series(1, " +
                             std::to_string(Persons) + ") g; analyze developer.osiguranici;");
    bench::ensureUser();
    testkit::execSql(db, std::string("grant \"OSNOVNA\" to \"") + bench::kUser + "\"");
}

double seconds(TPregledosigForm *dialog, const char *box, const std::string &value)
{
    dialog->Polje(box)->SetText(String(value.c_str()));
    const auto start = std::chrono::steady_clock::now();
    dialog->bitbtnTrazi->Click();
    const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (dialog->SearchQuery->IsEmpty())
        return -1;
    dialog->SearchQuery->Close();
    dialog->Polje(box)->SetText("");
    return taken;
}

double percentile95(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[(values.size() * 95 + 99) / 100 - 1];
}

double prefixP95 = 0, numberP95 = 0;

}  // namespace

static void PersonSearch(benchmark::State &state)
{
    generatePersons();
    bench::programConnection(ZEPIK_BENCH_OCI_LIBRARY);
    testkit::uiApplication();
    auto *dialog = Construct<TPregledosigForm>(Application);
    dialog->PostaviModIzbora("11");
    std::vector<std::string> numbers;
    for (size_t i = 0; i < Prefixes.size(); ++i)
        numbers.push_back(testkit::scalarSql(bench::database(),
                                             "select osig_id from developer.osiguranici order by osig_id offset " +
                                                 std::to_string(i * 70001) + " limit 1"));
    std::vector<double> byPrefix, byNumber;
    for (auto _ : state) {
        for (size_t i = 0; i < Prefixes.size(); ++i) {
            const double prefix = seconds(dialog, "Edit2", Prefixes[i]);
            const double number = seconds(dialog, "Edit1", numbers[i]);
            if (prefix < 0 || number < 0) {
                state.SkipWithError("a search found nobody");
                return;
            }
            byPrefix.push_back(prefix);
            byNumber.push_back(number);
        }
    }
    delete dialog;
    prefixP95 = percentile95(byPrefix);
    numberP95 = percentile95(byNumber);
    state.counters["p95 prefix ms"] = prefixP95 * 1000;
    state.counters["p95 number ms"] = numberP95 * 1000;
    state.counters["x number"] = prefixP95 / numberP95;
}
BENCHMARK(PersonSearch)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (prefixP95 == 0)
        return 0;
    bench::Summary summary("Person pick over " + std::to_string(Persons) + " persons, p95 of each search");
    summary.add({"personal number (baseline)", bench::format("%.1f ms", numberP95 * 1000), "1.00"});
    summary.add({"surname prefix", bench::format("%.1f ms", prefixP95 * 1000),
                 bench::format("%.2f", prefixP95 / numberP95)});
    summary.write();
    return 0;
}
