// Measures: thousandths of a millimetre against inches, millimetres and pixels; the page
// definition.
#include "platform/core/errors.h"
#include "platform/core/lists.h"
#include "platform/core/rtti.h"
#include "reportengine/repMeasure.h"
#include "reportengine/repPageDef.h"
#include "reportengine/repUnits.h"

#include <gtest/gtest.h>

namespace {

// A printer of 300 pixels per inch across and 600 down.
struct FinePrinter : TRepMeasuringDevice {
    // The two resolutions differ on purpose, so a conversion that takes the wrong axis gives a
    // visibly wrong number: 25400 is 300 pixels across but 600 down.
    TPoint GetPixelsPerInch() override { return {300, 600}; }
    TRepTextMeasurer *GetTextMeasurer() override { return nullptr; }
};

TEST(Units, InchesAndScreenPixelsRoundTrip)
{
    // 25400 × 0.001 × 0.03937 = 0.99999…, shown to four decimals as 1.
    EXPECT_EQ(MMThousandthsToUnits(25400, utInches, false, nullptr), 1.0f);
    EXPECT_EQ(UnitsToMMThousandths(utInches, false, nullptr, 1.0f), 25400);
    EXPECT_EQ(UnitsToMMThousandths(utScreenPixels, false, nullptr, 96), 25400);
    // 13229 × 96 / 25400 is 49.9994, and the result is the whole pixel 50: pixel results are
    // rounded.
    EXPECT_EQ(MMThousandthsToUnits(13229, utScreenPixels, true, nullptr), 50.0f);  // a new band
    EXPECT_EQ(UnitsToScreenPixels(utMillimeters, false, nullptr, 25.4f), 96);
    EXPECT_EQ(ScreenPixelsToUnits(96, utMillimeters, false, nullptr), 25.4f);
    EXPECT_EQ(MMThousandthsToUnits(1234, utMillimeters, false, nullptr), 1.234f);
    // The fraction is cut, not rounded: 1234.9 gives 1234.
    EXPECT_EQ(UnitsToMMThousandths(utMMThousandths, false, nullptr, 1234.9f), 1234);
    // A unit outside the enumeration gives zero in both directions instead of an error.
    EXPECT_EQ(MMThousandthsToUnits(1234, TRepUnitType(9), false, nullptr), 0.0f);
    EXPECT_EQ(UnitsToMMThousandths(TRepUnitType(9), false, nullptr, 5.0f), 0);
}

TEST(Units, PrinterPixelsTakeThePrintersResolutionAcrossAndDown)
{
    FinePrinter printer;
    EXPECT_EQ(MMThousandthsToUnits(25400, utPrinterPixels, false, &printer), 300.0f);
    EXPECT_EQ(MMThousandthsToUnits(25400, utPrinterPixels, true, &printer), 600.0f);
    // The way back must use the same axis: 600 pixels down are one inch, while across they would
    // be two.
    EXPECT_EQ(UnitsToMMThousandths(utPrinterPixels, true, &printer, 600), 25400);
    // Without a printer, printer pixels are the screen's; screen pixels never change.
    EXPECT_EQ(MMThousandthsToUnits(25400, utPrinterPixels, true, nullptr), 96.0f);
    EXPECT_EQ(MMThousandthsToUnits(25400, utScreenPixels, true, &printer), 96.0f);
}

TEST(Units, TenthsOfMillimetresRoundHalvesToEven)
{
    // Whole thousandths never land on exactly half a pixel at a whole resolution; tenths to
    // millimetres and thousandths to tenths do land on halves.
    EXPECT_EQ(TenthsMMToUnits(5, utMillimeters, false, nullptr), 0.0f);
    // 15 tenths are 1.5 mm and go up to the even 2, while 5 tenths, 0.5 mm, go down to the even 0.
    // Rounding halves up would give 1 for the first case.
    EXPECT_EQ(TenthsMMToUnits(15, utMillimeters, false, nullptr), 2.0f);
    // 50 thousandths are half a tenth and go to 0; 150 are one and a half and go to 2.
    EXPECT_EQ(UnitsToTenthsMM(utMMThousandths, false, nullptr, 50), 0);
    EXPECT_EQ(UnitsToTenthsMM(utMMThousandths, false, nullptr, 150), 2);
    EXPECT_EQ(UnitsToTenthsMM(utMillimeters, false, nullptr, 210), 2100);
    EXPECT_EQ(TenthsMMToUnits(2100, utMMThousandths, false, nullptr), 210000.0f);
    // Inches pass through whole screen pixels: a tenth of a millimetre is no pixel at all.
    EXPECT_EQ(TenthsMMToUnits(1, utInches, false, nullptr), 0.0f);
    // 2540 tenths are 254 mm, exactly 960 screen pixels, so the detour through pixels loses
    // nothing here and gives 10 inches.
    EXPECT_EQ(TenthsMMToUnits(2540, utInches, false, nullptr), 10.0f);
    EXPECT_EQ(UnitsToTenthsMM(utInches, false, nullptr, 10), 2540);
    EXPECT_EQ(UnitsToTenthsMM(utScreenPixels, false, nullptr, 96), 254);
}

TEST(Units, ValueListsConvertInPlaceAndAbsorbBadEntries)
{
    TStringList list;
    // The list holds two good values, one that is no number and one too large for 32 bits.
    list.SetCommaText("25400,abc,12700,99999999999");
    // Entries are overwritten where they stand and bad ones become 0 instead of being removed, so
    // the count and the positions stay the same.
    ValueListToUnits(&list, utInches, false, nullptr);
    EXPECT_EQ(list.CommaText(), String("1,0,\"0,5\",0"));  // the locale's decimal comma
    // Starts from the texts just written, so "0,5" must be read with the same decimal comma. The
    // bad entries remain 0, as their original texts are gone.
    ValueListFromUnits(&list, utInches, false, nullptr);
    EXPECT_EQ(list.CommaText(), String("25400,0,12700,0"));
    list.SetCommaText("1e30");
    ValueListFromUnits(&list, utInches, false, nullptr);  // beyond 32 bits: a failed conversion
    EXPECT_EQ(list[0], String("0"));
}

TEST(Units, TabStopsBecomePixelsOnlyForPixelUnits)
{
    TStringList list;
    list.SetCommaText("25400,x,12700");
    // The 7 is a marker: it survives the call with inches, which leaves the vector alone, and is
    // gone after the call with pixels, which replaces the contents.
    std::vector<int> stops{7};
    TabStopsToPixels(utInches, &list, stops, nullptr);
    EXPECT_EQ(stops, std::vector<int>{7});
    TabStopsToPixels(utScreenPixels, &list, stops, nullptr);
    // Unlike the value lists above, an entry that is no number is dropped here: three texts give
    // two stops.
    EXPECT_EQ(stops, (std::vector<int>{96, 48}));
    FinePrinter printer;
    // Tab stops run across the page, so the horizontal 300 applies: 12700 is half an inch, or 150
    // pixels.
    TabStopsToPixels(utPrinterPixels, &list, stops, &printer);
    EXPECT_EQ(stops, (std::vector<int>{300, 150}));
}

TEST(PageDef, PrintableAreaPixelsAndAssignment)
{
    TRepPageDef a4;
    a4.mmHeight = 297000;
    a4.mmWidth = 210000;
    a4.mmMarginLeft = 20000;
    a4.mmMarginRight = 10000;
    a4.mmMarginTop = 15000;
    a4.mmMarginBottom = 25000;
    // Right and bottom are edges, not sizes: 210000 - 10000 = 200000 and 297000 - 25000 = 272000.
    EXPECT_EQ(a4.PrintableRect(), Rect(20000, 15000, 200000, 272000));
    EXPECT_EQ(a4.PrintableWidth(), 180000);
    EXPECT_EQ(a4.PrintableHeight(), 257000);
    // At 96 pixels per inch, 210000 gives 793.7 and 297000 gives 1122.5, both rounded up; the
    // printable 180000 gives 680.3 and rounds down.
    EXPECT_EQ(a4.WidthPixels(), 794);
    EXPECT_EQ(a4.HeightPixels(), 1123);
    EXPECT_EQ(a4.PrintableWidthPixels(), 680);

    TRepPageDef copy;
    EXPECT_FALSE(copy.SameAs(a4));
    copy.Assign(&a4);
    EXPECT_TRUE(copy.SameAs(a4));
    // Assigning from an object of another class must throw, not leave the page quietly unchanged.
    TStringList notAPage;
    EXPECT_THROW(copy.Assign(&notAPage), EConvertError);

    std::vector<String> stored;
    for (const TPropInfo *info : GetPropList(&a4))
        stored.push_back(info->Name);
    // The comparison covers the order as well as the names, so adding, renaming or moving a
    // published property makes this check fail.
    EXPECT_EQ(stored, (std::vector<String>{"mmHeight", "mmWidth", "mmMarginLeft", "mmMarginRight", "mmMarginTop",
                                           "mmMarginBottom"}));
}

}  // namespace
