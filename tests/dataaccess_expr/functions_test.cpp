// The function library: the table, each group of functions, blanks, and the sequence,
// row and aggregate functions.

#include "fixture.h"

#include "dataaccess/OciExprFuncs.h"

#include "platform/testkit/fixedclock.h"

#include <cmath>

namespace {

using Functions = ExprTable;

// Compares by kind: Null, text, date or number.
::testing::AssertionResult Same(const Variant &actual, const Variant &expected)
{
    // The kind of the expected value chooses the comparison. A text result never passes for a
    // number, so "7" is not 7, while integers and floats may stand for each other within the
    // tolerance.
    bool same;
    if (expected.IsNull())
        same = actual.IsNull();
    else if (actual.IsNull() || actual.IsEmpty())
        same = false;
    else if (expected.VarType() == varString)
        same = actual.VarType() == varString && actual.AsString() == expected.AsString();
    else if (expected.VarType() == varDate)
        same = actual.VarType() == varDate &&
               std::fabs(actual.AsDateTime() - expected.AsDateTime()) < 1e-9;  // well under 1 ms
    else
        same = actual.VarType() != varString && std::fabs(actual.AsFloat() - expected.AsFloat()) < 1e-9;
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " instead of " << expected;
}

// The expected value is a Variant so that one table can mix Null, texts, numbers and dates.
struct Case {
    const char *text;
    Variant expected;
};

TEST(FunctionTable, HoldsTheSeventyOneFunctionsSortedByName)
{
    const TStringList &table = OCIFunctionTable();
    EXPECT_EQ(table.Count(), 71);
    EXPECT_TRUE(table.Sorted());
    // Names are found whatever their case, and an unknown name gives -1, which must be checked
    // before the index is used.
    EXPECT_EQ(OCIFindFunction("substr"), OCIFindFunction("SUBSTR"));
    EXPECT_EQ(OCIFindFunction("NOSUCH"), -1);
    // DECODE has a lower limit of three arguments and no upper one, which is what admits calls
    // with several pairs, such as DECODE(3, 1, 'a', 3, 'c', 'z').
    const TOCIFuncDesc &decode = OCIFunction(OCIFindFunction("DECODE"));
    EXPECT_EQ(decode.MinArgs, 3);
    EXPECT_EQ(decode.MaxArgs, TOCIFuncDesc::AnyCount);
    EXPECT_EQ(decode.DataTypeArg, 2);
    EXPECT_EQ(decode.ScopeArg, 2);
    // SYSDATE does not depend on a row and counts as a constant; ROWNUM changes from record to
    // record and is scoped like a field.
    EXPECT_EQ(OCIFunction(OCIFindFunction("SYSDATE")).Scope, skConst);
    EXPECT_EQ(OCIFunction(OCIFindFunction("ROWNUM")).Scope, skField);
}

class FunctionCases : public ExprTable {
protected:
    // Expressions are evaluated on the row that is current when Check is called, so a test that
    // uses fields has to position the data set first.
    void Check(std::initializer_list<Case> cases)
    {
        for (const Case &c : cases) {
            // An exception is turned into a failure of its own case, so the remaining cases still
            // run.
            try {
                EXPECT_TRUE(Same(Value(c.text), c.expected)) << c.text;
            } catch (const Exception &e) {
                ADD_FAILURE() << c.text << " raised " << S(e.Message);
            }
        }
    }
};

TEST_F(FunctionCases, Text)
{
    // An empty text counts as Null, hence LENGTH('') is Null and not 0. TRANSLATE maps each source
    // character once: 'aab' with 'ab' to 'ba' gives "bba", and a character without a counterpart
    // is dropped. REPLACE does not scan inserted text again, so 'aa' becomes "aaaa". INSTR counts
    // overlapping matches, finding the second 'aa' of 'aaa' at 2, and a negative start searches
    // backwards: the second 'c' from the end of 'abcabc' is at 3. CHR and ASCII use single-byte
    // codes, 200 for "Č", whose Unicode number is 268.
    Check({
        {"UPPER('') ", Null},
        {"UPPER('čaša')", "ČAŠA"},
        {"LOWER('ABC')", "abc"},
        {"LENGTH('')", Null},
        {"LENGTH('abc')", 3},
        {"SUBSTR('abcdef', -2)", "ef"},
        {"SUBSTR('abcdef', 2, 0)", Null},
        {"SUBSTR('abcdef', 2, NULL)", Null},
        {"SUBSTRING('abcdef', 2, 3)", "bcd"},
        {"SUBSTR('abcdef', -10, 2)", "ab"},
        {"TRIM('xxaxx', 'x')", "a"},
        {"TRIM('xx', 'x')", Null},
        {"TRIM('  a  ')", "a"},
        {"LTRIM('xya', 'yx')", "a"},
        {"TRIMLEFT('  a ')", "a "},
        {"RTRIM('axx', 'x')", "a"},
        {"LPAD('7', 3, '0')", "007"},
        {"LPAD('12345', 3)", "12345"},
        {"LPAD('a', 3)", "  a"},
        {"RPAD('ab', 7, 'xy')", "abxyxyx"},
        {"CONCAT('a', NULL)", "a"},
        {"CONCAT(NULL, 'b')", "b"},
        {"CONCAT('a', 'b')", "ab"},
        {"INITCAP('the QUICK-fox 2go')", "The QUICK-Fox 2Go"},
        {"REPLACE('aa', 'a', 'aa')", "aaaa"},
        {"REPLACE('abcb', 'b')", "ac"},
        {"REPLACE('abc', '', 'x')", "abc"},
        {"TRANSLATE('abc', 'ab', 'x')", "xc"},
        {"TRANSLATE('aab', 'ab', 'ba')", "bba"},
        {"SOUNDEX('Robert')", "R163"},
        {"SOUNDEX('Tymczak')", "T522"},
        {"SOUNDEX(' Lee ')", "L000"},
        {"SOUNDEX('  ')", Null},
        {"CHR(65)", "A"},
        {"CHR(200)", "Č"},
        {"ASCII('Abc')", 65},
        {"ASCII('Č')", 200},
        {"INSTR('abcabc', 'c')", 3},
        {"INSTR('abcabc', 'c', 1, 2)", 6},
        {"INSTR('abcabc', 'c', 4)", 6},
        {"INSTR('abcabc', 'c', -1)", 6},
        {"INSTR('abcabc', 'c', -1, 2)", 3},
        {"INSTR('abcabc', 'bc', -2)", 2},
        {"INSTR('aaa', 'aa', 1, 2)", 2},
        {"INSTR('abcabc', 'x')", 0},
        {"INSTR('abc', 'b', 1, 0)", Null},
        {"INSTR('abc', 'b', NULL)", Null},
        {"INSTR('', 'b')", Null},
    });
}

TEST_F(FunctionCases, Numbers)
{
    // ROUND takes halves to the even neighbour: 2.5 gives 2 but 3.5 gives 4. MOD keeps the sign of
    // the dividend and returns the dividend for a zero divisor instead of raising. TRUNC cuts
    // towards zero, -2.7 to -2, while FLOOR goes down, -2.1 to -3. LOG takes the base first, so
    // LOG(2, 8) is 3.
    Check({
        {"MOD(7, 0)", 7},
        {"MOD(7, 3)", 1},
        {"MOD(-7, 3)", -1},
        {"SIGN(-3.5)", -1},
        {"SIGN(0)", 0},
        {"ROUND(2.5)", 2},
        {"ROUND(3.5)", 4},
        {"ROUND(2.567, 2)", 3},
        {"TRUNC(-2.7)", -2},
        {"TRUNC(2.7, 1)", 2},
        {"CEIL(2.1)", 3},
        {"FLOOR(-2.1)", -3},
        {"ABS(-2)", 2},
        {"POWER(2, 10)", 1024},
        {"LOG(2, 8)", 3},
        {"SQRT(16)", 4},
        {"EXP(0)", 1},
        {"LN(1)", 0},
        {"COS(0) + SIN(0) + TAN(0) + COSH(0) + SINH(0) + TANH(0)", 2},
        {"TO_NUMBER('12,5')", 12.5},
        {"TO_NUMBER('7', '9')", 7},
        {"ABS(NULL)", Null},
    });
}

TEST_F(FunctionCases, Conditionals)
{
    // DECODE compares its first argument with each search value in turn; without a match it
    // returns the trailing default, or the tested value itself if there is none, so DECODE(1, 2,
    // 'a') is 1. Null matches Null there, but a Null condition makes IIF return Null instead of
    // either branch. One Null argument makes GREATEST Null.
    Check({
        {"DECODE(1, 2, 'a')", 1},
        {"DECODE(1, 2, 'a', 'b')", "b"},
        {"DECODE(2, 2, 'a', 'b')", "a"},
        {"DECODE(3, 1, 'a', 3, 'c', 'z')", "c"},
        {"DECODE(NULL, NULL, 'n', 'x')", "n"},
        {"IIF(1, 'da', 'ne')", "da"},
        {"IF(0, 'da', 'ne')", "ne"},
        {"IIF(NULL, 'da', 'ne')", Null},
        {"NVL(NULL, 5)", 5},
        {"NVL('', 5)", 5},
        {"NVL('x', 5)", "x"},
        {"GREATEST(3, 7, 5)", 7},
        {"LEAST(3, 7, 5)", 3},
        {"GREATEST('b', 'a')", "b"},
        {"GREATEST(1, NULL, 3)", Null},
    });
}

TEST_F(FunctionCases, DatesAndConversions)
{
    // The clock stands at 10:30, yet SYSDATE, GETDATE and TODAY are expected without a time of
    // day.
    testkit::FixedClock clock(EncodeDate(2026, 12, 12) + EncodeTime(10, 30, 0, 0));
    // Row 5 is the only one with a time of day, which shows whether a function keeps it: LAST_DAY
    // and FIRST_DAY do, ADD_MONTHS and DATE do not.
    ds.Last();  // DATUM 01.03.2026 10:30:15
    // The century years test the leap rule: 2000 is divisible by 400 and has 29 February, 1900 is
    // not. MONTHS_BETWEEN counts the odd day as 1/31 of a month. 12 December 2026 is a Saturday,
    // so NEXT_DAY with 'SUBOTA' must move on a whole week to the 19th, and 'pon' shows that a
    // shortened day name is enough.
    Check({
        {"ADD_MONTHS(TO_DATE('15.11.2025'), 3)", EncodeDate(2026, 2, 15)},
        {"ADD_MONTHS(datum, -3)", EncodeDate(2025, 12, 1)},
        {"ADD_MONTHS(TO_DATE('15.01.2026'), -13)", EncodeDate(2024, 12, 15)},
        {"LAST_DAY(TO_DATE('10.02.2000'))", EncodeDate(2000, 2, 29)},
        {"LAST_DAY(TO_DATE('10.02.1900'))", EncodeDate(1900, 2, 28)},
        {"LAST_DAY(TO_DATE('10.02.2024'))", EncodeDate(2024, 2, 29)},
        {"LAST_DAY(datum)", EncodeDate(2026, 3, 31) + EncodeTime(10, 30, 15, 0)},
        {"FIRST_DAY(datum)", EncodeDate(2026, 3, 1) + EncodeTime(10, 30, 15, 0)},
        {"MONTHS_BETWEEN(TO_DATE('15.03.2025'), TO_DATE('15.01.2025'))", 2},
        {"MONTHS_BETWEEN(TO_DATE('16.01.2025'), TO_DATE('15.01.2025'))", 1 / 31.0},
        {"NEXT_DAY(TO_DATE('12.12.2026'), 'pon')", EncodeDate(2026, 12, 14)},
        {"NEXT_DAY(TO_DATE('12.12.2026'), 'SUBOTA')", EncodeDate(2026, 12, 19)},
        {"NEXT_DAY(TO_DATE('12.12.2026'), 'xyz')", Null},
        {"YEAR(datum) * 10000 + MONTH(datum) * 100 + DAY(datum)", 20260301},
        {"HOUR(datum) * 10000 + MINUTE(datum) * 100 + SECOND(datum)", 103015},
        {"DATE(datum)", EncodeDate(2026, 3, 1)},
        {"TIME(datum)", TDateTime(EncodeTime(10, 30, 15, 0))},
        {"SYSDATE", EncodeDate(2026, 12, 12)},
        {"GETDATE()", EncodeDate(2026, 12, 12)},
        {"TODAY", EncodeDate(2026, 12, 12)},
        {"TO_CHAR(5)", "5"},
        {"TO_CHAR(1234.5, '0.00')", "1234,50"},
        {"TO_CHAR(datum, 'yyyy-mm-dd')", "2026-03-01"},
        {"TO_CHAR('abc', 'x')", "abc"},
        {"TO_DATE('03.05.2026', 'MM/DD/YYYY')", EncodeDate(2026, 3, 5)},
        {"TO_DATE('5.3.26')", EncodeDate(2026, 3, 5)},
    });
}

TEST_F(Functions, InvalidDatesRaiseThePlatformsMessages)
{
    // Returns the message of the exception, or an empty text if the expression evaluates, so a
    // missing error fails the comparison too.
    auto message = [&](const char *text) {
        try {
            Value(text);
        } catch (const Exception &e) {
            return S(e.Message);
        }
        return std::string();
    };
    // ADD_MONTHS keeps the day number and does not cut it to the month: 31 January plus one month
    // would be 31 February, which raises.
    EXPECT_EQ(message("ADD_MONTHS(TO_DATE('31.01.2026'), 1)"), "Invalid argument to date encode");
    EXPECT_EQ(message("TO_DATE('31.02.2026', 'DD/MM/YYYY')"), "'31.02.2026' is not a valid date");
    // The short date format is back after the failure.
    EXPECT_EQ(S(FormatSettings().ShortDateFormat), "dd.mm.yyyy");
}

TEST_F(Functions, AggregatesParseButDoNotEvaluate)
{
    // Without pfAggregate the parser refuses an aggregate in a filter, so the flag is needed to
    // get as far as Evaluate.
    auto sum = Parse("SUM(iznos)", pfArithmetic | pfAggregate);
    EXPECT_EQ(sum->Root()->Scope, skAgg);
    // The type of the exception is not enough here; the message is compared letter for letter, so
    // its spelling may not change alone.
    try {
        sum->Evaluate();
        FAIL() << "evaluated";
    } catch (const Exception &e) {
        EXPECT_EQ(S(e.Message), "Aggregate functions jet not ready !");
    }
    EXPECT_EQ(Parse("COUNT(*)", pfArithmetic | pfAggregate)->Root()->Value.AsString(), String("COUNT(*)"));
}

TEST_F(Functions, RowNumberIsTheCurrentRecord)
{
    // The cursor goes to the third record, and ROWNUM counts records from 1.
    ds.First();
    ds.Next();
    ds.Next();
    EXPECT_EQ(Value("ROWNUM").AsInteger(), 3);
}

TEST_F(Functions, SequencesComeFromTheLayersDataSet)
{
    ds.First();
    // The first call draws 1. Later calls return the same value until the sequence is invalidated,
    // and CURRVAL only reads it.
    EXPECT_EQ(Value("NEXTVAL('S_X')").AsFloat(), 1);
    EXPECT_EQ(Value("NEXTVAL('S_X')").AsFloat(), 1);  // the same number until the next post
    EXPECT_EQ(Value("CURRVAL('S_X')").AsFloat(), 1);
    // The call with `use` returns the pending 1 and leaves the sequence invalidated, so the next
    // one draws 2. Invalidating before the read would give 2 and 3 instead.
    EXPECT_EQ(Value("NEXTVAL('S_X', 1)").AsFloat(), 1);
    EXPECT_EQ(Value("NEXTVAL('S_X', 1)").AsFloat(), 2);  // with `use` every call draws anew
    EXPECT_EQ(Value("NEXTVAL('S_Y')").AsFloat(), 1);
    // One entry for each of the six calls, in order: a plain NEXTVAL asks for a new number after
    // the post, while CURRVAL and NEXTVAL with `use` do not.
    EXPECT_EQ(ds.refetchRequests, (std::vector<bool>{true, true, false, false, false, true}));

    // A data set that does not implement IOCIExprDataSet has no sequences to offer; NEXTVAL then
    // gives Null and raises nothing.
    TMemDataSet plain;
    plain.FieldDefs().Add("ID", ftInteger);
    plain.Open();
    TOCIExpressionParser parser;
    EXPECT_TRUE(
        parser.Parse(&plain, "NEXTVAL('S_X')", String(), pfArithmetic | pfDefaultValue, {})->Evaluate().IsNull());
}

}  // namespace
