// The text form of component streams: what it looks like, that binary → text → binary gives the
// same bytes, and where a damaged text is refused.
#include "platform/core/errors.h"
#include "platform/core/formatsettings.h"
#include "platform/core/stream.h"
#include "platform/stream/objecttext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

using namespace std::string_literals;

namespace {

// Passes the size explicitly, since the binary form contains zero bytes that would end a C string.
std::string bytesOf(TMemoryStream &stream)
{
    return std::string(static_cast<const char *>(stream.Memory()), size_t(stream.Size()));
}

// Runs either converter, as both share one signature, from string to string. The input has to be
// rewound after it is filled, because writing leaves the position at its end. Exceptions from the
// converter reach the caller.
std::string converted(void (*convert)(TStream *, TStream *), const std::string &in)
{
    TMemoryStream input, output;
    input.WriteBuffer(in.data(), Int64(in.size()));
    input.SetPosition(0);
    convert(&input, &output);
    return bytesOf(output);
}

// Gives the bytes in host order and without a tag, so it serves for values and for lengths alike.
// On a little-endian machine -70000 gives 90 EE FE FF.
std::string int32(std::int32_t value) { return std::string(reinterpret_cast<const char *>(&value), 4); }
std::string real(double value) { return std::string(reinterpret_cast<const char *>(&value), 8); }

// A holder with a value of every kind and one child, in the binary form.
const std::string binary = "TPF0"s + "\x06TPanel" + "\x06Panel1" +
                           "\x05"
                           "Count" +
                           "\x03" + "\x2C\x01"s +  // int16 300
                           "\x03"
                           "Big" +
                           "\x04" + int32(-70000) +                                // int32
                           "\x05Small" + "\x02\xF9" +                              // int8 -7
                           "\x05Ratio" + "\x05" + real(0.1) +                      // double
                           "\x05Whole" + "\x05" + real(250) +                      // double, whole
                           "\x05Title" + "\x14" + int32(11) + "It's\r\nŠef\x01" +  // string
                           "\x07Visible" + "\x08" +                                // False
                           "\x0A"
                           "Font.Style" +
                           "\x0B\x06"
                           "fsBold"
                           "\x08"
                           "fsItalic" +
                           "\x00"s + "\x07Partner" + "\x07\x05Other" +  // identifier
                           "\x04None" + "\x0D" +                        // nil
                           "\x0D"
                           "Lines.Strings" +
                           "\x01\x14" + int32(1) + "a" + "\x14" + int32(0) + "\x00"s +
                           "\x04"
                           "Data" +
                           "\x0A" + int32(3) + "\x00\xFF\x10"s + "\x00"s + "\x06TLabel" +
                           "\x00\x00\x00"s +  // a child without name
                           "\x00"s;

// The exact text expected for the bytes above, with CR LF line ends and two spaces per level. In
// Title the quote is doubled, and control characters and Š become decimal codes: Š is U+0160, so
// #352. Whole keeps its ".0", which makes it read back as a double and not as an integer. The
// child without a name keeps its colon.
const std::string text = "object Panel1: TPanel\r\n"
                         "  Count = 300\r\n"
                         "  Big = -70000\r\n"
                         "  Small = -7\r\n"
                         "  Ratio = 0.1\r\n"
                         "  Whole = 250.0\r\n"
                         "  Title = 'It''s'#13#10#352'ef'#1\r\n"
                         "  Visible = False\r\n"
                         "  Font.Style = [fsBold, fsItalic]\r\n"
                         "  Partner = Other\r\n"
                         "  None = nil\r\n"
                         "  Lines.Strings = (\r\n"
                         "    'a'\r\n"
                         "    '')\r\n"
                         "  Data = {\r\n"
                         "    00FF10}\r\n"
                         "  object : TLabel\r\n"
                         "  end\r\n"
                         "end\r\n";

TEST(ObjectText, ConvertsBothWaysWithAPointWhateverTheLocale)
{
    const ScopedFormatSettings saved;
    // With a comma as separator, a converter that followed the format settings would write 0,1 and
    // fail the comparison.
    FormatSettings().DecimalSeparator = u',';
    EXPECT_EQ(converted(ObjectBinaryToText, binary), text);
    // The text does not record integer sizes. The reader picks them from the value again: -7
    // becomes 8 bits, 300 becomes 16 and -70000 becomes 32.
    EXPECT_EQ(converted(ObjectTextToBinary, text), binary);
}

TEST(ObjectText, ReadsTextWrittenByHand)
{
    // Other spacing and case, strings joined with "+", a float with an exponent, "object Class".
    const std::string hand = "OBJECT TPanel\n Title='a'+\n  'b'#65\n Ratio=-1.5e1 Visible=true\nEND";
    // The three string pieces make one value of length 3, as #65 is "A". Without a colon the
    // single identifier is the class, so the name is a zero byte. The exponent makes -1.5e1 a
    // double although it is the whole number -15.
    const std::string expected = "TPF0\x06TPanel\x00"s + "\x05Title" + "\x14" + int32(3) + "abA" + "\x05Ratio" +
                                 "\x05" + real(-15) + "\x07Visible" + "\x09" + "\x00\x00"s;
    EXPECT_EQ(converted(ObjectTextToBinary, hand), expected);
}

TEST(ObjectText, RefusesDamagedTextNamingTheLine)
{
    // Each text is paired with the full message, and lines count from 1 with empty ones included.
    // 99999999999 exceeds 32 bits, {0F0} ends in half a byte, and 55296 is 0xD800, half of a
    // surrogate pair. In the last case a property follows a child object, where only further
    // children or "end" may stand.
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        {"", "Line 1: 'object' expected"},
        {"object A: TA\n  X = 'open\nend", "Line 2: Unterminated string"},
        {"object A: TA\n  X 1\nend", "Line 2: '=' expected"},
        {"object A: TA\n  X = 99999999999\nend", "Line 2: Invalid integer value"},
        {"object A: TA\n  X = 1.2.3\nend", "Line 2: Invalid floating point value"},
        {"object A: TA\n  X = [a b]\nend", "Line 2: ']' expected"},
        {"object A: TA\n\n  X = {0F0}\nend", "Line 3: Invalid binary value"},
        {"object A: TA\n  X = #55296\nend", "Line 2: Invalid character"},
        {"object A: TA\n  X = (1 2", "Line 2: Value expected"},
        {"object A: TA\n  object B: TB\n  end\n  X = 1\nend", "Line 4: 'end' expected"},
    };
    for (const auto &c : cases) {
        // The failure after the call is reached only if the text was accepted. Any exception other
        // than EReadError leaves the loop and fails the test as well.
        try {
            converted(ObjectTextToBinary, c.text);
            ADD_FAILURE() << c.text;
        } catch (const EReadError &error) {
            EXPECT_EQ(error.Message, c.message) << c.text;
        }
    }
    // Nesting deeper than any layout.
    std::string deep;
    // Each line opens an object inside the one before, which gives a hundred levels.
    for (int i = 0; i < 100; ++i)
        deep += "object : T\n";
    EXPECT_THROW(converted(ObjectTextToBinary, deep), EReadError);
}

TEST(ObjectText, RefusesABinaryStreamItCannotShowAsText)
{
    // After the signature the short cases hold class T, an empty name and a property X with a bad
    // value. Infinity has no number form in the text, and C5 starts a two-byte UTF-8 character
    // whose second byte is absent. The first case lacks only the last zero byte, the one that
    // closes the children of the root.
    const std::string cases[] = {
        binary.substr(0, binary.size() - 1),  // cut short
        "TPF0\x02"
        "1T\x00\x00\x00"s,                                          // class no identifier
        "TPF0\x01T\x00\x01X\x05"s + real(1.0 / 0.0) + "\x00\x00"s,  // infinity
        "TPF0\x01T\x00\x01X\x63\x00\x00"s,                          // unknown tag
        "TPF0\x01T\x00\x01X\x14"s + int32(1) + "\xC5\x00\x00"s,     // no UTF-8
    };
    for (const std::string &bytes : cases)
        EXPECT_THROW(converted(ObjectBinaryToText, bytes), EReadError);
}

}  // namespace
