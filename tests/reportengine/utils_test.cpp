// The engine's small services: texts of values, fixed-length texts, page ranges, names for
// new components, version numbers and old layouts.
#include "platform/core/datetime.h"
#include "platform/core/lists.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "platform/core/variant.h"
#include "platform/gfx/graphic.h"
#include "reportengine/repBitmap.h"
#include "reportengine/repComm.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repNames.h"
#include "reportengine/repUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Copies the list into a vector so that a whole list can be compared in one check and printed when
// it differs.
std::vector<String> lines(const TStrings &list)
{
    std::vector<String> result;
    for (int i = 0; i < list.Count(); ++i)
        result.push_back(list[i]);
    return result;
}

// Alignment 0 pads on the right, 1 on the left and 2 on both sides, the odd space going right:
// "ab" in 7 leaves five spaces, two before and three after. Text that is too long loses its end
// even when aligned right, and a negative length gives an empty text.
TEST(Utils, FitTextToLengthCutsOrPads)
{
    struct Case {
        const char *text;
        int length;
        int alignment;
        const char *expected;
    };
    for (const Case &c : {Case{"ab", 7, 2, "  ab   "}, Case{"ab", 5, 0, "ab   "}, Case{"ab", 5, 1, "   ab"},
                          Case{"abc", 3, 0, "abc"}, Case{"abcdef", 3, 1, "abc"}, Case{"ab", -1, 0, ""}})
        EXPECT_EQ(FitTextToLength(c.text, c.length, c.alignment), String(c.expected)) << c.text << " " << c.length;
}

// The result is sorted by number and free of duplicates: "3,3,1-3" gives 1, 2, 3. A reversed range
// yields just its two ends, and a range open on either side yields the one page named. Spaces are
// ignored and a semicolon separates like a comma.
TEST(Utils, PageRanges)
{
    struct Case {
        const char *text;
        std::vector<String> pages;
    };
    for (const Case &c : {Case{"1,3,5-12", {"1", "3", "5", "6", "7", "8", "9", "10", "11", "12"}},
                          Case{"12-5", {"5", "12"}}, Case{"5-", {"5"}}, Case{"-5", {"5"}},
                          Case{"3,3,1-3", {"1", "2", "3"}}, Case{"2 - 4; 9", {"2", "3", "4", "9"}}, Case{"", {}}}) {
        TStringList list;
        // The entry put in beforehand must vanish in every case, the empty text included, which
        // shows that the list is cleared before it is filled.
        list.Add("old");
        ParsePageRanges(c.text, &list);
        EXPECT_EQ(lines(list), c.pages) << c.text;
    }
    // A range to an absurd page stops at the highest page number instead of filling memory.
    TStringList list;
    ParsePageRanges("5-4000000000", &list);
    // Pages 5 to MaxPageNumber, both included, are MaxPageNumber - 4 entries. The end asked for,
    // 4000000000, is also beyond a signed 32-bit integer.
    EXPECT_EQ(list.Count(), MaxPageNumber - 4);
    EXPECT_EQ(list[list.Count() - 1], IntToStr(MaxPageNumber));
}

TEST(Utils, FieldValuesAsText)
{
    const TDateTime march4 = EncodeDate(1995, 3, 4);
    // With an empty format the value takes the locale's form: day first with points for dates, a
    // comma for decimals. A date and time at midnight prints the date alone.
    EXPECT_EQ(FormatFieldValue("", dtDate, march4), String("04.03.1995"));
    EXPECT_EQ(FormatFieldValue("d-mmm-yy", dtDate, march4), String("4-mar-95"));
    EXPECT_EQ(FormatFieldValue("", dtDateTime, march4), String("04.03.1995"));
    EXPECT_EQ(FormatFieldValue("", dtTime, EncodeTime(13, 30, 55, 0)), String("13:30:55"));
    EXPECT_EQ(FormatFieldValue("", dtDouble, 1234.5), String("1234,5"));
    // The part after the semicolon serves negative numbers and supplies its own parentheses, so no
    // minus sign appears. The comma and point of the format print as the locale's separators:
    // 1.234,40.
    EXPECT_EQ(FormatFieldValue("#,0.00;(#,0.00)", dtDouble, -1234.4), String("(1.234,40)"));
    // A numeric format applies to a text made of digits: nine digits fill the nine zeros, and the
    // escaped hyphens are printed as they stand.
    EXPECT_EQ(FormatFieldValue(R"(000\-00\-0000;0; )", dtString, "123456789"), String("123-45-6789"));
    EXPECT_EQ(FormatFieldValue("", dtString, "text"), String("text"));
    EXPECT_EQ(FormatFieldValue("", dtBoolean, true), String("True"));
    EXPECT_EQ(FormatFieldValue("", dtBLOB, "bytes"), String());
    // A missing value prints nothing, whatever its type.
    for (TRepDataType type : {dtDate, dtDouble, dtString})
        EXPECT_EQ(FormatFieldValue("", type, Null), String());
}

TEST(Utils, DisplayFormatsPerDataType)
{
    TStringList list;
    // Each entry joins a sample and its format with the character \x01, so that one string serves
    // both for showing and for applying.
    FillDisplayFormats(dtDateTime, &list);
    ASSERT_EQ(list.Count(), 11);
    EXPECT_EQ(list[0], String("3/4/95 1:30:55 PM\x01m/d/yy h:nn:ss AM/PM"));
    // The literal is split after \x01 because a hexadecimal escape takes in every hex digit that
    // follows: written as one piece, the "d" of the format would become part of the character.
    EXPECT_EQ(list[5], String("4-Mar-95 \x01"
                              "d-mmm-yy"));
    // The same list is used again without clearing. Eight entries after the earlier eleven, and
    // none for a boolean, show that each call replaces the contents.
    FillDisplayFormats(dtString, &list);
    EXPECT_EQ(list.Count(), 8);
    EXPECT_EQ(list[0], String("Phone\x01!\\(999\\)\\ 000\\-0000;0; "));
    FillDisplayFormats(dtInteger, &list);
    // Split for the same reason as the date format above: the 0 that follows is a hex digit too.
    EXPECT_EQ(list[7], String("-1234.4 %\x01"
                              "0 %"));
    FillDisplayFormats(dtBoolean, &list);
    EXPECT_EQ(list.Count(), 0);
}

TEST(Utils, PrinterSafeFontNames)
{
    for (const char *name : {"Courier", "MS Serif"})
        EXPECT_EQ(PrinterSafeFontName(name), String("Courier New"));
    for (const char *name : {"Fixedsys", "Modern", "MS Sans Serif", "Small Fonts", "System", "Terminal"})
        EXPECT_EQ(PrinterSafeFontName(name), String("Arial"));
    // Names are matched with regard to case: "courier" comes back unchanged although "Courier" is
    // replaced. Names not in the table pass through as they are.
    for (const char *name : {"courier", "Times New Roman"})
        EXPECT_EQ(PrinterSafeFontName(name), String(name));
}

TEST(Utils, AspectScaleFitsThePictureIntoTheBox)
{
    // The smaller of the two ratios wins, so the whole picture fits: 100/200 = 0.5 against 100/100
    // = 1 gives 0.5. The next case gives 3 and 1.5, so a small picture is enlarged by 1.5. A width
    // of zero gives 0 instead of a division by zero.
    EXPECT_EQ(AspectScale(200, 100, 100, 100), 0.5f);
    EXPECT_EQ(AspectScale(100, 200, 300, 300), 1.5f);
    EXPECT_EQ(AspectScale(0, 100, 100, 100), 0.0f);
}

TEST(Utils, StringsToStreamReplacesTheContents)
{
    TMemoryStream stream;
    // Twelve old bytes are more than the six new ones, so the size check below fails if the stream
    // is merely overwritten and not cut.
    stream.WriteBuffer("old contents", 12);
    TStringList list;
    list.SetCommaText("a,č");
    StringsToStream(&list, &stream);
    // Each line ends in \r\n, the last one included, and "č" is written as the single byte E8, not
    // as two bytes of UTF-8: 1 + 2 + 1 + 2 = 6. The size is asserted because the next line reads
    // six bytes.
    ASSERT_EQ(stream.Size(), 6);
    EXPECT_EQ(std::string(static_cast<const char *>(stream.Memory()), 6), "a\r\n\xE8\r\n");
}

// The class names matter here: the naming tests expect "TRepLabel" to give "Label" and "TRepCalc"
// to give "Calc". Renaming one of these three small classes changes the expected names.
class TRepReport : public TRepCommunicator {
public:
    using TRepCommunicator::TRepCommunicator;
};
class TRepLabel : public TRepCommunicator {
public:
    using TRepCommunicator::TRepCommunicator;
};
class TRepCalc : public TRepCommunicator {
public:
    using TRepCommunicator::TRepCommunicator;
};

TEST(Utils, ABitmapReadAsADeviceIndependentBitmap)
{
    // Rows padded to the alignment, in bytes.
    EXPECT_EQ(DIBRowBytes(3, 24, 32), 12);
    // The arguments are width, bits per pixel and alignment in bits. Four pixels of 24 bits fill
    // 96 bits exactly and get no padding, while three pixels, 72 bits, are padded to the same 12
    // bytes.
    EXPECT_EQ(DIBRowBytes(4, 24, 32), 12);
    // 33 bits need a second 32-bit unit, hence 8 bytes.
    EXPECT_EQ(DIBRowBytes(33, 1, 32), 8);
    EXPECT_EQ(DIBRowBytes(3, 8, 16), 4);

    TBitmap bitmap;
    bitmap.SetSize(3, 2);  // white
    // One coloured pixel in each row, at opposite ends, makes a swapped row, a mirrored row or a
    // wrong colour order show in the bytes.
    bitmap.Canvas()->SetPixel(0, 0, clRed);
    bitmap.Canvas()->SetPixel(2, 1, clBlue);
    TRepBitmapInfoHeader header;
    InitBitmapInfoHeader(&bitmap, header);
    EXPECT_EQ(header.Size, 40u);
    EXPECT_EQ(header.Width, 3);
    EXPECT_EQ(header.Height, 2);
    EXPECT_EQ(header.Planes, 1);
    EXPECT_EQ(header.BitCount, 24);  // the platform's 32 bits a pixel
    EXPECT_EQ(header.Compression, 0u);
    // Two rows of 12 bytes each, padding included; the bare pixels would be 18 bytes.
    EXPECT_EQ(header.SizeImage, 24u);
    int infoSize = 0, imageSize = 0;
    DIBSizes(&bitmap, infoSize, imageSize);
    // The 40 bytes are the header alone: at 24 bits a pixel no colour table follows it.
    EXPECT_EQ(infoSize, 40);
    EXPECT_EQ(imageSize, 24);

    // The bottom row first, each pixel blue, green, red, each row padded with zeros.
    std::vector<std::uint8_t> bits(size_t(imageSize), 0xAA);
    TRepBitmapInfoHeader read;
    ASSERT_TRUE(ReadDIBBits(&bitmap, read, bits.data()));
    EXPECT_EQ(read.SizeImage, 24u);
    // The first twelve bytes are row 1: white, white, then blue as 255, 0, 0, then three zeros of
    // padding. Row 0 follows with red as 0, 0, 255, two white pixels and its own padding.
    EXPECT_EQ(bits, (std::vector<std::uint8_t>{255, 255, 255, 255, 255, 255, 255, 0,   0,   0, 0, 0,  //
                                               0,   0,   255, 255, 255, 255, 255, 255, 255, 0, 0, 0}));
    TBitmap empty;
    // A bitmap without a size has no bits to give, and the call reports that by returning false.
    EXPECT_FALSE(ReadDIBBits(&empty, read, bits.data()));
}

TEST(Utils, FoldersOfPathsAndRectangles)
{
    // Both kinds of separator are recognised, and the folder keeps its last one, so a file name
    // can be appended directly. A bare file name has no folder and gives an empty text.
    EXPECT_EQ(FolderOfPath("C:\\Izvjestaji\\obrazac.txt"), "C:\\Izvjestaji\\");
    EXPECT_EQ(FolderOfPath("/tmp/izvoz/obrazac.txt"), "/tmp/izvoz/");
    EXPECT_EQ(FolderOfPath("obrazac.txt"), "");
    // The last two arguments are the right and bottom edges, not a width and a height.
    EXPECT_EQ(MakeRect(1, 2, 30, 40), Rect(1, 2, 30, 40));
}

TEST(Names, NewComponentsTakeTheLowestFreeNumber)
{
    // The form owns the components created with it and deletes them at the end of the test, which
    // is why the plain new below has no delete.
    TComponent form(nullptr);
    auto *report = new TRepReport(&form);
    report->SetName("repReport1");
    auto named = [&](const char *name) {
        auto *label = new TRepLabel(&form);
        label->SetName(name);
    };

    // The new label has no owner, so it is not among the form's components and cannot take a name
    // itself.
    TRepLabel fresh(nullptr);
    // The default name is the report's name followed by the class name without "TRep";
    // MakeUniqueName then adds the number.
    EXPECT_EQ(DefaultComponentName(report, &fresh), String("repReport1Label"));
    EXPECT_EQ(report->MakeUniqueName(&fresh), String("repReport1Label1"));
    named("repReport1Label2");
    // The lowest free number is taken, not the highest plus one: with only 2 in use the answer is
    // still 1. Once 1 and 2 are both in use it is 3.
    EXPECT_EQ(report->MakeUniqueName(&fresh), String("repReport1Label1"));
    named("repReport1Label1");
    EXPECT_EQ(report->MakeUniqueName(&fresh), String("repReport1Label3"));
    named("repReport1Label4");
    named("repReport1LabelX");
    // The 4 leaves the gap at 3 open, and the "X", being no number, plays no part.
    // UniqueComponentName takes the owner and the base name directly and must agree with
    // MakeUniqueName.
    EXPECT_EQ(UniqueComponentName(&form, "repReport1Label", &fresh), String("repReport1Label3"));

    // A name is taken whatever the class of its holder, and compared without regard to case.
    named("REPREPORT1CALC1");
    TRepCalc calc(nullptr);
    EXPECT_EQ(report->MakeUniqueName(&calc), String("repReport1Calc2"));
    // Numbers count only among the components of the class: a label's "Calc02" leaves 2 free.
    named("repReport1Calc02");
    EXPECT_EQ(report->MakeUniqueName(&calc), String("repReport1Calc2"));
}

TEST(Legacy, VersionNumbers)
{
    struct Case {
        const char *text;
        int version;
    };
    // The results match taking the digits before any letter or second point, without the point,
    // and filling them with zeros to four: "3.01b" gives 301 and so 3010. A major version of two
    // digits therefore does not sort above the others: "12.5 beta" gives 125 and so 1250, less
    // than 3000.
    for (const Case &c : {Case{"3", 3000}, Case{"3.01b", 3010}, Case{"2.02", 2020}, Case{"3.0", 3000},
                          Case{"3.0.1", 3000}, Case{"12.5 beta", 1250}, Case{"", 0}})
        EXPECT_EQ(VersionNumberOf(c.text), c.version) << c.text;
}

// A measure written as a whole number gets ".0", while one that already has a point, such as 8.5,
// stays as it is. Columns is a count and is left alone. Below the Version line, Left, Width and
// Height of the components are treated at any depth.
TEST(Legacy, WholeMeasuresOfAnOldLayoutGetAPoint)
{
    TStringList text;
    text.SetText("object Report: TRepReport\r\n"
                 "  AutoStop = False\r\n"
                 "  ColumnWidth = 3\r\n"
                 "  Columns = 2\r\n"
                 "  PaperHeight = 11\r\n"
                 "  PaperWidth = 8.5\r\n"
                 "  Units = utInches\r\n"
                 "  Left = 3\r\n"
                 "  Version = '2.02'\r\n"
                 "  object Band: TRepDetailBand\r\n"
                 "    Height = 1\r\n"
                 "    object Label: TRepLabel\r\n"
                 "      Left = 12\r\n"
                 "      Width = 2.25\r\n");
    EXPECT_TRUE(FixLegacyLayoutText(&text));
    EXPECT_EQ(lines(text),
              (std::vector<String>{"object Report: TRepReport", "  AutoStop = False", "  ColumnWidth = 3.0",
                                   "  Columns = 2", "  PaperHeight = 11.0", "  PaperWidth = 8.5", "  Units = utInches",
                                   "  Left = 3",  // before the version line
                                   "  Version = '2.02'", "  object Band: TRepDetailBand", "    Height = 1.0",
                                   "    object Label: TRepLabel", "      Left = 12.0", "      Width = 2.25"}));

    // Without a ColumnWidth the walk passes over it at the first property after its place.
    text.SetText("object Report: TRepReport\r\n  Columns = 2\r\n  PaperHeight = 11\r\n");
    // The walk expects the report's measures in a set order, so a missing one must not use up the
    // lines that follow: PaperHeight still gets its point.
    FixLegacyLayoutText(&text);
    EXPECT_EQ(text[2], String("  PaperHeight = 11.0"));

    // Runs on the text just converted and swaps the point for the locale's decimal comma, so 11.0
    // becomes 11,0.
    LocalizeDecimalPoints(&text);
    EXPECT_EQ(text[2], String("  PaperHeight = 11,0"));
}

TEST(Legacy, AnOldLayoutMissingReportMeasuresStillHasItsComponentsFixed)
{
    // Each layout lacks what its name says; the measures it has and its components' are fixed.
    const struct {
        const char *missing;
        const char *reportLines;
    } cases[] = {
        {"RowSpacing", "  ColumnWidth = 3\r\n  PaperHeight = 11\r\n  PaperWidth = 8\r\n  PrinterSetup.Copies = 1\r\n"},
        {"PaperWidth", "  ColumnWidth = 3\r\n  PaperHeight = 11\r\n  RowSpacing = 1\r\n"},
        {"PaperHeight", "  ColumnWidth = 3\r\n  PaperWidth = 8\r\n  RowSpacing = 1\r\n"},
        {"all four", "  AutoStop = False\r\n"},
    };
    for (const auto &c : cases) {
        // Adds the name of the missing measure to any failure below, since the four cases share
        // the same checks.
        SCOPED_TRACE(c.missing);
        TStringList text;
        // The Version line closes the report's own lines in each case, and the band's Height comes
        // after it. That Height must be reached even when the search for a report measure found
        // nothing.
        text.SetText(String("object Report: TRepReport\r\n") + c.reportLines +
                     "  Version = '2.0'\r\n"
                     "  object Band: TRepDetailBand\r\n"
                     "    Height = 1\r\n"
                     "  end\r\n"
                     "end\r\n");
        FixLegacyLayoutText(&text);
        for (int i = 0; i < text.Count(); ++i)
            for (const char *measure : {"ColumnWidth", "PaperHeight", "PaperWidth", "RowSpacing", "Height"}) {
                // Pos counts from 1 and returns 0 when the text is absent. The search covers the
                // whole line, so "Height = " also finds PaperHeight; both are measures, so the
                // check holds for either. Lines such as PrinterSetup.Copies match no name and are
                // not checked.
                if (Pos(String(measure) + " = ", text[i]) > 0) {
                    EXPECT_NE(Pos(".", text[i]), 0) << text[i];
                }
            }
    }
}

}  // namespace
