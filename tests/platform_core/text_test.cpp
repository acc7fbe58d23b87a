/*
 * Checks number formatting and parsing, rounding, string routines and the conversions between
 * UTF-8, UTF-16 and code page 1250. Several tests are tables run by one loop that names the
 * failing row. Expected texts follow the system settings: a decimal comma, points between
 * thousands and KM after an amount. One test changes the decimal separator, which formatting and
 * parsing both read, and shows that a guard puts it back, so the remaining tests see the usual
 * settings.
 */
#include "platform/core/codepage.h"
#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// One row of the formatting table. The call is stored as a function, so it runs inside the loop
// and a failure is reported with the name of its row.
struct Case {
    const char *name;
    std::function<String()> produce;
    const char *expected;
};

TEST(Text, NumberFormattingUsesTheSystemLocale)
{
    // FloatToStr keeps 15 significant digits, so 0.1 + 0.2 loses its tiny excess and prints as
    // 0,3. Very small and very large numbers switch to an exponent. Halves go away from zero here:
    // 12.5 to two digits is 13, and -1.25 to one decimal is -1,3. Mask sections stand for
    // positive, negative and zero values, and the choice looks at the rounded number: 0.001 under
    // "0.00" counts as zero and prints "nula".
    const Case cases[] = {
        {"FloatToStr 1/3", [] { return FloatToStr(1.0 / 3); }, "0,333333333333333"},
        {"FloatToStr integer", [] { return FloatToStr(100); }, "100"},
        {"FloatToStr negative", [] { return FloatToStr(-2.5); }, "-2,5"},
        {"FloatToStr small", [] { return FloatToStr(0.00001); }, "0,00001"},
        {"FloatToStr tiny", [] { return FloatToStr(1.5e-7); }, "1,5E-7"},
        {"FloatToStr huge", [] { return FloatToStr(1e20); }, "1E20"},
        {"FloatToStr 0.1+0.2", [] { return FloatToStr(0.1 + 0.2); }, "0,3"},
        {"FloatToStrF general 2 digits rounds half up", [] { return FloatToStrF(12.5, ffGeneral, 2, 0); }, "13"},
        {"FloatToStrF fixed", [] { return FloatToStrF(2.345, ffFixed, 15, 2); }, "2,35"},
        {"FloatToStrF number", [] { return FloatToStrF(1234567.891, ffNumber, 15, 2); }, "1.234.567,89"},
        {"FloatToStrF currency", [] { return FloatToStrF(1234.5, ffCurrency, 15, 2); }, "1.234,50 KM"},
        {"FloatToStrF negative currency", [] { return FloatToStrF(-5, ffCurrency, 15, 2); }, "-5,00 KM"},
        {"FloatToStrF exponent", [] { return FloatToStrF(1234.5, ffExponent, 4, 2); }, "1,235E+03"},
        {"FloatToStrF rounds to unsigned zero", [] { return FloatToStrF(-0.001, ffFixed, 15, 2); }, "0,00"},
        {"FormatFloat thousands", [] { return FormatFloat("#,0.00", 1234.5); }, "1.234,50"},
        {"FormatFloat millions", [] { return FormatFloat("###,###,###,###,##0.00", 1234567.5); }, "1.234.567,50"},
        {"FormatFloat small with thousands", [] { return FormatFloat("#,0.00", 0.5); }, "0,50"},
        {"FormatFloat negative section", [] { return FormatFloat("#,0.00;-#,0.00", -1234.5); }, "-1.234,50"},
        {"FormatFloat bracket section", [] { return FormatFloat("0.00;(0.00);nula", -3); }, "(3,00)"},
        {"FormatFloat zero section", [] { return FormatFloat("0.00;(0.00);nula", 0.001); }, "nula"},
        {"FormatFloat single section negative", [] { return FormatFloat("0.0", -1.25); }, "-1,3"},
        {"FormatFloat percent literal", [] { return FormatFloat("0 %", 45.4); }, "45 %"},
        {"FormatFloat quoted text", [] { return FormatFloat("\"$\"#,0", 1500); }, "$1.500"},
        {"FormatFloat optional decimals", [] { return FormatFloat("0.##", 5); }, "5"},
        {"FormatFloat optional decimals kept", [] { return FormatFloat("0.##", 5.1); }, "5,1"},
        {"FormatFloat leading zeros", [] { return FormatFloat("000", 7); }, "007"},
        {"FormatFloat scientific", [] { return FormatFloat("0.00E+00", 12345); }, "1,23E+04"},
        {"FormatFloat empty mask", [] { return FormatFloat("", 1.5); }, "1,5"},
        {"Format s d",
         [] {
             return Format("%s: %d", {"broj", 42});
         },
         "broj: 42"},
        {"Format width",
         [] {
             // A plain width pads on the left, a minus sign pads on the right: 123 gets five
             // spaces in front and "ab" gets two behind.
             return Format("%8d|%-4s|", {123, "ab"});
         },
         "     123|ab  |"},
        {"Format float precision", [] { return Format("%.3f", {2.5}); }, "2,500"},
        {"Format ip",
         [] {
             return Format("%d.%d.%d.%d", {10, 0, 0, 1});
         },
         "10.0.0.1"},
        {"Format zero-padded", [] { return Format("%.5d", {42}); }, "00042"},
        {"Format index and star",
         [] {
             // A number before the colon picks the argument. The star takes the width from the
             // argument it stands at and the value from the next one, so "%2:*d" prints 7 in a
             // width of 3.
             return Format("%1:s %0:s %2:*d", {"a", "b", 3, 7});
         },
         "b a   7"},
        {"Format number", [] { return Format("%n", {1234.5}); }, "1.234,50"},
        {"Format hex", [] { return Format("%x", {255}); }, "FF"},
        {"Format other strings",
         [] {
             // The three arguments have different types, UTF-16 text, a std::string and a single
             // character, and "%s" takes them all.
             return Format("%s%s%s", {u"a", std::string("b"), 'c'});
         },
         "abc"},
        {"Format size", [] { return Format("%d", {std::vector<int>(3).size()}); }, "3"},
        {"Format percent", [] { return Format("100%%", {}); }, "100%"},
        {"IntToStr", [] { return IntToStr(-17); }, "-17"},
        {"CurrToStr", [] { return CurrToStr(Currency(12.34)); }, "12,34"},
        {"CurrToStr all four decimals", [] { return CurrToStr(Currency(12345.6789)); }, "12345,6789"},
        {"CurrToStr negative whole", [] { return CurrToStr(Currency(-7)); }, "-7"},
        {"CurrToStr negative fraction", [] { return CurrToStr(Currency(-0.5)); }, "-0,5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.produce(), String(c.expected)) << c.name;
}

TEST(Text, ScopedSettingsSwapAndRestore)
{
    {
        // The guard restores the settings when its block ends. Both directions follow the changed
        // separator, as the next checks show.
        ScopedFormatSettings guard;
        FormatSettings().DecimalSeparator = u'.';
        EXPECT_EQ(FloatToStr(2.5), String("2.5"));
        EXPECT_EQ(StrToFloat("2.5"), 2.5L);
    }
    EXPECT_EQ(FloatToStr(2.5), String("2,5"));
    try {
        // Leaving the block through an exception must restore the comma as well, which the check
        // after the handler confirms.
        ScopedFormatSettings guard;
        FormatSettings().DecimalSeparator = u'.';
        throw EAbort();
    } catch (const EAbort &) {
    }
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');
}

TEST(Text, ConversionsRaiseThePlatformErrors)
{
    EXPECT_EQ(StrToInt(" 12"), 12);
    // "$" starts a hexadecimal number: 1F is 16 + 15 = 31.
    EXPECT_EQ(StrToInt("$1F"), 31);
    // The lowest int is written as a subtraction because 2147483648 alone does not fit into an
    // int.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
    // A space is accepted before an integer but not after it, and 2147483648 is one more than the
    // largest 32-bit value.
    for (const char *bad : {"", "12 ", "1.5", "abc", "2147483648", "-"}) {
        try {
            StrToInt(bad);
            // ADD_FAILURE records the row and goes on with the next one, where FAIL would leave
            // the test.
            ADD_FAILURE() << bad;
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.Message, Format("'%s' is not a valid integer value", {bad}));
        }
    }
    // Unlike integers, floating-point texts may have spaces on both sides.
    EXPECT_EQ(StrToFloat(" 1,5 "), 1.5L);
    EXPECT_EQ(StrToFloat("-2E3"), -2000.0L);
    // "1.5" fails because the decimal separator is a comma, and "1.000,5" because thousands points
    // are not accepted on input, although FloatToStrF writes them.
    for (const char *bad : {"1.5", "1,5,0", "", "1e", "1.000,5"})
        EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
    EXPECT_EQ(StrToIntDef("x", 7), 7);
    // An argument of the wrong type and a missing argument both raise the conversion error.
    EXPECT_THROW(Format("%d", {"text"}), EConvertError);
    EXPECT_THROW(Format("%s %s", {"one"}), EConvertError);
}

TEST(Text, RoundingAndNumberTypes)
{
    // Round sends halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, unlike the
    // formatting functions above. Other values go to the nearest integer.
    const std::pair<double, Int64> halves[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0},
                                               {1.5, 2}, {2.6, 3}, {-1.4, -1}};
    for (auto [value, expected] : halves)
        EXPECT_EQ(Round(value), expected) << value;
    // Trunc cuts towards zero, so -2.7 gives -2. The long rows are 2^62 and a half, which take 64
    // significant bits, more than the 53 of a double. The last row is the lowest Int64 and still
    // in range.
    const std::pair<long double, Int64> truncated[] = {{-2.7L, -2},
                                                       {2.7L, 2},
                                                       {2.5L, 2},
                                                       {-2.5L, -2},
                                                       {3, 3},
                                                       {-3, -3},
                                                       {0.2L, 0},
                                                       {-0.2L, 0},
                                                       {0.9999L, 0},
                                                       {4611686018427387904.5L, 4611686018427387904},
                                                       {-4611686018427387904.5L, -4611686018427387904},
                                                       {-9223372036854775808.0L, std::numeric_limits<Int64>::min()}};
    for (auto [value, expected] : truncated)
        EXPECT_EQ(Trunc(value), expected) << double(value);
    // 2^63 is one more than the largest Int64, and a NaN has no integer value, so both raise an
    // exception instead of returning some number.
    EXPECT_THROW(Trunc(9223372036854775808.0L), EInvalidOp);
    EXPECT_THROW(Trunc(std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
    // The fraction keeps the sign of the number: -2.75 is -2 and -0.75.
    EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
    EXPECT_THROW(Round(1e300), EInvalidOp);

    // raw counts ten-thousandths: 1.23456 is 12345.6 of them, rounded to 12346. The sum below is
    // exactly 33000, without the small error that 1.1 + 2.2 has in doubles.
    EXPECT_EQ(Currency(1.23456).raw(), 12346);
    EXPECT_EQ((Currency(1.1) + Currency(2.2)).raw(), 33000);

    // The 6-byte real keeps 40 significant bits: 0.1 is stored a little off, 1/1024 exactly.
    EXPECT_NE(RoundToReal48(0.1), 0.1);
    // Near 0.1 the step between two values of 40 significant bits is 2^-43, so rounding is off by
    // at most 2^-44, about 6e-14.
    EXPECT_NEAR(RoundToReal48(0.1), 0.1, 1e-12);
    EXPECT_EQ(RoundToReal48(1.0 / 1024), 1.0 / 1024);
    // Just above 1 the step is 2^-39, which makes 2^-40 exactly half of it.
    EXPECT_EQ(RoundToReal48(1.0 + std::ldexp(1.0, -40)), 1.0);  // half an ulp rounds to even
    EXPECT_EQ(double(Real48(1e8 + 0.3)), RoundToReal48(1e8 + 0.3));
}

TEST(Text, StringRoutinesCountCharactersOfTheCodePage)
{
    // Positions count characters from 1, not UTF-8 bytes: Č takes two bytes but one place, so the
    // length is 10 and "šuma" starts at 7.
    const String s = "Čačak šuma";
    EXPECT_EQ(Length(s), 10);
    EXPECT_EQ(s[2], u'a');
    EXPECT_EQ(Copy(s, 7, 4), String("šuma"));
    // A count that runs past the end is cut to what is there, and a start past the end gives an
    // empty text.
    EXPECT_EQ(Copy(s, 8, 100), String("uma"));
    EXPECT_EQ(Copy(s, 20, 2), String(""));
    EXPECT_EQ(Pos("šu", s), 7);
    EXPECT_EQ(Pos("x", s), 0);
    EXPECT_EQ(AnsiUpperCase(s), String("ČAČAK ŠUMA"));
    // UpperCase changes only the ASCII letters, while AnsiUpperCase also handles č and š.
    EXPECT_EQ(UpperCase(s), String("ČAčAK šUMA"));
    EXPECT_EQ(AnsiUpperCase("đž µß"), String("ĐŽ µß"));  // µ and ß have no capital in the code page
    EXPECT_EQ(AnsiLowerCase("ĆIRO"), String("ćiro"));
    EXPECT_EQ(Trim("  a b\t "), String("a b"));
    EXPECT_EQ(QuotedStr("it's"), String("'it''s'"));
    EXPECT_EQ(AnsiDequotedStr("'it''s'", u'\''), String("it's"));
    EXPECT_EQ(StringReplace("a.b.c", ".", ",", rfReplaceAll), String("a,b,c"));
    // Without rfReplaceAll only the first match is replaced, and rfIgnoreCase lets "ab" match
    // "Ab".
    EXPECT_EQ(StringReplace("AbAb", "ab", "x", rfIgnoreCase), String("xAb"));
    EXPECT_EQ(CompareText("abc", "ABD") < 0, true);
    EXPECT_TRUE(SameText("Zepik", "ZEPIK"));
    EXPECT_TRUE(AnsiSameText("čaša", "ČAŠA"));
    // The system's language order: č comes after c and before d.
    EXPECT_LT(AnsiCompareText("cvijet", "čaša"), 0);
    EXPECT_LT(AnsiCompareText("čaša", "dan"), 0);
    EXPECT_EQ(AnsiCompareText("Čaša", "čAŠA"), 0);
    String t = "abcdef";
    // Delete takes three characters from position 2, leaving "aef"; Insert then puts XY before
    // position 2. Both change t in place.
    Delete(t, 2, 3);
    Insert("XY", t, 2);
    EXPECT_EQ(t, String("aXYef"));
}

TEST(Text, Utf8ConversionsAgreeWithQtForAsciiAndBeyond)
{
    // Plain ASCII takes a shorter way than other texts: both must give what Qt gives, also for
    // a letter after a long ASCII run, a NUL inside, and bytes that are no UTF-8.
    const std::string longAscii(70, 'x');
    // The text with a NUL is given its length of 3, since a plain literal would end at the NUL.
    // The 70 letters put a long ASCII run before the ž in one row and after it in another.
    const std::string cases[] = {
        "",         "BAN12326.ras",  std::string("a\0b", 3), "\x7f",
        "Čačak",    longAscii + "ž", "ž" + longAscii,        "bad \xc4",
        "\xff\xfe", "😀 x",
    };
    for (const std::string &utf8 : cases) {
        const QString q = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
        const String s(utf8);
        EXPECT_EQ(QString::fromUtf16(s.utf16().data(), qsizetype(s.utf16().size())), q) << utf8;
        EXPECT_EQ(s.toUtf8(), q.toStdString()) << utf8;
        // A C string ends at its first NUL, so this constructor cannot take the row that has one
        // inside.
        if (utf8.find('\0') == std::string::npos) {
            EXPECT_EQ(String(utf8.c_str()), s) << utf8;
        }
    }
    // UTF-16 that is no valid text (a lone surrogate) is written as Qt writes it
    const std::u16string units{u'a', char16_t(0xd800), u'b'};
    EXPECT_EQ(String(units).toUtf8(), QString::fromUtf16(units.data(), 3).toStdString());
}

TEST(CodePage, Cp1250ThroughIconv)
{
    const std::string bytes = "\x8a\x9a\x8e\x9e\xc8\xe8\xc6\xe6\xd0\xf0\x80 A";
    const String text = FromCp1250(bytes);
    EXPECT_EQ(text, String("ŠšŽžČčĆćĐđ€ A"));
    // These letters all exist in the code page, so converting there and back must give the same
    // bytes.
    EXPECT_EQ(ToCp1250(text), bytes);
    // Ω has a near letter and becomes O, while 漢 has none and becomes a question mark.
    EXPECT_EQ(ToCp1250("Ω 漢"), "O ?");  // transliterated where possible
    EXPECT_EQ(ToCp1250("Đ je Ω"), "\xd0 je O") << "a letter it lacks after ones it has";
    EXPECT_TRUE(InCp1250(u'đ'));

    // UTF-8 straight into a field's buffer: always what ToCp1250 writes, cut to the room
    struct Case {
        std::string utf8;
        // The limit counts bytes of the code page, one per character, not bytes of the UTF-8
        // input.
        size_t room;
    } cases[] = {
        {"Hodžić Emina 12", 40},
        {"Šaćir", 3},
        {"€ i Đ", 40},
        {"Ω 漢 ž", 40},
        {"bad \xc4", 40},
        {"\xc0\xaf", 40},
        {"\xed\xa0\x80", 40},
        {"😀 x", 40},
        {"", 5},
        {"Alibegovic Selma 12345", 12},
        {"Mirza Alibegović 99999 Ana", 40},
    };
    // The reference is the whole text converted by ToCp1250 and then cut to the room. The rows
    // include broken UTF-8: a sequence cut short, an overlong form and an encoded surrogate.
    for (const auto &c : cases) {
        char out[64] = {};
        const size_t n = Utf8ToCp1250(c.utf8, out, c.room);
        // The text is built from the returned length, so nothing depends on a terminating NUL in
        // the buffer.
        EXPECT_EQ(std::string(out, n), ToCp1250(String(c.utf8)).substr(0, c.room)) << c.utf8;
        // and read back as text in one step: the same text as through the bytes
        EXPECT_EQ(Utf8ThroughCp1250(c.utf8, c.room), FromCp1250(std::string(out, n))) << c.utf8;
    }
    char out[8] = {};
    // Three places hold Š, a and ć, although these take five bytes in UTF-8. The conversion is an
    // argument of the constructor, so it has filled out before the constructor copies from it.
    EXPECT_EQ(std::string(out, Utf8ToCp1250("Šaćir", out, 3)), "\x8a\x61\xe6");
    EXPECT_FALSE(InCp1250(u'Ω'));
}

}  // namespace
