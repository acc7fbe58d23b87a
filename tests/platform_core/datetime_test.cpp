/*
 * Checks the date type as a count of days with the time as a fraction: encoding and decoding,
 * arithmetic, formatting, parsing and the current time. Formatting and parsing depend on global
 * format settings, and a date without a year also on the clock, so tests replace either through
 * guard objects that restore it at the end of their block.
 */
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/testkit/fixedclock.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, DaysCountFromTheEndOf1899)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30).Value, 0.0);
    // Day 0 is 30 December 1899, so 31 December is 1 and 1 January 1900 is 2.
    EXPECT_EQ(EncodeDate(1900, 1, 1).Value, 2.0);
    EXPECT_EQ(EncodeDate(2004, 3, 5).Value, 38051.0);
    const TDateTime d = EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 30, 250);
    int y, m, day, h, n, s, ms;
    DecodeDate(d, y, m, day);
    DecodeTime(d, h, n, s, ms);
    EXPECT_EQ((std::vector<int>{y, m, day, h, n, s, ms}), (std::vector<int>{2024, 2, 29, 13, 45, 30, 250}));
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 2, 29)), 5);  // Thursday
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);
    EXPECT_EQ(EncodeDate(2024, 3, 1) - EncodeDate(2024, 2, 28), 2.0);
    EXPECT_TRUE(EncodeDate(2024, 1, 1) + 1 > EncodeDate(2024, 1, 1));
    // February 2024 has no 31st, so the day is cut to its last, the 29th. Thirteen months back
    // from January 2024 crosses two year ends and gives December 2022.
    EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 31), 1), EncodeDate(2024, 2, 29));
    EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 15), -13), EncodeDate(2022, 12, 15));
    try {
        EncodeDate(2023, 2, 29);
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message, String("Invalid argument to date encode"));
    }
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST(DateTime, FormatsWithThePlatformLetters)
{
    const TDateTime d = EncodeDate(2004, 3, 5) + EncodeTime(9, 7, 3, 45);
    const std::pair<const char *, const char *> cases[] = {
        {"dd.mm.yyyy hh:nn", "05.03.2004 09:07"},
        {"d.m.yyyy", "5.3.2004"},
        {"hh:mm", "09:07"},  // m after h means minutes
        {"h:m:s.zzz", "9:7:3.045"},
        {"yy/mm/dd", "04.03.05"},  // "/" is the date separator
        {"dddd, d. mmmm yyyy", "petak, 5. mart 2004"},
        {"ddd mmm", "pet mar"},
        {"ddddd", "05.03.2004"},
        {"c", "05.03.2004 09:07:03"},
        {"hh:nn am/pm", "09:07 am"},
        {"'dan' d", "dan 5"},
        {"\"mm\" mm", "mm 03"},
    };
    for (auto [format, expected] : cases)
        EXPECT_EQ(FormatDateTime(format, d), String(expected)) << format;
    EXPECT_EQ(DateTimeToStr(EncodeDate(2004, 3, 5)), String("05.03.2004"));  // no time, no time text
    EXPECT_EQ(FormatDateTime("h AM/PM", EncodeTime(15, 0, 0, 0)), String("3 PM"));
}

TEST(DateTime, ParsesByTheShortDateFormat)
{
    // Fixes the current year at 2026, which a date without a year takes over and the two-digit
    // years are measured from.
    testkit::FixedClock clock(EncodeDate(2026, 6, 15) + 0.5);
    EXPECT_EQ(StrToDate("05.03.2004"), EncodeDate(2004, 3, 5));
    EXPECT_EQ(StrToDate(" 5.3.2004 "), EncodeDate(2004, 3, 5));
    EXPECT_EQ(StrToDate("5.3"), EncodeDate(2026, 3, 5));
    EXPECT_EQ(StrToDate("5.3.04"), EncodeDate(2004, 3, 5));
    // The window starts at 2026 - 50 = 1976: 80 becomes 1980, while 04 would be 1904, before the
    // window, and becomes 2004.
    EXPECT_EQ(StrToDate("5.3.80"), EncodeDate(1980, 3, 5));  // window of 50 years back
    EXPECT_EQ(StrToDateTime("05.03.2004 13:30"), EncodeDate(2004, 3, 5) + EncodeTime(13, 30, 0, 0));
    EXPECT_EQ(StrToTime("1:05:07 PM"), EncodeTime(13, 5, 7, 0));
    for (const char *bad : {"31.02.2024", "2004-03-05", "", "5.3.2004x", "32.1.2004", "1.13.2004"}) {
        try {
            StrToDate(bad);
            ADD_FAILURE() << bad;
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.Message, String("'") + bad + "' is not a valid date");
        }
    }
    EXPECT_THROW(StrToTime("25:00"), EConvertError);
    {
        // The guard restores the settings at the end of the block. With the new order and
        // separator the text 2004-03-05, refused above, is a valid date.
        ScopedFormatSettings guard;
        FormatSettings().ShortDateFormat = "yyyy-mm-dd";
        FormatSettings().DateSeparator = u'-';
        EXPECT_EQ(StrToDate("2004-03-05"), EncodeDate(2004, 3, 5));
    }
}

TEST(DateTime, ClockIsInjectable)
{
    const TDateTime real = Now();
    {
        testkit::FixedClock clock(EncodeDate(2026, 1, 2) + EncodeTime(10, 30, 0, 0));
        EXPECT_EQ(Date(), EncodeDate(2026, 1, 2));
        EXPECT_EQ(Time(), EncodeTime(10, 30, 0, 0));
        // The unit is a day: 2 January 10:30 becomes 3 January 10:30.
        clock.Advance(1);
        EXPECT_EQ(FormatDateTime("dd.mm.yyyy hh:nn", Now()), String("03.01.2026 10:30"));
    }
    EXPECT_LT(Now() - real, 1.0);  // the system's clock is back
}

}  // namespace
