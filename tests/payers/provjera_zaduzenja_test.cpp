// The arithmetic of the payer card's assessment check: months of a period, the assessment and
// the difference in exact decimals, and the input filter of its number fields.
#include "payers/ProvjeraZaduzenja.h"

#include "platform/core/datetime.h"

#include <gtest/gtest.h>

namespace {

std::string utf8(const String &s) { return s.toUtf8(); }

// The day count is divided by 30 and rounded to the nearest whole, a tie going to the even side:
// 45 days are 1.5 and give 2, 75 are 2.5 and also give 2, 105 are 3.5 and give 4. A shorter
// period, even one that ends before it starts, gives 1.
TEST(ProvjeraZaduzenja, MonthsAreDaysOverThirtyHalvesToEvenAtLeastOne)
{
    const TDateTime pocetak = EncodeDate(2023, 1, 1);
    const struct {
        int dana, mjeseci;
    } slucajevi[] = {{45, 2}, {75, 2}, {105, 4}, {10, 1}, {89, 3}, {0, 1}, {-40, 1}, {400, 13}};
    for (const auto &s : slucajevi)
        EXPECT_EQ(BrojMjeseci(pocetak, TDateTime(pocetak.Value + s.dana)), s.mjeseci) << s.dana << " days";
    // The fraction of a day is dropped before the division: 75 days give 2, while 75.9 over 30 is
    // 2.53 and would round to 3.
    EXPECT_EQ(BrojMjeseci(pocetak, TDateTime(pocetak.Value + 75.9)), 2) << "whole days";
    EXPECT_EQ(BrojMjeseci(TDateTime(0), pocetak), 1) << "a date missing";
}

// The product is rounded once, at the end: 33,333 x 3 is 99,999 and gives 100,00, where rounding
// the monthly amount first would give 99,99. The longest row needs more than 64 bits in
// hundredths, so neither a double nor a 64-bit integer would pass it.
TEST(ProvjeraZaduzenja, AssessmentAndDifferenceAreExactWithTwoDecimals)
{
    EXPECT_EQ(utf8(Zaduzenje("52,50", "3", 3)), "472,50");
    EXPECT_EQ(utf8(Razlika("500,00", "472,50")), "27,50");
    EXPECT_EQ(utf8(Razlika("400,00", "472,50")), "-72,50");
    const struct {
        const char *mjesecno, *broj;
        int mjeseci;
        const char *zaduzenje;
    } slucajevi[] = {
        {"1,005", "1", 1, "1,01"},  // as a float 1,005 is below the half
        {"0,1", "3", 1, "0,30"},
        {"33,333", "3", 1, "100,00"},  // 99,999
        {"52,5", "2,5", 2, "262,50"},
        {"9999999999999,99", "9999", 120, "11998799999999988001,20"},
        {"52,50", "", 3, "0,00"},  // unreadable numbers count 0
        {"52,50", "tri", 3, "0,00"},
        {"5,2,5", "3", 3, "0,00"},
        {",", "3", 3, "0,00"},
        {"52.50", "3", 3, "0,00"},              // the comma is the decimal separator
        {"12345678901234567", "1", 1, "0,00"},  // more digits than a field takes
        {" 52,50 ", "3", 1, "157,50"},
        {",5", "3", 1, "1,50"},
    };
    for (const auto &s : slucajevi)
        EXPECT_EQ(utf8(Zaduzenje(s.mjesecno, s.broj, s.mjeseci)), s.zaduzenje) << s.mjesecno << " x " << s.broj;
    EXPECT_EQ(utf8(Razlika("", "")), "0,00");
    EXPECT_EQ(utf8(Razlika("-0,005", "")), "-0,01") << "a half away from zero";
    EXPECT_EQ(utf8(TekstIznosa(Currency(-20))), "-20,00");
    // Currency counts in ten-thousandths: raw 123456789 is 12345,6789, shown as 12345,68.
    EXPECT_EQ(utf8(TekstIznosa(Currency::fromRaw(123456789))), "12345,68");
}

// The text already in the field decides: one of fifteen characters still takes a digit, one of
// sixteen takes nothing but backspace (character 8).
TEST(ProvjeraZaduzenja, NumberFieldsTakeDigitsOneSeparatorAndOnlyBackspacePastFifteen)
{
    const struct {
        const char *tekst;
        char16_t znak;
        bool dozvoljen;
    } slucajevi[] = {
        {"", u'5', true},
        {"52", u',', true},
        {"52,5", u',', false},
        {"52", u'.', false},
        {"52", u'a', false},
        {"52", u'-', false},
        {"52,5", 8, true},
        {"123456789012345", u'6', true},
        {"1234567890123456", u'7', false},
        {"1234567890123456", u',', false},
        {"1234567890123456", 8, true},
    };
    for (const auto &s : slucajevi)
        EXPECT_EQ(ZnakBrojaDozvoljen(s.tekst, s.znak), s.dozvoljen) << s.tekst << " + " << char(s.znak);
}

}  // namespace
