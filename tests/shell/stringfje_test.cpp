/*
 * Checks the shell's text helpers: replacing, padding, reading and formatting numbers, removing
 * diacritics, and the control digit, birth date and sex held in a JMBG. Many of them hand their
 * result back through a reference, and the tests reuse one variable for several calls, so a value
 * left over from the call before would show.
 */
#include "shell/StringFje.h"

#include "platform/core/formatsettings.h"

#include <gtest/gtest.h>

namespace {

// ZamijeniTekst changes its text in place, so a copy is made for it and returned.
String replaced(const char *text, const char *find, const char *replacement, int flags)
{
    String s = text;
    ZamijeniTekst(s, find, replacement, flags);
    return s;
}

}  // namespace

// The flags are bits. With 0, case is ignored and one hit is replaced: "Abc abc ABC" gives "x abc
// ABC". ztVelikaMalaSlova makes case count, and ztCijelaRijec passes over "abcd" but accepts
// "abc;", as the semicolon ends the word.
TEST(ZamijeniTekst, FlagsSelectCaseWordAndCount)
{
    struct Case {
        const char *text, *find, *replacement;
        int flags;
        const char *expected;
    };
    const Case cases[] = {
        {"Abc abc ABC", "abc", "x", 0, "x abc ABC"},
        {"Abc abc ABC", "abc", "x", ztSvaPojavljivanja, "x x x"},
        {"Abc abc ABC", "abc", "x", ztSvaPojavljivanja | ztVelikaMalaSlova, "Abc x ABC"},
        {"abcd abc", "abc", "x", ztCijelaRijec | ztSvaPojavljivanja, "abcd x"},
        {"abc;", "abc", "x", ztCijelaRijec, "x;"},
        {"čaša ČAŠA", "čaša", "x", ztSvaPojavljivanja, "x x"},
        // The replacement is never searched again.
        {"aa", "a", "aa", ztSvaPojavljivanja, "aaaa"},
        {"nothing", "zz", "x", ztSvaPojavljivanja, "nothing"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(replaced(c.text, c.find, c.replacement, c.flags), String(c.expected)) << c.text;
}

TEST(DopuniTekst, PadsInFrontOrAtEnd)
{
    String r;
    DopuniTekst("7", u'0', 2, r, false);
    EXPECT_EQ(r, String("07"));
    DopuniTekst("7", u'*', 3, r, true);
    EXPECT_EQ(r, String("7**"));
    // An empty text stays empty instead of becoming "00", and a text longer than the width is not
    // cut.
    DopuniTekst("", u'0', 2, r, false);
    EXPECT_EQ(r, String(""));
    DopuniTekst("123", u'0', 2, r, false);
    EXPECT_EQ(r, String("123"));
}

TEST(TekstUBroj, ReadsWithTheLocaleSeparatorAndNeverRaises)
{
    int i = -1;
    EXPECT_TRUE(TekstUCijeliBroj("42", i));
    EXPECT_EQ(i, 42);
    EXPECT_FALSE(TekstUCijeliBroj("4x", i));
    // A failed read sets the result to 0; the 42 from before does not survive.
    EXPECT_EQ(i, 0);
    double d = -1;
    EXPECT_TRUE(TekstUDecimalniBroj("3,25", d));
    EXPECT_DOUBLE_EQ(d, 3.25);
    EXPECT_TRUE(TekstUDecimalniBroj("3.25", d));
    EXPECT_DOUBLE_EQ(d, 3.25);
    EXPECT_FALSE(TekstUDecimalniBroj("3,2x", d));
    EXPECT_DOUBLE_EQ(TekstUBroj("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(TekstUBroj("abc"), 0);
    // 1e39 fits a double but lies above the largest single, about 3.4e38; it reads as 0.
    EXPECT_DOUBLE_EQ(TekstUBroj("1e39"), 0);
}

// S is the sum of the first twelve digits weighted 7 6 5 4 3 2 twice over, and m is S mod 11. The
// check digit is 11 - m, except 0 for m = 0 and 1 for m = 1. In the last case S = 7 and m = 7 ask
// for 4, so the 0 fails.
TEST(JMBG, CheckDigitRule)
{
    struct Case {
        const char *jmbg;
        bool valid;
    };
    const Case cases[] = {
        {"0101990100005", true},                               // S = 61, m = 6: 11 - 6
        {"0101990100007", false}, {"0101 990 100 005", true},  // blanks are ignored
        {"010199010000", false},                               // twelve digits
        {"0200000000001", true},                               // S = 12, m = 1: the check digit is 1
        {"0200000000000", false}, {"2000040000000", true},     // S = 22, m = 0
        {"3000000000001", true},                               // S = 21, m = 10: 11 - 10
        {"A000000000000", true},                               // a letter counts as 0
        {"1000000000000", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JMBGIspravan(c.jmbg), c.valid) << c.jmbg;
}

// The first seven digits are day, month and a three-digit year. Years up to 800 count from 2000
// and later ones from 1000, so 005 is 2005, 800 is 2800 and 801 is 1801. An impossible day such as
// 31 February fails and leaves 1.1.0001.
TEST(JMBG, DateOfBirthAndSex)
{
    TDateTime date;
    EXPECT_TRUE(DatumRodjenjaIzJMBG("1503975170008", date));
    EXPECT_EQ(date, EncodeDate(1975, 3, 15));
    EXPECT_TRUE(DatumRodjenjaIzJMBG("0101005", date));
    EXPECT_EQ(date, EncodeDate(2005, 1, 1));
    EXPECT_TRUE(DatumRodjenjaIzJMBG("0101800", date));
    EXPECT_EQ(date, EncodeDate(2800, 1, 1));
    EXPECT_TRUE(DatumRodjenjaIzJMBG("0101801", date));
    EXPECT_EQ(date, EncodeDate(1801, 1, 1));
    EXPECT_FALSE(DatumRodjenjaIzJMBG("3102975", date));
    EXPECT_EQ(date, EncodeDate(1, 1, 1));
    EXPECT_FALSE(DatumRodjenjaIzJMBG("310297", date));

    String sex;
    // Digits ten to twelve decide: 499 is still male, 500 already female. The check digit plays no
    // part, as this number would need a 1 at its end.
    EXPECT_TRUE(SpolIzJMBG("0101975174990", sex));
    EXPECT_EQ(sex, String("M"));
    EXPECT_TRUE(SpolIzJMBG("0101975175000", sex));
    EXPECT_EQ(sex, String("Z"));
    EXPECT_FALSE(SpolIzJMBG("01019751749", sex));
    EXPECT_EQ(sex, String("?"));
}

TEST(UkloniKvacice, KeepsTheCase)
{
    String r;
    // The letter đ becomes two letters, so the result can be longer than the text.
    UkloniKvacice("Đurđević Šćepan Žižić", r);
    EXPECT_EQ(r, String("Djurdjevic Scepan Zizic"));
}

// The two counts are digits before and after the comma. Surplus decimals are cut, not rounded:
// 12.96 with one decimal gives "012,9". No digits in front drop the whole part, and no decimals
// drop the comma too.
TEST(FormatirajBroj, FixedDigits)
{
    String r;
    FormatirajBroj(2, 2, r, 7.25);
    EXPECT_EQ(r, String("07,25"));
    FormatirajBroj(3, 1, r, 12.96);
    EXPECT_EQ(r, String("012,9"));
    FormatirajBroj(0, 2, r, 7.05);
    EXPECT_EQ(r, String(",05"));
    FormatirajBroj(2, 0, r, 7.99);
    EXPECT_EQ(r, String("07"));
}
