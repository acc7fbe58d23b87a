// Variable buffers and conversions, without a statement.
#include "dataaccess/OciErrors.h"
#include "dataaccess/OciWrapperVariable.h"

#include "expect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Returns the element's bytes as the variable holds them, cut by the reported length and not by a
// terminating zero. A null comes back as a marker text, which keeps it apart from an empty string.
std::string stored(TOCIVariable &v, int index = 0)
{
    void *data = nullptr;
    int length = 0;
    if (!v.GetData(index, data, length))
        return "<null>";
    return std::string(static_cast<const char *>(data), size_t(length));
}

}  // namespace

TEST(Variable, DataTypeSetsExternalTypeAndSize)
{
    TOCIVariable v(nullptr);
    v.SetDataType(otString);
    EXPECT_EQ(v.ExternalType(), SQLT_CHR);
    // Setting the type also sets a default size, so SetDataSize has to come after SetDataType.
    EXPECT_EQ(v.DataSize(), 255);
    v.SetDataType(otDateTime);
    EXPECT_EQ(v.ExternalType(), SQLT_DAT);
    EXPECT_EQ(v.DataSize(), 7);
    v.SetDataType(otLong);
    // A long has no size until one is given, and without one it is kept in pieces.
    EXPECT_EQ(v.DataSize(), 0);
    EXPECT_TRUE(v.IsPieced());
    // the element holds up to 4000 bytes: room for 2000 characters of UTF-8, or 4000 raw bytes
    v.SetDataSize(2000);
    EXPECT_FALSE(v.IsPieced());
    // At two bytes a character this would need 4002 bytes, just over what an element holds.
    v.SetDataSize(2001);
    EXPECT_TRUE(v.IsPieced());
    v.SetDataType(otRaw);
    v.SetDataSize(4000);
    EXPECT_FALSE(v.IsPieced());
    v.SetDataSize(4001);
    EXPECT_TRUE(v.IsPieced());
}

TEST(Variable, StringRulesTrimEmptyAndSize)
{
    TOCIVariable v(nullptr);
    v.SetDataType(otString);
    v.SetDataSize(10);
    // Eleven characters for a size of ten: the value is refused, not cut.
    expectError<EOCIDBError>([&] { v.SetValue(0, "abcdefghijk"); }, "NOE10/VAR - Podatak prevelik za varijablu");
    // Trailing blanks and carriage returns are kept by default; StrsTrim below removes both but
    // leaves a tab alone.
    v.SetValue(0, "abc\r  ");
    EXPECT_EQ(stored(v), "abc\r  ");
    v.StrsTrim = true;
    v.SetValue(0, "abc\r  ");
    EXPECT_EQ(stored(v), "abc");
    v.SetValue(0, "abc\t");
    EXPECT_EQ(stored(v), "abc\t");

    // An empty text is a value of length zero by default and becomes a null only with
    // StrsEmpty2Null. A null pointer is a null either way.
    v.SetValue(0, "");
    EXPECT_EQ(stored(v), "");
    v.StrsEmpty2Null = true;
    v.SetValue(0, "");
    EXPECT_EQ(stored(v), "<null>");
    v.SetValue(0, nullptr);
    EXPECT_FALSE(v.IsNotNull(0));
}

// A text's size is a number of characters, whatever bytes of UTF-8 they take: the variable
// holds that many letters and refuses one more, keeping what it held. Signs of three and four
// bytes fit in the element as far as plain letters leave room for them, and in pieces whatever
// they take. A raw variable's size is bytes.
TEST(Variable, TextsAreSizedInCharacters)
{
    const auto times = [](int n, const std::string &letter) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += letter;
        return s;
    };
    const std::string nadimak = "Dom zdravlja „Š“";  // 16 characters in 21 bytes
    for (const TOCIVarDataType type : {otString, otChar, otLong}) {
        // in the element, and pieced
        for (const int size : {16, 3000}) {
            const std::string label = OCIVarDataTypeName(type).toUtf8() + " " + std::to_string(size);
            // Letters of one byte and of two: the same number of each must fit.
            for (const char *letter : {"a", "č", "ж"}) {
                SCOPED_TRACE(label + " × " + letter);
                TOCIVariable v(nullptr);
                v.SetDataType(type);
                v.SetDataSize(size);
                // Makes sure the two sizes really cover both ways of storing, 16 in the element
                // and 3000 in pieces.
                ASSERT_EQ(v.IsPieced(), size > 2000);
                v.SetValue(0, times(size, letter).c_str());
                EXPECT_EQ(stored(v), times(size, letter));
                expectError<EOCIDBError>([&] { v.SetValue(0, times(size + 1, letter).c_str()); },
                                         "NOE10/VAR - Podatak prevelik za varijablu");
                // The refused value must not have overwritten any part of the earlier one.
                EXPECT_EQ(stored(v), times(size, letter));
            }
            SCOPED_TRACE(label + " × signs");
            TOCIVariable v(nullptr);
            v.SetDataType(type);
            v.SetDataSize(size);
            // Sixteen characters exactly fill the smaller size, and their 21 bytes fit in the 32
            // that sixteen two-byte letters were shown to take.
            v.SetValue(0, nadimak.c_str());
            EXPECT_EQ(stored(v), nadimak);
            if (v.IsPieced()) {
                // Three bytes a sign makes 9000 bytes here, which pieces accept because only the
                // characters are counted.
                v.SetValue(0, times(size, "–").c_str());
                EXPECT_EQ(stored(v), times(size, "–"));
            } else {
                // Sixteen signs are within the size in characters but need 48 bytes, more than the
                // element has room for.
                expectError<EOCIDBError>([&] { v.SetValue(0, times(size, "–").c_str()); },
                                         "NOE10/VAR - Podatak prevelik za varijablu");
                EXPECT_EQ(stored(v), nadimak);
            }
        }
        TOCIVariable v(nullptr);
        v.SetDataType(type);
        v.SetDataSize(10);
        // These bytes are not valid UTF-8 and none of them begins a character, so counting
        // characters alone would not stop them. The limit in bytes has to: 21 against the 20 that
        // ten two-byte letters take.
        expectError<EOCIDBError>([&] { v.SetValue(0, times(21, "\x80").c_str()); },
                                 "NOE10/VAR - Podatak prevelik za varijablu");
    }
    TOCIVariable raw(nullptr);
    raw.SetDataType(otRaw);
    raw.SetDataSize(10);
    // Five two-byte letters fill the ten bytes exactly; a sixth makes twelve and is refused.
    raw.SetValue(0, times(5, "č").c_str());
    EXPECT_EQ(stored(raw), times(5, "č"));
    expectError<EOCIDBError>([&] { raw.SetValue(0, times(6, "č").c_str()); },
                             "NOE10/VAR - Podatak prevelik za varijablu");
}

TEST(Variable, ShapeErrors)
{
    TOCIVariable v(nullptr);
    v.SetDataType(otInteger);
    v.SetArrayLen(3);
    // Three elements have indexes 0 to 2, so 3 is the first one outside.
    expectError<EOCIDBError>([&] { v.EnsureBuffer(3); }, "NOE4/VAR - Index izvan opsega matrice");
    // No data type is set here, which the message reports as type 0 together with the variable's
    // name.
    TOCIVariable unknown(nullptr);
    unknown.Name = ":X";
    expectError<EOCIDBError>([&] { unknown.EnsureBuffer(0); },
                             "NOE7/VAR - Loša ili nedefinirana varijabla [:X]  tipa 0");
    TOCIVariable raw(nullptr);
    raw.SetDataType(otRaw);
    // Unlike a long, a raw variable of size zero does not turn into a pieced one; it cannot get a
    // buffer at all.
    raw.SetDataSize(0);
    expectError<EOCIDBError>([&] { raw.EnsureBuffer(0); },
                             "NOE5/VAR - Loša ili nedefinirana veličina vrijednosti varijable");
    TOCIVariable noStatement(nullptr);
    noStatement.SetDataType(otString);
    // Values can be set and read without a statement, but binding needs a prepared one.
    expectError<EOCIDBError>([&] { noStatement.Bind(); }, "NOE11/VAR - Varijabla zahtjeva pripremljenu naredbu ");
}

TEST(Variable, DateTimeIsTheSevenByteOracleDate)
{
    TOCIVariable v(nullptr);
    v.SetDataType(otDateTime);
    const double value = (EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 58, 0).Value).Value;
    v.SetValue(0, &value, ckValue);
    // The century and the year within it are stored with 100 added, the hour, minute and second
    // with 1 added, the month and day as they are. So 1999 gives 119 and 199, and 23:59:58 gives
    // 24, 60, 59.
    const unsigned char expected[] = {119, 199, 12, 31, 24, 60, 59};
    EXPECT_EQ(std::memcmp(v.ElementData(0), expected, 7), 0);

    double back = 0;
    ASSERT_TRUE(v.GetValue(0, &back, ckValue));
    EXPECT_NEAR(back, value, 1e-9);

    // As a field the same moment travels as a count of milliseconds instead of days, yet it must
    // end up as the same seven bytes.
    const double msecs = DateTimeToMSecs(TDateTime(value));
    v.SetValue(0, &msecs, ckField);
    EXPECT_EQ(std::memcmp(v.ElementData(0), expected, 7), 0);
    double backMsecs = 0;
    v.GetValue(0, &backMsecs, ckField);
    EXPECT_EQ(backMsecs, msecs);

    // a value a hair below the second is stored as that second
    const double almost = value - 1e-10;
    // The difference is under nine microseconds. Cutting off the fraction instead of rounding
    // would store second 57 and change the last byte.
    v.SetValue(0, &almost, ckValue);
    EXPECT_EQ(std::memcmp(v.ElementData(0), expected, 7), 0);
}

TEST(Variable, FieldMillisecondsStraightFromTheDate)
{
    // the field buffer's milliseconds are those of the date-time the date makes
    const unsigned char dates[][7] = {
        {119, 199, 12, 31, 24, 60, 59}, {118, 100, 1, 1, 1, 1, 1},      {117, 165, 6, 15, 13, 31, 31},
        {100, 101, 1, 1, 1, 1, 1},      {199, 199, 12, 31, 24, 60, 60}, {120, 124, 2, 29, 1, 1, 2},
        {0, 0, 0, 0, 0, 0, 0},
    };
    // The direct conversion must agree exactly, without a tolerance, with the longer way through a
    // date-time. The dates reach from year 1 to the end of 9999, with a leap day and days before
    // 1900 that have a time of day.
    for (const auto &d : dates)
        EXPECT_EQ(OCIDateToMSecs(d), DateTimeToMSecs(OCIDateToDateTime(d))) << int(d[0]) << " " << int(d[1]);
    // The first is 30 February 2025; the second has an hour byte of 25, which means hour 24. Both
    // conversions must refuse them, so the direct one may not skip the checks.
    const unsigned char badDay[] = {120, 125, 2, 30, 1, 1, 1}, badHour[] = {120, 125, 2, 3, 25, 1, 1};
    for (const auto *d : {badDay, badHour}) {
        EXPECT_ANY_THROW(OCIDateToDateTime(d));
        EXPECT_ANY_THROW(OCIDateToMSecs(d));
    }
}

TEST(Variable, NumbersAndCurrency)
{
    TOCIVariable small(nullptr);
    small.SetDataType(otSmallInt);
    const std::int16_t s = -12;
    small.SetValue(0, &s);
    std::int16_t sBack = 0;
    small.GetValue(0, &sBack);
    EXPECT_EQ(sBack, -12);

    TOCIVariable bcd(nullptr);
    bcd.SetDataType(otBCD);
    const std::int64_t currency = 123456789;  // 12345.6789
    // Currency passes through as an integer scaled by 10000. Read with ckOCI the variable gives
    // the plain number as a double, and read with ckValue the scaled integer again, with no digit
    // lost.
    bcd.SetValue(0, &currency, ckField);
    double asDouble = 0;
    bcd.GetValue(0, &asDouble, ckOCI);
    EXPECT_DOUBLE_EQ(asDouble, 12345.6789);
    std::int64_t currencyBack = 0;
    bcd.GetValue(0, &currencyBack, ckValue);
    EXPECT_EQ(currencyBack, currency);
}

TEST(Variable, PiecedValuesGrowByAppending)
{
    TOCIVariable v(nullptr);
    v.SetDataType(otLong);
    ASSERT_TRUE(v.IsPieced());
    const std::string piece(4000, 'x');
    // SetValue starts the value and each AppendPiece adds at its end: 4000 + 4000 + 10 bytes make
    // 8010, with the digits starting at offset 8000.
    v.SetValue(0, piece.data(), ckOCI, 4000);
    v.AppendPiece(0, piece.data(), 4000);
    v.AppendPiece(0, "0123456789", 10);
    const std::string whole = stored(v);
    EXPECT_EQ(whole.size(), 8010u);
    EXPECT_EQ(whole.substr(8000), "0123456789");

    TOCIVariable notPieced(nullptr);
    // A string of the default size is kept in the element, so there is nothing to append to and
    // the call throws.
    notPieced.SetDataType(otString);
    EXPECT_THROW(notPieced.AppendPiece(0, "a", 1), EOCIDBError);
}

TEST(Variable, ValueAsTextForTraces)
{
    TOCIVariable v(nullptr);
    v.SetDataType(otString);
    v.SetDataSize(2000);
    // A null is traced without quotes, which tells it apart from a string holding the same four
    // letters.
    v.SetNull(0, true);
    EXPECT_EQ(v.ValueAsText(0).toUtf8(), "NULL");
    v.SetValue(0, "it");
    EXPECT_EQ(v.ValueAsText(0).toUtf8(), "'it'");
    const std::string longText(2000, 'a');
    v.SetValue(0, longText.c_str());
    const std::string traced = v.ValueAsText(0).toUtf8();
    EXPECT_EQ(traced.rfind("(truncated at 1024) '", 0), 0u);
    // The prefix, the first 1024 characters and five closing characters: the length of the trace
    // does not grow with the value.
    EXPECT_EQ(traced.size(), std::string("(truncated at 1024) '").size() + 1024 + 5);

    TOCIVariable raw(nullptr);
    raw.SetDataType(otRaw);
    const unsigned char bytes[] = {0x0A, 0xFF};
    // The length is passed explicitly because raw bytes have no terminator; the trace shows two
    // hex digits for each byte.
    raw.SetValue(0, bytes, ckOCI, 2);
    EXPECT_EQ(raw.ValueAsText(0).toUtf8(), "0AFF");
}

TEST(Variable, ElementArraysStayAlignedAfterOddSizedData)
{
    TOCIVariable v(nullptr);
    v.SetDataType(otString);
    v.SetDataSize(11);
    // The odd total would put the two-byte indicators at an odd address unless padding is added
    // before them.
    v.SetArrayLen(3);  // 33 bytes of data before the indicators
    v.SetValue(2, "abc");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&v.Indicator(i)) % alignof(sb2), 0u) << i;
        // Not every variable keeps a length array, so its alignment is checked only where there is
        // one.
        if (v.HasLengths()) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&v.Length(i)) % alignof(ub2), 0u) << i;
        }
    }
    // The last element lies closest to the indicators, so an overlap with them would show here.
    EXPECT_EQ(stored(v, 2), "abc");
}
