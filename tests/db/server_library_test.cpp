// The server's library (db/server), which runs in the session of every login, over the whole range of
// what it is given: BC dates and the ends of the server's dates and of infinity with every format
// element, NaN and the infinities, the ends of numeric, empty, long and broken formats. No call may
// end its server process (the sanitized build's library traps on undefined behaviour), each answers
// or is refused with an error of its kind, and what it answers makes sense: a date written and read
// back is the same date, a number's text is the number, a quotient times its divisor its dividend,
// a moving window's spread the spread of the rows in it.
#include "pq.h"

#include "platform/testkit/testdb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Where the server writes what ended one of its processes.
std::string serverLog()
{
    const char *env = std::getenv("ZEPIK_TEST_DB_ENV");
    return env ? testkit::readKeyValueFile(env)["DIR"] + "/server.log" : std::string();
}

std::string logFrom(std::streamoff offset)
{
    std::ifstream in(serverLog(), std::ios::binary);
    in.seekg(offset);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::streamoff logSize()
{
    std::ifstream in(serverLog(), std::ios::binary | std::ios::ate);
    return in ? static_cast<std::streamoff>(in.tellg()) : 0;
}

std::string quoted(const std::string &s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
}

std::string repeated(const std::string &s, int times)
{
    std::string r;
    for (int k = 0; k < times; ++k)
        r += s;
    return r;
}

// The SQLSTATEs a function of the library may refuse a value with, by their first characters.
using States = std::vector<std::string>;
const States DateErrors = {"22007", "22008", "0A000"};
const States NumberErrors = {"22003", "22012", "22023", "22P02", "0A000"};

class ServerLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite() { database_ = testkit::freshDatabase("db_server_library"); }
    void SetUp() override { logStart_ = logSize(); }
    // What ended a server process meanwhile, in the server's words (a fault of another program's
    // session too: it ends every session).
    void TearDown() override
    {
        std::istringstream log(logFrom(logStart_));
        for (std::string line; std::getline(log, line);)
            if (line.find("terminated by signal") != std::string::npos ||
                line.find("Failed process was running") != std::string::npos)
                ADD_FAILURE() << line;
    }

    // The call's answer; a session it ended fails the test, and the next call gets a new one.
    dbtest::Answer call(const std::string &sql, const States &refusals)
    {
        dbtest::Answer a = session_->answer(sql);
        if (!session_->ok()) {
            ADD_FAILURE() << "the server process ended in: " << sql.substr(0, 300);
            session_ = newSession();
            return a;
        }
        bool expected = a.state.empty();
        for (const auto &s : refusals)
            expected = expected || a.state.rfind(s, 0) == 0;
        EXPECT_TRUE(expected) << a.state << " of " << sql.substr(0, 300);
        return a;
    }
    std::string value(const std::string &sql) { return call(sql, {}).value; }
    // A condition that holds, where the server can compute it (a numeric overflow it cannot).
    void expectTrue(const std::string &sql)
    {
        const auto a = call(sql, {"22003"});
        if (a.state.empty()) {
            EXPECT_EQ(a.value, "t") << sql.substr(0, 300);
        }
    }

    // A session with the client library's path, once the server takes one (after a crash it recovers).
    static std::unique_ptr<dbtest::Session> newSession()
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        for (;;) {
            auto s = std::make_unique<dbtest::Session>(testkit::cluster().conninfo(database_));
            if (s->ok() || std::chrono::steady_clock::now() > until) {
                s->rows("set search_path = developer, oracle, pg_catalog; set client_min_messages = error");
                return s;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    static std::string database_;
    std::streamoff logStart_ = 0;
    std::unique_ptr<dbtest::Session> session_ = newSession();
};
std::string ServerLibrary::database_;

// From the first instant the server has to its last, and infinity; Oracle's dates run from 4712 BC
// to 9999.
const char *const Dates[] = {"4714-11-24 00:00:00 BC",
                             "4713-01-01 BC",
                             "4712-01-01 BC",
                             "0044-03-15 BC",
                             "0002-06-15 12:30:45 BC",
                             "0001-01-01 BC",
                             "0001-12-31 23:59:59 BC",
                             "0001-01-01",
                             "0001-01-03",
                             "1582-10-04",
                             "1582-10-15",
                             "2000-02-29 12:00",
                             "2020-03-15 13:14:15",
                             "2021-01-01",
                             "9999-12-31 23:59:59",
                             "10000-01-01",
                             "294276-12-31 23:59:59",
                             "infinity",
                             "-infinity"};

// Every element, alone where the format refuses it, with each suffix and in each case.
std::vector<std::string> dateFormats()
{
    const std::string numbers = "CC SCC D DD DDD HH HH12 HH24 I IW IY IYY IYYY J MI MM Q RR RRRR SS SSSSS SYYYY W WW "
                                "Y YY YYY YYYY Y,YYY";
    const std::string words = "AD A.D. BC B.C. AM A.M. PM P.M. DAY DY MONTH MON RM X";
    std::vector<std::string> formats = {numbers, "FM" + numbers, words, "FM" + words, "Fm" + words, "fx" + words};
    std::string th, lowerTh, capital;
    for (std::string::size_type at = 0, next; at < numbers.size(); at = next + 1) {
        next = numbers.find(' ', at);
        next = next == std::string::npos ? numbers.size() : next;
        const std::string element = numbers.substr(at, next - at);
        th += element + "TH ";
        lowerTh += element + "th ";
        capital += element + "Th ";
    }
    for (const auto &f : {th, lowerTh, capital, "FM" + th})
        formats.push_back(f);
    for (const char *alone :
         {"DDSP", "DDSPTH", "DDTHSP", "YEAR", "SYEAR", "E",     "EE", "DL",     "DS",  "TS",  "FF",     "FF3",
          "TZD",  "TZH",    "TZM",    "TZR",  "day",   "Month", "rm", "IYYYTH", "ITH", "Ith", "SYYYYTH"})
        formats.push_back(alone);
    for (const std::string &odd :
         {std::string(), std::string("\""), std::string("\"abc"), std::string("xyz"), std::string("č"),
          std::string("\"č\"DD"), std::string("fmfmfm"), std::string("-/,.;:"), repeated("DD", 2000),
          repeated("FMDDTH", 500), repeated("\"x\"", 500)})
        formats.push_back(odd);
    return formats;
}

TEST_F(ServerLibrary, DatesAreWrittenWithEveryElementOverTheWholeRange)
{
    const auto formats = dateFormats();
    for (const char *d : Dates)
        for (const auto &f : formats)
            for (const char *type : {"timestamp", "timestamptz"})
                call("select oracle.to_char(" + quoted(d) + "::" + type + ", " + quoted(f) + ")", DateErrors);
}

TEST_F(ServerLibrary, DatesAreReadOverTheWholeRange)
{
    const char *const formats[] = {"DD.MM.YYYY",
                                   "DD.MM.YYYY BC",
                                   "SYYYY-MM-DD",
                                   "J",
                                   "DDD YYYY",
                                   "RR",
                                   "RRRR",
                                   "YY",
                                   "Y",
                                   "YYY",
                                   "Y,YYY",
                                   "DD-MON-RR",
                                   "DD MONTH YYYY",
                                   "HH24:MI:SS",
                                   "HH:MI AM",
                                   "SSSSS",
                                   "D DY DAY",
                                   "FXDD.MM.YYYY",
                                   "FMDD.MM.YYYY",
                                   "RM",
                                   "B.C. YYYY",
                                   "IYYY",
                                   "YEAR",
                                   "TZH",
                                   "DDTH",
                                   "X",
                                   "\"x\"DD",
                                   "DD\"",
                                   ""};
    const char *const texts[] = {"15.03.2020",
                                 "15.03.2020 BC",
                                 "-4713-01-01",
                                 "-4712-01-01",
                                 "+9999-12-31",
                                 "10000-01-01",
                                 "0",
                                 "1",
                                 "5373484",
                                 "5373485",
                                 "99999999999999999999",
                                 "2020 366",
                                 "00",
                                 "99",
                                 "49",
                                 "9,999",
                                 "29-FEB-00",
                                 "15 JANUARY 2020",
                                 "23:59:59",
                                 "12:00 PM",
                                 "86400",
                                 "1 SUN SUNDAY",
                                 "XII",
                                 "BC 4713",
                                 "01.01.-4713",
                                 "x15",
                                 "",
                                 "  ",
                                 "15TH",
                                 "15.03.2020.",
                                 "1.1.1"};
    const char *const nows[] = {"2020-03-15", "4713-01-01 BC", "294276-12-31", "0001-01-01 BC"};
    for (const char *f : formats)
        for (const char *t : texts)
            for (const char *now : nows)
                call("select zepik_oci.ora_to_date(" + quoted(t) + ", " + quoted(f) + ", " + quoted(now) + ")",
                     DateErrors);
    for (const char *now : {"infinity", "-infinity"})
        call("select zepik_oci.ora_to_date('15.03.2020', 'DD.MM.YYYY', " + quoted(now) + ")", DateErrors);
    call("select zepik_oci.ora_to_date(repeat('1', 100000), repeat('DD', 1000), '2020-01-01')", DateErrors);
    call("select zepik_oci.ora_to_date(repeat('1', 100000), 'J', '2020-01-01')", DateErrors);
}

// A date of Oracle's range written with a format that names it whole is read back as that date.
TEST_F(ServerLibrary, AWrittenDateReadsBackAsItself)
{
    for (const char *d : Dates) {
        const std::string date = quoted(d) + "::timestamp";
        if (value("select extract(year from " + date + ") between -4712 and 9999") != "t")
            continue;
        for (const char *f : {"SYYYY-MM-DD HH24:MI:SS", "DD.MM.YYYY BC HH24:MI:SS", "J SSSSS", "Y,YYY DDD BC SSSSS"})
            EXPECT_EQ(value("select zepik_oci.ora_to_date(oracle.to_char(" + date + ", " + quoted(f) + "), " +
                            quoted(f) + ", '2020-03-15') = " + date),
                      "t")
                << d << " " << f;
    }
}

// NaN, the infinities, zero both ways, Oracle's ends (1E-130, 1E+126), numeric's ends and numbers of
// more digits than Oracle keeps.
const char *const Numbers[] = {"'NaN'",
                               "'Infinity'",
                               "'-Infinity'",
                               "0",
                               "-0.0",
                               "1",
                               "-1",
                               "0.5",
                               "-0.5",
                               "1e-130",
                               "-1e126",
                               "1e-16383",
                               "-9.99e131071",
                               "'9' || repeat('9', 131071)",
                               "'0.' || repeat('0', 16382) || '1'",
                               "repeat('7', 1000)",
                               "'0.' || repeat('3', 1000)",
                               "'1.' || repeat('9', 16383)",
                               "'-1.2345678901234567890123456789012345678901234e-3000'",
                               "123456789012345678901234567890123456789012345.5",
                               "9223372036854775808",
                               "-9223372036854775809"};

std::string number(const char *n) { return "(" + std::string(n) + ")::numeric"; }

TEST_F(ServerLibrary, NumbersAreWrittenDividedAndBoundedOverTheWholeRange)
{
    for (const char *a : Numbers) {
        const std::string text = value("select oracle.to_char(" + number(a) + ")");
        EXPECT_EQ(value("select zepik_oci.ora_text(" + number(a) + ")"), text) << a;
        // the text is the number, to forty digits (where the server can read it back)
        if (text.find_first_of("0123456789") != std::string::npos)
            expectTrue("select abs(" + quoted(text) + "::numeric - " + number(a) + ") <= abs(" + number(a) +
                       ") * 1e-39");
        for (const char *op : {"=", "<", "<=", ">", ">=", "<>", ""})
            call("select zepik_oci.whole_from(" + number(a) + ", " + quoted(op) + "), zepik_oci.whole_to(" + number(a) +
                     ", " + quoted(op) + ")",
                 NumberErrors);
        for (const char *b : Numbers) {
            const auto q = call("select zepik_oci.ora_div(" + number(a) + ", " + number(b) + ")", NumberErrors);
            // a quotient of Oracle's digits times its divisor is its dividend
            if (q.state.empty() && q.value.find_first_of("IN") == std::string::npos && q.value != "0" &&
                q.value.size() < 1000)
                expectTrue("select abs(" + quoted(q.value) + "::numeric * " + number(b) + " - " + number(a) +
                           ") <= abs(" + number(a) + ") * 1e-37");
        }
    }
    for (const char *a : {"0", "1", "-1", "2147483647", "(-2147483648)"})
        for (const char *b : {"0", "1", "-1", "2147483647", "(-2147483648)"})
            call(std::string("select zepik_oci.ora_div(") + a + "::int4, " + b + "::int4), zepik_oci.ora_div(" + a +
                     "::int8 * 4294967296, " + b + "::int8)",
                 NumberErrors);
    for (const char *d : {"'NaN'", "'Infinity'", "'-Infinity'", "-0.0", "1e308", "-1e308", "5e-324", "1e-45"})
        for (const char *type : {"double precision", "real"})
            call(std::string("select zepik_oci.ora_text(") + d + "::" + type + ")", NumberErrors);
}

// The number format models: each element, with FM, an NLS argument, in places Oracle refuses, with
// NaN and the ends of numeric; what a format writes it reads back.
TEST_F(ServerLibrary, NumbersAreWrittenAndReadWithFormatsOverTheWholeRange)
{
    const char *const formats[] = {
        "999",   "990.99", "FM999.99", "9G999D99", "9,999.99",  "$999",       "FM$999", "S999",   "999S",     "999MI",
        "999PR", "B999",   "0999",     "99V99",    "9.99EEEE",  "FM9.99EEEE", "XXXX",   "0XXX",   "FMxx",     "RN",
        "FMrn",  "TM",     "TM9",      "TME",      "FML990D00", "FMC999",     "FM999U", "L999",   "99.9EEEE", "9G9.9",
        "9S9",   "",       "FM",       "xyz",      "EEEE",      ",999",       "9.9.9",  "999MI9", "$$9",      "9V9.9"};
    const std::string longest = repeated("9", 2000) + "." + repeated("9", 2000);
    for (const char *n : Numbers) {
        for (const char *f : formats)
            call("select oracle.to_char(" + number(n) + ", " + quoted(f) + ")", NumberErrors);
        call("select oracle.to_char(" + number(n) + ", " + quoted(longest) + ")", NumberErrors);
        call("select oracle.to_char(" + number(n) + ", 'FM99G999D99', 'NLS_NUMERIC_CHARACTERS = '',.''')",
             NumberErrors);
    }
    for (const char *type : {"smallint", "integer", "bigint", "real", "double precision"})
        for (const char *f : {"999", "9.99EEEE", "XX"})
            call(std::string("select oracle.to_char(12::") + type + ", " + quoted(f) + ")", NumberErrors);
    for (const char *d : {"'NaN'", "'Infinity'", "'-Infinity'", "1e308", "5e-324"})
        for (const char *f : {"999", "9.99EEEE", "XX", "RN", "TM"})
            call(std::string("select oracle.to_char(") + d + "::double precision, " + quoted(f) + ")", NumberErrors);
    for (const char *nls :
         {"NLS_NUMERIC_CHARACTERS = ''", "NLS_NUMERIC_CHARACTERS = '..'", "NLS_NUMERIC_CHARACTERS = '12'",
          "NLS_CURRENCY = 'abcdefghijk'", "NLS_CURRENCY", "NLS_CURRENCY = 'x", "NLS_ISO_CURRENCY = AMERICA",
          "NLS_ISO_CURRENCY = 'CROATIA'", "NLS_DUAL_CURRENCY = '€'", "NLS_FOO = 'x'", "", "="})
        call("select oracle.to_char(12.5, 'FML9D99C', " + quoted(nls) + ")", NumberErrors);

    const char *const texts[] = {
        "12", "-12",     "12.5",   "1,234.56", "$5",         "<5>",     "5-",
        "+5", "1.2E+04", "1.2e-4", "ff",       "FFFF",       "XIV",     "12a",
        "",   "  ",      "-",      ".",        "1e99999999", "kn12,50", "99999999999999999999999999999999999999999999"};
    for (const char *t : texts)
        for (const char *f : formats)
            call("select oracle.to_number(" + quoted(t) + ", " + quoted(f) + ")", NumberErrors);

    // written and read back: the number rounded to the format's decimals
    for (const char *n : {"0", "1", "-1", "0.5", "-1234.567", "99999.99"}) {
        for (const char *f : {"99999D99", "FM99G999D99", "S99999.99", "99999.99MI", "99999.99PR", "$99999.99"})
            expectTrue("select oracle.to_number(oracle.to_char(" + number(n) + ", " + quoted(f) + "), " + quoted(f) +
                       ") = round(" + number(n) + ", 2)");
        expectTrue("select oracle.to_number(oracle.to_char(" + number(n) +
                   ", '9.9999999EEEE'), '9.9999999EEEE') = " + number(n));
    }
}

// Every spread of every type of number, of NaN, infinities, the ends of numeric and of bigint, over
// a window that moves (whose answers are those of its rows counted afresh) as over all the rows.
TEST_F(ServerLibrary, SpreadsAreTakenOverTheWholeRange)
{
    session_->rows("create table spread (id integer, x numeric, f double precision, r real, b bigint)");
    session_->rows("insert into spread select g, case g % 9 when 0 then 'NaN' when 1 then 'Infinity' when 2 then "
                   "1e-130 * g when 3 then -1e125 * g when 4 then 1e-16383 when 5 then 123.456 * g else g end, "
                   "case g % 7 when 0 then 'NaN' when 1 then '-Infinity' when 2 then 1e308 when 3 then 5e-324 "
                   "else g / 3.0 end, g / 7.0, case g % 2 when 0 then 9223372036854775807 else -9223372036854775807 "
                   "end from generate_series(1, 60) g");
    for (const char *f : {"variance", "var_samp", "var_pop", "stddev", "stddev_samp", "stddev_pop"})
        for (const char *column : {"x", "f", "r", "b", "x::integer", "x::smallint"}) {
            const std::string over = std::string(f) + "(" + column + ")";
            call("select oracle." + over + " from spread", NumberErrors);
            call("select oracle." + over + " from spread where id % 9 > 1", NumberErrors);
            const auto moved =
                call("select count(*) filter (where w.v is distinct from l.v) from (select id, oracle." + over +
                         " over (order by id rows between 3 preceding and current row) v from spread) w "
                         "join lateral (select oracle." +
                         over + " v from spread s where s.id between w.id - 3 and w.id) l on true",
                     NumberErrors);
            if (moved.state.empty()) {
                EXPECT_EQ(moved.value, "0") << over;
            }
        }
    session_->rows("drop table spread");
}

// A type's modifier, a sequence's value for a row, the client's statement and the empty-string
// trigger, given what names nothing or is called as it is not meant to be.
TEST_F(ServerLibrary, TheOtherFunctionsRefuseWhatNamesNothing)
{
    for (const std::string &t : std::vector<std::string>{
             "numeric(1000,5)", "numeric(5,1)", "varchar(0)", "", "numeric(", "int[]", "nonexistent",
             "varchar(10485761)", "numeric(-1)", "timestamp(7)", "\"\"", std::string(10000, 'x'), "interval second(9)"})
        call("select zepik_oci.type_modifier(" + quoted(t) + ")", {"22023", "42601", "42704"});
    for (const char *s : {"0", "'pg_class'::regclass::oid", "4294967295"})
        call(std::string("select zepik_oci.nextval(") + s + "::oid::regclass)", {"42809", "42P01"});
    call("select zepik_oci.client_statement()", {});
    call("select 1; select zepik_oci.client_statement()", {});
    call("do $$ begin perform zepik_oci.client_statement(); end $$", {});
    call("select zepik_oci.null_empty_strings()", {"39P01"});
}

}  // namespace
