/*
 * Checks how a Variant takes its type from the C++ value it is built from, how it converts to
 * text, numbers and dates, how two of them compare and how arrays behave when copied. The expected
 * texts have a decimal comma and day.month.year dates, so these conversions depend on the format
 * settings in force. Each test builds its own values and leaves nothing for the next.
 */
#include "platform/core/errors.h"
#include "platform/core/variant.h"

#include <gtest/gtest.h>

namespace {

TEST(Variant, KindsAndConversions)
{
    EXPECT_EQ(VarType(Variant()), varEmpty);
    EXPECT_EQ(VarType(Null), varNull);
    EXPECT_EQ(VarType(Variant(std::int16_t(3))), varSmallint);
    EXPECT_EQ(VarType(Variant(3)), varInteger);
    // 3 * 2^40 is beyond 32 bits, so the value is held as a double, which still represents it
    // exactly.
    EXPECT_EQ(VarType(Variant(3LL << 40)), varDouble);
    EXPECT_EQ(VarType(Variant(2.5)), varDouble);
    EXPECT_EQ(VarType(Variant(Currency(2.5))), varCurrency);
    EXPECT_EQ(VarType(Variant(EncodeDate(2004, 3, 5))), varDate);
    EXPECT_EQ(VarType(Variant("x")), varString);
    EXPECT_EQ(VarType(Variant(u"x")), varString);  // not taken for a Boolean pointer test
    EXPECT_EQ(VarType(Variant(std::string("x"))), varString);
    EXPECT_EQ(VarType(Variant(true)), varBoolean);
    EXPECT_TRUE(VarIsArray(VarArrayOf({1, "a"})));

    EXPECT_EQ(Variant(2.5).AsString(), String("2,5"));
    EXPECT_EQ(Variant(EncodeDate(2004, 3, 5)).AsString(), String("05.03.2004"));
    EXPECT_EQ(Variant(true).AsString(), String("True"));
    // True is -1 as a number, not 1, and compares equal to -1 below.
    EXPECT_EQ(Variant(true).AsInteger(), -1);
    EXPECT_EQ(Variant(2.5).AsInteger(), 2);  // halves to even
    EXPECT_EQ(Variant("1,25").AsFloat(), 1.25);
    EXPECT_EQ(Variant("12").AsInteger(), 12);
    EXPECT_EQ(Variant("05.03.2004").AsDateTime(), EncodeDate(2004, 3, 5));
    // An empty Variant reads as "" and 0, while Null throws on the same calls and needs VarToStr
    // or VarToStrDef.
    EXPECT_EQ(Variant().AsString(), String());
    EXPECT_EQ(Variant().AsInteger(), 0);
    EXPECT_EQ(VarToStr(Null), String());
    EXPECT_EQ(VarToStrDef(Null, "-"), String("-"));
    EXPECT_EQ(VarAsType(Variant("7"), varInteger), Variant(7));
    try {
        Variant("abc").AsFloat();
        FAIL();
    } catch (const EVariantError &e) {
        EXPECT_EQ(e.Message, String("Invalid variant type conversion"));
    }
    EXPECT_THROW(Null.AsString(), EVariantError);
    EXPECT_THROW(Null.AsInteger(), EVariantError);
}

TEST(Variant, Comparisons)
{
    EXPECT_TRUE(Null == Null);
    EXPECT_FALSE(Null == Variant(0));
    EXPECT_TRUE(Null < Variant(-5));
    EXPECT_TRUE(Variant() == Variant(0));
    EXPECT_TRUE(Variant() == Variant(""));
    EXPECT_TRUE(Variant(std::int16_t(3)) == Variant(3.0));
    EXPECT_TRUE(Variant("10") > Variant(9));    // the string is read as a number
    EXPECT_TRUE(Variant("10") < Variant("9"));  // two strings compare as text
    EXPECT_TRUE(Variant("abc") != Variant("ABC"));
    EXPECT_TRUE(Variant("05.03.2004") == Variant(EncodeDate(2004, 3, 5)));
    EXPECT_TRUE(Variant(Currency(1.5)) == Variant(1.5));
    EXPECT_TRUE(Variant(true) == Variant(-1));
    EXPECT_THROW((void)(Variant("abc") < Variant(1)), EVariantError);
    // Elements compare by value, so integer 1 matches 1.0.
    EXPECT_TRUE(VarArrayOf({1, "a"}) == VarArrayOf({1.0, "a"}));
    EXPECT_FALSE(VarArrayOf({1, "a"}) == VarArrayOf({1, "b"}));
}

TEST(Variant, ArraysCopyOnWrite)
{
    Variant a = VarArrayOf({1, 2, 3});
    Variant b = a;
    b[1] = "x";
    EXPECT_EQ(a[1], Variant(2));
    EXPECT_EQ(b[1], Variant("x"));
    EXPECT_EQ(VarArrayHighBound(a, 1), 2);
    // Indexes run from 0 to 2, so 3 is the first one outside.
    EXPECT_THROW(a[3], EVariantError);
}

}  // namespace
