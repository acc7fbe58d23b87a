// SQL an operator writes for Oracle (a stored report, a condition of the query wizard) gets
// Oracle's answer through the client library: division of numbers, the empty string, block
// comments. Numbers read back as Oracle writes a NUMBER.
#include "tests/oci/fixture.h"

#include "platform/testkit/testdb.h"

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace ocitest;

namespace {

const std::string third = "." + std::string(40, '3');  // 1/3: twenty base-100 digits

struct Case {
    std::string sql;
    std::vector<std::string> row;
};

// A step of a script: a query gives its rows, a statement with no rows expected runs, one with an
// error is refused with it.
void expectAnswer(Session &who, const std::string &sql, const Rows &rows, sb4 error, std::vector<Bind> *binds = nullptr)
{
    if (error) {
        EXPECT_EQ(who.run(sql, binds), OCI_ERROR) << sql;
        EXPECT_EQ(who.errorCode(), error) << sql << ": " << who.error();
    } else if (rows.empty()) {
        EXPECT_EQ(who.run(sql, binds), OCI_SUCCESS) << sql << ": " << who.error();
    } else {
        try {
            EXPECT_EQ(who.rows(sql, binds), rows) << sql;
        } catch (const std::exception &e) {
            ADD_FAILURE() << sql << ": " << e.what();
        }
    }
}

class OracleAnswers : public OciTest {
protected:
    void SetUp() override
    {
        OciTest::SetUp();
        // int4 and int2 are the server's integer types, which the database's own columns have (an
        // Oracle INTEGER or SMALLINT is a NUMBER(38))
        exec("create table oci_brojevi (n numeric(5), i int4, b bigint, s int2, d date, t varchar(10))");
        exec("insert into oci_brojevi values (2, 1, 1, 1, to_date('01.02.2020 10:00', 'dd.mm.yyyy hh24:mi'), 'x')");
        exec("create view oci_brojevi_v as select n, n/4 q from oci_brojevi");
    }
    void TearDown() override
    {
        db->rollback();
        exec("drop view oci_brojevi_v");
        exec("drop table oci_brojevi");
    }

    void expectAnswers(const std::vector<Case> &cases, std::vector<Bind> *binds = nullptr)
    {
        for (const auto &c : cases) {
            try {
                EXPECT_EQ(db->rows(c.sql, binds), Rows{c.row}) << c.sql;
            } catch (const std::exception &e) {
                ADD_FAILURE() << c.sql << ": " << e.what();
            }
        }
    }
    // The quotient reads back as Oracle gives it, and the server holds exactly that value
    // (reading it, the client would round longer digits).
    void expectQuotient(const std::string &quotient, const std::string &oracle)
    {
        EXPECT_EQ(db->rows("select " + quotient + " from dual"), Rows{{oracle}}) << quotient;
        EXPECT_EQ(db->rows("select count(*) from dual where " + quotient + " = " + oracle), Rows{{"1"}}) << quotient;
    }
};

}  // namespace

TEST_F(OracleAnswers, DivisionIsNumberDivisionWhateverTheOperands)
{
    expectAnswers({
        {"select 1/3, 7/2 from dual", {third, "3.5"}},
        {"select 10/4, 2*3/4, round(7/2) from dual", {"2.5", "1.5", "4"}},
        {"select count(*)/3 from generate_series(1, 494)", {"164." + std::string(35, '6') + "7"}},
        {"select to_char(1/3), to_char(-1/20), to_char(1e70/4) from dual", {third, "-.05", "2.5E+69"}},
        {"select count(*) from dual where 1/2 = 0", {"0"}},
        {"select count(*) from dual where 1/2 = .5", {"1"}},
        // signs, zero dividends, the digits kept at each magnitude, chains left to right
        {"select -7/2, 7/-2, -1/-4, 0/5, -0/3 from dual", {"-3.5", "-3.5", ".25", "0", "0"}},
        {"select 2/3, 10/3, 100/3, 1/3*3 from dual",
         {".6666666666666666666666666666666666666667", "3." + std::string(38, '3'), "33." + std::string(38, '3'),
          "." + std::string(40, '9')}},
        {"select 12/2/3, 12/(2 + 4), 1 + 1/4 * 2 from dual", {"2", "2", "1.5"}},
        // integer columns of each size, a NUMBER column, a view and a condition
        {"select i/4, b/8, s/2, n/3 from oci_brojevi",
         {".25", ".125", ".5", ".6666666666666666666666666666666666666667"}},
        {"select q from oci_brojevi_v where q * 4 / n = 1", {".5"}},
        {"select count(*) from oci_brojevi where n/4 = .5 and i/2 > 0", {"1"}},
        // date arithmetic keeps its meaning: an hour is 1/24 of a day, date - date counts days
        {"select to_char(d + 1/24, 'hh24:mi'), to_char(d - 1/24, 'hh24:mi') from oci_brojevi", {"11:00", "09:00"}},
        {"select (to_date('03.01.2020', 'dd.mm.yyyy') - to_date('01.01.2020', 'dd.mm.yyyy')) / 4 from dual", {".5"}},
    });

    std::vector<Bind> numbers{Bind::text(":A", "7"), Bind::text(":B", "2"), Bind::integer(":C", 3)};
    expectAnswers({{"select :a/:b, :a/4, 1/:c, -:c/2, (:a - 1)/:c from dual", {"3.5", "1.75", third, "-1.5", "2"}}},
                  &numbers);
    std::vector<Bind> date{Bind::date(":D", {120, 120, 2, 1, 11, 1, 1})};
    expectAnswers({{"select to_char(:d + 1/24, 'hh24:mi') from dual", {"11:00"}}}, &date);
}

TEST_F(OracleAnswers, DivisionByZeroIsRefused)
{
    std::vector<Bind> zero{Bind::text(":Z", "0")};
    for (const char *sql : {"select 1/0 from dual", "select 0/0 from dual", "select -1.5/0 from dual",
                            "select count(*)/0 from dual", "select 1/(n - n) from oci_brojevi",
                            "select 1 from oci_brojevi where n/(i - 1) > 0", "select 7/:z from dual"}) {
        std::vector<Bind> *binds = std::string(sql).find(":z") != std::string::npos ? &zero : nullptr;
        EXPECT_EQ(db->run(sql, binds), OCI_ERROR) << sql;
        EXPECT_EQ(db->errorCode(), 1476) << sql << ": " << db->error();
    }
}

// Past the largest number the database holds, also where Oracle's digits would carry a quotient
// there (131072 nines divided by one), a quotient is refused as a numeric overflow.
TEST_F(OracleAnswers, AQuotientPastTheLargestNumberIsANumericOverflow)
{
    for (const std::string &sql :
         {"select " + std::string(131072, '9') + "/1 from dual", std::string("select 1e131071/1e-16383 from dual")}) {
        EXPECT_EQ(db->run(sql), OCI_ERROR) << sql.substr(0, 20);
        EXPECT_EQ(db->errorCode(), 1426) << sql.substr(0, 20) << ": " << db->error();
    }
}

// The digits kept change only where the quotient crosses a power of a hundred. Quotients just
// below and above one (and a power of ten), exact ties at the last digit kept, a run of nines
// after it that rounds down or carries, operands with more decimals than the quotient keeps, the
// smallest and largest magnitudes, every magnitude in between: each as Oracle gives it.
TEST_F(OracleAnswers, DivisionKeepsOracleDigitsAtEveryMagnitude)
{
    struct Quotient {
        std::string dividend, divisor, oracle;
    };
    const Quotient cases[] = {
        {"299999999999999999999", "3000000000000000000", "99.99999999999999999966666666666666666667"},
        {"300000000000000000001", "3000000000000000000", "100.000000000000000000333333333333333333"},
        {"29999999999999999999999999999999999999999", "300000000000000000000000000000000000000", "100"},
        {"1", "3.00000000000000000000000000000000000000001", ".3333333333333333333333333333333333333333"},
        {"2999999999999999999", "3000000000000000000", ".9999999999999999996666666666666666666667"},
        {"3000000000000000001", "3000000000000000000", "1.00000000000000000033333333333333333333"},
        {"29999999999999999999", "3000000000000000000", "9.99999999999999999966666666666666666667"},
        {"30000000000000000001", "3000000000000000000", "10.00000000000000000033333333333333333333"},
        {"-299999999999999999999", "3000000000000000000", "-99.99999999999999999966666666666666666667"},
        {"299999999999999999999", "-3000000000000000000", "-99.99999999999999999966666666666666666667"},
        {"-300000000000000000001", "-3000000000000000000", "100.000000000000000000333333333333333333"},
        {"1", "99.999999999999999999999", ".0100000000000000000000001"},
        {"1", "100.00000000000000000001", ".009999999999999999999999"},
        {"1", "8", ".125"},
        {"1", "16", ".0625"},
        {"12345678901234567890123456789012345678905", "1000000000000000000000000000000000000000",
         "12.34567890123456789012345678901234567891"},
        {"-12345678901234567890123456789012345678905", "1000000000000000000000000000000000000000",
         "-12.34567890123456789012345678901234567891"},
        {"123456789012345678901234567890123456789005", "10000000000000000000000000000000000000000",
         "12.3456789012345678901234567890123456789"},
        {"1234567890123456789012345678901234567895", "10000000000000000000000000000000000000000",
         ".1234567890123456789012345678901234567895"},
        {"12345678901234567890123456789012345678904999999999999999999999",
         "1000000000000000000000000000000000000000000000000000000000000", "12.3456789012345678901234567890123456789"},
        {"123456789012345678901234567890123456789049999999999999999999999999",
         "10000000000000000000000000000000000000000000000000000000000000000",
         "12.3456789012345678901234567890123456789"},
        {"99999999999999999999999999999999999999999", "1000000000000000000000000000000000000000", "100"},
        {"9999999999999999999999999999999999999999", "1000000000000000000000000000000000000000", "10"},
        {"1", "1.000000000000000000000000000000000000000001", "1"},
        {"2", "3", ".6666666666666666666666666666666666666667"},
        {"200", "3", "66.66666666666666666666666666666666666667"},
        {"20000", "3", "6666.666666666666666666666666666666666667"},
        {"2000000", "3", "666666.6666666666666666666666666666666667"},
        {"1e-50", "3", "3.333333333333333333333333333333333333333E-51"},
        {"1e-51", "3", "3.33333333333333333333333333333333333333E-52"},
        {"1e-130", "3", "3.333333333333333333333333333333333333333E-131"},
        {"1e-129", "7", "1.42857142857142857142857142857142857143E-130"},
        {"1e50", "3", "33333333333333333333333333333333333333330000000000"},
        {"1e51", "3", "333333333333333333333333333333333333333000000000000"},
        {"1e125", "3", "3.33333333333333333333333333333333333333E+124"},
        {"1e124", "7", "1.428571428571428571428571428571428571429E+123"},
        {"1e70", "4", "2.5E+69"},
        {"1e300", "7", "1.428571428571428571428571428571428571429E+299"},
        {"-1e-300", "7", "-1.428571428571428571428571428571428571429E-301"},
        {"1e-16383", "3", "0"},
        {"12345678901234567890", "0.0000000000000000000003", "41152263004115226300000000000000000000000"},
        {"0.00000000000000000007", "12345678901234567890123", "5.67000005103000046437321401528781466554E-42"},
        {"-1e-60", "7", "-1.428571428571428571428571428571428571429E-61"},
        {"1e60", "-7", "-142857142857142857142857142857142857142900000000000000000000"},
        {"3000000000000000000000000000000000000044999999999999999999999999",
         "3000000000000000000000000000000000000000000000000000000000000000",
         "1.00000000000000000000000000000000000001"},
        {"-3000000000000000000000000000000000000044999999999999999999999999",
         "3000000000000000000000000000000000000000000000000000000000000000",
         "-1.00000000000000000000000000000000000001"},
        {"30000000000000000000000000000000000000044999999999999999999999999",
         "3000000000000000000000000000000000000000000000000000000000000000",
         "10.00000000000000000000000000000000000001"},
        {"300000000000000000000000000000000000044999999999999999999999999",
         "3000000000000000000000000000000000000000000000000000000000000000",
         ".100000000000000000000000000000000000015"},
        {"0.3333333333333333333333333333333333333333", "0.001", "333.333333333333333333333333333333333333"},
        {"1000", "0.3333333333333333333333333333333333333333", "3000"},
        {"7", "0.0000000000000000000000000000000000000000007", "10000000000000000000000000000000000000000000"},
        {"2e-18", "3", ".0000000000000000006666666666666666666666666666666666666667"},
        {"2e-17", "3", ".00000000000000000666666666666666666666666666666666666667"},
        {"2e-16", "3", ".00000000000000006666666666666666666666666666666666666667"},
        {"2e-15", "3", ".000000000000000666666666666666666666666666666666666667"},
        {"2e-14", "3", ".000000000000006666666666666666666666666666666666666667"},
        {"2e-13", "3", ".0000000000000666666666666666666666666666666666666667"},
        {"2e-12", "3", ".0000000000006666666666666666666666666666666666666667"},
        {"2e-11", "3", ".00000000000666666666666666666666666666666666666667"},
        {"2e-10", "3", ".00000000006666666666666666666666666666666666666667"},
        {"2e-9", "3", ".000000000666666666666666666666666666666666666667"},
        {"2e-8", "3", ".000000006666666666666666666666666666666666666667"},
        {"2e-7", "3", ".0000000666666666666666666666666666666666666667"},
        {"2e-6", "3", ".0000006666666666666666666666666666666666666667"},
        {"2e-5", "3", ".00000666666666666666666666666666666666666667"},
        {"2e-4", "3", ".00006666666666666666666666666666666666666667"},
        {"2e-3", "3", ".000666666666666666666666666666666666666667"},
        {"2e-2", "3", ".006666666666666666666666666666666666666667"},
        {"2e-1", "3", ".0666666666666666666666666666666666666667"},
        {"2e0", "3", ".6666666666666666666666666666666666666667"},
        {"2e1", "3", "6.66666666666666666666666666666666666667"},
        {"2e2", "3", "66.66666666666666666666666666666666666667"},
        {"2e3", "3", "666.666666666666666666666666666666666667"},
        {"2e4", "3", "6666.666666666666666666666666666666666667"},
        {"2e5", "3", "66666.6666666666666666666666666666666667"},
        {"2e6", "3", "666666.6666666666666666666666666666666667"},
        {"2e7", "3", "6666666.66666666666666666666666666666667"},
        {"2e8", "3", "66666666.66666666666666666666666666666667"},
        {"2e9", "3", "666666666.666666666666666666666666666667"},
        {"2e10", "3", "6666666666.666666666666666666666666666667"},
        {"2e11", "3", "66666666666.6666666666666666666666666667"},
        {"2e12", "3", "666666666666.6666666666666666666666666667"},
        {"2e13", "3", "6666666666666.66666666666666666666666667"},
        {"2e14", "3", "66666666666666.66666666666666666666666667"},
        {"2e15", "3", "666666666666666.666666666666666666666667"},
        {"2e16", "3", "6666666666666666.666666666666666666666667"},
        {"2e17", "3", "66666666666666666.6666666666666666666667"},
        {"2e18", "3", "666666666666666666.6666666666666666666667"},
    };
    for (const auto &c : cases)
        expectQuotient(c.dividend + "/" + c.divisor, c.oracle);
    // far beyond a NUMBER, on the server alone: the divisor scaled up, not the dividend down
    EXPECT_EQ(db->rows("select count(*) from dual where 1e20000/7 = 1.428571428571428571428571428571428571429e19999"),
              Rows{{"1"}});
}

TEST_F(OracleAnswers, IntegerDivisionKeepsOracleDigits)
{
    // of the server's integer types
    struct Quotient {
        std::string type, dividend, divisor, oracle;
    };
    const Quotient cases[] = {
        {"int2", "32767", "327", "100.204892966360856269113149847094801223"},
        {"int2", "-32768", "-1", "32768"},
        {"int2", "1", "32767", ".00003051850947599719229712820825830866420484"},
        {"int2", "100", "1", "100"},
        {"int2", "-1", "-100", ".01"},
        {"int2", "7", "3", "2.33333333333333333333333333333333333333"},
        {"int4", "199", "2", "99.5"},
        {"int4", "2147483647", "21474837", "99.99999753199523703020423391339361504816"},
        {"int4", "-2147483648", "21474836", "-100.000002235174229037185662325896225703"},
        {"int4", "100", "1", "100"},
        {"int4", "-100", "1", "-100"},
        {"int4", "1", "100", ".01"},
        {"int4", "1", "-100", "-.01"},
        {"int4", "2147483647", "1", "2147483647"},
        {"int4", "-2147483648", "-1", "2147483648"},
        {"int4", "1", "2147483647", ".000000000465661287524579692410575082716799845321"},
        {"int4", "-1", "-2147483648", ".0000000004656612873077392578125"},
        {"int4", "0", "5", "0"},
        {"int4", "20000", "3", "6666.666666666666666666666666666666666667"},
        {"int4", "21474836", "214748", "100.000167638348203475701752752062883007"},
        {"bigint", "9223372036854775807", "92233720368547758", "100.000000000000000075894152073985310446"},
        {"bigint", "-9223372036854775808", "-1", "9223372036854775808"},
        {"bigint", "-9223372036854775808", "1", "-9223372036854775808"},
        {"bigint", "1", "9223372036854775807", ".0000000000000000001084202172485504434125002235952170462235"},
        {"bigint", "999999999999999999", "10000000000000000", "99.9999999999999999"},
        {"bigint", "300000000000000001", "3000000000000000", "100.000000000000000333333333333333333333"},
        {"bigint", "299999999999999999", "3000000000000000", "99.99999999999999966666666666666666666667"},
        {"bigint", "100", "1", "100"},
        {"bigint", "-1", "100", "-.01"},
        {"bigint", "0", "-3", "0"},
        {"bigint", "7", "3", "2.33333333333333333333333333333333333333"},
        {"bigint", "9223372036854775807", "3", "3074457345618258602.33333333333333333333"},
    };
    for (const auto &c : cases)
        expectQuotient("cast(" + c.dividend + " as " + c.type + ")/cast(" + c.divisor + " as " + c.type + ")",
                       c.oracle);
}

// A table's CHECK and DEFAULT divide and join texts as Oracle does: 9/2 <= 4 does not hold, 1/4
// is .25, 'v' || 1/2 is v.5.
TEST_F(OracleAnswers, DivisionAndJoinsInATablesDefinition)
{
    exec("create table oci_provjera (a integer check (a/2 <= 4))");
    EXPECT_EQ(db->run("insert into oci_provjera values (9)"), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 2290) << db->error();
    exec("insert into oci_provjera values (8)");
    exec("create table oci_zadano (id integer, v number default 1/4, s varchar2(60) default 'v' || 1/2)");
    exec("insert into oci_zadano (id) values (1)");
    exec("alter table oci_zadano add (w number default 7/2, t varchar2(20) default 'v' || 0.25)");
    expectAnswers({{"select v, w, s, t from oci_zadano", {".25", "3.5", "v.5", "v.25"}}});
    exec("drop table oci_provjera");
    exec("drop table oci_zadano");
}

// ALTER TABLE ... MODIFY changes no stored value: where a column's values would not keep as they
// are, Oracle refuses, and the values stay.
TEST_F(OracleAnswers, ModifyKeepsEveryStoredValue)
{
    exec("create table oci_izmjene (n number(10,2), i integer, s varchar2(10), c char(3), v varchar2(5), "
         "e number(10,2), m number, k number(5) primary key, z varchar2(2) not null, w varchar2(10), "
         "t varchar2(5) default '7')");
    exec("insert into oci_izmjene values (0.25, 1, 'abc', 'ab', null, null, 2.25, 1, 'z1', null, null)");
    exec("insert into oci_izmjene values (1.05, 2, 'de', 'cd', 'x', null, 149, 2, 'z2', null, null)");
    const struct {
        const char *column;
        sb4 error;
    } cases[] = {
        // fewer digits or decimals for a number
        {"n number(5,1)", 1440},
        {"n number(10,1)", 1440},
        {"n number(9,2)", 1440},
        {"n integer", 1440},
        {"i number(5)", 1440},
        {"m integer", 1440},
        // to tens, to hundreds
        {"n number(12,-1)", 1440},
        {"m number(12,-1)", 1440},
        {"m number(38,-2)", 1440},
        {"i number(38,-1)", 1440},
        // another type
        {"n varchar2(20)", 1439},
        {"s number", 1439},
        {"s date", 1439},
        {"n float", 1439},
        {"c varchar2(3)", 1439},
        // a text shorter than a value
        {"s varchar2(2)", 1441},
        {"s char(2)", 1441},
        {"v not null", 2296},
        // NULL or NOT NULL as the column is already; a primary key's column stays NOT NULL
        {"z not null", 1442},
        {"k not null", 1442},
        {"k number(6) not null", 1442},
        {"v null", 1451},
        {"k null", 1451},
        // what every value keeps
        {"n number(12,4)", 0},
        {"n number", 0},
        {"i number", 0},
        {"s varchar2(3) not null", 0},
        {"v varchar2(1)", 0},
        {"z null", 0},
        {"z not null", 0},
        // an empty column takes any type
        {"e varchar2(5)", 0},
        {"e date", 0},
        {"w number", 0},
        {"w date", 0},
        {"w number(5,2) not null", 2296},
        {"w varchar2(3)", 0},
        {"w number(5,2)", 0},
        {"t number", 0},
    };
    for (const auto &c : cases) {
        const std::string sql = std::string("alter table oci_izmjene modify (") + c.column + ")";
        if (!c.error) {
            exec(sql);
            continue;
        }
        EXPECT_EQ(db->run(sql), OCI_ERROR) << sql;
        EXPECT_EQ(db->errorCode(), c.error) << sql << ": " << db->error();
    }
    EXPECT_EQ(db->run("alter table oci_izmjene modify (v not null)"), OCI_ERROR);
    EXPECT_EQ(db->error(), "ORA-02296: cannot enable (DEVELOPER.) - null values found");
    expectAnswers({{"select n, i, s, c, m from oci_izmjene where i = 1", {".25", "1", "abc", "ab ", "2.25"}},
                   {"select n, i, s, c, m from oci_izmjene where i = 2", {"1.05", "2", "de", "cd ", "149"}},
                   {"select data_type, data_precision, data_scale from all_tab_columns "
                    "where table_name = 'OCI_IZMJENE' and column_name = 'W'",
                    {"NUMBER", "5", "2"}}});
    // the new types take values, and a default its new type
    exec("insert into oci_izmjene (k, z, s, e, w) values (3, 'z3', 'x', to_date('01.02.2020', 'dd.mm.yyyy'), 2.5)");
    expectAnswers({{"select w, t + 1 from oci_izmjene where k = 3", {"2.5", "8"}}});
    exec("drop table oci_izmjene");
}

// AVG is SUM over COUNT as NUMBERs, with a quotient's digits; analytic, over DISTINCT values and
// in HAVING too.
TEST_F(OracleAnswers, AverageIsANumberQuotient)
{
    const std::string fourThirds = "1." + std::string(38, '3');
    exec("create table oci_prosjek (g integer, x int4, y number(5,2))");
    exec("insert into oci_prosjek values (1, 1, 0.5)");
    exec("insert into oci_prosjek values (1, 1, null)");
    exec("insert into oci_prosjek values (2, 2, 1.25)");
    exec("insert into oci_prosjek values (3, null, null)");
    expectAnswers({
        {"select avg(x), 'Prosjek: ' || avg(x), avg(distinct x), avg(y) from oci_prosjek",
         {fourThirds, "Prosjek: " + fourThirds, "1.5", ".875"}},
        {"select max(a) from (select avg(x) over (partition by g) a from oci_prosjek)", {"2"}},
        {"select min(a) from (select avg(x) over () a from oci_prosjek)", {fourThirds}},
        {"select g from oci_prosjek group by g having avg(x) > 1.2", {"2"}},
        {"select avg(x), avg(y) from oci_prosjek where g >= 3", {"<NULL>", "<NULL>"}},
    });
    // limited to its first rows over a join, it would count all of them: refused
    EXPECT_EQ(db->run("select avg(a.x) from oci_prosjek a, dual where rownum <= 2"), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 3001) << db->error();
    exec("drop table oci_prosjek");
}

// VARIANCE and STDDEV are the sample's, 0 of one value; the sample and population forms NULL where
// Oracle's are; each with a NUMBER's digits, of whatever type of number, over distinct values and
// as an analytic function, also over a window that moves.
TEST_F(OracleAnswers, VarianceAndDeviationAreNumbers)
{
    exec("create table oci_rasipanje (id integer, g integer, x integer, y number(5,2), f float, s smallint, "
         "b number(18), r real)");
    for (const char *values :
         {"1, 1, 1, 0.1, 0.1, 1, 1, 1", "2, 1, 2, 0.2, 0.2, 2, 2, 2", "3, 1, 2, 0.3, 0.3, 2, 2, 2",
          "4, 1, 4, null, null, 4, 4, 4", "5, 2, 5, 5, 5, 5, 5, 5", "6, 3, null, null, null, null, null, null"})
        exec(std::string("insert into oci_rasipanje values (") + values + ")");
    const std::string variance = "1.58333333333333333333333333333333333333";
    expectAnswers({
        {"select variance(x), stddev(x), var_pop(x), stddev_pop(x) from oci_rasipanje where g = 1",
         {variance, "1.2583057392117916162061141344910195097", "1.1875", "1.08972473588516838805924549596490391478"}},
        {"select variance(x), stddev(x), var_samp(x), stddev_samp(x), var_pop(x), stddev_pop(x) from oci_rasipanje "
         "where g = 2",
         {"0", "0", "<NULL>", "<NULL>", "0", "0"}},
        {"select variance(x), stddev(x), var_samp(x), stddev_samp(x), var_pop(x), stddev_pop(x) from oci_rasipanje "
         "where g = 3",
         {"<NULL>", "<NULL>", "<NULL>", "<NULL>", "<NULL>", "<NULL>"}},
        // every type of number: exact sums, a float in the digits that write it
        {"select variance(y), variance(f), stddev(y), var_samp(f) from oci_rasipanje where g = 1",
         {".01", ".01", ".1", ".01"}},
        {"select variance(s), variance(b), variance(r), stddev(y), stddev(f) from oci_rasipanje where g = 2",
         {"0", "0", "0", "0", "0"}},
        {"select variance(distinct x), variance(x) + 1 from oci_rasipanje where g = 1",
         {"2." + std::string(38, '3'), "2.58333333333333333333333333333333333333"}},
        {"select max(v), min(v) from (select variance(x) over (partition by g) v from oci_rasipanje)", {variance, "0"}},
    });
    // a window that moves: the two rows up to each
    EXPECT_EQ(db->rows("select variance(x) over (order by id rows 1 preceding) from oci_rasipanje where g = 1 "
                       "order by id"),
              (Rows{{"0"}, {".5"}, {"0"}, {"2"}}));
    exec("drop table oci_rasipanje");
}

// A double is a NUMBER to Oracle. Joined into text it is written as TO_CHAR writes one; compared,
// with an integer key too, it is compared as a number, also when it is no whole number.
TEST_F(OracleAnswers, ADoubleBoundIsANumber)
{
    struct Joined {
        double value;
        std::string text;
    };
    for (const auto &c : {Joined{0.5, ".5"}, Joined{0.1, ".1"}, Joined{-0.25, "-.25"}, Joined{2, "2"},
                          Joined{1e15, "1000000000000000"}, Joined{1e20, "100000000000000000000"}}) {
        std::vector<Bind> value{Bind::real("", c.value)};
        value[0].position = 1;
        EXPECT_EQ(db->rows("select 'x' || :1, concat(:1, 'x') from dual", &value), (Rows{{"x" + c.text, c.text + "x"}}))
            << c.value;
    }

    exec("create table oci_kljucevi (id int4, b bigint, v varchar2(10))");
    exec("insert into oci_kljucevi values (1, 1, '1')");
    exec("insert into oci_kljucevi values (2, 2, '2.50')");
    exec("insert into oci_kljucevi values (null, null, null)");
    struct Compared {
        std::string condition;
        double value;
        std::string count;
    };
    const Compared cases[] = {
        {"id = :1", 2.5, "0"},
        {"id <> :1", 2.5, "2"},
        {"not (id = :1)", 2.5, "2"},
        {"id < :1", 2.5, "2"},
        {":1 > id", 1.5, "1"},
        {"id in (:1, 2)", 1.5, "1"},
        {"id between :1 and 3", 1.5, "1"},
        // beside a row limit, which takes the conditions into a subquery of its own
        {"id = :1 and rownum <= 5", 2.5, "0"},
        {"id < :1 and rownum < 5", 2.5, "2"},
        {"id between 0 and :1 and rownum <= 5", 2.5, "2"},
        {"b = :1", 1e20, "0"},
        {"b < :1", 1e20, "2"},
        {"id = :1", 2, "1"},
        {"v = :1", 2.5, "1"},
    };
    for (const auto &c : cases) {
        std::vector<Bind> value{Bind::real("", c.value)};
        value[0].position = 1;
        const std::string sql = "select count(*) from oci_kljucevi where " + c.condition;
        try {
            EXPECT_EQ(db->rows(sql, &value), Rows{{c.count}}) << sql << " with " << c.value;
        } catch (const std::exception &e) {
            ADD_FAILURE() << sql << " with " << c.value << ": " << e.what();
        }
    }
    exec("drop table oci_kljucevi");
}

// An integer key compared with a bound number, one that is no whole number too, alone, in an IN
// list, as a bound of BETWEEN, beside a row limit or in a sum, is looked up through its index,
// as a literal 2.5 is: the transaction's scans of the table tell how each statement read it.
TEST_F(OracleAnswers, AnIntegerKeyComparedWithABoundNumberKeepsItsIndex)
{
    for (const char *key : {"int4", "number(38)"}) {  // the schema's integers, and Oracle's INTEGER
        SCOPED_TRACE(key);
        exec(std::string("create table oci_indeksi (id ") + key + " primary key, v varchar2(10))");
        exec("insert into oci_indeksi select g, g from generate_series(1, 20000) g");
        exec("analyze oci_indeksi");
        exec("update oci_indeksi set v = v where id = 0");  // the statements below run in its transaction
        const Bind a = Bind::real(":A", 2.5), b = Bind::real(":B", 4.5), whole = Bind::integer(":A", 2);
        struct Lookup {
            std::string condition;
            std::vector<Bind> binds;
            std::string count;
        };
        const Lookup cases[] = {
            {"id = :a", {a}, "0"},
            {"id = :a", {whole}, "1"},
            {"id = 2.5", {}, "0"},
            {":a > id", {a}, "2"},
            {"id in (:a, 7)", {a}, "1"},
            {"id between :a and :b", {a, b}, "2"},
            {"id <= :a and rownum <= 5", {a}, "2"},
            {"id = :a + 1", {whole}, "1"},
        };
        const auto scans = [&] {
            return db->rows("select seq_scan, idx_scan from pg_stat_xact_user_tables where relname = 'oci_indeksi'")
                .at(0);
        };
        for (const auto &c : cases) {
            std::vector<Bind> binds = c.binds;
            const std::string sql = "select count(*) from oci_indeksi where " + c.condition;
            const auto before = scans();
            EXPECT_EQ(db->rows(sql, binds.empty() ? nullptr : &binds), Rows{{c.count}}) << sql;
            const auto after = scans();
            EXPECT_EQ(after[0], before[0]) << sql << ": the table was scanned";
            EXPECT_NE(after[1], before[1]) << sql << ": the index was not read";
        }
        db->rollback();
        exec("drop table oci_indeksi");
    }
}

// A number bound is a NUMBER wherever it stands: an operand of arithmetic or of a sign, beside
// another bind or a literal, given to a number function or to NVL with a number column, with a
// date; and where what it meets reads it (a text function, a function of whole numbers, NVL with
// a text), as Oracle converts it there.
TEST_F(OracleAnswers, ABoundNumberIsANumberWhereverItStands)
{
    exec("create table oci_vezani (id int4, n number(10,2), v varchar2(10), i int4)");  // the schema's integers
    exec("insert into oci_vezani values (1, null, null, null)");
    const auto at = [](ub4 position, Bind b) {
        b.position = position;
        return b;
    };
    const std::vector<Bind> half{at(1, Bind::real("", 0.5))}, five{at(1, Bind::integer("", 5))},
        two{at(1, Bind::integer("", 2))}, twoAndHalf{Bind::real(":A", 2.5), Bind::real(":B", 0.25)},
        fiveAndTwo{Bind::integer(":A", 5), Bind::integer(":B", 2)};
    struct Bound {
        std::string sql;
        std::vector<Bind> binds;
        std::vector<std::string> row;
    };
    const std::string date = "to_date('15.03.2020', 'dd.mm.yyyy')";
    const Bound cases[] = {
        {"select :1 + 1, 2 * :1, :1 - 10, 'x' || (:1 + 1), mod(:1, 1) from dual",
         half,
         {"1.5", "1", "-9.5", "x1.5", ".5"}},
        {"select :1 + 1, 2 * :1, :1 - 10, 'x' || (:1 + 1), mod(:1, 1) from dual", five, {"6", "10", "-5", "x6", "0"}},
        {"select -:a, :a + :b, (:a) * :b, round(:a), trunc(:a), to_char(:a, 'fm990.00') from dual",
         twoAndHalf,
         {"-2.5", "2.75", ".625", "3", "2", "2.50"}},
        {"select -:a, :a + :b, (:a) * :b, round(:a), trunc(:a), to_char(:a, 'fm990.00') from dual",
         fiveAndTwo,
         {"-5", "7", "10", "5", "5", "5.00"}},
        {"select abs(-:1), ceil(:1), floor(:1), sign(:1), power(:1, 2), to_char(:1) from dual",
         half,
         {".5", "1", "0", "1", ".25", ".5"}},
        {"select nvl(n, :1), nvl(:1, n) from oci_vezani", half, {".5", ".5"}},
        {"select to_char(" + date + " - :a, 'dd.mm.yyyy hh24:mi'), to_char(" + date +
             " + :b * 4, 'dd.mm.yyyy') from dual",
         twoAndHalf,
         {"12.03.2020 12:00", "16.03.2020"}},
        {"select count(*) from dual where :1 + 1 > 1 and -:1 < 0 and :1 = 1/2", half, {"1"}},
        // read as what it meets
        {"select length(:1), substr(:1, 1, 2), upper(:1) || 'x', lpad(:1, 3, '0') from dual",
         half,
         {"2", ".5", ".5x", "0.5"}},
        {"select lpad('x', :1 + 1, '0'), substr('abcdef', :1, :1 + 1), to_char(add_months(" + date +
             ", :1 * 12), 'yyyy') from dual",
         two,
         {"00x", "bcd", "2022"}},
        {"select round(1.2345, :a), trunc(1.2345, :a), to_char(1.5, :f) from dual",
         {Bind::real(":A", 2), Bind::text(":F", "fm0.00")},
         {"1.23", "1.23", "1.50"}},
        {"select nvl(v, :1) from oci_vezani", half, {".5"}},
        // one bind in places of two types: each reads it as its own
        {"select nvl(n, :x), nvl(v, :x), nvl(:x, v) || 'x' from oci_vezani where :x is not null and id <= :x",
         {Bind::text(":X", "7")},
         {"7", "7", "7x"}},
        {"select nvl(n, :1), nvl(v, :1) from oci_vezani", half, {".5", ".5"}},
        {"select count(*) from oci_vezani where id = :1 and n is null", {at(1, Bind::text("", "1"))}, {"1"}},
        {"select nvl(i, :1) from oci_vezani", two, {"2"}},
    };
    for (const auto &c : cases) {
        std::vector<Bind> binds = c.binds;
        try {
            EXPECT_EQ(db->rows(c.sql, &binds), Rows{c.row}) << c.sql;
        } catch (const std::exception &e) {
            ADD_FAILURE() << c.sql << ": " << e.what();
        }
    }
    // refused as README lists it, never answered otherwise
    const struct {
        std::string sql;
        std::vector<Bind> binds;
        sb4 error;
    } refused[] = {
        {"select nvl(i, :1) from oci_vezani", half, 1722},
        {"select decode(:1, 1, 'a') from dual", half, 1722},
        {"select case when id > :1 then :1 else 0 end from oci_vezani", half, 932},
        {"select :a * :b from dual", {Bind::integer(":A", 50000), Bind::integer(":B", 50000)}, 1438},
        {"select lpad('x', :1 + 1, '0') from dual", half, 932},
        {"select count(*) from oci_vezani where id = :1", {at(1, Bind::text("", "x"))}, 1722},
    };
    for (const auto &c : refused) {
        std::vector<Bind> binds = c.binds;
        EXPECT_EQ(db->run(c.sql, &binds), OCI_ERROR) << c.sql;
        EXPECT_EQ(db->errorCode(), c.error) << c.sql << ": " << db->error();
    }
    exec("drop table oci_vezani");
}

// A text compared with a number that is a column or an expression is converted to a number, as
// Oracle converts it; DECODE of a number searches for a decimal number as a comparison does.
TEST_F(OracleAnswers, ATextComparedWithANumberColumnIsConverted)
{
    exec("create table oci_tekstovi (id integer, v varchar2(10), n number(5,2))");
    exec("insert into oci_tekstovi values (1, '1.0', 2.5)");
    exec("insert into oci_tekstovi values (2, '2.50', 2.5)");
    exec("insert into oci_tekstovi values (3, '03', 3)");
    const Rows two{{"2"}};
    EXPECT_EQ(db->rows("select id from oci_tekstovi where v = id order by id"), (Rows{{"1"}, {"3"}}));
    EXPECT_EQ(db->rows("select id from oci_tekstovi where v = n order by id"), (Rows{{"2"}, {"3"}}));
    EXPECT_EQ(db->rows("select id from oci_tekstovi where id < v"), two);
    EXPECT_EQ(db->rows("select id from oci_tekstovi where v || '' = 2.5"), two);
    EXPECT_EQ(db->rows("select decode(id, 2.0, 'y', 'n'), decode(id, 1.5, 'y', 'n') from oci_tekstovi order by id"),
              (Rows{{"n", "n"}, {"y", "n"}, {"n", "n"}}));
    // a text that is no number is refused, as Oracle refuses it
    exec("insert into oci_tekstovi values (4, 'x', 1)");
    EXPECT_EQ(db->run("select id from oci_tekstovi where v = id"), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1722) << db->error();
    db->rollback();
    exec("drop table oci_tekstovi");
}

// Queries as Oracle shapes and types them, each with Oracle's answer.
TEST_F(OracleAnswers, QueriesTakeOraclesShapeAndTypes)
{
    exec("create table oci_oblik (g integer, n number, v varchar2(10))");
    exec("insert into oci_oblik values (1, 1, '5')");
    exec("insert into oci_oblik values (1, 3, '2.5')");
    exec("insert into oci_oblik values (2, 10, null)");
    exec("create sequence oci_niz start with 10 increment by 5");
    expectAnswers({
        // a DECODE over an inline view without a name
        {"select decode(x, 1, 'jedan', 2, 'dva', 'ostalo') from (select 2 x from dual)", {"dva"}},
        // the other values of GREATEST, LEAST and NVL in the type of the first, DECODE's other
        // results in that of the first; a sum of texts read as numbers
        {"select greatest('10', 9), least('a', 1), greatest(9, '10'), least(v, 10), greatest(v, 10) from oci_oblik "
         "where n = 1",
         {"9", "1", "10", "10", "5"}},
        {"select decode(x, 1, 'a', 2), decode(x, 1, 'a', 0.50), decode(x, 3, n, 0) from (select 3 x, 4 n from dual)",
         {"2", ".5", "4"}},
        {"select count(*) from oci_oblik where nvl(v, 0) = 5", {"1"}},
        {"select nvl(v, 0), nvl(n, '7') from oci_oblik where g = 2", {"0", "10"}},
        {"select sum(v), avg(v), sum(distinct g) from oci_oblik", {"7.5", "3.75", "3"}},
        // set operators of one rank, from left to right
        {"select 'b' from dual union select 'a' from dual intersect select 'a' from dual", {"a"}},
        // an aggregate of the groups' aggregates
        {"select max(avg(n)), min(avg(n)), count(count(*)) from oci_oblik group by g", {"10", "2", "2"}},
        // an ORDER BY over an alias orders by what the select list gives
        {"select d from (select decode(n, 1, 'jedan', 10, 'deset') d from oci_oblik order by nvl(d, 'a'), d) "
         "where rownum = 1",
         {"<NULL>"}},
        // a sequence stepped once for a row however often the row names it
        {"select oci_niz.nextval, oci_niz.nextval from dual", {"10", "10"}},
        {"select oci_niz.currval, oci_niz.nextval, oci_niz.currval from dual", {"15", "15", "15"}},
    });
    // every row a value of its own, each of its NEXTVALs and CURRVALs that one, whatever the order
    // the server computes the columns in
    exec("insert into oci_oblik (g, n, v) select oci_niz.nextval, oci_niz.currval, oci_niz.nextval from oci_oblik");
    expectAnswers({{"select count(*), count(distinct g), min(g) from oci_oblik where g > 2 and g = n and n = v",
                    {"3", "3", "20"}}});
    exec("update oci_oblik set v = oci_niz.nextval, n = oci_niz.currval where g > 2");
    expectAnswers(
        {{"select count(*), count(distinct n), min(n) from oci_oblik where g > 2 and n = v", {"3", "3", "35"}}});
    // a text that is no number; two columns of other types, of which only the server knows the types
    exec("insert into oci_oblik (g, v) values (3, 'x')");
    const struct {
        const char *sql;
        sb4 error;
    } refused[] = {
        {"select sum(v) from oci_oblik", 1722},
        {"select greatest(1, '1x'), decode(g, 1, 0, '1x') from oci_oblik", 1722},
        {"select decode(g, 1, n, v) from oci_oblik", 932},
        {"select nvl(n, v), greatest(n, v) from oci_oblik", 932},
    };
    for (const auto &r : refused) {
        EXPECT_EQ(db->run(r.sql), OCI_ERROR) << r.sql;
        EXPECT_EQ(db->errorCode(), r.error) << r.sql << ": " << db->error();
    }
    db->rollback();
    exec("drop sequence oci_niz");
    exec("drop table oci_oblik");
}

// SELECT ... FOR UPDATE WAIT n waits so many seconds for a row another session holds, then gives up
// (ORA-30006), for a row of a later batch too; NOWAIT does not wait (ORA-00054). Other statements
// wait as before.
TEST_F(OracleAnswers, ForUpdateWaitGivesUpAfterItsSeconds)
{
    exec("create table oci_zakljucano (id integer)");
    exec("insert into oci_zakljucano select g from generate_series(1, 150) g");
    ASSERT_EQ(db->commit(), OCI_SUCCESS);
    Session holder(kUser, kPassword, server());
    ASSERT_EQ(holder.rows("select id from oci_zakljucano where id = 150 for update"), Rows{{"150"}});
    // should the wait not give up, the holder lets go after a while and the rows come
    std::promise<void> done;
    std::thread release([&holder, finished = done.get_future()] {
        if (finished.wait_for(std::chrono::minutes(2)) == std::future_status::timeout)
            holder.rollback();
    });
    const struct {
        const char *sql;
        sb4 error;
    } waits[] = {
        {"select id from oci_zakljucano where id = 150 for update nowait", 54},
        {"select id from oci_zakljucano where id = 150 for update wait 1", 30006},
        {"select id from oci_zakljucano where id >= 149 for update of id wait 0", 30006},
        {"select id from oci_zakljucano order by id for update wait 1", 30006},  // past the first batch
    };
    for (const auto &w : waits) {
        try {
            db->rows(w.sql);
            ADD_FAILURE() << w.sql << " was not refused";
        } catch (const std::exception &) {
            EXPECT_EQ(db->errorCode(), w.error) << w.sql << ": " << db->error();
        }
    }
    done.set_value();
    release.join();
    holder.rollback();
    EXPECT_EQ(db->rows("select id from oci_zakljucano where id = 150 for update wait 5"), Rows{{"150"}});
    EXPECT_EQ(db->rows("select current_setting('lock_timeout') from dual"), Rows{{"0"}});
    db->rollback();
    exec("drop table oci_zakljucano");
}

TEST_F(OracleAnswers, TheEmptyStringIsNull)
{
    expectAnswers({
        {"select count(*) from dual where '' is null", {"1"}},
        {"select count(*) from dual where '' is not null or '' = '' or 'a' <> '' or '' like '%'", {"0"}},
        {"select length(''), nvl('', 'x'), nvl2('', 'a', 'b'), decode('', null, 'prazno', 'puno') from dual",
         {"<NULL>", "x", "b", "prazno"}},
        {"select 'a' || '' || 'b', '' || '', to_char(''), upper(''), coalesce('', 'y') from dual",
         {"ab", "<NULL>", "<NULL>", "<NULL>", "y"}},
        {"select count(*) from oci_brojevi where t <> '' or t = ''", {"0"}},
        // a doubled quote inside a string is a quote
        {"select 'it''s', '''', length(''''), ' ' from dual", {"it's", "'", "1", " "}},
    });

    // written: it reads back NULL, as a bound empty string does
    exec("insert into oci_brojevi (n, t) values (3, '')");
    exec("update oci_brojevi set t = '' where n = 2");
    expectAnswers({{"select count(*), count(t) from oci_brojevi where t is null", {"2", "0"}}});
    std::vector<Bind> empty{Bind::text(":E", "")};
    expectAnswers({{"select count(*) from dual where :e is null and '' is null", {"1"}}}, &empty);
    exec("create table oci_obavezno (t varchar(5) not null)");
    EXPECT_EQ(db->run("insert into oci_obavezno values ('')"), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1400) << db->error();
    db->rollback();
    exec("drop table oci_obavezno");
    // nor one the server makes (the translator writes a literal '' as NULL), where the column
    // takes no NULL: by its own NOT NULL, its domain's, that of the domain its domain is made
    // from, or a check of its domain; inserted or updated, nothing is stored
    testkit::execSql(kDatabase, "create domain developer.oci_t_obavezan as varchar(5) not null; "
                                "create domain developer.oci_t_izveden as developer.oci_t_obavezan; "
                                "create domain developer.oci_t_provjeren as varchar(5) "
                                "constraint oci_t_ima check (value is not null)");
    exec("create table oci_obavezno (t varchar(5) not null, d oci_t_obavezan, i oci_t_izveden, p oci_t_provjeren)");
    exec("insert into oci_obavezno values ('a', 'a', 'a', 'a')");
    const std::string null = "ORA-01400: cannot insert NULL into (\"DEVELOPER\".\"OCI_OBAVEZNO\".";
    for (const auto &[column, error] : {std::pair<std::string, std::string>{"t", null + "\"T\")"},
                                        {"d", null + "\"D\")"},
                                        {"i", null + "\"I\")"},
                                        {"p", "ORA-02290: check constraint (DEVELOPER.OCI_T_IMA) violated"}}) {
        std::string values;
        for (const char *c : {"t", "d", "i", "p"})
            values += std::string(values.empty() ? "" : ", ") + (c == column ? "repeat('a', 0)" : "'a'");
        for (const std::string &sql : {"insert into oci_obavezno values (" + values + ")",
                                       "update oci_obavezno set " + column + " = repeat('a', 0)"}) {
            EXPECT_EQ(db->run(sql), OCI_ERROR) << sql;
            EXPECT_EQ(db->error(), error) << sql;
        }
    }
    expectAnswers({{"select count(*), count(t || d || i || p) from oci_obavezno", {"1", "1"}}});
    db->rollback();
    exec("drop table oci_obavezno");
    testkit::execSql(kDatabase,
                     "drop domain developer.oci_t_izveden, developer.oci_t_obavezan, developer.oci_t_provjeren");
    // a table made here stores it so also after a column of it is dropped
    exec("create table oci_izbaceno (a varchar(5), b number, c varchar(5))");
    exec("alter table oci_izbaceno drop column b");
    exec("insert into oci_izbaceno (a, c) values ('x', :e)", &empty);
    exec("update oci_izbaceno set a = :e", &empty);
    expectAnswers({{"select count(*) from oci_izbaceno where a is null and c is null", {"1"}}});
    exec("drop table oci_izbaceno");
}

// The server's '' would read back as NULL anyway: these look at it where the server compares or
// measures it.
TEST_F(OracleAnswers, ATextFunctionThatLeavesNothingGivesNull)
{
    expectAnswers({
        {"select count(*) from dual where trim('   ') is null", {"1"}},
        {"select nvl(trim('  '), 'empty'), length(trim('  ')) from dual", {"empty", "<NULL>"}},
        {"select count(*) from dual where ltrim('xxx', 'x') is null", {"1"}},
        {"select count(*) from dual where rtrim('  ') is null and trim(leading 'x' from 'xx') is null and "
         "trim(trailing from ' ') is null and trim(both 'x' from 'x') is null",
         {"1"}},
        {"select nvl(lpad('abc', 0), '-'), nvl(rpad('abc', -1, '*'), '-'), nvl(translate('aa', 'xa', 'x'), '-'), "
         "nvl(concat(null, null), '-'), nvl(substrb('abc', 5), '-'), nvl(substr('abc', 5), '-') from dual",
         {"-", "-", "-", "-", "-", "-"}},
        // what is left stays as it is
        {"select trim('  a  '), ltrim('xxa', 'x'), rpad('ab', 4, '*'), lpad(7, 3, '0'), translate('abc', 'abc', 'xy'), "
         "concat('a', null), substrb('abc', 2) from dual",
         {"a", "a", "ab**", "007", "xy", "a", "bc"}},
    });
}

TEST_F(OracleAnswers, ReplaceIsOracles)
{
    expectAnswers({
        {"select replace('a b c', ' ', '') from dual", {"abc"}},
        {"select replace('abc', '', 'x'), replace('a-b-c', '-') from dual", {"abc", "abc"}},
        {"select replace('a-b', '-', null), replace('a-b', null, 'x'), replace(null, 'a', 'b'), replace('ab', 'b', 'cd') "
         "from dual",
         {"ab", "a-b", "<NULL>", "acd"}},
        {"select count(*) from dual where replace('--', '-') is null and replace('--', '-', '') is null", {"1"}},
        {"select replace(t, 'x', 'yz'), replace(t, t) from oci_brojevi", {"yz", "<NULL>"}},
    });
}

// Whatever the two are: DATE columns, SYSDATE, what TRUNC, ADD_MONTHS or a date plus days
// gives, a timestamp column. A number compared with the difference, or dividing it, is days.
TEST_F(OracleAnswers, ADateLessADateIsANumberOfDays)
{
    exec("create table oci_datumi (d date, t timestamp)");
    for (int days : {100, 250, 300, 400})
        exec("insert into oci_datumi values (trunc(sysdate) - " + std::to_string(days) + ", trunc(sysdate) - " +
             std::to_string(days) + ")");
    expectAnswers({
        {"select count(*) from oci_datumi where trunc(sysdate) - d > 200", {"3"}},
        {"select count(*) from oci_datumi where sysdate - d > 200 and sysdate - t > 200", {"3"}},
        {"select count(*) from oci_datumi where (trunc(sysdate) - d)/7 > 20", {"3"}},
        {"select count(*) from oci_datumi where trunc(sysdate) - t > 200 and t - trunc(sysdate) < -200", {"3"}},
        {"select min(trunc(sysdate) - d), max(trunc(sysdate) - t), min(d - t) from oci_datumi", {"100", "400", "0"}},
        {"select trunc(sysdate) - trunc(sysdate - 3), (sysdate + 1) - sysdate, trunc(sysdate) - (trunc(sysdate) - 1.5) "
         "from dual",
         {"3", "1", "1.5"}},
        {"select add_months(to_date('31.01.2020'), 1) - to_date('31.01.2020'), "
         "last_day(to_date('10.02.2020')) - to_date('10.02.2020'), "
         "nvl(to_date(null), to_date('02.01.2020') + 1) - to_date('01.01.2020') from dual",
         {"29", "19", "2"}},
        {"select to_date('03.01.2020 18:00', 'dd.mm.yyyy hh24:mi') - trunc(to_date('01.01.2020 09:00', "
         "'dd.mm.yyyy hh24:mi')) from dual",
         {"2.75"}},
    });
    exec("drop table oci_datumi");
}

// TO_DATE reads and TO_CHAR writes a date as Oracle's format models say: RR, RRRR, YY, FM that
// holds until the next FM, what a format leaves out. An answer that depends on the day it is
// asked is told from SYSDATE's year and month, which the statement gives beside it.
TEST_F(OracleAnswers, DatesAreReadAndWrittenAsOracleFormatsSay)
{
    const std::string march15 = "to_date('15.03.2020', 'dd.mm.yyyy')";
    expectAnswers({
        {"select to_char(" + march15 + ", 'dd.mm.rr'), to_char(" + march15 + ", 'rrrr') from dual",
         {"15.03.20", "2020"}},
        {"select to_char(to_date('05.03.2020', 'dd.mm.yyyy'), 'fmdd.mm.yyyy'), "
         "to_char(to_date('05.03.2020 07:08:09', 'dd.mm.yyyy hh24:mi:ss'), 'fmdd.mm.fmyyyy hh24:mi:ss sssss') from dual",
         {"5.3.2020", "5.3.2020 07:08:09 25689"}},
        {"select to_char(to_date('15.03.2020', 'dd.mm.rrrr'), 'dd.mm.yyyy'), "
         "to_char(to_date('15.03.20', 'dd.mm.yyyy'), 'dd.mm.yyyy'), to_char(to_date('15.03.2020', 'dd.mm.yy'), 'yyyy') "
         "from dual",
         {"15.03.2020", "15.03.0020", "2020"}},
        // Oracle's leniency: other separators or none, fewer digits, a month's names, time left out
        {"select to_char(to_date('5/3/2020', 'dd.mm.yyyy'), 'dd.mm.yyyy'), "
         "to_char(to_date('15032020', 'ddmmyyyy'), 'dd.mm.yyyy'), to_char(to_date('15-MAR-2020', 'dd-mm-yyyy'), "
         "'dd.mm.yyyy'), to_char(to_date('15 march 2020 13', 'dd mon yyyy hh24:mi'), 'dd.mm.yyyy hh24:mi') from dual",
         {"05.03.2020", "15.03.2020", "15.03.2020", "15.03.2020 13:00"}},
        {"select to_char(" + march15 + ", 'Day DY Month mon Q WW DDD DDTH J RM') from dual",
         {"Sunday    SUN March     mar 1 11 075 15TH 2458924 III "}},
        {"select to_char(to_date('2020 075 01:30 PM', 'yyyy ddd hh:mi am'), 'dd.mm.yyyy hh24:mi') from dual",
         {"15.03.2020 13:30"}},
        {"select to_char(" + march15 + ", 'fm') from dual", {"<NULL>"}},
    });
    exec("create table oci_dani (d date)");
    exec("insert into oci_dani values (" + march15 + ")");
    std::vector<Bind> day{Bind::date(":D", {120, 120, 3, 5, 14, 5, 6})};
    expectAnswers(
        {{"select to_char(:d, 'fmdd.mm.rr hh:mi am'), to_char(d, 'rr') from oci_dani", {"5.3.20 1:4 pm", "20"}}}, &day);
    exec("drop table oci_dani");

    // RR: the century that puts the year nearest this one; YY, Y: this century, this decade; a
    // format without the month: this month, the first
    const auto rr = [](int twoDigits, int year) {
        const int century = year / 100 * 100;
        if (twoDigits < 50 && year % 100 >= 50)
            return century + 100 + twoDigits;
        if (twoDigits >= 50 && year % 100 < 50)
            return century - 100 + twoDigits;
        return century + twoDigits;
    };
    struct Today {
        std::string value;
        std::function<std::string(int year, int month)> oracle;
    };
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    const Today today[] = {
        {"to_char(to_date('15.03.20', 'dd.mm.rr'), 'dd.mm.yyyy')",
         [&](int y, int) { return "15.03." + std::to_string(rr(20, y)); }},
        {"to_char(to_date('15.03.99', 'dd.mm.rr'), 'yyyy')", [&](int y, int) { return std::to_string(rr(99, y)); }},
        {"to_char(to_date('15.03.20', 'dd.mm.rrrr'), 'yyyy')", [&](int y, int) { return std::to_string(rr(20, y)); }},
        {"to_char(to_date('15.03.99', 'dd.mm.yy'), 'yyyy')", [](int y, int) { return std::to_string(y / 100) + "99"; }},
        {"to_char(to_date('15.03.7', 'dd.mm.y'), 'yyyy')", [](int y, int) { return std::to_string(y / 10) + "7"; }},
        {"to_char(to_date('2020', 'yyyy'), 'dd.mm.yyyy')", [&](int, int m) { return "01." + twoDigits(m) + ".2020"; }},
        {"to_char(to_date('15', 'dd'), 'dd.mm.yyyy')",
         [&](int y, int m) { return "15." + twoDigits(m) + "." + std::to_string(y); }},
        {"to_char(to_date('10:30', 'hh24:mi'), 'dd.mm.yyyy hh24:mi')",
         [&](int y, int m) { return "01." + twoDigits(m) + "." + std::to_string(y) + " 10:30"; }},
    };
    for (const auto &c : today) {
        const Rows rows =
            db->rows("select " + c.value + ", extract(year from sysdate), extract(month from sysdate) from dual");
        ASSERT_EQ(rows.size(), 1u) << c.value;
        EXPECT_EQ(rows[0][0], c.oracle(std::stoi(rows[0][1]), std::stoi(rows[0][2]))) << c.value;
    }
}

// What names no date, or a format Oracle does not read, is refused with Oracle's error; a format
// element this database does not write is refused naming it.
TEST_F(OracleAnswers, WhatNamesNoDateIsOraclesError)
{
    const struct {
        std::string value, format;
        sb4 error;
    } cases[] = {
        {"31.02.2020", "dd.mm.yyyy", 1839},
        {"29.02.2021", "dd.mm.yyyy", 1839},
        {"15.13.2020", "dd.mm.yyyy", 1843},
        {"15.abc.2020", "dd.mon.yyyy", 1843},
        {"32.01.2020", "dd.mm.yyyy", 1847},
        {"15.03.0000", "dd.mm.yyyy", 1841},
        {"15.03.2020 24:00", "dd.mm.yyyy hh24:mi", 1850},
        {"15.03.2020 13:00", "dd.mm.yyyy hh:mi", 1849},
        {"15.03.2020 10:60", "dd.mm.yyyy hh24:mi", 1851},
        {"x5.03.2020", "dd.mm.yyyy", 1858},
        {"15.03.2020.", "dd.mm.yyyy", 1830},
        {"15.03", "dd.mm.yyyy", 1840},
        {"Monday 15.03.2020", "Day dd.mm.yyyy", 1835},
        {"1.3.2020", "fxdd.mm.yyyy", 1862},
        {"15 of 03", "dd \"od\" mm", 1861},
        {"2021 366", "yyyy ddd", 1848},
        {"15.03.2020 10 xm", "dd.mm.yyyy hh am", 1855},
        {"2458924 2019", "j yyyy", 1831},
        {"15.03.2020 10 40000", "dd.mm.yyyy hh24 sssss", 1836},
        {"15.03.2020", "dd.mm.yyyy dd", 1810},
        {"15.03.2020 20", "dd.mm.yyyy rr", 1812},
        {"15.03.2020 mar", "dd.mm.yyyy mon", 1816},
        {"1 Sunday 15.03.2020", "d day dd.mm.yyyy", 1817},
        {"15.03.2020 10", "dd.mm.yyyy hh24 pm", 1818},
        {"15.03.2020", "dd.mm.iyyy", 1820},
        {"15.03.2020", "dd.mm.yyyy zz", 1821},
    };
    for (const auto &c : cases) {
        const std::string sql = "select to_date('" + c.value + "', '" + c.format + "') from dual";
        EXPECT_EQ(db->run(sql), OCI_ERROR) << sql;
        EXPECT_EQ(db->errorCode(), c.error) << sql << ": " << db->error();
    }
    EXPECT_EQ(db->run("select to_char(sysdate, 'dd.mm tzh') from dual"), OCI_ERROR);
    EXPECT_EQ(db->errorCode(), 1821) << db->error();
    EXPECT_EQ(db->run("select to_char(sysdate, 'ddsp') from dual"), OCI_ERROR);
    EXPECT_EQ(db->error(), "ORA-03001: unimplemented feature: the date format element SP");
}

// Rows are numbered as they pass the conditions, before they are sorted, grouped or counted.
TEST_F(OracleAnswers, RownumNumbersTheRowsBeforeTheyAreSorted)
{
    exec("create table oci_redovi (n integer)");
    for (int n = 1; n <= 12; ++n)
        exec("insert into oci_redovi values (" + std::to_string(n) + ")");
    const Rows firstThreeSorted{{"3"}, {"2"}, {"1"}};
    EXPECT_EQ(db->rows("select n from oci_redovi where rownum <= 3 order by n desc"), firstThreeSorted);
    EXPECT_EQ(db->rows("select rownum r, n from oci_redovi where n > 4 and rownum < 3 order by n desc"),
              (Rows{{"2", "6"}, {"1", "5"}}));
    // a join, and the query wizard's form of a condition
    EXPECT_EQ(db->rows("select a.n from oci_redovi a, dual where rownum <= 3 order by a.n desc"), firstThreeSorted);
    EXPECT_EQ(db->rows("SELECT\n      A.N AS \"N\"\nFROM\n      OCI_REDOVI A\nWHERE\n      (rownum <= 3)\nORDER BY\n"
                       "      \"N\" DESC"),
              firstThreeSorted);
    // the first n by an order: the ordered rows are numbered outside
    EXPECT_EQ(db->rows("select n from (select n from oci_redovi order by n desc) where rownum <= 3"),
              (Rows{{"12"}, {"11"}, {"10"}}));
    expectAnswers({
        {"select rownum/2, rownum from dual", {".5", "1"}},
        {"select count(*) from oci_redovi where rownum <= 10", {"10"}},
        {"select count(*), max(n), sum(r) from (select rownum r, n from oci_redovi where rownum <= 4)",
         {"4", "4", "10"}},
        {"select count(*), max(n) from oci_redovi where n > 5 and rownum = 1", {"1", "6"}},
        {"select count(*) from oci_redovi where n > 50 and rownum = 1", {"0"}},
        {"select count(*) from oci_redovi where rownum < 1", {"0"}},
        {"select count(*) from (select a.n from oci_redovi a, oci_redovi b where a.n = b.n and rownum <= 2)", {"2"}},
    });
    std::vector<Bind> four{Bind::text(":N", "4")};
    expectAnswers({{"select count(*) from oci_redovi where rownum <= :n and 10 > rownum", {"4"}},
                   {"select count(*) from oci_redovi where (n > 1 and rownum < :n)", {"3"}}},
                  &four);
    exec("drop table oci_redovi");
}

TEST_F(OracleAnswers, ABlockCommentEndsAtItsFirstClose)
{
    expectAnswers({
        {"select /* a /* b */ 1 from dual", {"1"}},
        {"select /* a/*/ 2 /**/ from dual", {"2"}},
        {"select /*+ FIRST_ROWS */ 3 /* /* */ from dual -- /*", {"3"}},
    });
}

// Report SQL, statement by statement, each with Oracle's answer: its rows, or Oracle's error.
// Numbers and dates joined into text are written as Oracle writes them; a comparison with a
// quotient or a decimal number answers whatever the column's type; what the translator cannot
// place is refused naming it (ORA-03001), never as a column or table that is missing.
TEST_F(OracleAnswers, ReportSqlGetsOraclesAnswerOrNamesWhatItCannotDo)
{
    struct Step {
        std::string sql;
        Rows rows;            // a query's rows; nothing for a statement
        sb4 error = 0;        // the error it is refused with
        std::string named{};  // a word the error names
    };
    const std::string date = "to_date('15.03.2020', 'dd.mm.yyyy')";
    const Step steps[] = {
        {"create table oci_iznosi (id int4, s varchar2(10), n number(10,2), v number, d date)"},
        {"insert into oci_iznosi values (1, '2.5', 0.5, 1, " + date + ")"},
        {"insert into oci_iznosi values (2, 'a', 4, 2, null)"},
        {"insert into oci_iznosi values (null, null, null, 3, null)"},
        // || and CONCAT: a number as TO_CHAR writes it, a date in the session's format, NULL as nothing
        {"select 'x' || 0.5, 'Iznos: ' || 1/4, 'y' || -1e70/4 from dual", {{"x.5", "Iznos: .25", "y-2.5E+69"}}},
        {"select 'Bodova: ' || n, n || v || id from oci_iznosi where n = 4", {{"Bodova: 4", "422"}}},
        {"select 'Iznos: ' || n, n || ' kn', concat(n, ' kn'), 'Ukupno: ' || sum(n) over () from oci_iznosi "
         "where id = 1",
         {{"Iznos: .5", ".5 kn", ".5 kn", "Ukupno: .5"}}},
        {"select 'B' || to_number(null), 'D' || d, concat(n, null), 'I' || id, n || d from oci_iznosi where v = 3",
         {{"B", "D", "<NULL>", "I", "<NULL>"}}},
        {"select 'd' || " + date + ", d || '.' from oci_iznosi where id = 1", {{"d15.03.2020", "15.03.2020."}}},
        {"select 'd' || cast('infinity' as timestamp), cast('-infinity' as date) || '.' from dual",
         {{"dinfinity", "-infinity."}}},
        {"select 1 || 2, 2/3 || '', 'dana: ' || (d - (d - 1.5)) from oci_iznosi where id = 1",
         {{"12", ".6666666666666666666666666666666666666667", "dana: 1.5"}}},
        // NOT of a comparison with a quotient is NULL for a NULL key, as every comparison is
        {"select count(*) from oci_iznosi where not (id = 5/2)", {{"2"}}},
        {"select count(*) from oci_iznosi where not (id > 1e30/3) or not (id <> 5/2)", {{"2"}}},
        // an integer column and a decimal number
        {"select count(*) from oci_iznosi where id < 2.5", {{"2"}}},
        {"select id from oci_iznosi where id = 2.0", {{"2"}}},
        {"select id from oci_iznosi where id in (1.5, 2)", {{"2"}}},
        {"select count(*) from oci_iznosi where id not in (1.5, 2)", {{"1"}}},
        {"select count(*) from oci_iznosi where id < 1e1 and -2.5e0 < id and id <> .5", {{"2"}}},
        // a VARCHAR2 column and a quotient, as with the literal; TO_CHAR of a text
        {"select count(*) from oci_iznosi where s = 10/4", {{"1"}}},
        {"select count(*) from oci_iznosi where s = 2.5", {{"1"}}},
        {"select to_char(s), to_char(trim(' ')) from oci_iznosi where id = 1", {{"2.5", "<NULL>"}}},
        // ALTER TABLE ... MODIFY: the default, divided as Oracle divides, and NULL / NOT NULL
        {"alter table oci_iznosi modify (v default 1/3)"},
        {"insert into oci_iznosi (id) values (4)"},
        {"alter table oci_iznosi modify v default 5"},
        {"insert into oci_iznosi (id) values (5)"},
        {"select v from oci_iznosi where id >= 4 order by id", {{third}, {"5"}}},
        {"delete oci_iznosi where id is null"},
        {"alter table oci_iznosi modify (id number not null)"},
        {"insert into oci_iznosi (s) values ('x')", {}, 1400},
        {"alter table oci_iznosi modify (id null)"},
        {"insert into oci_iznosi (s) values ('x')"},
        // ADD: a mandatory column needs an empty table, or a default; a column the table has
        {"alter table oci_iznosi add (z number not null)", {}, 1758},
        {"alter table oci_iznosi add (z number default 0 not null)"},
        {"alter table oci_iznosi add (s varchar2(5))", {}, 1430},
        {"alter table oci_iznosi add (y date, n number)", {}, 1430},
        {"create table oci_cijeli (id integer, s smallint)"},
        {"alter table oci_cijeli add (n int not null)"},
        // INTEGER, INT and SMALLINT are NUMBER(38)
        {"insert into oci_cijeli (id, s, n) values (10000000000, 99999999999999999999999999999999999999, 2.5)"},
        {"insert into oci_cijeli (id, s, n) values (1, 1e38, 1)", {}, 1438},
        {"select id, s, n, cast(1e37 as integer) / 1e36 from oci_cijeli",
         {{"10000000000", std::string(38, '9'), "3", "10"}}},
        {"drop table oci_cijeli"},
        // refused as Oracle refuses it
        {"select 'abc from dual", {}, 1756},
        {"select length(12.5) from dual", {}, 932},
        // refused here, naming what
        {"select id from oci_iznosi where rownum > 1", {}, 3001, "ROWNUM"},
        {"select soundex('abc') from dual", {}, 3001, "SOUNDEX"},
        {"select level from dual connect by level < 3", {}, 3001, "CONNECT BY"},
        // FOR UPDATE OF a column locks its table's rows
        {"select id from oci_iznosi where id = 1 for update of s", {{"1"}}},
        {"drop table oci_iznosi"},
    };
    for (const auto &step : steps) {
        expectAnswer(*db, step.sql, step.rows, step.error);
        if (step.error) {
            EXPECT_NE(db->error().find(step.named), std::string::npos) << step.sql << ": " << db->error();
        }
    }
}

// Oracle puts an INSERT's values, and the columns a query's `*` gives, into a table's columns in
// their order; the row address every table carries here is none of them, wherever it stands
// (before a column added later) and whatever reads it (`*` of a table, of a union, of a join).
// Each value lands in its column, with its digits, the new rows (a table made by a query too) get
// addresses of their own, and too few or too many values are refused as Oracle refuses them. The
// schema owner makes and changes the tables and grants them, a sequence too, an operator stores
// the rows.
TEST(RowsByPosition, EachValueLandsInItsColumnAndEveryRowGetsAnAddressOfItsOwn)
{
    Session owner("DEVELOPER", "DEVELOPER", server()), clerk("OPERATER", "OPERATER", server());
    ASSERT_TRUE(owner.ok()) << owner.error();
    ASSERT_TRUE(clerk.ok()) << clerk.error();
    std::vector<Bind> archived{Bind::date(":D", {120, 120, 3, 20, 1, 1, 1}), Bind::text(":N", "vezan")},
        named{Bind::text(":N", "vezan")};
    struct Step {
        Session &who;
        std::string sql;
        Rows rows;      // a query's rows; nothing for a statement
        sb4 error = 0;  // the error it is refused with
        std::vector<Bind> *binds = nullptr;
    };
    const std::string grant = " to operater";
    const std::string dopune = "select a, b, c, to_char(d, 'dd.mm.yyyy') from oci_dopune order by a, c";
    const std::string datum = "to_date('01.03.2020', 'dd.mm.yyyy')";
    const Rows nine{
        {"1", "jedan", "10", "01.03.2020"}, {"1", "jedan", "10", "01.03.2020"}, {"1", "jedan", "10", "01.03.2020"},
        {"2", "dva", "20", "<NULL>"},       {"2", "dva", "20", "<NULL>"},       {"2", "dva", "20", "<NULL>"},
        {"3", "tri", "30", "<NULL>"},       {"30", "tri", "3", "<NULL>"},       {"30", "tri", "3", "<NULL>"}};
    Step steps[] = {
        // c and d come after the row address
        {owner, "create table oci_dopune (a number(5), b varchar2(5))"},
        {owner, "alter table oci_dopune add (c number(5), d date)"},
        {owner, "grant select, insert on oci_dopune" + grant},
        // a column may not take the row address's name
        {owner, "alter table oci_dopune add (ora_rowid number)", {}, 904},
        {owner, "create table oci_adresa (a number, \"ORA_ROWID\" number)", {}, 904},
        {clerk, "insert into oci_dopune values (1, 'jedan', 10, " + datum + ")"},
        {clerk, "insert into oci_dopune values (2, 'dva', 20, null)"},
        {clerk, "insert into oci_dopune values (3, 'tri', 30)", {}, 947},
        {clerk, "insert into oci_dopune values (3, 'tri', 30, null, 4)", {}, 913},
        {clerk, "insert into oci_dopune select 3, 'tri', 30, null from dual"},
        {clerk, "insert into oci_dopune select 4, 'cet', 40 from dual", {}, 947},
        // `*` of the table itself, in parentheses, into named columns, of a union
        {clerk, "insert into oci_dopune select * from oci_dopune where a = 1"},
        {clerk, "insert into oci_dopune (select t.* from oci_dopune t where a = 2)"},
        {clerk, "insert into oci_dopune (c, b, a, d) select * from oci_dopune where a = 3"},
        {clerk, "insert into oci_dopune select * from oci_dopune where a = 1 and rownum = 1 "
                "union all select * from oci_dopune where a = 2 and rownum = 1"},
        {clerk, "insert into oci_dopune select * from oci_dopune where :n is not null and a = 30", {}, 0, &named},
        {clerk, "insert into oci_dopune (a, b) select * from oci_dopune", {}, 913},
        {clerk, dopune, nine},
        {clerk, "select count(*), count(distinct rowid) from oci_dopune", {{"9", "9"}}},
        // beside `*`, a string and binds go into a date column as they would without it
        {owner, "create table oci_arhiva (a number(5), b varchar2(5), c number(5), d date, upisano date, "
                "napomena varchar2(10))"},
        {owner, "grant select, insert on oci_arhiva" + grant},
        {clerk, "insert into oci_arhiva select t.*, '15.03.2020', 'tekst' from oci_dopune t where a = 1 and "
                "rownum = 1"},
        {clerk,
         "insert into oci_arhiva select t.*, :d, :n from oci_dopune t where a = 2 and rownum = 1",
         {},
         0,
         &archived},
        // through a view of `*`, whose row address is none of its columns either
        {owner, "create view oci_arhiva_v as select * from oci_arhiva"},
        {owner, "grant select, insert on oci_arhiva_v" + grant},
        {clerk, "insert into oci_arhiva_v values (3, 'tri', 30, null, null, 'pogled')"},
        {clerk, "insert into oci_arhiva select * from oci_arhiva_v where a = 1"},
        {clerk,
         "select a, b, c, to_char(upisano, 'dd.mm.yyyy'), napomena from oci_arhiva order by a",
         {{"1", "jedan", "10", "15.03.2020", "tekst"},
          {"1", "jedan", "10", "15.03.2020", "tekst"},
          {"2", "dva", "20", "20.03.2020", "vezan"},
          {"3", "tri", "30", "<NULL>", "pogled"}}},
        // a quoted name, with its schema
        {owner, "create table \"oci Čudna\" (\"Prvi\" number(5), druga varchar2(5))"},
        {owner, "alter table \"oci Čudna\" add (\"Treća\" number(5))"},
        {owner, "grant select, insert on \"oci Čudna\"" + grant},
        {clerk, "insert into developer.\"oci Čudna\" values (1, 'x', 3)"},
        {clerk, "insert into developer.\"oci Čudna\" select * from \"oci Čudna\""},
        {clerk, "select \"Prvi\", druga, \"Treća\" from \"oci Čudna\"", {{"1", "x", "3"}, {"1", "x", "3"}}},
        // a table made by a query: its columns are Oracle's, its rows' addresses new, and rows
        // inserted later get theirs
        {clerk, "commit"},
        {owner, "create table oci_kopija as select * from oci_dopune"},
        {owner, "create table oci_imena (broj, naziv, iznos, datum) as select * from oci_dopune where a = 1"},
        {owner, "create table oci_oznake (oznaka varchar2(5))"},
        {owner, "insert into oci_oznake values ('x')"},
        {owner, "create table oci_spoj as select * from oci_dopune, oci_oznake"},
        {owner, "grant select, insert on oci_kopija" + grant},
        {owner, "grant select on oci_imena" + grant},
        {owner, "grant select on oci_spoj" + grant},
        {clerk, "insert into oci_kopija values (5, 'pet', 50, null)"},
        {clerk, "select count(*), count(distinct rowid), count(rowid) from oci_kopija", {{"10", "10", "10"}}},
        {clerk, "select count(*) from oci_kopija k, oci_dopune d where k.rowid = d.rowid", {{"0"}}},
        {clerk,
         "select broj, naziv, iznos, to_char(datum, 'dd.mm.yyyy') from oci_imena where rownum = 1",
         {{"1", "jedan", "10", "01.03.2020"}}},
        {clerk, "select count(*), count(distinct oznaka), count(distinct rowid) from oci_spoj", {{"9", "1", "9"}}},
        // REAL, DOUBLE PRECISION and FLOAT keep a double's digits
        {owner, "create table oci_realni (r real, d double precision, f float(63))"},
        {owner, "grant select, insert on oci_realni" + grant},
        {clerk, "insert into oci_realni values (1234567.891, 1234567.891, 1234567.891)"},
        {clerk,
         "select r, d, f, cast(1234567.891 as real) from oci_realni",
         {{"1234567.891", "1234567.891", "1234567.891", "1234567.891"}}},
        // SELECT on a sequence is what lets an operator take its values for the rows he stores
        {owner, "create sequence oci_niz start with 100"},
        {clerk, "select oci_niz.nextval from dual", {}, 1031},
        {owner, "grant select on oci_niz" + grant},
        {clerk, "insert into oci_kopija values (oci_niz.nextval, 'niz', oci_niz.currval, null)"},
        {clerk, "select a, c, oci_niz.currval from oci_kopija where b = 'niz'", {{"100", "100", "100"}}},
        {owner, "revoke select on oci_niz from operater"},
        {clerk, "select oci_niz.nextval from dual", {}, 1031},
        // the fund's tables that got a column after their row address (not kept)
        {clerk, "insert into zavtransracuni values (990001, '990001', '0', null, '10101', sysdate, 'OPERATER', "
                "'opis')"},
        {clerk, "select zavtr_racun, zavtr_opis from zavtransracuni where zavtr_id = 990001", {{"990001", "opis"}}},
        {clerk, "insert into vrstedok values ('Q9', 'naziv', null, null, '1', 'OPERATER', sysdate, null)"},
        {clerk, "select dokv_naziv_b, dokv_naziv from vrstedok where dokv_id = 'Q9'", {{"naziv", "naziv"}}},
    };
    for (auto &step : steps)
        expectAnswer(step.who, step.sql, step.rows, step.error, step.binds);
    clerk.rollback();
    for (const char *drop :
         {"view oci_arhiva_v", "table oci_spoj", "table oci_oznake", "table oci_imena", "table oci_kopija",
          "table oci_arhiva", "table oci_dopune", "table \"oci Čudna\"", "table oci_realni", "sequence oci_niz"})
        EXPECT_EQ(owner.run(std::string("drop ") + drop), OCI_SUCCESS) << drop << ": " << owner.error();
}

// The server's library over the edges of what it is given, as Oracle answers: a BC date with every
// element of its year (the session lives on), a date past Oracle's last year refused, a deviation
// with Oracle's digits of a small spread and around 1E-9, a window that moves past a NaN or an
// infinity, TO_CHAR and TO_NUMBER with number format models and their NLS argument, INITCAP.
TEST_F(OracleAnswers, TheServersFunctionsAnswerAsOracleAtTheEdges)
{
    const std::string bc = "to_date('15.06.0002 BC', 'DD.MM.YYYY BC')";
    const std::string nls = "'NLS_NUMERIC_CHARACTERS = '',.'' NLS_CURRENCY = ''kn'''";
    struct Step {
        std::string sql;
        Rows rows;      // a query's rows
        sb4 error = 0;  // the error it is refused with
    };
    const Step steps[] = {
        {"select to_char(" + bc + ", 'Ith') from dual", {{"2nd"}}},
        {"select to_char(" + bc + ", 'SYYYY YYYY Y,YYY IYYY IYY IY I SCC CC YYYYTH Iyth BC') from dual",
         {{"-0002 0002 0,002 0002 002 02 2 -01 01 0002ND 02nd BC"}}},
        {"select to_char(" + bc + ", 'fmSYYYY SCC IYYYth') from dual", {{"-2 -1 2nd"}}},
        {"select to_char(to_date('01.01.0001 BC', 'DD.MM.YYYY BC'), 'IYYY-IW SYYYY') from dual", {{"0002-52 -0001"}}},
        {"select to_char(to_date('15.03.2020', 'DD.MM.YYYY'), 'SYYYY SCC fmSYYYY SCC') from dual",
         {{" 2020  21 2020 21"}}},
        {"select 1 from dual", {{"1"}}},
        {"select to_char(to_date('31.12.9999', 'DD.MM.YYYY') + 1, 'YYYY') from dual", {}, 1841},
        {"select to_char(" + bc + ", 'YEAR') from dual", {}, 3001},
        // the deviation of a small spread, and around 1E-9 every digit
        {"select stddev(x), stddev_pop(x) from (select 1e-64 x from dual union all select 2e-64 from dual)",
         {{"7.0710678118654752440084436210484903928E-65", "5E-65"}}},
        {"select stddev(x) from (select 8.0841919002507010799E-10 x from dual union all select "
         "4.5848604057394821239E-10 from dual union all select 4.8981769649057130637E-10 from dual union all "
         "select 4.4466735145048402082E-10 from dual)",
         {{".000000000173081556720715184992609503773801147443"}}},
        // number format models
        {"select to_char(12345, '9.9EEEE'), to_char(12345, 'fm9.99EEEE'), to_char(99600, '9.9EEEE') from dual",
         {{" 1.2E+04", "1.23E+04", " 1.0E+05"}}},
        {"select to_char(12.5, 'fmL990D00', " + nls + ") from dual", {{"kn12,50"}}},
        {"select to_char(5, '$999'), to_char(-5, 'fm$999'), to_char(-5, '$999') from dual",
         {{"   $5", "-$5", "  -$5"}}},
        {"select to_char(-5, '999MI'), to_char(-5, '999PR'), to_char(5, 'S999'), to_char(0, '99.99'), "
         "to_char(0, 'B999') || '|' from dual",
         {{"  5-", "  <5>", "  +5", "   .00", "    |"}}},
        {"select to_char(1234567.891, '9G999G999D99', " + nls +
             "), to_char(12345, '999'), to_char(123, "
             "'fm999.99') from dual",
         {{" 1.234.567,89", "####", "123."}}},
        {"select to_char(255, 'XX'), to_char(255, '0XXX'), to_char(1999, 'fmRN') from dual",
         {{" FF", "00FF", "MCMXCIX"}}},
        {"select to_char(5, 'L999') from dual", {}, 3001},
        {"select to_char(5, '9G9.9') from dual", {}, 1481},
        {"select to_number('12a', '99') from dual", {}, 1722},
        {"select to_number('123', '99') from dual", {}, 1722},
        {"select to_number('12,50', '99D99', " + nls + "), to_number('kn1.234,5', 'fmL9G999D9', " + nls +
             "), to_number('ff', 'XX'), to_number('1.2E+04', '9.9EEEE'), to_number('<5>', '9PR') from dual",
         {{"12.5", "1234.5", "255", "12000", "-5"}}},
        {"select to_number('1', '9', 'NLS_FOO = ''x''') from dual", {}, 12702},
        {"select initcap('o''brien'), initcap('a1b c_d'), initcap('ČOVJEK đak-šime') from dual",
         {{"O'Brien", "A1b C_D", "Čovjek Đak-Šime"}}},
    };
    for (const auto &step : steps)
        expectAnswer(*db, step.sql, step.rows, step.error);

    // a window that moves: a NaN or an infinity counts only while it is in it
    exec("create table oci_prozor (id integer, x float, n number)");
    exec("insert into oci_prozor values (1, 1, 1)");
    exec("insert into oci_prozor values (2, cast('NaN' as float), to_number('Infinity'))");
    for (int id = 3; id <= 5; ++id)
        exec("insert into oci_prozor values (" + std::to_string(id) + ", " + std::to_string(2 * id) + ", " +
             std::to_string(2 * id) + ")");
    EXPECT_EQ(db->rows("select variance(x) over (order by id rows between 1 preceding and current row), "
                       "stddev(n) over (order by id rows between 1 preceding and current row) from oci_prozor "
                       "order by id"),
              (Rows{{"0", "0"},
                    {"NaN", "NaN"},
                    {"NaN", "NaN"},
                    {"2", "1.41421356237309504880168872420969807857"},
                    {"2", "1.41421356237309504880168872420969807857"}}));
    exec("drop table oci_prozor");
}

// Report SQL of operators, each with Oracle's answer or Oracle's refusal: binds a GROUP BY repeats,
// texts bound where a number is wanted, the year of a date as a number, GREATEST and LEAST of a
// text bound, set operators of one type, aggregates of distinct values over a window, MERGE and
// multi-table INSERT.
namespace {

// A report's rows: who works where, since when, born when.
class ReportAnswers : public OracleAnswers {
protected:
    void SetUp() override
    {
        OracleAnswers::SetUp();
        exec("create table oci_radnici (id int4, ime varchar2(20), odjel varchar2(10), datum date, datrodj date, "
             "x number, s varchar2(10))");
        for (const char *values : {"1, 'Amra', 'A', to_date('01.02.2020', 'dd.mm.yyyy'), "
                                   "to_date('15.06.1990', 'dd.mm.yyyy'), 1, '2.5'",
                                   "2, 'Amir', 'B', to_date('03.02.2020', 'dd.mm.yyyy'), "
                                   "to_date('15.06.1985', 'dd.mm.yyyy'), 2, '10'",
                                   "3, 'Bakir', 'A', to_date('01.03.2021', 'dd.mm.yyyy'), "
                                   "to_date('20.12.1970', 'dd.mm.yyyy'), 2, null",
                                   "4, 'Cana', 'A', to_date('01.03.2021', 'dd.mm.yyyy'), null, null, null"})
            exec(std::string("insert into oci_radnici values (") + values + ")");
    }
    void TearDown() override
    {
        db->rollback();
        exec("drop table oci_radnici");
        OracleAnswers::TearDown();
    }
    struct Bound {
        std::string sql;
        std::vector<Bind> binds;
        Rows rows;
        sb4 error = 0;  // the error it is refused with, instead
    };
    void expectBound(const std::vector<Bound> &cases)
    {
        for (const auto &c : cases) {
            std::vector<Bind> binds = c.binds;
            expectAnswer(*db, c.sql, c.rows, c.error, &binds);
        }
    }
};

Bind at(ub4 position, Bind b)
{
    b.position = position;
    return b;
}

}  // namespace

// A bind named in a select item and again in the GROUP BY that repeats the item is one expression,
// by name or by position, in HAVING and ORDER BY too, and in the ORDER BY of a DISTINCT select.
TEST_F(ReportAnswers, ABindTheQueryRepeatsIsOneExpression)
{
    expectBound({
        {"select to_char(datum, :f), count(*) from oci_radnici group by to_char(datum, :f) order by 1",
         {Bind::text(":F", "yyyy")},
         {{"2020", "2"}, {"2021", "2"}}},
        {"select odjel || :s, count(*) from oci_radnici group by odjel || :s order by odjel || :s",
         {Bind::text(":S", "-x")},
         {{"A-x", "3"}, {"B-x", "1"}}},
        {"select substr(ime, 1, :n) p, count(*) from oci_radnici group by substr(ime, 1, :n) "
         "having substr(ime, 1, :n) <> 'Ca' order by p",
         {Bind::integer(":N", 2)},
         {{"Am", "2"}, {"Ba", "1"}}},
        {"select upper(substr(ime, 1, :1)) from oci_radnici group by substr(ime, 1, :1) order by 1",
         {at(1, Bind::integer("", 1))},
         {{"A"}, {"B"}, {"C"}}},
        {"select distinct to_char(datum, :f) from oci_radnici order by to_char(datum, :f) desc",
         {Bind::text(":F", "mm.yyyy")},
         {{"03.2021"}, {"02.2020"}}},
        // where the places read two types, each still reads its own
        {"select nvl(x, :v), count(*) from oci_radnici where nvl(s, :v) = :v group by nvl(x, :v) order by 1",
         {Bind::text(":V", "7")},
         {{"2", "1"}, {"7", "1"}}},
    });
}

// A text bound where Oracle wants a number (arithmetic, a sign, a number function, TO_CHAR with a
// number's format) is read as the number it holds, a whole one as before; elsewhere it stays the
// text it is. GREATEST and LEAST compare a text bound first as texts, a number bound as numbers.
TEST_F(ReportAnswers, ATextBoundIsTheNumberItHoldsWhereANumberIsWanted)
{
    const std::vector<Bind> decimal{at(1, Bind::text("", "2.50"))}, whole{at(1, Bind::text("", "2"))};
    expectBound({
        {"select :1 * 2, :1 + 1, -:1, round(:1), trunc(:1, 1), abs(:1), to_char(:1, 'fm9990.00') from dual",
         decimal,
         {{"5", "3.5", "-2.5", "3", "2.5", "2.5", "2.50"}}},
        {"select to_char(:1, 'fm9990.00') from dual", {at(1, Bind::text("", "12.5"))}, {{"12.50"}}},
        {"select :1 || 'x', length(:1), nvl(s, :1) from oci_radnici where id = 4", decimal, {{"2.50x", "4", "2.50"}}},
        {"select :a, :a * 2 from dual where :a is not null", {Bind::text(":A", "2.50")}, {{"2.50", "5"}}},
        {"select :a, :a * 2 from dual where :a is not null", {Bind::real(":A", 2.5)}, {{"2.5", "5"}}},
        {"select :1 * 2, lpad('x', :1 + 1, '0'), substr('abcdef', :1, :1 + 1) from dual", whole, {{"4", "00x", "bcd"}}},
        {"select :1 + 1, :1 * x from oci_radnici where id = 1",
         {at(1, Bind::text("", " 3000000000 "))},
         {{"3000000001", "3000000000"}}},
        {"select :1 * 2 from dual", {at(1, Bind::text("", "2,5"))}, {}, 1722},
        {"select greatest(:a, 10), least(:a, 10), greatest(:a, 10.50, 9), least(:a, :b) from dual",
         {Bind::text(":A", "9"), Bind::text(":B", "10")},
         {{"9", "10", "9", "10"}}},
        {"select greatest(:a, 10.50), least(:a, 0.5) from dual", {Bind::text(":A", "1")}, {{"10.5", ".5"}}},
        {"select greatest(:a, 10), least(:a, 10), least(:a, :b) from dual",
         {Bind::integer(":A", 9), Bind::integer(":B", 10)},
         {{"10", "9", "9"}}},
    });
}

// A text in arithmetic is read as a number, as Oracle converts it: the everyday age of a report,
// this year less the year of birth.
TEST_F(ReportAnswers, ATextInArithmeticIsANumber)
{
    const std::string year = db->rows("select to_char(sysdate, 'yyyy') from dual").at(0).at(0);
    expectBound({
        {"select to_char(datum, 'yyyy') - 1990, to_char(datum, 'yyyy') - to_char(datrodj, 'yyyy') from oci_radnici "
         "where id = 1",
         {},
         {{"30", "30"}}},
        {"select id, to_char(sysdate, 'yyyy') - to_char(datrodj, 'yyyy') from oci_radnici "
         "where to_char(sysdate, 'yyyy') - to_char(datrodj, 'yyyy') > " +
             std::to_string(std::stoi(year) - 1986) + " order by 1",
         {},
         {{"2", std::to_string(std::stoi(year) - 1985)}, {"3", std::to_string(std::stoi(year) - 1970)}}},
        {"select ime || ', ' || (to_char(datum, 'yyyy') - to_char(datrodj, 'yyyy')) from oci_radnici where id = 3",
         {},
         {{"Bakir, 51"}}},
        {"select s * 2, s + x, s / 4, -s, 1 - s, s * 1.5, '3' * 2, s - '0.5' from oci_radnici where id = 1",
         {},
         {{"5", "3.5", ".625", "-2.5", "-1.5", "3.75", "6", "2"}}},
        {"select s + 1 from oci_radnici where id = 4", {}, {{"<NULL>"}}},
        {"select ime - 1 from oci_radnici", {}, {}, 1722},
    });
}

// The queries a set operator combines give each column one type: a string beside a number or a
// date is refused, as Oracle refuses it, as are queries of other widths.
TEST_F(ReportAnswers, SetOperatorsTakeColumnsOfOneType)
{
    expectBound({
        {"select 'Svi', 0 from dual union select odjel, id from oci_radnici where id < 3 order by 2",
         {},
         {{"Svi", "0"}, {"A", "1"}, {"B", "2"}}},
        {"select '1' from dual union all select '2' from dual union select null from dual order by 1",
         {},
         {{"1"}, {"2"}, {"<NULL>"}}},
        {"(select 'x' from dual) union (select s from oci_radnici where id = 2) order by 1", {}, {{"10"}, {"x"}}},
        {"select '1' from dual union select 2 from dual", {}, {}, 1790},
        {"select 1 from dual union all select '2' from dual", {}, {}, 1790},
        {"select 'x' from dual intersect select x from oci_radnici", {}, {}, 1790},
        {"select x from oci_radnici minus select '1' from dual", {}, {}, 1790},
        {"select '01.02.2020' from dual union select datum from oci_radnici", {}, {}, 1790},
        {"select ime from oci_radnici union select x from oci_radnici", {}, {}, 1790},
        {"select 1, 2 from dual union select 1 from dual", {}, {}, 1789},
    });
}

// COUNT, SUM, AVG, VARIANCE, STDDEV, MIN and MAX of distinct values over a window that does not
// order its rows, as Oracle takes them; over one that does, or of a function that takes no
// DISTINCT, refused as Oracle refuses them.
TEST_F(ReportAnswers, AnAggregateOfDistinctValuesOverAWindow)
{
    expectBound({
        {"select id, count(distinct x) over (), count(distinct x) over (partition by odjel) c, "
         "avg(distinct x) over (partition by odjel), sum(distinct x) over (), "
         "variance(distinct x) over (partition by odjel), stddev(distinct mod(id, 3)) over (), "
         "min(distinct x) over (), max(distinct x) over (partition by odjel) from oci_radnici order by id",
         {},
         {{"1", "2", "2", "1.5", "3", ".5", "1", "1", "2"},
          {"2", "2", "1", "2", "3", "0", "1", "1", "2"},
          {"3", "2", "2", "1.5", "3", ".5", "1", "1", "2"},
          {"4", "2", "2", "1.5", "3", ".5", "1", "1", "2"}}},
        {"select distinct odjel, count(distinct s) over (partition by odjel) from oci_radnici order by 1",
         {},
         {{"A", "1"}, {"B", "1"}}},
        {"select count(distinct x) over (order by id) from oci_radnici", {}, {}, 30487},
        {"select sum(distinct x) over (partition by odjel order by id rows 1 preceding) from oci_radnici",
         {},
         {},
         30487},
        {"select var_pop(distinct x) over () from oci_radnici", {}, {}, 30482},
        {"select stddev_samp(distinct x) from oci_radnici", {}, {}, 30482},
    });
}

// MERGE names the target's columns through its alias, in SET and in INSERT's list, as Oracle lets
// it, stores a row without a column list into the table's own columns, and never sets a column its
// ON condition reads (ORA-38104).
TEST_F(ReportAnswers, MergeNamesTheTargetsColumnsAsOracleDoes)
{
    exec("create table oci_plate (id int4, iznos number)");
    exec("alter table oci_plate add (napomena varchar2(20))");  // after the row address
    exec("insert into oci_plate values (1, 100, null)");
    const std::string merge = "merge into oci_plate p using (select id, x * 10 iznos, ime from oci_radnici) r "
                              "on (p.id = r.id) ";
    expectBound({
        {merge + "when matched then update set p.iznos = p.iznos + r.iznos, p.napomena = 'staro' "
                 "when not matched then insert (p.id, p.iznos, p.napomena) values (r.id, r.iznos, r.ime)"},
        {"select id, iznos, napomena from oci_plate order by id",
         {},
         {{"1", "110", "staro"}, {"2", "20", "Amir"}, {"3", "20", "Bakir"}, {"4", "<NULL>", "Cana"}}},
        {"delete oci_plate where id > 1"},
        {merge + "when matched then update set napomena = r.ime when not matched then insert values (r.id, 0, 'novo')"},
        {"select id, iznos, napomena from oci_plate order by id",
         {},
         {{"1", "110", "Amra"}, {"2", "0", "novo"}, {"3", "0", "novo"}, {"4", "0", "novo"}}},
        {merge + "when matched then update set p.id = r.id + 10 when not matched then insert values (r.id, 0, 'x')",
         {},
         {},
         38104},
        {merge + "when matched then update set napomena = 'x' when not matched then insert values (r.id, 0)",
         {},
         {},
         947},
    });
    db->rollback();
    exec("drop table oci_plate");
}

// INSERT ALL and INSERT FIRST store one query's rows into several tables, each INTO with its
// columns or by position into the table's own, as its WHEN says; in the caller's transaction, the
// count of rows stored told, and a failing one leaves nothing of itself.
TEST_F(ReportAnswers, AMultiTableInsertStoresOneQuerysRowsIntoEachTable)
{
    exec("create table oci_mladi (id int4, ime varchar2(20))");
    exec("create table oci_stari (ime varchar2(20), godina number)");
    exec("alter table oci_stari add (datrodj date)");  // after the row address
    exec("create table oci_jedinstveni (id int4 primary key)");
    db->commit();
    const std::string rows = "select id, ime from oci_mladi order by id, ime";
    const std::string old = "select ime, godina, to_char(datrodj, 'dd.mm.yyyy') from oci_stari order by ime";
    const auto stored = [&](const std::string &sql, ub4 count, std::vector<Bind> binds = {}) {
        ASSERT_EQ(db->run(sql, &binds), OCI_SUCCESS) << sql << ": " << db->error();
        ub4 told = 0;
        lib().OCIAttrGet(db->stmt, OCI_HTYPE_STMT, &told, nullptr, OCI_ATTR_ROW_COUNT, db->err);
        EXPECT_EQ(told, count) << sql;
    };
    stored("insert all into oci_mladi values (id, ime) into oci_mladi (id) values (id * 100) "
           "into oci_stari (ime, godina) values (ime, to_char(datrodj, 'yyyy') - 0) "
           "select id, ime, datrodj from oci_radnici where id < 3",
           6);
    expectBound({
        {rows, {}, {{"1", "Amra"}, {"2", "Amir"}, {"100", "<NULL>"}, {"200", "<NULL>"}}},
        {old, {}, {{"Amir", "1985", "<NULL>"}, {"Amra", "1990", "<NULL>"}}},
        {"rollback"},
    });
    // by position, `*` of a table too
    stored("insert all into oci_stari into oci_mladi (ime) values (ime) select ime, x, datrodj from oci_radnici "
           "where id = 1",
           2);
    stored("insert all into oci_mladi select * from oci_mladi", 1);
    expectBound({
        {old, {}, {{"Amra", "1", "15.06.1990"}}},
        {rows, {}, {{"<NULL>", "Amra"}, {"<NULL>", "Amra"}}},
        {"rollback"},
    });
    // FIRST: the INTOs of the first WHEN that holds, ELSE's where none does; ALL: of each that holds
    stored("insert first when x >= 2 then into oci_mladi values (id, 'dva') when x >= 1 then "
           "into oci_mladi values (id, 'jedan') into oci_stari (ime) values (ime) "
           "else into oci_mladi (id) values (id) select * from oci_radnici",
           5);
    expectBound({
        {rows, {}, {{"1", "jedan"}, {"2", "dva"}, {"3", "dva"}, {"4", "<NULL>"}}},
        {old, {}, {{"Amra", "<NULL>", "<NULL>"}}},
        {"rollback"},
    });
    stored("insert all when x >= 1 then into oci_mladi values (id, 'jedan') when x >= 2 then "
           "into oci_mladi values (id, :dva) else into oci_mladi values (id, 'nista') "
           "select id, x from oci_radnici where id <> :bez",
           5, {Bind::text(":DVA", "dva"), Bind::integer(":BEZ", 1)});
    expectBound({{rows, {}, {{"2", "dva"}, {"2", "jedan"}, {"3", "dva"}, {"3", "jedan"}, {"4", "nista"}}}});
    // a failing one leaves nothing of itself and the transaction's work before it
    exec("insert into oci_jedinstveni values (3)");
    expectBound({
        {"insert all into oci_mladi values (id, ime) into oci_jedinstveni values (id) select id, ime from oci_radnici",
         {},
         {},
         1},
        {"select count(*) from oci_mladi", {}, {{"5"}}},
        {"select id from oci_jedinstveni", {}, {{"3"}}},
        // refused as Oracle refuses it
        {"insert all into oci_mladi values (id) select id from oci_radnici", {}, {}, 947},
        {"insert all into oci_mladi values (id, ime, x) select id, ime, x from oci_radnici", {}, {}, 913},
        {"insert all into oci_mladi select id from oci_radnici", {}, {}, 947},
        {"insert all into oci_mladi (id) select id, ime from oci_radnici", {}, {}, 913},
    });
    db->rollback();
    for (const char *table : {"oci_mladi", "oci_stari", "oci_jedinstveni"})
        exec(std::string("drop table ") + table);
}
