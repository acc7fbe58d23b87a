// The person and registration picks over a country's persons: how long a search takes from
// "Traži" until the grid shows its first rows. Each iteration is a round of searches by the
// beginning of a surname in the person pick, and by a whole personal number and by its first
// four digits in the same pick and in the registration pick; the median, the 95th percentile
// and the slowest of each kind are reported, with the plan the server chose for it and the values
// of the slowest searches. The session's first search of each kind, after logon, is timed apart.
// The number of persons comes from ZEPIK_BENCH_PERSONS (1,000,000 by default), and each has a
// health card unless ZEPIK_BENCH_CARDS is 0; every person has one registration in force. The
// data set is made once into a database of its own in the bench cluster, which scripts/bench
// keeps between runs.
#include "bench/benchdb.h"
#include "bench/benchprogram.h"
#include "bench/run.h"
#include "bench/summary.h"
#include "codelists/BrowseOsiguranici.h"
#include "dataaccess/OciQuery.h"
#include "insured/FPregledPrijava.h"
#include "oci/sql/translate.h"
#include "platform/db/fields.h"
#include "platform/testkit/testdb.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/buttons.h"
#include "platform/ui/std_controls.h"
#include "shell/JednaTransakcija.h"
#include "shell/ModulSaQueryima.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

long envNumber(const char *name, long fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? std::atol(value) : fallback;
}

const long Persons = envNumber("ZEPIK_BENCH_PERSONS", 1'000'000);
const bool Cards = envNumber("ZEPIK_BENCH_CARDS", 1) != 0;

// Surnames are a root and an ending: 40 roots, 12 endings, in the fund's letters.
const char *const Roots = "(array['Had','Hodž','Kov','Muj','Beg','Ali','Osm','Hus','Del','Mehm','Bajr','Ćat','Zul',"
                          "'Sul','Ibr','Has','Omer','Šab','Tah','Mus','Jus','Karah','Smaj','Pašal','Mar','Luk',"
                          "'Pet','Jov','Nik','Bab','Cvij','Đur','Ban','Vuk','Rad','Kneže','Tom','Mat','Ant','Ivan'])";
const char *const Endings = "(array['ić','ović','ević','žić','agić','anović','alić','ak','ac','inović','ičić','ušić'])";
const char *const FirstNames = "(array['Emir','Amra','Adnan','Selma','Mirza','Lejla','Haris','Ajla','Tarik','Ana',"
                               "'Marko','Ivana','Nermin','Dženana','Kenan','Sara'])";

// The prefixes an operator types: from three letters of a common root to six of one surname.
const std::vector<const char *> Prefixes = {"had",   "hodž", "kova",   "mujan", "beg",   "ćat", "šab",
                                            "pašal", "đur",  "ivanov", "musa",  "karah", "tah", "luk"};

// Person g's personal number: spread over the whole range, so that its order is not theirs.
const std::string PersonNumber = "lpad((g::bigint * 7919 % 10000000000000)::text, 13, '0')";

// The data set's database, made once.
std::string personsDatabase()
{
    const std::string name = "zepik_persons_" + std::to_string(Persons) + (Cards ? "_cards" : "");
    return bench::keptDatabase(name, [](const std::string &db) {
        std::printf("person search: making %ld persons%s (once)\n", Persons, Cards ? " with a card each" : "");
        std::fflush(stdout);
        const std::string persons = std::to_string(Persons);
        testkit::execSql(db, "insert into developer.osiguranici (osig_id, osig_ime, osig_prezime, osig_datrodjenja, "
                             "osig_spol, drzave_drz_id, zip_zip_id, osig_ulicaibr, osig_status, "
                             "orgjedinice_orgjed_id, korisnik, sysdatum) select " +
                                 PersonNumber + ", " + FirstNames + "[1 + g % 16], " + Roots +
                                 "[1 + (g * 31) % 40] || " + Endings +
                                 "[1 + (g * 17) % 12], (date '1930-01-01' + g % 32000)::oracle.date, "
                                 "case when g % 2 = 0 then 'M' else 'Z' end, '070', 1 + g % 3, 'Ulica ' || g % 500, "
                                 "'1', '10900', 'BENCH', now()::oracle.date from generate_series(1, " +
                                 persons + ") g");
        if (Cards)
            testkit::execSql(db, "insert into developer.legitimacije (leg_id, osiguranici_osig_id, leg_izdav_datum, "
                                 "leg_status) select 'L' || lpad(g::text, 9, '0'), " +
                                     PersonNumber +
                                     ", (date '2015-01-01' + g % 3000)::oracle.date, '1' "
                                     "from generate_series(1, " +
                                     persons + ") g");
        // A thousand payers, each with the registrations of a thousandth of the persons.
        testkit::execSql(db, "insert into developer.obveznici (obv_id, obv_rb, obv_naziv, obv_status) select "
                             "'42' || lpad(g::text, 11, '0'), '42' || lpad(g::text, 8, '0'), 'Obveznik ' || g, '1' "
                             "from generate_series(0, 999) g");
        testkit::execSql(db,
                         "insert into developer.trajanje_osiguranja (obveznici_obv_id, osiguranici_nosiocosig, "
                         "osiguranici_osig_lice, tra_osig_prijavadatum, tra_osig_pocosigdatum, tra_osig_brojprijave, "
                         "statusosig_sta_id, korisnik_prijava, sysdatum, atribut1) select "
                         "'42' || lpad((g % 1000)::text, 11, '0'), " +
                             PersonNumber + ", " + PersonNumber +
                             ", (date '2010-01-01' + g % 5000)::oracle.date, "
                             "(date '2010-01-01' + g % 5000)::oracle.date, lpad((g % 100000)::text, 5, '0'), 1, "
                             "'BENCH', now()::oracle.date, 'BH OSIGURANO LICE' "
                             "from generate_series(1, " +
                             persons + ") g");
    });
}

// The plan the server chooses for the search the pick last ran, as the client library declares
// it: a cursor planned with the session's settings, the binds given by name.
std::string planOf(TOCIQuery *query, const std::map<std::string, std::string> &binds)
{
    bench::programConnection(ZEPIK_BENCH_OCI_LIBRARY);
    auto setting = std::make_unique<TOCIQuery>(nullptr);
    setting->SetDatabaseName("Zozizoviv");
    setting->SQL().SetText("select current_setting('cursor_tuple_fraction') from dual");
    setting->Open();
    const ocisql::Translation t = ocisql::translate(query->SQL().Text().toUtf8());
    std::string settings = "; set cursor_tuple_fraction = " + setting->Fields(0)->AsString().toUtf8();
    if (t.firstRows)
        for (const auto &s : ocisql::kFirstRowsPlanning)
            settings += std::string("; set ") + s.name + " = " + s.value;
    std::vector<const char *> params;
    for (const std::string &name : t.params)
        params.push_back(binds.at(name).c_str());
    PGconn *c = PQconnectdb(bench::userConninfo().c_str());
    PQclear(PQexec(c, ("set search_path = \"$user\", developer, oracle, pg_catalog, public" + settings).c_str()));
    PGresult *r =
        PQexecParams(c, ("explain declare plan no scroll cursor with hold for " + t.statements.front()).c_str(),
                     int(params.size()), nullptr, params.data(), nullptr, nullptr, 0);
    std::string plan = PQresultStatus(r) == PGRES_TUPLES_OK ? "" : PQresultErrorMessage(r);
    for (int i = 0; i < PQntuples(r); ++i)
        plan += std::string("    ") + PQgetvalue(r, i, 0) + "\n";
    PQclear(r);
    PQfinish(c);
    return plan;
}

// Seconds from "Traži" with `value` in the pick's box until its grid has the first rows.
double seconds(TPretragaZaIzborForm *dialog, TOCIQuery *query, const char *box, const std::string &value)
{
    dialog->Polje(box)->SetText(String(value.c_str()));
    const auto start = std::chrono::steady_clock::now();
    dialog->bitbtnTrazi->Click();
    const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool found = !query->IsEmpty();
    query->Close();
    dialog->Polje(box)->SetText("");
    return found ? taken : -1;
}

struct Kind {
    const char *name;
    std::vector<double> times;
    std::vector<std::string> values;  // what each search looked for, beside its time
    double first = -1;                // the session's first search of the kind, kept apart
    std::string plan;

    void add(double time, const std::string &value)
    {
        times.push_back(time);
        values.push_back(value);
    }

    // The slowest searches with their values and rounds: a tail of one prefix is a plan's, a
    // tail spread over values a machine's.
    std::string slowest(size_t count, size_t perRound) const
    {
        std::vector<size_t> order(times.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [this](size_t a, size_t b) { return times[a] > times[b]; });
        std::string out;
        for (size_t i = 0; i < std::min(count, order.size()); ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "    %7.1f ms  round %zu  ", times[order[i]] * 1000,
                          order[i] / perRound + 1);
            out += line + values[order[i]] + "\n";
        }
        return out;
    }

    double percentile(int p) const
    {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        return sorted[(sorted.size() * p + 99) / 100 - 1];
    }
};

Kind byPrefix{"surname prefix, person pick"}, byNumber{"personal number, person pick"},
    byRegistration{"personal number, registration pick"}, byDigits{"a number's first digits, person pick"},
    byRegistrationDigits{"a number's first digits, registration pick"},
    besidePick{"a change's commit beside the pick of everyone"}, alone{"the same change's commit, no pick open"};

// How each surname prefix reaches the persons: the plan's line that reads their table.
std::string prefixScans;

// The keys of the pick's rows from the current one on, `count` of them.
std::vector<std::string> keys(TDataSet *rows, int count)
{
    std::vector<std::string> out;
    for (int i = 0; i < count && !rows->Eof(); ++i, rows->Next())
        out.push_back(rows->FieldByName("OSIG_ID")->AsString().toUtf8());
    return out;
}

// The persons' database, with the program's session on it as a clerk; returns its name.
std::string clerkOnPersons()
{
    const std::string db = personsDatabase();
    bench::useDatabase(db);
    bench::ensureUser();
    testkit::execSql(db, std::string("grant \"OSNOVNA\" to \"") + bench::kUser + "\"");
    bench::programConnection(ZEPIK_BENCH_OCI_LIBRARY);
    testkit::uiApplication();
    return db;
}

}  // namespace

static void PersonSearch(benchmark::State &state)
{
    const std::string db = clerkOnPersons();
    auto *persons = Construct<TPregledosigForm>(Application);
    persons->PostaviModIzbora("11");
    auto *registrations = Construct<TfrmPregledPrijava>(Application);
    registrations->Pripremi("BH OSIGURANO LICE", {});
    std::vector<std::string> numbers;
    for (size_t i = 0; i < Prefixes.size(); ++i)
        numbers.push_back(testkit::scalarSql(db, "select osig_id from developer.osiguranici order by osig_id "
                                                 "offset " +
                                                     std::to_string(i * (Persons / 15)) + " limit 1"));
    // A clerk's first search after logon fills the new session's catalog caches on the server
    // (some 40 ms of parsing, planning and describing at 10 M) and the client's: timed apart.
    byPrefix.first = seconds(persons, persons->SearchQuery, "Edit2", Prefixes.back());
    byNumber.first = seconds(persons, persons->SearchQuery, "Edit1", numbers.back());
    byRegistration.first = seconds(registrations, registrations->Upit(), "Edit1", numbers.back());
    // The first four digits of a number, as of a birthday: at 10 M some 126,000 persons each,
    // whose rows lie together.
    const auto digits = [&numbers](size_t i) { return numbers[i].substr(0, 4); };
    for (auto _ : state) {
        for (size_t i = 0; i < Prefixes.size(); ++i) {
            const double prefix = seconds(persons, persons->SearchQuery, "Edit2", Prefixes[i]);
            const double number = seconds(persons, persons->SearchQuery, "Edit1", numbers[i]);
            const double registration = seconds(registrations, registrations->Upit(), "Edit1", numbers[i]);
            const double firstDigits = seconds(persons, persons->SearchQuery, "Edit1", digits(i));
            const double registrationDigits = seconds(registrations, registrations->Upit(), "Edit1", digits(i));
            if (prefix < 0 || number < 0 || registration < 0 || firstDigits < 0 || registrationDigits < 0) {
                state.SkipWithError("a search found nobody");
                return;
            }
            byPrefix.add(prefix, Prefixes[i]);
            byNumber.add(number, numbers[i]);
            byRegistration.add(registration, numbers[i]);
            byDigits.add(firstDigits, digits(i));
            byRegistrationDigits.add(registrationDigits, digits(i));
        }
    }
    // the statements of the last round, with their values
    persons->Polje("Edit2")->SetText(Prefixes.front());
    persons->bitbtnTrazi->Click();
    byPrefix.plan = planOf(persons->SearchQuery, {{"OSIG_PREZIME", Prefixes.front()}});
    for (const char *prefix : Prefixes) {
        const std::string plan = planOf(persons->SearchQuery, {{"OSIG_PREZIME", prefix}});
        const size_t table = plan.find(" on osiguranici o ");
        const size_t from = plan.find_first_not_of(" ->", plan.rfind('\n', table) + 1);
        prefixScans += std::string("    ") + prefix + ": " + plan.substr(from, plan.find('\n', table) - from) + "\n";
    }
    persons->Polje("Edit2")->SetText("");
    persons->Polje("Edit1")->SetText(String(numbers.front().c_str()));
    persons->bitbtnTrazi->Click();
    byNumber.plan = planOf(persons->SearchQuery, {{"OSIG_ID", numbers.front()}});
    byDigits.plan = planOf(persons->SearchQuery, {{"OSIG_ID", digits(Prefixes.size() - 1)}});
    registrations->Polje("Edit1")->SetText(String(numbers.front().c_str()));
    registrations->bitbtnTrazi->Click();
    byRegistration.plan =
        planOf(registrations->Upit(),
               {{"OSIGLICE", numbers.front()}, {"VRSTAPRIJAVE", "BH OSIGURANO LICE"}, {"STATUSPRIJAVE", "A"}});
    byRegistrationDigits.plan = planOf(
        registrations->Upit(),
        {{"OSIGLICE", digits(Prefixes.size() - 1)}, {"VRSTAPRIJAVE", "BH OSIGURANO LICE"}, {"STATUSPRIJAVE", "A"}});
    delete persons;
    delete registrations;
    for (const Kind *k : {&byPrefix, &byNumber, &byRegistration, &byDigits, &byRegistrationDigits})
        state.counters[std::string("p95 ") + k->name + " ms"] = k->percentile(95) * 1000;
}
BENCHMARK(PersonSearch)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// A clerk accepts a change while the pick lists every person and the grid has shown its first
// page: from the change until its commit returns, through the program's transaction manager.
// The rows the grid showed are there afterwards, and those after them can be read. The baseline
// is the same change once the pick is closed.
static void CommitBesidePick(benchmark::State &state)
{
    clerkOnPersons();
    auto *persons = Construct<TPregledosigForm>(Application);
    persons->PostaviModIzbora("11");
    TOCIQuery change(nullptr);
    change.SetDatabaseName("Zozizoviv");
    change.SQL().SetText("update osiguranici set osig_ulicaibr = osig_ulicaibr where osig_id = :osig_id");
    const auto committed = [&change] {
        const auto start = std::chrono::steady_clock::now();
        TJednaTransakcija transakcija(DataModule1->TMZozizoviv);
        change.ExecSQL();
        transakcija.Potvrdi();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        persons->bitbtnTrazi->Click();
        TDataSet *rows = persons->SearchQuery;
        const std::vector<std::string> shown = keys(rows, 40);
        change.ParamByName("osig_id")->SetAsString(String(shown.front().c_str()));
        besidePick.times.push_back(committed());
        rows->First();
        if (keys(rows, 40) != shown || rows->MoveBy(10000) != 10000) {
            state.SkipWithError("the pick's rows changed with the commit");
            break;
        }
        rows->Close();
        alone.times.push_back(committed());
    }
    delete persons;
}
BENCHMARK(CommitBesidePick)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!bench::runBenchmarks(argc, argv))
        return 1;
    if (byNumber.times.empty() && besidePick.times.empty())
        return 0;
    for (const Kind *k : {&byPrefix, &byNumber, &byRegistration, &byDigits, &byRegistrationDigits})
        if (!k->plan.empty())
            std::printf("plan of the %s:\n%s", k->name, k->plan.c_str());
    if (!prefixScans.empty())
        std::printf("the persons' scan of each surname prefix:\n%s", prefixScans.c_str());
    for (const Kind *k : {&byPrefix, &byNumber, &byRegistration, &byDigits, &byRegistrationDigits})
        if (!k->times.empty())
            std::printf("slowest of the %s:\n%s", k->name, k->slowest(5, Prefixes.size()).c_str());
    bench::Summary summary(
        "Person and registration picks over " + std::to_string(Persons) + " persons" +
        (Cards ? " with a card each" : "") +
        ": p50 / p95 / max of each, p95 against 30 ms (a first search against 60 ms, a commit against 100 ms)");
    if (byPrefix.first >= 0)
        summary.add({"first search after logon: surname / number / registration",
                     bench::format("%.1f", byPrefix.first * 1000) + " / " +
                         bench::format("%.1f", byNumber.first * 1000) + " / " +
                         bench::format("%.1f ms", byRegistration.first * 1000),
                     bench::format("%.2f", std::max({byPrefix.first, byNumber.first, byRegistration.first}) / 0.06)});
    for (const Kind *k :
         {&byPrefix, &byNumber, &byRegistration, &byDigits, &byRegistrationDigits, &besidePick, &alone}) {
        if (k->times.empty())
            continue;
        const double target = k == &besidePick || k == &alone ? 0.1 : 0.03;
        summary.add({k->name,
                     bench::format("%.1f", k->percentile(50) * 1000) + " / " +
                         bench::format("%.1f", k->percentile(95) * 1000) + " / " +
                         bench::format("%.1f ms", k->percentile(100) * 1000),
                     bench::format("%.2f", k->percentile(95) / target)});
    }
    summary.write();
    return 0;
}
