/*
 * Checks the date functions beneath the date edits: month arithmetic, calendar rules, the century
 * window, and the format and mask built from the short date format. Reading text depends on the
 * clock, which supplies the century and a missing year, so those tests fix the clock first. The
 * order of day, month and year is passed to the reading functions as a format, and does not come
 * from the global settings there.
 */
#include "shell/DatumFje.h"

#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/testkit/fixedclock.h"

#include <gtest/gtest.h>

namespace {

// The clock at noon of the given day.
struct ClockAt : testkit::FixedClock {
    ClockAt(int y, int m, int d) : FixedClock(EncodeDate(y, m, d) + 0.5) {}
};

TDateTime day(int y, int m, int d) { return EncodeDate(y, m, d); }

TEST(DatumFje, MonthArithmeticCutsTheDayAndKeepsTheTime)
{
    // 31 January plus a month would be 31 February, so the day is cut to the last one the month
    // has: 29 in 2024, 28 in 2023.
    EXPECT_EQ(AddMonths(1, day(2024, 1, 31)), day(2024, 2, 29));
    EXPECT_EQ(AddMonths(1, day(2023, 1, 31)), day(2023, 2, 28));
    EXPECT_EQ(AddMonths(-13, day(2024, 3, 15)), day(2023, 2, 15));
    EXPECT_EQ(AddMonths(12, day(2024, 12, 31)), day(2025, 12, 31));
    EXPECT_EQ(AddMonths(-1, day(2024, 1, 10)), day(2023, 12, 10));
    EXPECT_EQ(AddYears(1, day(2024, 2, 29)), day(2025, 2, 28));
    // Here 2 is days and 1 is months: 31 January goes to 29 February and two days later it is 2
    // March.
    EXPECT_EQ(AddToDate(day(2024, 1, 31), 2, 1, 0), day(2024, 3, 2));
    EXPECT_EQ(AddMonths(1, day(2024, 1, 31) + 0.25), day(2024, 2, 29) + 0.25);
}

TEST(DatumFje, CalendarRules)
{
    EXPECT_TRUE(LeapYear(2000));
    EXPECT_FALSE(LeapYear(1900));
    EXPECT_TRUE(LeapYear(2024));
    EXPECT_EQ(MonthLength(2023, 2), 28);
    EXPECT_EQ(MonthLength(2024, 4), 30);
    EXPECT_FALSE(DatePartsValid(2024, 2, 30));
    EXPECT_FALSE(DatePartsValid(0, 1, 1));
    EXPECT_TRUE(DatePartsValid(9999, 12, 31));
}

TEST(DatumFje, CenturyWindowFollowsTheClock)
{
    {
        // In 2026 the window runs from 1966 to 2065, that is from 60 years back to 39 ahead. 66 is
        // its first year and 65 its last; 100 is no two-digit year and stays as it is.
        ClockAt clock(2026, 6, 1);
        EXPECT_EQ(CenturyYear(66), 1966);
        EXPECT_EQ(CenturyYear(99), 1999);
        EXPECT_EQ(CenturyYear(0), 2000);
        EXPECT_EQ(CenturyYear(65), 2065);
        EXPECT_EQ(CenturyYear(100), 100);
    }
    // In 1987 the window is 1927 to 2026 and in 2086 it is 2026 to 2125, so 2026 lies on its last
    // and its first year. In 2087 it starts at 2027, and 26 becomes 2126.
    for (int year : {1987, 2026, 2086}) {
        ClockAt clock(year, 1, 1);
        EXPECT_EQ(TextToDate("DD/MM/YY", "05.03.26"), day(2026, 3, 5)) << year;
    }
    ClockAt clock(2087, 1, 1);
    EXPECT_EQ(TextToDate("DD/MM/YY", "05.03.26"), day(2126, 3, 5));
}

TEST(DatumFje, FormatAndMaskFollowTheShortDateFormat)
{
    ScopedFormatSettings keep;
    FormatSettings().ShortDateFormat = "d.M.yyyy";
    EXPECT_EQ(DefaultDateFormat(true), String("DD/MM/YYYY"));
    EXPECT_EQ(DefaultDateFormat(false), String("DD/MM/YY"));
    EXPECT_EQ(DefaultDateMask(u' ', true), String("!99/99/9999;1; "));
    EXPECT_EQ(DefaultDateMask(u'_', false), String("!99/99/99;1;_"));
    FormatSettings().ShortDateFormat = "yyyy-mm-dd";
    EXPECT_EQ(DefaultDateFormat(true), String("YYYY/MM/DD"));
    EXPECT_EQ(DefaultDateMask(u' ', true), String("!9999/99/99;1; "));
    // The argument decides the length of the year, not the setting: "yy" still gives YYYY.
    FormatSettings().ShortDateFormat = "m/d/yy";
    EXPECT_EQ(DefaultDateFormat(true), String("MM/DD/YYYY"));
    // The x is passed over and y decides the order; a format with none of the letters falls back
    // to day first.
    EXPECT_EQ(DateOrder("xyz"), TDateOrder::doYMD);
    EXPECT_EQ(DateOrder("--"), TDateOrder::doDMY);
}

TEST(DatumFje, ReadsTypedDates)
{
    ClockAt clock(2026, 6, 1);
    // The texts use points although the formats have slashes. A year of 0026 counts as 26 and goes
    // through the century window, and an empty text succeeds with zero.
    struct Case {
        const char *format;
        const char *text;
        TDateTime expected;
    } cases[] = {
        {"DD/MM/YYYY", "05.03.2026", day(2026, 3, 5)},
        {"DD/MM/YYYY", "05.03.0026", day(2026, 3, 5)},
        {"DD/MM/YYYY", "05.03.1999", day(1999, 3, 5)},
        {"DD/MM/YYYY", "5.3.", day(2026, 3, 5)},  // free: no year is this year
        {"DD/MM/YYYY", " 5 . 3 . 99", day(1999, 3, 5)},
        {"MM/DD/YYYY", "03.05.2026", day(2026, 3, 5)},
        {"YYYY/MM/DD", "2026.03.05", day(2026, 3, 5)},
        {"DD/MM/YYYY", "", TDateTime(0)},
    };
    for (const Case &c : cases) {
        TDateTime result;
        ASSERT_TRUE(TextToDateOk(c.format, c.text, result)) << c.text;
        EXPECT_EQ(result, c.expected) << c.text;
    }
}

TEST(DatumFje, RefusesWhatIsNotADate)
{
    ClockAt clock(2026, 6, 1);
    // Blanks between points are refused, unlike the empty text above, which is read as no date.
    for (const char *text : {"31.02.2024", "00.01.2024", "12.13.2024", "ab.cd.efgh", "1.2.3.4", "  .  .    "}) {
        TDateTime result;
        EXPECT_FALSE(TextToDateOk("DD/MM/YYYY", text, result)) << text;
    }
    try {
        TextToDate("DD/MM/YYYY", "31.02.2024");
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message, String("31.02.2024 nije validan datum!"));
    }
    // The default comes back without its time: the 0.7 is dropped.
    EXPECT_EQ(TextToDateDef("DD/MM/YYYY", "x", day(2020, 1, 2) + 0.7), day(2020, 1, 2));
}

}  // namespace
