// What an expression control prints: the functions of the language, FORMATNUMERIC around them,
// numbers and columns, and every other text as it is written.
#include "banded/PRExpression.h"
#include "platform/core/text.h"

#include <gtest/gtest.h>

namespace {

// Runs report expression strings through ParseExpression and checks the kind, text, format and
// aggregate of the result. The callback is the parser's test of what counts as a column: only
// IZNOS and IME, in any case. A bare name it rejects, such as PREZIME, is expected back as plain
// text.
TPRExpression parse(const char *text)
{
    return ParseExpression(text, [](const String &name) { return SameText(name, "IZNOS") || SameText(name, "IME"); });
}

TEST(PRExpression, KnowsItsFunctionsAndPrintsAnyOtherTextAsWritten)
{
    // In Format the separators change places: a pattern written with dots for thousands and a
    // comma for decimals, '###.###.##0,00', is expected as ###,###,##0.00, and '0,0' as 0.0.
    const struct {
        const char *Text;
        TPRExpression::TKind Kind;
        const char *Value;
        TRepDBCalcType Aggregate;
        const char *Format;
    } cases[] = {
        {"PAGENO", TPRExpression::ekPageNo, "", dcCount, ""},
        {"COUNT", TPRExpression::ekAggregate, "", dcCount, ""},
        {" sum( IZNOS ) ", TPRExpression::ekAggregate, "IZNOS", dcSum, ""},
        {"AVERAGE(IZNOS)", TPRExpression::ekAggregate, "IZNOS", dcAverage, ""},
        {"MIN(IZNOS)", TPRExpression::ekAggregate, "IZNOS", dcMinimum, ""},
        {"MAX(IZNOS)", TPRExpression::ekAggregate, "IZNOS", dcMaximum, ""},
        {"FORMATNUMERIC('###.###.##0,00', SUM(IZNOS))", TPRExpression::ekAggregate, "IZNOS", dcSum, "###,###,##0.00"},
        {"FORMATNUMERIC('0,0', IZNOS)", TPRExpression::ekColumn, "IZNOS", dcCount, "0.0"},
        {"0", TPRExpression::ekNumber, "0", dcCount, ""},
        {"0.", TPRExpression::ekNumber, "0.", dcCount, ""},
        {"IME", TPRExpression::ekColumn, "IME", dcCount, ""},
        // Not a column, an unknown function, a call left open, text after a value.
        {"PREZIME", TPRExpression::ekText, "PREZIME", dcCount, ""},
        {"Korisnik :PERO", TPRExpression::ekText, "Korisnik :PERO", dcCount, ""},
        {"SUM(IZNOS", TPRExpression::ekText, "SUM(IZNOS", dcCount, ""},
        {"FORMATNUMERIC('0,00', SUM(IZNOS)", TPRExpression::ekText, "FORMATNUMERIC('0,00', SUM(IZNOS)", dcCount, ""},
        {"PAGENO 2", TPRExpression::ekText, "PAGENO 2", dcCount, ""},
        {"", TPRExpression::ekText, "", dcCount, ""},
    };
    for (const auto &c : cases) {
        const TPRExpression e = parse(c.Text);
        EXPECT_EQ(e.Kind, c.Kind) << c.Text;
        EXPECT_EQ(e.Text, String(c.Value)) << c.Text;
        EXPECT_EQ(e.Format, String(c.Format)) << c.Text;
        // The dcCount in rows of other kinds only fills the struct, so the aggregate is compared
        // just where the kind gives it a meaning.
        if (c.Kind == TPRExpression::ekAggregate) {
            EXPECT_EQ(e.Aggregate, c.Aggregate) << c.Text;
        }
    }
}

}  // namespace
