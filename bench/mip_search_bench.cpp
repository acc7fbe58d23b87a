// The MIP search over 100,000 payments: "Traži" with a JMBG prefix that all of them share, until
// the window shows the count and the two totals (every row fetched and summed). The baselines
// read the same rows with the same statement through libpq and sum the same amounts in cents:
// the first makes every value a string as a careful program reading by name would, the lean ones
// convert nothing per row, in one PQexecParams and streamed a row at a time. They run in turn
// with the window, once each per iteration; the summary gives the rates against the careful
// baseline (target for the window at least 0.5) and against the lean streaming one.
#include "bench/benchdb.h"
#include "bench/benchprogram.h"
#include "bench/run.h"
#include "bench/summary.h"
#include "dataaccess/OciQuery.h"
#include "oci/sql/translate.h"
#include "payers/MIPjmbg.h"
#include "platform/core/ansistring.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Payments = 100'000;
const char *const Prefix = "77";

// Ten thousand persons and a hundred payers; a few payments name a person or a payer the
// registers lack, as the tax office's files do.
void generatePayments()
{
    const std::string db = bench::database();
    if (testkit::scalarSql(db, "select count(*) from developer.uplate_po_osiguranicima where osiguranici_osig_id"
                               " like '77%'") == std::to_string(Payments))
        return;
    testkit::execSql(
        db,
        "delete from developer.uplate_po_osiguranicima where osiguranici_osig_id like '77%';"
        "delete from developer.osiguranici where osig_id like '77%';"
        "delete from developer.obveznici where obv_id like '4377%';"
        "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_status)"
        " select '4377' || lpad(g::text, 9, '0'), '4377' || lpad(g::text, 6, '0'), 'Obveznik ' || g, '1'"
        " from generate_series(1, 100) g;"
        "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_status)"
        " select '77' || lpad(g::text, 11, '0'), (array['Emina','Adnan','Selma','Mirza','Ana'])[1 + g % 5],"
        " (array['Hodžić','Kovač','Zec','Alibegović','Marić','Lukić','Begić','Tešić'])[1 + g % 8], '1'"
        " from generate_series(1, 10000) g;"
        "insert into developer.uplate_po_osiguranicima (obveznici_obv_id, osiguranici_osig_id, porezni_period,"
        " isplata_za_mjesec, isplata_za_godinu, datum_isplate, iznos_doprinosa, iznos_doprinosa_obv, korisnik,"
        " sysdatum)"
        " select '4377' || lpad((1 + g % 101)::text, 9, '0'), '77' || lpad((1 + g % 10050)::text, 11, '0'),"
        " lpad((1 + g % 12)::text, 2, '0') || '.2026', lpad((1 + g % 12)::text, 2, '0'), '2026',"
        " (date '2026-01-10' + g % 300)::oracle.date, round(50 + (g % 500000) / 100.0, 2),"
        " round(16 + (g % 160000) / 100.0, 2), 'IMPORT', (timestamp '2026-01-20 08:00' + g * interval '1 minute')"
        "::oracle.date from generate_series(1, " +
            std::to_string(Payments) +
            ") g;"
            "analyze developer.uplate_po_osiguranicima; analyze developer.osiguranici; analyze developer.obveznici;");
    bench::ensureUser();
    testkit::execSql(db, std::string("grant \"OSNOVNA\" to \"") + bench::kUser + "\"");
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

// An amount of two decimals, as numeric's text gives it ("-12.50").
std::int64_t cents(const char *text, int length)
{
    const bool negative = length > 0 && text[0] == '-';
    const char *end = text + length, *dot = std::find(text, end, '.');
    std::int64_t whole = 0, fraction = 0;
    std::from_chars(text + negative, dot, whole);
    if (dot != end)
        std::from_chars(dot + 1, end, fraction);
    const std::int64_t value = whole * 100 + fraction;
    return negative ? -value : value;
}

// The search's statement as the server runs it through libpq, every row read and the two
// amounts summed in cents. The careful reader makes every value and every column's name the
// program's string on every row, as a program that reads by name might; the lean one finds the
// two amounts' columns once and reads each cell where libpq holds it. The lean reader runs the
// statement in one PQexecParams or streams it a row at a time (single-row mode).
struct LibpqSearch {
    enum Reading { Careful, Lean, LeanStreaming };

    PGconn *conn;
    std::string statement;
    std::int64_t rows = 0, osig = 0, obv = 0;

    explicit LibpqSearch(const String &sql) : conn(PQconnectdb(bench::userConninfo().c_str()))
    {
        if (PQstatus(conn) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(conn));
        PQclear(PQexec(conn, "set search_path = \"$user\", developer, oracle, pg_catalog, public"));
        const ocisql::Translation t = ocisql::translate(sql.toUtf8());
        statement = t.statements.front();
    }
    ~LibpqSearch() { PQfinish(conn); }

    static void check(const PGresult *r, ExecStatusType expected)
    {
        if (PQresultStatus(r) != expected)
            throw std::runtime_error(PQresultErrorMessage(r));
    }

    void run(Reading reading)
    {
        const char *value = Prefix;
        rows = osig = obv = 0;
        if (reading != LeanStreaming) {
            PGresult *r = PQexecParams(conn, statement.c_str(), 1, nullptr, &value, nullptr, nullptr, 0);
            check(r, PGRES_TUPLES_OK);
            if (reading == Careful)
                readCarefully(r);
            else
                readLean(r);
            PQclear(r);
            return;
        }
        if (!PQsendQueryParams(conn, statement.c_str(), 1, nullptr, &value, nullptr, nullptr, 0) ||
            !PQsetSingleRowMode(conn))
            throw std::runtime_error(PQerrorMessage(conn));
        for (PGresult *r; (r = PQgetResult(conn)); PQclear(r)) {
            if (PQresultStatus(r) == PGRES_SINGLE_TUPLE)
                readLean(r);
            else if (PQresultStatus(r) != PGRES_TUPLES_OK)
                check(r, PGRES_TUPLES_OK);
        }
    }

    void readCarefully(const PGresult *r)
    {
        rows = PQntuples(r);
        std::int64_t units = 0;
        const int columns = PQnfields(r);
        for (int i = 0; i < rows; ++i)
            for (int c = 0; c < columns; ++c) {
                const char *text = PQgetvalue(r, i, c);
                const String name = String(PQfname(r, c));
                if (name == String("iznos_doprinosa"))
                    osig += cents(text, PQgetlength(r, i, c));
                else if (name == String("iznos_doprinosa_obv"))
                    obv += cents(text, PQgetlength(r, i, c));
                else
                    units += String(text).Length();
            }
        benchmark::DoNotOptimize(units);
    }

    // Every cell is looked at (its length), as the window reads every column.
    void readLean(const PGresult *r)
    {
        const int osigColumn = PQfnumber(r, "iznos_doprinosa"), obvColumn = PQfnumber(r, "iznos_doprinosa_obv");
        const int count = PQntuples(r), columns = PQnfields(r);
        std::int64_t bytes = 0;
        for (int i = 0; i < count; ++i) {
            for (int c = 0; c < columns; ++c)
                bytes += PQgetlength(r, i, c);
            osig += cents(PQgetvalue(r, i, osigColumn), PQgetlength(r, i, osigColumn));
            obv += cents(PQgetvalue(r, i, obvColumn), PQgetlength(r, i, obvColumn));
        }
        rows += count;
        benchmark::DoNotOptimize(bytes);
    }
};

double windowMedian = 0;
// By the reader's kind: careful, lean, lean streaming.
double libpqMedian[3] = {};
const char *const ReaderNames[3] = {"libpq, one PQexecParams, every cell made a string (baseline)",
                                    "libpq, one PQexecParams, lean", "libpq, single-row streaming, lean"};

}  // namespace

static void MipSearch(benchmark::State &state)
{
    generatePayments();
    bench::programConnection(ZEPIK_BENCH_OCI_LIBRARY);
    testkit::uiApplication();
    auto *f = new TfrmMIPjmbg(Application);
    f->Show();
    f->Polje("editJMBG")->SetText(Prefix);
    f->bitbtnTrazi->Click();
    LibpqSearch baseline(f->SearchQuery->SQL().Text());
    std::vector<double> window, raw[3];
    for (auto _ : state) {
        window.push_back(seconds([f] { f->bitbtnTrazi->Click(); }));
        for (int reading = 0; reading < 3; ++reading)
            raw[reading].push_back(seconds([&] { baseline.run(LibpqSearch::Reading(reading)); }));
    }
    const std::string shown = f->editBrojSlogova->Text().toUtf8();
    const std::string total = f->editUkupno->Text().toUtf8();
    delete f;
    const std::int64_t sum = baseline.osig + baseline.obv;
    const std::string expected = std::to_string(sum / 100) + "," + std::to_string(100 + sum % 100).substr(1);
    if (shown != std::to_string(Payments) || baseline.rows != Payments || total != expected) {
        state.SkipWithError(("the window and the baseline disagree: " + shown + " rows, " + total + " against " +
                             std::to_string(baseline.rows) + " rows, " + expected)
                                .c_str());
        return;
    }
    windowMedian = median(window);
    for (int reading = 0; reading < 3; ++reading)
        libpqMedian[reading] = median(raw[reading]);
    state.counters["window ms"] = windowMedian * 1000;
    state.counters["libpq ms"] = libpqMedian[0] * 1000;
    state.counters["lean streaming ms"] = libpqMedian[2] * 1000;
    state.counters["x libpq rate"] = libpqMedian[0] / windowMedian;
}
BENCHMARK(MipSearch)->Iterations(7)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    if (windowMedian == 0)
        return 0;
    bench::Summary summary("MIP search over " + std::to_string(Payments) +
                           " payments with count and totals, rows per second (target: at least 0.5x libpq)");
    for (int reading = 0; reading < 3; ++reading)
        summary.add({ReaderNames[reading], bench::format("%.0f rows/s", Payments / libpqMedian[reading]),
                     bench::format("%.2f", libpqMedian[0] / libpqMedian[reading]), "",
                     bench::format("%.2f", libpqMedian[2] / libpqMedian[reading])});
    summary.add({"Traži in the MIP window", bench::format("%.0f rows/s", Payments / windowMedian),
                 bench::format("%.2f", libpqMedian[0] / windowMedian), "",
                 bench::format("%.2f", libpqMedian[2] / windowMedian)});
    summary.write();
    return 0;
}
