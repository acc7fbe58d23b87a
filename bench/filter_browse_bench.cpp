// The field filter of a browse over 100,000 rows: the refunds of sick-leave pay, of persons
// whose surnames begin with eight letters. Each iteration is a round of the clerk's two steps in
// "Pregled refundacija bolovanja": one character typed into the value of the name column (the
// window closes its query, sets the filter and reopens it, and the counter counts the rows the
// filter lets through), and the toggle released (the query reopened unfiltered, the baseline).
// The medians and their ratio, whose target is at most 2, go to the summary table, with the time
// until the filtered count is shown. Over a million refunds, the browse's first page is measured
// against the same with its count under way, unfiltered and with the name filter "K".
#include "bench/benchdb.h"
#include "bench/benchprogram.h"
#include "bench/benchquery.h"
#include "bench/run.h"
#include "bench/summary.h"
#include "dataaccess/OciDB.h"
#include "dataaccess/OciQuery.h"
#include "healthcare/PregledRefundacija.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/UvjetFiltera.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Refunds = 100'000, BigRefunds = 1'000'000;
const char *const Payer = "4399000000001";

// `rows` refunds of the payer's workers, each with its sick leave and doctor's note, in `db`.
void makeRefunds(const std::string &db, int rows)
{
    const std::string count = std::to_string(rows);
    testkit::execSql(
        db, std::string("insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_status) values ('") + Payer +
                "', '4399000000', 'Rudnik Kreka d.d.', '1');"
                "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status)"
                " select '99' || lpad(g::text, 11, '0'), (array['Emina','Adnan','Selma','Mirza','Ana'])[1 + g % 5],"
                " (array['Hodžić','Kovač','Zec','Alibegović','Marić','Lukić','Begić','Tešić'])[1 + g % 8], '1'"
                " from generate_series(1, " +
                count +
                ") g;"
                "insert into developer.bolovanja (osiguranici_osig_id, bolov_prvidan, obveznici_obv_id, bolov_status)"
                " select '99' || lpad(g::text, 11, '0'), (date '2020-01-01' + g % 1000)::oracle.date, '" +
                Payer + "', '1' from generate_series(1, " + count +
                ") g;"
                "insert into developer.bolovanja_stavke (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan,"
                " bolst_zadnjidan, bolst_brojdoznake, uzroknesposob_uzr_id)"
                " select osiguranici_osig_id, bolov_prvidan, bolov_prvidan, bolov_prvidan + 20,"
                " 'D-' || substr(osiguranici_osig_id, 3), (select min(uzr_id) from developer.uzroknesposob)"
                " from developer.bolovanja where obveznici_obv_id = '" +
                Payer +
                "';"
                "insert into developer.refundacijebol (osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan,"
                " bolst_brojdoznake, ref_poboldatum, ref_krajboldatum, ref_brojsati, ref_osnovica,"
                " ref_postotaknaknade, ref_iznosnaknade, atribut2)"
                " select osiguranici_osig_id, bolovanja_bolov_prvidan, bolst_prvidan, bolst_brojdoznake,"
                " bolst_prvidan, bolst_zadnjidan, 160, 5.68, 80, 727.27, 'NE' from developer.bolovanja_stavke"
                " where bolst_brojdoznake like 'D-%';"
                "analyze developer.osiguranici; analyze developer.bolovanja; analyze developer.bolovanja_stavke;"
                " analyze developer.refundacijebol;");
    bench::ensureUser();
    testkit::execSql(db, std::string("grant \"OSNOVNA\" to \"") + bench::kUser + "\"");
}

void generateRefunds()
{
    const std::string db = bench::database();
    if (testkit::scalarSql(db, std::string("select count(*) from developer.refundacijebol r join developer.bolovanja b"
                                           " on b.osiguranici_osig_id = r.osiguranici_osig_id where"
                                           " b.obveznici_obv_id = '") +
                                   Payer + "'") != std::to_string(Refunds))
        makeRefunds(db, Refunds);
}

double seconds(const std::function<void()> &step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void toggle(TPregledRefForm *f, bool down)
{
    f->Filter().spbtnFilter->SetDown(down);
    f->spbtnFilterClick(f->Filter().spbtnFilter);
}

// Until the count under way is known, the events (its poll among them) taken as they come.
void waitForCount(TOCIQuery *query)
{
    while (query->CountPending())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double filteredMedian = 0, unfilteredMedian = 0, filteredCountMedian = 0;
int shown = 0;

}  // namespace

static void FilterBrowse(benchmark::State &state)
{
    generateRefunds();
    bench::programConnection(ZEPIK_BENCH_OCI_LIBRARY);
    testkit::uiApplication();
    TPregledRefForm *f = CreateComponent(PregledRefForm, Application);
    f->Show();
    TComboBox *fields = f->Filter().cmboPolje;
    fields->SetItemIndex(fields->Items()->IndexOf("Ime i prezime osiguranika"));
    f->cmboPoljeChange(fields);
    std::vector<double> filtered, unfiltered, counted;
    for (auto _ : state) {
        toggle(f, true);
        const auto typed = std::chrono::steady_clock::now();
        filtered.push_back(seconds([f] { f->Filter().editVrijednost->SetText("K"); }));
        waitForCount(f->Upit);
        counted.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - typed).count());
        shown = f->Upit->RecordCount();
        f->Filter().editVrijednost->SetText("");
        unfiltered.push_back(seconds([f] { toggle(f, false); }));
    }
    if (shown != Refunds / 8) {
        state.SkipWithError("the filter let through another number of rows");
        return;
    }
    delete f;
    filteredMedian = median(filtered);
    unfilteredMedian = median(unfiltered);
    filteredCountMedian = median(counted);
    state.counters["filtered ms"] = filteredMedian * 1000;
    state.counters["count shown ms"] = filteredCountMedian * 1000;
    state.counters["unfiltered ms"] = unfilteredMedian * 1000;
    state.counters["x unfiltered"] = filteredMedian / unfilteredMedian;
}
BENCHMARK(FilterBrowse)->Iterations(7)->UseRealTime()->Unit(benchmark::kMillisecond);

struct BigMedians {
    double firstPage = 0, withCount = 0, count = 0;
};
BigMedians bigMedians[2];  // unfiltered, filtered

// The browse's query over a million refunds (a database kept between runs): its first page (the
// cursor declared and its first rows fetched), against the same with the count its counter shows
// under way (counted aside, as the browse does), and the time until that count is known. With
// the argument 1 the query is filtered as the browse filters it when "K" is typed as the name.
static void FirstPageAndCount(benchmark::State &state)
{
    const bool filtered = state.range(0) == 1;
    const std::string big = bench::keptDatabase("zepik_refunds_" + std::to_string(BigRefunds),
                                                [](const std::string &db) { makeRefunds(db, BigRefunds); });
    const std::string before = bench::database();
    bench::useDatabase(big);
    testkit::uiApplication();
    TOCIDatabase session(nullptr);
    session.SetDatabaseName("REFUNDS");
    bench::connect(&session, ZEPIK_BENCH_OCI_LIBRARY);
    bench::useDatabase(before);
    std::unique_ptr<TOCIQuery> browse(TPregledRefForm::OpisPregleda().Upit(nullptr));
    browse->SetDatabaseName("REFUNDS");
    browse->ParamByName("PARJEZIK")->SetAsInteger(2);
    browse->RecordCountMode = cmExactOnOpen;
    if (filtered) {
        browse->SetFilter(UvjetPregleda("osiguranik", ftString, "K", TPoredjenjeTeksta::BezVelicineSlova));
        browse->SetFiltered(true);
    }
    int counted = -1, known = -1;
    browse->OnRecordCountArrived = [&](TDataSet *) { counted = browse->RecordCount(); };
    std::vector<double> firstPage, withCount, count;
    const auto open = [&](bool countAside) {
        browse->Close();
        browse->CountAside = countAside;
        browse->RecordCountMode = countAside ? cmExactOnOpen : cmFetched;
        counted = -1;
        const auto opened = std::chrono::steady_clock::now();
        (countAside ? withCount : firstPage).push_back(seconds([&] { browse->Open(); }));
        if (!countAside)
            return;
        while (counted < 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        count.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count());
        known = counted;
    };
    int round = 0;
    for (auto _ : state) {
        const bool asideFirst = round++ % 2;  // neither always opens after the other
        open(asideFirst);
        open(!asideFirst);
    }
    browse->Close();
    if (known != (filtered ? BigRefunds / 8 : BigRefunds)) {
        state.SkipWithError("the count is not the number of refunds the filter lets through");
        return;
    }
    BigMedians &m = bigMedians[filtered];
    m.firstPage = median(firstPage);
    m.withCount = median(withCount);
    m.count = median(count);
    state.counters["first page ms"] = m.firstPage * 1000;
    state.counters["with count ms"] = m.withCount * 1000;
    state.counters["count known ms"] = m.count * 1000;
}
BENCHMARK(FirstPageAndCount)->Arg(0)->Arg(1)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    // A part of the summary: a step against its baseline, both medians in seconds.
    const auto part = [](const std::string &heading, const char *baseline, double base, const char *step,
                         double median) {
        if (base == 0)
            return;
        bench::Summary summary(heading);
        summary.add({baseline, bench::format("%.1f ms", base * 1000), "1.00"});
        summary.add({step, bench::format("%.1f ms", median * 1000), bench::format("%.2f", median / base)});
        summary.write();
    };
    part("Browse of " + std::to_string(Refunds) + " refunds, median of a step (target: one character typed at most 2x)",
         "reopened unfiltered (baseline)", unfilteredMedian, "one character typed", filteredMedian);
    if (filteredCountMedian > 0)
        std::printf("The filtered count was shown %.0f ms after the character was typed.\n",
                    filteredCountMedian * 1000);
    for (const bool filtered : {false, true}) {
        const BigMedians &m = bigMedians[filtered];
        part("Browse of " + std::to_string(BigRefunds) + " refunds" + (filtered ? ", name filter \"K\"" : "") +
                 ", median (target: at most 2x, the count costing no more than the first page)",
             "first page (baseline)", m.firstPage, "first page, the count \"Broj slogova: \" under way", m.withCount);
        if (m.count > 0)
            std::printf("The count was known %.0f ms after the browse opened (counted aside).\n", m.count * 1000);
    }
    return 0;
}
