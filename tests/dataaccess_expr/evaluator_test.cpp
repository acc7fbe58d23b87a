// Evaluation against the current row: comparisons and their options, LIKE, BETWEEN, IN,
// blanks, precedence, arithmetic, ANY/ALL and comparisons built without text.

#include "fixture.h"

namespace {

using Evaluator = ExprTable;
using Ids = std::vector<int>;

// Matching evaluates each parsed filter on rows 1 to 5, so the IDs come back in row order. Blanks
// decide several cases: IZNOS is Null in row 3, STA_STATUS and DATUM in row 4, NAZIV in row 5.
TEST_F(Evaluator, FiltersSelectTheMatchingRows)
{
    // AND binds before OR, so "id = 1 OR id = 2 AND id = 3" gives row 1; read from left to right
    // it would give none. Subtraction groups to the left: (3 - 1) - 1 = 1 picks row 3, whereas id
    // - (1 - 1) = 1 would pick row 1. "datum > '01.03.2026'" takes row 5 only for its time of
    // 10:30:15, since the constant means midnight.
    struct Case {
        const char *filter;
        Ids expected;
    } cases[] = {
        {"sta_status = '1'", {1, 3, 5}},
        {"sta_status <> '1'", {2, 4}},  // Null differs from every value
        {"id BETWEEN 2 AND 4", {2, 3, 4}},
        {"id NOT BETWEEN 2 AND 4", {1, 5}},
        {"id IN (1, 5, 7)", {1, 5}},
        {"id NOT IN (1, 5)", {2, 3, 4}},
        {"iznos IS NULL", {3}},
        {"naziv IS NOT NULL AND iznos IS NOT NULL", {1, 2, 4}},
        {"id = 1 OR id = 2 AND id = 3", {1}},
        {"(id = 1 OR id = 2) AND iznos > 2", {2}},
        {"NOT id > 1", {1}},
        {"2 + 3 * id = 8", {2}},
        {"(2 + id) * 3 = 12", {2}},
        {"iznos / 2 = 0.75", {1}},
        {"id - 1 - 1 = 1", {3}},
        {"naziv || '!' = 'xab!'", {4}},
        {"naziv + '!' = 'xab!'", {4}},
        {"datum + 1 = '01.02.2026'", {1}},
        {"datum - 1 <= '31.01.2026' AND datum IS NOT NULL", {1, 2}},
        {"'01.02.2026' - datum = 1", {1}},
        {"id = ANY (2, 4)", {2, 4}},
        {"id > ALL (1, 3)", {4, 5}},
        {"id < SOME (2, 3)", {1, 2}},
        {"datum > '01.03.2026'", {5}},
        {"TRUE", {1, 2, 3, 4, 5}},
        {"NULL IS NULL AND FALSE", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Matching(c.filter), c.expected) << c.filter;
}

// A Null on either side makes LIKE false, not unknown as in SQL, so a negation turns it true: row
// 5, which has no NAZIV, passes NOT LIKE 'A%'.
TEST_F(Evaluator, LikeMatchesPatternsAndIsFalseForNulls)
{
    struct Case {
        const char *filter;
        Ids expected;
    } cases[] = {
        {"naziv LIKE 'ab%'", {3}},
        {"naziv LIKE '%b%'", {1, 3, 4}},
        {"naziv LIKE 'A_c'", {1}},
        {"naziv LIKE '%'", {1, 2, 3, 4}},
        {"naziv NOT LIKE 'A%'", {3, 4, 5}},
        {"naziv LIKE 'ab\\*' ESCAPE '\\'", {3}},
        {"opis LIKE 'a\\%c' ESCAPE '\\'", {4}},
        {"opis LIKE 'a\\%%' ESCAPE '\\'", {4}},
        {"opis LIKE 'p%i'", {1}},
        {"naziv LIKE NULL", {}},
        {"NOT (naziv LIKE NULL)", {1, 2, 3, 4, 5}},
        {"naziv NOT LIKE NULL", {1, 2, 3, 4, 5}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Matching(c.filter), c.expected) << c.filter;
    EXPECT_EQ(Matching("naziv LIKE 'ab%'", pfArithmetic, {foCaseInsensitive}), (Ids{1, 2, 3}));
    // An escaped "%" that does not match never turns into a wildcard: "Abc" is no "a%c".
    EXPECT_EQ(Matching("naziv LIKE 'a\\%c' ESCAPE '\\'", pfArithmetic, {foCaseInsensitive}), Ids{});
}

TEST_F(Evaluator, EqualityIsAPrefixComparisonUnlessPartialCompareIsOff)
{
    EXPECT_EQ(Matching("naziv = 'ab*'", pfArithmetic, {foCaseInsensitive}), (Ids{1, 2, 3}));
    EXPECT_EQ(Matching("naziv = 'AB*'"), (Ids{2}));
    // A starred value is a prefix pattern too: "ab*" accepts "abc".
    EXPECT_EQ(Matching("naziv = 'abc'", pfArithmetic, {foCaseInsensitive}), (Ids{1, 3}));
    // With foNoPartialCompare the star is an ordinary character, so only row 3, which holds "ab*"
    // itself, is equal.
    EXPECT_EQ(Matching("naziv = 'ab*'", pfArithmetic, {foCaseInsensitive, foNoPartialCompare}), (Ids{3}));
    EXPECT_EQ(Matching("naziv = 'abc'", pfArithmetic, {foCaseInsensitive, foNoPartialCompare}), (Ids{1}));
    EXPECT_EQ(Matching("naziv = 'abc'", pfArithmetic, {foNoPartialCompare}), (Ids{}));
    // A value shorter than the prefix does not begin with it.
    EXPECT_EQ(Matching("naziv = 'abcd*'", pfArithmetic, {foCaseInsensitive}), (Ids{2}));
}

TEST_F(Evaluator, ComparisonsBuiltWithoutTextCanBeReusedWithNewValues)
{
    TOCIExpression lookup(&ds, {foNoPartialCompare});
    // The number 1 is given for a text field and has to be stored as text, or it would not compare
    // like the field's own values.
    TOCIExpressionNode *byStatus = lookup.AddFieldCompare(ds.FieldByName("STA_STATUS"), canEQ, false, 1);
    TOCIExpressionNode *byName = lookup.AddFieldCompare(ds.FieldByName("NAZIV"), canEQ, false, "Abc");
    EXPECT_EQ(lookup.Root()->Operator, canAND);
    EXPECT_EQ(byStatus->Right->Value.VarType(), varString);  // typed like the field

    // The tree is built once and reads whichever row is current, so moving the data set is enough
    // between two calls of Evaluate.
    auto matches = [&] {
        Ids ids;
        for (ds.First(); !ds.Eof(); ds.Next())
            if (lookup.Evaluate().AsBoolean())
                ids.push_back(ds.FieldByName("ID")->AsInteger());
        return ids;
    };
    EXPECT_EQ(matches(), Ids{1});

    // Values are changed in the existing nodes. Partial makes "AB" a prefix without a star; names
    // in rows 1, 2 and 3 begin with it when case is ignored, and the status "1" then removes row
    // 2.
    byName->Right->Value = "AB";
    byName->Partial = true;
    lookup.SetOptions({foCaseInsensitive});
    EXPECT_EQ(matches(), (Ids{1, 3}));

    lookup.Clear();
    EXPECT_EQ(lookup.Root(), nullptr);
    EXPECT_TRUE(lookup.Evaluate().IsEmpty());
}

TEST_F(Evaluator, EvaluationErrorsPassToTheCaller)
{
    // Parsing succeeds because the divisor depends on the row; on row 1 it is 1 - 1 = 0.
    auto expr = Parse("iznos / (id - 1) > 0");
    ds.First();
    EXPECT_THROW(expr->Evaluate(), EZeroDivide);
    // Row 1 is still current, and its "Abc" cannot be read as a date.
    EXPECT_THROW(Parse("datum > naziv")->Evaluate(), EVariantError);
}

}  // namespace
