// The printer list, each printer's papers and bins, and a printer's device mode and job, over
// printers the tests describe; and the workstation's own list, which may be empty.
#include "printers.h"

#include "platform/gfx/canvas.h"
#include "platform/testkit/uiapp.h"
#include "reportengine/repPrinterList.h"

#include <gtest/gtest.h>

using testkit::FakePrinter;
using testkit::LaserPrinter;

namespace {

// Copies the strings into a vector so that one EXPECT_EQ compares a whole list, its order and
// length included, and prints both sides when they differ.
std::vector<String> items(const TStrings &list)
{
    std::vector<String> result;
    for (int i = 0; i < list.Count(); ++i)
        result.push_back(list[i]);
    return result;
}

// Reads the names through Name(i), so the "Default" entry at index 0 is part of what the tests
// compare.
std::vector<String> names(const TRepPrinterList &list)
{
    std::vector<String> result;
    for (int i = 0; i < list.Count(); ++i)
        result.push_back(list.Name(i));
    return result;
}

using Texts = std::vector<String>;

class Printers : public WithPrinters {};

// With no printers even the "Default" entry is missing: the count is 0, and the shared printer and
// a search for "Default" are both null. Callers must be ready for that.
TEST_F(Printers, TheListHasDefaultInFrontOfThePrintersOrNothing)
{
    install({});
    EXPECT_EQ(PrinterList().Count(), 0);
    EXPECT_EQ(SharedPrinter(), nullptr);
    EXPECT_EQ(PrinterList().Find("Default"), nullptr);

    // A second install in the same test works because install() frees the engine's list before it
    // replaces the fake printers, so the next PrinterList() reads the new ones. One printer makes
    // two entries, "Default" at 0 and "Laser" at 1.
    install({LaserPrinter("Laser")});
    EXPECT_EQ(names(PrinterList()), (Texts{"Default", "Laser"}));
    ASSERT_NE(SharedPrinter(), nullptr);
    // "Default" finds the default printer, never its own entry; names ignore case.
    EXPECT_EQ(PrinterList().Find("Default"), PrinterList().Info(1));
    EXPECT_EQ(PrinterList().Find("LASER"), PrinterList().Info(1));
    EXPECT_EQ(PrinterList().Find("Missing"), nullptr);
}

// Two ports in the comma-separated text give two entries after "Default", so "FILE:" is found at
// index 2.
TEST_F(Printers, TheOtherFamilyListsAPrinterOncePerPort)
{
    FakePrinter laser = LaserPrinter("Laser");
    laser.Ports = "LPT1:, FILE:";
    install({laser});
    // The flag belongs to the spooler that install() has just made, so it can only be set
    // afterwards. The list is then freed once more, to be read under the new flag.
    spooler().NTFamily = false;
    FreePrinters();
    EXPECT_EQ(names(PrinterList()), (Texts{"Default", "Laser on LPT1:", "Laser on FILE:"}));
    EXPECT_EQ(PrinterList().Info(2)->PortName, "FILE:");
    // The default device is the first entry of its printer.
    EXPECT_EQ(PrinterList().DefaultPrinterName(), "Laser on LPT1:");
}

// Nothing is installed here, so the list comes from the machine that runs the test. Either outcome
// passes: an empty list without a shared printer, or "Default" followed by at least one printer.
TEST_F(Printers, TheWorkstationsOwnListIsEmptyOrStartsWithDefault)
{
    testkit::uiApplication();
    FreePrinters();
    const TRepPrinterList &list = PrinterList();
    if (list.Count() == 0) {
        EXPECT_EQ(SharedPrinter(), nullptr);
        return;
    }
    EXPECT_EQ(list.Name(0), "Default");
    EXPECT_GT(list.Count(), 1);
    EXPECT_NE(SharedPrinter(), nullptr);
}

struct DriverCase {
    const char *what;
    TDriverCapabilities driver;
    Texts paperNames, paperCodes, paperWidths, paperHeights, binNames, binCodes;
};

// Whatever the driver tells, the papers end with one "Custom" entry and the bins include a
// "Default". In the second case "Odd" has the size 0 x 0 and goes, but its code 300 stays as the
// code of "Custom"; Letter and A5 got no size and take 2159 x 2794 and 1480 x 2100. "Default" with
// code 7 goes in front of the bins there, while the third case has a "Default" already and keeps
// its order.
TEST_F(Printers, DriversPapersAndBinsComeIntoOneShape)
{
    const DriverCase cases[] = {
        {"custom paper in the middle goes last; the others keep their sizes",
         {{"Letter", "User size", "A4"}, {1, 256, 9}, {{2159, 2794}, {500, 500}, {2100, 2970}}, {"Default"}, {7}},
         {"Letter", "A4", "Custom"},
         {"1", "9", "256"},
         {"2159", "2100", "500"},
         {"2794", "2970", "500"},
         {"Default"},
         {"7"}},
        {"a paper of no size is dropped; one the driver gave no size takes the platform's",
         {{"Odd", "Letter", "A5"}, {300, 1, 11}, {{0, 0}}, {"Upper", "Lower"}, {1, 2}},
         {"Letter", "A5", "Custom"},
         {"1", "11", "300"},
         {"2159", "1480", "0"},
         {"2794", "2100", "0"},
         {"Default", "Upper", "Lower"},
         {"7", "1", "2"}},
        {"no custom paper and codes below 256: Custom 256 appended",
         {{"A4"}, {9}, {{2100, 2970}}, {"Tray", "Default"}, {4, 15}},
         {"A4", "Custom"},
         {"9", "256"},
         {"2100", "0"},
         {"2970", "0"},
         {"Tray", "Default"},
         {"4", "15"}},
        {"the custom paper found last by its code takes the name Custom",
         {{"Letter", "User size"}, {1, 256}, {{2159, 2794}, {0, 0}}, {"Default"}, {7}},
         {"Letter", "Custom"},
         {"1", "256"},
         {"2159", "0"},
         {"2794", "0"},
         {"Default"},
         {"7"}},
        {"names and codes pair: a code without a name takes the platform's, a bin without a code goes",
         {{"Letter"}, {1, 9}, {}, {"Manual", "Extra"}, {7}},
         {"Letter", "A4 (210 x 297 mm)", "Custom"},
         {"1", "9", "256"},
         {"2159", "2100", "0"},
         {"2794", "2970", "0"},
         {"Default"},
         {"7"}},
    };
    for (const DriverCase &c : cases) {
        FakePrinter printer = LaserPrinter("Laser");
        printer.Driver = c.driver;
        install({printer});
        // Looked up again in each round, because install() has freed the list that the previous
        // capabilities came from.
        TRepPrinterCapabilities *caps = PrinterList().Find("Laser")->GetCapabilities();
        EXPECT_EQ(items(caps->PaperNames), c.paperNames) << c.what;
        EXPECT_EQ(items(caps->PaperCodes), c.paperCodes) << c.what;
        EXPECT_EQ(items(caps->PaperWidths), c.paperWidths) << c.what;
        EXPECT_EQ(items(caps->PaperHeights), c.paperHeights) << c.what;
        EXPECT_EQ(items(caps->BinNames), c.binNames) << c.what;
        EXPECT_EQ(items(caps->BinCodes), c.binCodes) << c.what;
    }
}

// Needs no printer, so it runs without the fixture. A size and a name are separate matters: code
// 35 has a size but is named "Custom", and code 49 has neither, which gives 0 x 0.
TEST(Papers, PlatformCodesHaveSizesAndNames)
{
    struct Case {
        int code, width, height;
        const char *name;
    };
    for (const Case &c : {Case{1, 2159, 2794, "Letter (8.5 x 11 in.)"}, Case{9, 2100, 2970, "A4 (210 x 297 mm)"},
                          Case{7, 1841, 2667, "Executive (7.25 x 10.5 in.)"}, Case{35, 1760, 1250, "Custom"},
                          Case{49, 0, 0, "Custom"}}) {
        // Starting from -1 shows that an unknown code really writes zeros instead of leaving the
        // variables as they were.
        int width = -1;
        int height = -1;
        PaperDimensions(c.code, width, height);
        EXPECT_EQ(width, c.width) << c.code;
        EXPECT_EQ(height, c.height) << c.code;
        EXPECT_EQ(DefaultPaperName(c.code), c.name) << c.code;
    }
}

// Runs a whole job in the order the printer needs: BeginDoc, then NewPage, drawing and EndPage for
// every page, then EndDoc. What arrived is read from the fake spooler.
TEST_F(Printers, APrinterPrintsPagesWithTheDocumentsShortName)
{
    install({LaserPrinter("Laser")});
    TRepPrinter printer;
    printer.SetPrinterName("Laser");
    printer.SetDocumentName("Prijava osiguranja clanova porodice 2024");  // 40 characters
    printer.BeginDoc();
    printer.SetPrinterName("Default");  // not while printing
    EXPECT_EQ(printer.PrinterName(), "Laser");
    for (int page = 0; page < 2; ++page) {
        printer.NewPage();
        printer.GetCanvas()->Rectangle(0, 0, 100, 100);
        printer.EndPage();
    }
    EXPECT_EQ(printer.PageNumber(), 2);
    printer.EndDoc();

    ASSERT_EQ(spooler().Documents.size(), 1u);
    const testkit::FakeDocument &document = spooler().Documents[0];
    // The first 31 of the 40 characters are left, which cuts "porodice" after "poro".
    EXPECT_EQ(document.Name, "Prijava osiguranja clanova poro");
    EXPECT_TRUE(document.Ended);
    ASSERT_EQ(document.Pages.size(), 2u);
    // A4 at 300 pixels per inch, the frame at the printable area's corner.
    EXPECT_EQ(document.Pages[0]->Width(), 2480);
    // 297 mm / 25.4 * 300 is 3507.9, rounded to 3508; the width of 210 mm gives 2480 in the same
    // way.
    EXPECT_EQ(document.Pages[0]->Height(), 3508);
    // This point is on the left side of the rectangle, halfway down, so it is black only if the
    // drawing reached the page.
    EXPECT_EQ(document.Pages[0]->Canvas()->Pixel(0, 50), clBlack);
}

// The canvas changes the colour as the font takes it: on the monochrome printer red reads back as
// black, but white stays white. The colour printer beside it shows that the change depends on the
// printer.
TEST_F(Printers, AMonochromePrinterPrintsColouredTextBlack)
{
    FakePrinter mono = LaserPrinter("Mono");
    mono.Monochrome = true;
    install({mono, LaserPrinter("Colour")});
    for (const char *name : {"Mono", "Colour"}) {
        TRepPrinter printer;
        printer.SetPrinterName(name);
        TCanvas *canvas = printer.GetCanvas();
        canvas->Font()->SetColor(clRed);
        EXPECT_EQ(canvas->Font()->Color(), String(name) == "Mono" ? clBlack : clRed) << name;
        canvas->Font()->SetColor(clWhite);
        EXPECT_EQ(canvas->Font()->Color(), clWhite) << name;
        // Fonts count at the printer's resolution and keep their size in points.
        canvas->Font()->SetSize(12);
        EXPECT_EQ(canvas->Font()->PixelsPerInch(), 300);
        // 12 points at 300 pixels an inch are 12 * 300 / 72 = 50 pixels; a negative height counts
        // the characters without the internal leading.
        EXPECT_EQ(canvas->Font()->Height(), -50);
    }
}

// The two directions have different resolutions and margins, so a mix-up of horizontal and
// vertical values would show.
TEST_F(Printers, ThePrinterMeasuresAtItsResolutionAndItsGutters)
{
    FakePrinter printer = LaserPrinter("Laser");
    printer.PixelsPerInch = {600, 300};
    printer.UnprintableMargin = {50, 25};
    install({printer});
    TRepPrinter laser;
    laser.SetPrinterName("Laser");
    EXPECT_EQ(laser.GetPixelsPerInch(), (TPoint{600, 300}));
    const TRect gutters = laser.GetPageGutters();
    EXPECT_EQ(gutters.Left, 50);
    EXPECT_EQ(gutters.Top, 25);
    // The platform's sums: the printable width less the offset and the paper's width.
    EXPECT_EQ(gutters.Right, -150);
    // For a paper H pixels high with 25 unprintable at both ends, this is (H - 50) - 25 - H = -75.
    // The right side gives (W - 100) - 50 - W = -150, so both are negative whatever the paper.
    EXPECT_EQ(gutters.Bottom, -75);
    ASSERT_NE(laser.GetTextMeasurer(), nullptr);
}

// The failure is kept as CanCreateDC on the printer's entry in the list, not just in this
// TRepPrinter. The second GetHandle must answer null as the first did.
TEST_F(Printers, APrinterThatCannotMakeAContextIsNotAskedAgain)
{
    FakePrinter broken = LaserPrinter("Broken");
    broken.ContextFails = true;
    install({broken});
    TRepPrinter printer;
    printer.SetPrinterName("Broken");
    EXPECT_EQ(printer.GetHandle(), nullptr);
    EXPECT_EQ(printer.GetHandle(), nullptr);
    EXPECT_FALSE(PrinterList().Find("Broken")->CanCreateDC);
    // Measures fall back to the screen's.
    EXPECT_EQ(printer.GetPixelsPerInch(), (TPoint{96, 96}));
    EXPECT_EQ(printer.GetTextMeasurer(), nullptr);
}

}  // namespace
