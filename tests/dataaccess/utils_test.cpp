// Version numbers, LIKE masks, LastPos and the tolerant variant comparison.
#include "dataaccess/OciUtils.h"

#include "platform/core/errors.h"
#include "platform/core/variant.h"

#include <gtest/gtest.h>

// Each part after the first takes two decimal digits, so 8.1.7.0.0 reads as 8 01 07 00 00. Missing
// parts count as zero, spaces around parts are ignored, an empty text gives 0 and a part that is
// not a number throws.
TEST(VersionToNumber, GroupsOfHundreds)
{
    EXPECT_EQ(VersionToNumber("8.1.7.0.0"), 801070000);
    EXPECT_EQ(VersionToNumber("8.0.5"), 800050000);
    EXPECT_EQ(VersionToNumber(" 8 . 0 .3.0.0"), 800030000);
    EXPECT_EQ(VersionToNumber(""), 0);
    EXPECT_THROW(VersionToNumber("8.x"), EConvertError);
}

TEST(MatchMask, PatternCases)
{
    // The escaped sign stands for itself, so only a real percent sign matches it. ABCBD against
    // A%BD needs a second try: the first B is followed by C, and the match must go on to the later
    // B.
    struct Case {
        const char *value, *mask;
        bool ignoreCase, expected;
    } cases[] = {
        {"ABC", "A%", false, true},     {"", "%", false, true},          {"", "_", false, false},
        {"A%B", "A\\%B", false, true},  {"AXB", "A\\%B", false, false},  {"AB", "A_B", false, false},
        {"AXB", "A_B", false, true},    {"abc", "A%", false, false},     {"abc", "A%", true, true},
        {"ABCBD", "A%BD", false, true}, {"ABCBE", "A%BD", false, false}, {"ABC", "%_C", false, true},
        {"A", "%__", false, false},     {"X50%", "%\\%", false, true},   {"ABC", "", false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MatchMask(c.value, c.mask, c.ignoreCase, u'%', u'_', u'\\'), c.expected)
            << c.value << " LIKE " << c.mask;
}

// Positions count from 1, so 0 is free to mean not found; an empty search text also gives 0.
TEST(LastPos, FindsTheLastOccurrence)
{
    EXPECT_EQ(LastPos("a.b.c", "."), 4);
    EXPECT_EQ(LastPos("abcabc", "bc"), 5);
    EXPECT_EQ(LastPos("abc", "x"), 0);
    EXPECT_EQ(LastPos("", "x"), 0);
    EXPECT_EQ(LastPos("abc", ""), 0);
}

TEST(VariantsEqual, ToleratesWhatTheClientLoses)
{
    // A date-time counts in days, so dividing by 86400 turns seconds into its unit: half a second
    // apart is still equal, two seconds are not.
    const TDateTime day = EncodeDate(2024, 3, 1);
    EXPECT_TRUE(VariantsEqual(Variant(day + 0.5 / 86400), Variant(day)));
    EXPECT_FALSE(VariantsEqual(Variant(day + 2.0 / 86400), Variant(day)));
    EXPECT_FALSE(VariantsEqual(Variant(1.0), Variant(1.0000001)));
    EXPECT_TRUE(VariantsEqual(Variant(1.0), Variant(1.0 + 1e-12)));
    // Type matters before value: an integer 1 and a floating 1.0 differ, just as Null and
    // Unassigned do.
    EXPECT_FALSE(VariantsEqual(Variant(1), Variant(1.0)));
    EXPECT_TRUE(VariantsEqual(Null, Null));
    EXPECT_TRUE(VariantsEqual(Unassigned, Unassigned));
    EXPECT_FALSE(VariantsEqual(Null, Unassigned));
    EXPECT_TRUE(VariantsEqual(Variant("abc"), Variant("abc")));
    EXPECT_FALSE(VariantsEqual(Variant("abc"), Variant("ABC")));
}
