// Importing a RAS file of 100,000 payments (in groups of 1,000, paid by 2,000 payers with their
// accounts) against PostgreSQL's COPY of the same rows into the same three tables, in paired
// runs: each iteration imports the file through the program's import and then copies its rows,
// each in a transaction of its own, and removes them again before the next. The ratio is the
// import's rate over COPY's (COPY's time over the import's) in each pair, whose median and
// spread are appended to the file ZEPIK_BENCH_SUMMARY names: on a machine others load, the
// server's speed changes from minute to minute, and a pair measures both at about one speed.
#include "bench/benchdb.h"
#include "bench/benchprogram.h"
#include "bench/run.h"
#include "bench/summary.h"
#include "payers/RasUvoz.h"
#include "platform/testkit/testdb.h"
#include "rasgen.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Payments = 100'000;
constexpr int Payers = 2'000;
// Names the file on disk and is also the first column of every COPY row; removeFile finds the rows
// to delete by it.
const char *const Key = "BAN12326.ras";

using Clock = std::chrono::steady_clock;

// Returns the id and account pairs that the generated file draws on, and sees that the database
// holds the same payers. For i = 7 the pair is "4300000000007" and "1610000000000007": 13 and 16
// characters, which with the terminator fill the two buffers exactly.
std::vector<std::pair<std::string, std::string>> makePayers()
{
    std::vector<std::pair<std::string, std::string>> payers;
    for (int i = 0; i < Payers; ++i) {
        char id[14], account[17];
        std::snprintf(id, sizeof id, "43%011d", i);
        std::snprintf(account, sizeof account, "161%013d", i);
        payers.emplace_back(id, account);
    }
    const std::string db = bench::database();
    // The payers stay in the database between runs, so they are inserted only when their count is
    // not the expected one.
    if (testkit::scalarSql(db, "select count(*) from developer.obveznici where obv_id like '43%'") !=
        std::to_string(Payers)) {
        // The lpad widths must match the snprintf formats above, or the file would name payers the
        // tables do not have. generate_series includes its upper end, hence Payers - 1 for the
        // same range as the loop.
        testkit::execSql(db,
                         "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_skrn, vrsteobv_vob_id, "
                         "djelatnosti_dje_id, drzave_drz_id, orgjedinice_orgjed_id, obv_status) "
                         "select '43' || lpad(g::text, 11, '0'), lpad(g::text, 10, '0'), 'Obveznik ' || g, 'OBV' || g,"
                         " 'PRL', '41200', '070', '10900', '1' from generate_series(0, " +
                             std::to_string(Payers - 1) +
                             ") g;"
                             "insert into developer.obvtransracuni (obvtr_id, obvtr_racun, obvtr_vrsta, banke_ban_id, "
                             "obveznici_obv_id) select 4300000 + g, '161' || lpad(g::text, 13, '0'), '0', '161', "
                             "'43' || lpad(g::text, 11, '0') from generate_series(0, " +
                             std::to_string(Payers - 1) + ") g;");
    }
    // Comes before the grant, which fails for a user that does not exist.
    bench::ensureUser();
    testkit::execSql(db, std::string("grant \"OSNOVNA\" to \"") + bench::kUser + "\"");
    return payers;
}

// COPY's text form of a value: backslash, tab and line ends escaped.
std::string copyText(const std::string &value)
{
    std::string out;
    for (char c : value) {
        if (c == '\\' || c == '\t' || c == '\n' || c == '\r')
            out += '\\';
        // Control characters become a letter after the backslash, so a tab turns into \t; a
        // backslash is copied as it is and so ends up doubled.
        out += c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : c;
    }
    return out;
}

// Cuts a fixed-width field, its first column counted from 1, and drops the trailing spaces: from 2
// and width 3 give the characters 2 to 4. A line that ends before the field gives an empty string,
// where substr alone would throw.
std::string field(const std::string &line, size_t from, size_t width)
{
    std::string f = from - 1 < line.size() ? line.substr(from - 1, width) : std::string();
    while (!f.empty() && f.back() == ' ')
        f.pop_back();
    return f;
}

// Turns a whole number of hundredths into a decimal. stoll drops the leading zeros, then the
// padding leaves at least one digit before the point: "00012345" gives "123.45", and "5" becomes
// "005" and then "0.05". Blank text makes stoll throw.
std::string amount(const std::string &hundredths)
{
    const std::string digits = std::to_string(std::stoll(hundredths));
    const std::string padded = std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
    return padded.substr(0, padded.size() - 2) + "." + padded.substr(padded.size() - 2);
}

// Expects all eight digits: "20260115" gives "2026-01-15".
std::string date(const std::string &yyyymmdd)
{
    return yyyymmdd.substr(0, 4) + "-" + yyyymmdd.substr(4, 2) + "-" + yyyymmdd.substr(6, 2);
}

// The rows of the three tables as COPY takes them, cut from the same lines.
struct CopyRows {
    std::string t, s, p;
};

// The first line is the file's total; after it each S line opens a group, and the lines up to the
// next S are its payments. The columns are joined in the order of the column lists in copySeconds,
// so a change in one needs the same change in the other.
CopyRows copyRows(const std::vector<std::string> &lines)
{
    CopyRows rows;
    const std::string now = "2026-12-12 10:00:00";
    rows.t = std::string(Key) + "\tT\t" + field(lines[0], 2, 3) + "\t" + field(lines[0], 6, 2) + "\t" +
             amount(field(lines[0], 8, 20)) + "\t" + std::to_string(std::stoi(field(lines[0], 28, 5))) +
             "\tautomatski unos\t" + now + "\t0\t0\n";
    int s = 0, p = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string &l = lines[i];
        // Groups are numbered through the file and payments from 1 within each group: the lines S,
        // P, P, S, P give payments 1/1, 1/2 and 2/1.
        if (l[0] == 'S') {
            ++s;
            p = 0;
            rows.s += std::string(Key) + "\t" + std::to_string(s) + "\tS\t" + field(l, 2, 3) + "\t" + field(l, 5, 6) +
                      "\t" + amount(field(l, 11, 20)) + "\t" + std::to_string(std::stoi(field(l, 31, 5))) + "\t" + now +
                      "\t0\n";
        } else {
            // The \N is COPY's null, for rasp_budzetskaorg; columns 120 to 126 of the line are not
            // read. The name is free text, so it goes through copyText, since a tab in it would
            // shift the columns after it.
            rows.p += std::string(Key) + "\t" + std::to_string(s) + "\t" + std::to_string(++p) + "\tP\t" +
                      field(l, 2, 12) + "\t" + field(l, 14, 16) + "\t" + field(l, 30, 13) + "\t" +
                      date(field(l, 43, 8)) + "\t" + date(field(l, 51, 8)) + "\t" + date(field(l, 59, 8)) + "\t" +
                      amount(field(l, 67, 20)) + "\t" + field(l, 87, 16) + "\t" + field(l, 103, 16) + "\t" +
                      field(l, 119, 1) + "\t\\N\t" + copyText(field(l, 127, 100)) + "\t" + field(l, 227, 10) + "\t0\t" +
                      now + "\t0\t0\n";
        }
    }
    return rows;
}

void exec(PGconn *c, const char *sql)
{
    PGresult *r = PQexec(c, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // The result can be cleared before the throw because the message is read from the connection.
    PQclear(r);
    if (!ok)
        throw std::runtime_error(PQerrorMessage(c));
}

// Sends one table's rows in a single call, whose length is an int, so the text must stay below 2
// GB.
void copyInto(PGconn *c, const char *sql, const std::string &rows)
{
    PGresult *r = PQexec(c, sql);
    const bool started = PQresultStatus(r) == PGRES_COPY_IN;
    PQclear(r);
    if (!started || PQputCopyData(c, rows.data(), int(rows.size())) != 1 || PQputCopyEnd(c, nullptr) != 1)
        throw std::runtime_error(PQerrorMessage(c));
    // Errors in the rows themselves show up here, after the end of the data, not in the calls that
    // sent it.
    r = PQgetResult(c);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    // libpq takes no new command on the connection until PQgetResult has returned null.
    while ((r = PQgetResult(c)))
        PQclear(r);
    if (!ok)
        throw std::runtime_error(PQerrorMessage(c));
}

// Times the whole transaction, commit included. The file row goes first, then the groups that
// carry its key, then the payments that carry both.
double copySeconds(PGconn *c, const CopyRows &rows)
{
    const auto start = Clock::now();
    exec(c, "begin");
    copyInto(c,
             "copy developer.ras_file_t (rast_datotekaime, rast_tipzapisa, rast_banke_id, rast_kantoni_id, "
             "rast_iznosukupno, rast_brojsumzapisa, rast_komentar, sysdatum, rast_mijenjan, rast_greska) from stdin",
             rows.t);
    copyInto(c,
             "copy developer.ras_file_s (ras_file_t_rast_datotekaime, rass_redbroj, rass_tipzapisa, rass_opcine_id, "
             "rass_vrsteprihoda_id, rass_iznosukupno, rass_brojdetzapisa, sysdatum, rass_greska) from stdin",
             rows.s);
    copyInto(c,
             "copy developer.ras_file_p (ras_file_t_rast_datotekaime, ras_file_s_rassredbroj, rasp_redbroj, "
             "rasp_tipzapisa, rasp_posiljaoc_id, rasp_uputnibrojtrans, rasp_obveznici_id, rasp_pocetakdatum, "
             "rasp_krajdatum, rasp_uplatadatum, rasp_uplataiznos, rasp_transracunpos, rasp_uplatniracun, "
             "rasp_vrstauplate, rasp_budzetskaorg, rasp_posiljaocime, rasp_pozivnabroj, rasp_importovan, sysdatum, "
             "rasp_mijenjan, rasp_greska) from stdin",
             rows.p);
    exec(c, "commit");
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void removeFile()
{
    testkit::execSql(bench::database(),
                     std::string("delete from developer.ras_file_t where rast_datotekaime = '") + Key + "'");
    // A call of its own, since PostgreSQL refuses vacuum inside a transaction block. It clears out
    // the deleted rows, so that they do not pile up from one run to the next.
    testkit::execSql(bench::database(), "vacuum developer.ras_file_p, developer.ras_file_s, developer.ras_file_t");
}

// Sorts its own copy, so the caller's values keep their order. The list must not be empty; an even
// count gives the upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Set at the end of RasImport for main to print; a ratio of 0 means that nothing was measured.
double importRate = 0, copyRate = 0, ratio = 0, lowest = 0, highest = 0;

}  // namespace

static void RasImport(benchmark::State &state)
{
    const auto payers = makePayers();
    const std::vector<std::string> lines = rasgen::Linije(rasgen::Velika(Payments, 1000, payers, 11));
    const std::string folder = testkit::scratchFolder("bench-ras"), path = folder + "/" + Key;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // import opens it.
    std::ofstream(path, std::ios::binary) << rasgen::Bajtovi(lines);
    const CopyRows rows = copyRows(lines);

    bench::programConnection(ZEPIK_BENCH_OCI_LIBRARY);
    TUvozRas uvoz(nullptr);
    PGconn *copy = PQconnectdb(bench::userConninfo().c_str());
    exec(copy, "set search_path = developer, oracle, pg_catalog, public");
    // Rows left by a run that stopped midway would carry the same key as this run's.
    removeFile();

    std::vector<double> imports, copies;
    for (auto _ : state) {
        const auto start = Clock::now();
        const TRezultatUvoza result = uvoz.Ucitaj(String(path));
        const double imported = std::chrono::duration<double>(Clock::now() - start).count();
        // An import that rejected or reported something did other work than COPY does, so its time
        // would not compare. Leaving by break still reaches PQfinish.
        if (result.Ishod != TIshodUvoza::Uvezena || !result.Poruke.empty()) {
            state.SkipWithError("the file was not imported cleanly");
            break;
        }
        // COPY writes the same keys, so the imported rows have to go first; both removals stay
        // outside the measured times.
        removeFile();
        const double copied = copySeconds(copy, rows);
        removeFile();
        // With UseManualTime the benchmark's own time is what is set here: the import alone,
        // without COPY and the removals.
        state.SetIterationTime(imported);
        imports.push_back(imported);
        copies.push_back(copied);
    }
    PQfinish(copy);
    if (imports.empty())
        return;
    importRate = Payments / median(imports);
    copyRate = Payments / median(copies);
    std::vector<double> ratios;
    for (size_t i = 0; i < imports.size(); ++i)
        ratios.push_back(copies[i] / imports[i]);
    // The ratios are formed pair by pair and only then reduced to a median: an import of 4 s
    // beside a COPY of 2 s counts as 0.5, whatever the speed of the other pairs.
    ratio = median(ratios);
    lowest = *std::min_element(ratios.begin(), ratios.end());
    highest = *std::max_element(ratios.begin(), ratios.end());
    state.counters["import rows/s"] = importRate;
    state.counters["COPY rows/s"] = copyRate;
    state.counters["x COPY"] = ratio;
    state.counters["x COPY lowest"] = lowest;
    state.counters["x COPY highest"] = highest;
}
// An odd number of iterations, so the median is a measured pair: the fourth of seven.
BENCHMARK(RasImport)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    // Nothing was measured, for instance when a filter left the benchmark out, so no table is
    // written.
    if (ratio == 0)
        return 0;
    bench::Summary summary("RAS import of " + std::to_string(Payments) + " payments, median of paired runs");
    summary.add({"import rows/s", bench::format("%.0f", importRate), bench::format("%.2f", ratio)});
    summary.add({"COPY of the same rows, rows/s", bench::format("%.0f", copyRate)});
    summary.add(
        {"pairs' ratios, lowest to highest", bench::format("%.2f", lowest) + "-" + bench::format("%.2f", highest)});
    summary.write();
    return 0;
}
