// Parsing: the tree and its types, the error messages, word mode and date phrases.

#include "fixture.h"

#include "platform/testkit/fixedclock.h"

#include "platform/db/fields.h"

namespace {

using Parser = ExprTable;

TEST_F(Parser, ActiveRowsFilterIsAFieldEqualToAConstantOfTheFieldsType)
{
    // The smallest useful filter shows the whole shape of a comparison: the operator is Boolean,
    // which a filter's root has to be, the field stays on the left, and the constant takes the
    // field's text type.
    auto expr = Parse("sta_status = '1'");
    const TOCIExpressionNode *root = expr->Root();
    EXPECT_EQ(root->Kind, enOperator);
    EXPECT_EQ(root->Operator, canEQ);
    EXPECT_EQ(root->DataType, ftBoolean);
    EXPECT_EQ(root->Left->Kind, enField);
    EXPECT_EQ(root->Left->Field, ds.FieldByName("STA_STATUS"));
    EXPECT_EQ(root->Right->Kind, enConst);
    EXPECT_EQ(root->Right->DataType, ftString);
    EXPECT_EQ(root->Right->Scope, skConst);
}

TEST_F(Parser, ConstantsTakeTheTypeOfTheFieldTheyAreComparedWith)
{
    // The constant is converted on whichever side it stands. With a decimal comma in the settings,
    // '2,5' becomes the number 2.5.
    auto numeric = Parse("'2,5' = iznos");  // a text is read by the settings
    EXPECT_EQ(numeric->Root()->Left->DataType, ftFloat);
    auto dated = Parse("datum > '01.02.2026'");
    EXPECT_EQ(dated->Root()->Right->DataType, ftDateTime);
    EXPECT_EQ(dated->Root()->Right->Value.VarType(), varDate);
    // The elements of an IN list are converted one by one while parsing, so evaluation compares
    // dates with dates and not with texts.
    auto listed = Parse("datum IN ('31.01.2026', '01.03.2026')");
    EXPECT_EQ(listed->Root()->Args[1]->Value.VarType(), varDate);
}

TEST_F(Parser, FieldUseIsReportedToTheLayersDataSet)
{
    // Fields are reported in the order of the text and under their defined names: "naziv" arrives
    // as "NAZIV", and the brackets around STA_STATUS are gone.
    Parse("naziv = 'a' AND iznos > 1 OR [STA_STATUS] = '1'");
    EXPECT_EQ(ds.usedFields, (std::vector<std::string>{"NAZIV", "IZNOS", "STA_STATUS"}));
}

TEST_F(Parser, CommentsAndQuotedNamesAndSignsAreRead)
{
    // The trailing comment runs to the end of the text, and the quoted name is read as a field,
    // not as a text constant.
    EXPECT_EQ(Matching("/* only the first */ \"ID\" = 1 -- rest of the line"), std::vector<int>{1});
    EXPECT_EQ(Matching("id > - 1 AND id < +2"), std::vector<int>{1});
    EXPECT_EQ(Matching("iznos = 2.5"), std::vector<int>{2});  // "." whatever the locale
    // The doubled quote stands for one quote inside the text. No row holds "it's", so row 1 comes
    // from the second half alone, which also shows that the constant ended where it should.
    EXPECT_EQ(Matching("naziv = 'it''s' OR id=1"), std::vector<int>{1});
    // A sign may stand before a bracket: for row 2, -(2 * 2) is -4.
    EXPECT_EQ(Matching("- (2 * id) = -4"), std::vector<int>{2});
}

TEST_F(Parser, TheErrorsNameTheOffendingToken)
{
    // Flags belong to each case because they decide which error applies: arithmetic is refused
    // when they are 0, SUM(iznos) > 0 is refused without pfAggregate, and a plain field is refused
    // with it. Too many and too few arguments both end as a type mismatch. A memo such as OPIS
    // cannot be compared with = or IN. Where the text ends too early, the message says "nothing
    // found" instead of quoting a token.
    struct Case {
        const char *text;
        TOCIParserFlags flags;
        const char *message;
    } cases[] = {
        {"id IN ()", pfArithmetic, "IN predicate list may not be empty"},
        {"naziv LIKE", pfArithmetic, "Expression expected but nothing found"},
        {"naziv LIKE )", pfArithmetic, "Expression expected but ')' found"},
        {"naziv + id = 1", pfArithmetic, "Type mismatch in expression"},
        {"naziv", pfArithmetic, "Incorrectly formed filter expression"},
        {"id + 1", pfArithmetic, "Incorrectly formed filter expression"},
        {"nepostoji = 1", pfArithmetic, "Tabela: Field 'nepostoji' not found"},
        {"naziv = 'abc", pfArithmetic, "Unterminated string constant"},
        {"[naziv = 'a'", pfArithmetic, "Unterminated field name"},
        {"naziv = 'a' ? 1", pfArithmetic, "Invalid filter expression character: '?'"},
        {"id ! 1", pfArithmetic, "Invalid filter expression character: '!'"},
        {"@@0 = 1", pfArithmetic, "Invalid filter expression character: '@'"},
        {"id IN 1", pfArithmetic, "'(' je očekivan ali je '1' pronađen"},
        {"id IN (1 2)", pfArithmetic, "')' or ',' je očekivan ali je '2' pronađen"},
        {"id IN (1, 2", pfArithmetic, "')' expected but nothing found"},
        {"(id = 1", pfArithmetic, "')' expected but nothing found"},
        {"id BETWEEN 1 OR 2", pfArithmetic, "Expression expected but 'AND' found"},
        {"id + 1 = 2", 0, "Arithmetic in filter expressions not supported"},
        {"naziv || 'x' = 'ax'", 0, "Arithmetic in filter expressions not supported"},
        {"id = 1 )", pfArithmetic, "Filter expression incorrectly terminated"},
        {"SUM(iznos) > id", pfArithmetic, "Operation cannot mix aggregate value with record-varying value"},
        {"SUM(iznos) > 0", pfArithmetic, "Aggregate expressions not allowed in filters"},
        {"iznos", pfArithmetic | pfAggregate, "Expression is not an aggregate expression"},
        {"UPPER(naziv, 1) = 'A'", pfArithmetic, "Type mismatch in expression"},
        {"SUBSTR(naziv) = 'A'", pfArithmetic, "Type mismatch in expression"},
        {"opis = 'x'", pfArithmetic, "Type mismatch in expression"},
        {"opis IN ('x')", pfArithmetic, "Type mismatch in expression"},
        {"datum * 2 > 1", pfArithmetic, "Type mismatch in expression"},
        {"id IS 3", pfArithmetic, "Nepravilna upotreba ključnih riječi"},
        {"id IS NOT 3", pfArithmetic, "Nepravilna upotreba ključnih riječi"},
        {"id GREATER 3", pfArithmetic | pfWordMode, "Nepravilna upotreba ključnih riječi"},
        {"id LESS THAN OR 3", pfArithmetic | pfWordMode, "Nepravilna upotreba ključnih riječi"},
        {"id IS 3", pfArithmetic | pfWordMode, "Nepravilna upotreba ključnih riječi"},
        {"datum = DAY OF THIS MONTH", pfArithmetic | pfWordMode, "Expression expected but 'DAY' found"},
        {"datum = FIRST OF THIS MONTH", pfArithmetic | pfWordMode, "Expression expected but 'OF' found"},
    };
    // ParseError returns an empty text on success, so an expression that unexpectedly parses is
    // reported as well.
    for (const Case &c : cases)
        EXPECT_EQ(ParseError(c.text, c.flags), c.message) << c.text;
}

TEST_F(Parser, TheseParse)
{
    // These are the neighbours of the refused cases: a memo is allowed with LIKE and IS NULL, and
    // GETDATE may be written with or without its empty brackets.
    for (const char *text : {"opis LIKE 'a%'", "opis IS NULL", "id = ANY (1, 2)", "NOT id IN (1)", "UPPER(naziv) = 'A'",
                             "GETDATE > datum", "GETDATE() > datum"})
        EXPECT_EQ(ParseError(text), "") << text;
    // A constant such as TRUE can stand beside an aggregate, whereas a field that varies by record
    // cannot.
    EXPECT_EQ(ParseError("COUNT(*) > 0 OR TRUE", pfArithmetic | pfAggregate), "");
}

TEST_F(Parser, NestingIsBoundedWithAClearError)
{
    // Repeats the opening, puts 1 in the middle and closes again: "(" with a depth of 2 gives
    // "((1)) = 1".
    auto nested = [](const std::string &open, int depth, const std::string &close) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open;
        text += "1";
        for (int i = 0; i < depth; ++i)
            text += close;
        return text + " = 1";
    };
    // 254 levels have to pass, for plain brackets and for function calls alike, so the limit may
    // not be tightened unnoticed.
    EXPECT_EQ(ParseError(String(nested("(", 254, ")"))), "");
    EXPECT_EQ(ParseError(String(nested("ABS(", 254, ")"))), "");
    const std::string tooDeep = "Expression nested deeper than 255 levels";
    // Brackets, calls, signs and the content of an IN list must all count towards the limit. The
    // sign is followed by a space because two adjacent minus signs would start a comment. The
    // failure output shows just the first ten characters of these very long texts.
    for (const std::string &text :
         {nested("(", 5000, ")"), nested("ABS(", 5000, ")"), nested("- ", 5000, ""), "id IN " + nested("(", 5000, ")")})
        EXPECT_EQ(ParseError(String(text)), tooDeep) << text.substr(0, 10);
}

TEST_F(Parser, WithoutFunctionsAFunctionNameIsAFieldName)
{
    // With no flags set, "upper" is not looked up as a function, so the error speaks of a missing
    // field.
    EXPECT_EQ(ParseError("upper = 'a'", 0), "Tabela: Field 'upper' not found");
}

TEST_F(Parser, WordOperatorsInWordMode)
{
    const TOCIParserFlags word = pfArithmetic | pfWordMode;
    // UPPER THAN means the same as GREATER THAN, and LOWER THAN the same as LESS THAN. An OR
    // directly after THAN belongs to the operator, while the OR after "LOWER THAN 2" joins two
    // conditions.
    EXPECT_EQ(Matching("id GREATER THAN 3", word), (std::vector<int>{4, 5}));
    EXPECT_EQ(Matching("id LESS THAN OR EQUAL 2", word), (std::vector<int>{1, 2}));
    EXPECT_EQ(Matching("id UPPER THAN OR SAME 5", word), std::vector<int>{5});
    EXPECT_EQ(Matching("id LOWER THAN 2 OR id EQUAL 3", word), (std::vector<int>{1, 3}));
    EXPECT_EQ(Matching("id IS SAME 4", word), std::vector<int>{4});
    // UPPER and LOWER before "(" stay functions.
    EXPECT_EQ(Matching("UPPER(naziv) SAME 'ABCD' OR LOWER(naziv) = 'xab'", word, {foNoPartialCompare}),
              (std::vector<int>{2, 4}));
    // Outside word mode the words are field names.
    EXPECT_EQ(ParseError("id GREATER THAN 3"), "Filter expression incorrectly terminated");
}

// Holds the clock still for each test, since the phrases count from today. A test may move the
// clock with Set before it evaluates a phrase.
class DatePhrases : public ExprTable {
protected:
    // Saturday, 12 December 2026, 10:30.
    testkit::FixedClock clock{EncodeDate(2026, 12, 12) + EncodeTime(10, 30, 0, 0)};

    // Value adds pfDefaultValue, without which a phrase alone would be refused as a filter that is
    // not Boolean.
    TDateTime Phrase(const String &text) { return Value(text, pfArithmetic | pfWordMode).AsDateTime(); }
};

TEST_F(DatePhrases, AreRewrittenIntoDateFunctions)
{
    // A phrase is resolved from its widest unit inwards: "LAST DAY OF 2 MONTH OF 2024 YEAR" fixes
    // 2024, then February, then its last day, the 29th. What is not named stays as today, so "3
    // MONTH" is 12 March and "2 MONTH OF 1 QUARTER" is 12 February. Day 40 of the year is 31 days
    // of January plus 9. The time of day is dropped, as the expected dates are midnights.
    struct Case {
        const char *text;
        TDateTime expected;
    } cases[] = {
        {"FIRST DAY OF NEXT MONTH", EncodeDate(2027, 1, 1)},
        {"15 DAY OF THIS MONTH", EncodeDate(2026, 12, 15)},
        {"LAST DAY OF PRIOR MONTH", EncodeDate(2026, 11, 30)},
        {"LAST DAY OF FOLLOWS MONTH", EncodeDate(2027, 1, 31)},
        {"FIRST DAY OF CURRENT QUARTER", EncodeDate(2026, 10, 1)},
        {"LAST DAY OF PREVIOS QUARTER", EncodeDate(2026, 9, 30)},
        {"FIRST DAY OF THIS YEAR", EncodeDate(2026, 1, 1)},
        {"LAST DAY OF NEXT YEAR", EncodeDate(2027, 12, 31)},
        {"40 DAY OF THIS YEAR", EncodeDate(2026, 2, 9)},
        {"NEXT DAY", EncodeDate(2026, 12, 13)},
        {"PRIOR DAY", EncodeDate(2026, 12, 11)},
        {"3 MONTH", EncodeDate(2026, 3, 12)},
        {"FIRST DAY OF 3 MONTH", EncodeDate(2026, 3, 1)},
        {"FIRST MONTH OF THIS QUARTER", EncodeDate(2026, 10, 12)},
        {"2 MONTH OF 1 QUARTER", EncodeDate(2026, 2, 12)},
        {"2025 YEAR", EncodeDate(2025, 12, 12)},
        {"LAST DAY OF 2 MONTH OF 2024 YEAR", EncodeDate(2024, 2, 29)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Phrase(c.text), c.expected) << c.text;
}

// Month ends: the months are counted without passing through a day the month lacks; a kept
// day is cut to the length of the month reached.
TEST_F(DatePhrases, HoldOnMonthEnds)
{
    // From 31 January, NEXT MONTH cannot keep day 31 and gives 28 February, while FIRST DAY OF
    // NEXT MONTH must not fail on the way over 31 February. Both 30 and 31 March lead back to 28
    // February, but 15 March keeps its day. From 29 February 2024, PRIOR YEAR is cut to 28
    // February 2023.
    struct Case {
        TDateTime today;
        const char *text;
        TDateTime expected;
    } cases[] = {
        {EncodeDate(2026, 1, 31), "FIRST DAY OF NEXT MONTH", EncodeDate(2026, 2, 1)},
        {EncodeDate(2026, 1, 31), "LAST DAY OF NEXT MONTH", EncodeDate(2026, 2, 28)},
        {EncodeDate(2026, 1, 31), "NEXT MONTH", EncodeDate(2026, 2, 28)},
        {EncodeDate(2026, 1, 31), "THIS DAY OF NEXT MONTH", EncodeDate(2026, 2, 28)},
        {EncodeDate(2026, 1, 31), "NEXT DAY", EncodeDate(2026, 2, 1)},
        {EncodeDate(2026, 3, 31), "LAST DAY OF PRIOR MONTH", EncodeDate(2026, 2, 28)},
        {EncodeDate(2026, 3, 31), "15 DAY OF PRIOR MONTH", EncodeDate(2026, 2, 15)},
        {EncodeDate(2026, 3, 31), "PRIOR MONTH", EncodeDate(2026, 2, 28)},
        {EncodeDate(2026, 3, 30), "PRIOR MONTH", EncodeDate(2026, 2, 28)},
        {EncodeDate(2026, 3, 15), "PRIOR MONTH", EncodeDate(2026, 2, 15)},
        {EncodeDate(2026, 8, 31), "FIRST DAY OF NEXT QUARTER", EncodeDate(2026, 10, 1)},
        {EncodeDate(2024, 2, 29), "FIRST DAY OF NEXT YEAR", EncodeDate(2025, 1, 1)},
        {EncodeDate(2024, 2, 29), "PRIOR YEAR", EncodeDate(2023, 2, 28)},
        {EncodeDate(2024, 2, 29), "LAST DAY OF THIS MONTH", EncodeDate(2024, 2, 29)},
        {EncodeDate(2024, 2, 29), "2 MONTH OF 2025 YEAR", EncodeDate(2025, 2, 28)},
    };
    for (const Case &c : cases) {
        // Set before each phrase, with a time of day, so a result that kept the time would not
        // equal the expected date.
        clock.Set(c.today + EncodeTime(10, 30, 0, 0).Value);
        EXPECT_EQ(Phrase(c.text), c.expected) << c.text << " on " << DateToStr(c.today).toUtf8();
    }
}

TEST_F(DatePhrases, ServeFiltersAndLeaveFunctionCallsAlone)
{
    // With today on 10 February the range is 1 to 28 February: rows 2 and 3 lie on its two ends,
    // and row 4 has no date.
    clock.Set(EncodeDate(2026, 2, 10));
    const TOCIParserFlags constraint = pfArithmetic | pfWordMode;
    EXPECT_EQ(Matching("datum >= FIRST DAY OF THIS MONTH AND datum <= LAST DAY OF THIS MONTH", constraint),
              (std::vector<int>{2, 3}));
    // MONTH, DAY and YEAR before a bracket remain functions even in word mode. Row 1 is in
    // January; rows 2 and 5 fall on the first of a month in 2026.
    EXPECT_EQ(Matching("MONTH(datum) = 1 OR DAY(datum) EQUAL 1 AND YEAR(datum) = 2026", constraint),
              (std::vector<int>{1, 2, 5}));
    // A field as the day number.
    ds.First();
    // The move to the first row is needed because Matching leaves the data set at its end. ID is 1
    // there, which gives 1 March.
    EXPECT_EQ(Phrase("id DAY OF NEXT MONTH"), EncodeDate(2026, 3, 1));
}

TEST_F(DatePhrases, AreReadWithTheLocaleDateSeparator)
{
    ScopedFormatSettings saved;
    // Separator and format are changed together so that they agree. The result has to be the same
    // as with dots, so a phrase may not rely on a fixed separator. Other tests write their dates
    // with dots and need the old settings back.
    FormatSettings().DateSeparator = u'/';
    FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    EXPECT_EQ(Phrase("FIRST DAY OF NEXT YEAR"), EncodeDate(2027, 1, 1));
}

TEST_F(Parser, DefaultValueExpressionsAssignToTheirField)
{
    testkit::FixedClock clock(EncodeDate(2026, 12, 12) + EncodeTime(9, 0, 0, 0));
    const TOCIParserFlags defaults = pfArithmetic | pfWordMode | pfDefaultValue;
    // The assignments need a record in an editing state; they write into this new row, not into
    // one of the five.
    ds.Append();
    // The field name makes the parser wrap the expression in an assignment, so Evaluate itself
    // stores the value, and the test then reads it from the field.
    Parse("FIRST DAY OF NEXT MONTH", defaults, {foNoPartialCompare}, "DATUM")->Evaluate();
    EXPECT_EQ(ds.FieldByName("DATUM")->AsDateTime(), EncodeDate(2027, 1, 1));
    Parse("'01.05.2026' + 1", defaults, {}, "DATUM")->Evaluate();  // a text beside a number is a date
    EXPECT_EQ(ds.FieldByName("DATUM")->AsDateTime(), EncodeDate(2026, 5, 2));
    // The root is checked before evaluation: the assignment is part of the tree, with the sum 6 +
    // 0.5 beneath it.
    auto total = Parse("2 * 3 + 0.5", defaults, {}, "IZNOS");
    EXPECT_EQ(total->Root()->Operator, canASSIGN);
    total->Evaluate();
    EXPECT_EQ(ds.FieldByName("IZNOS")->AsFloat(), 6.5);
    Parse("'N' || 'ovi'", defaults, {}, "NAZIV")->Evaluate();
    EXPECT_EQ(S(ds.FieldByName("NAZIV")->AsString()), "Novi");
    Parse("'15.01.2026'", defaults, {}, "DATUM")->Evaluate();
    EXPECT_EQ(ds.FieldByName("DATUM")->AsDateTime(), EncodeDate(2026, 1, 15));
    // Discards the new row along with the values assigned to it.
    ds.Cancel();

    // The value's type is checked against the field during parsing, before anything is assigned:
    // 'abc' is no number, and the number 1 is not turned into text for NAZIV.
    EXPECT_EQ(ParseError("'abc'", defaults, "IZNOS"), "Type mismatch in expression");
    EXPECT_EQ(ParseError("1", defaults, "NAZIV"), "Type mismatch in expression");
    EXPECT_EQ(ParseError("1", defaults, "NEMA"), "Tabela: Field 'NEMA' not found");
}

}  // namespace
