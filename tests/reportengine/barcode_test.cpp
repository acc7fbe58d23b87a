// Bar codes: every symbology printed in every direction and read back by an independent decoder,
// the checks of the data and of the settings with their messages, and the symbol turned by 180
// degrees.
#include "commands.h"
#include "layout.h"
#include "printing.h"
#include "streamed.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"
#include "platform/gfx/graphic.h"
#include "platform/stream/componentwriter.h"
#include "platform/testkit/uiapp.h"
#include "reportengine/repBarCode.h"
#include "reportengine/repExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

std::filesystem::path outputFolder()
{
    const auto folder =
        std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "reportengine" / "barcodes";
    std::filesystem::create_directories(folder);
    return folder;
}

// One bar code in the title band of a report, printed into a PNG picture.
struct BarCodePage : Layout {
    BarCodePage()
    {
        // A small page keeps the pictures, and reading them, quick.
        TRepPageDef *def = report->PageDef();
        // The page is 100 mm square with margins of 5 mm, which leaves 90 mm: the title's 85 mm
        // and the detail's 1 mm fit below each other on one page.
        def->mmWidth = def->mmHeight = 100000;
        def->mmMarginLeft = def->mmMarginRight = def->mmMarginTop = def->mmMarginBottom = 5000;
        auto *title = band<TRepTitleBand>();
        title->SetmmHeight(85000);
        band<TRepDetailBand>()->SetmmHeight(1000);
        barCode = component<TRepBarCode>(title);
        barCode->SetBounds(10000, 10000, 40000, 15000);
    }

    // Prints the report into a picture of that name and returns its path. The device has to be set
    // up and joined to the report's publisher before Produce, which sends the page to it. At 300
    // dpi the page is about 1181 pixels wide.
    std::string printPng(const std::string &name, int dpi)
    {
        const std::string file = (outputFolder() / (name + ".png")).string();
        TRepExportDevice device(nullptr);
        device.SetFormat(efPNG);
        device.SetResolution(dpi);
        device.SetFileName(String(file));
        device.SetPublisher(report->Publisher());
        report->Produce();
        return file;
    }

    TRepBarCode *barCode;
};

// What zbar reads in the picture: "SYMBOLOGY:data" lines.
std::string decoded(const std::string &png, const std::string &options = "-Supca.enable=1")
{
    // UPC-A is EAN-13 with a leading zero, and zbar reports it as such unless UPC-A is enabled,
    // hence the default option. A caller's own options replace it. With -q the summary is dropped,
    // so the output can be compared whole.
    return runCommand("zbarimg -q " + options + " " + png).output;
}

// One symbology with the data given and the line the decoder must print. The two differ where a
// check digit is added, where small letters become capitals, and where control codes choose a
// character set.
struct Symbol {
    const char *name;
    TRepBarCodeType type;
    std::string data;  // in the system's code page
    bool calcCheckDigit;
    std::string read;  // what the decoder reports
};

TEST(BarCode, EverySymbologyInEveryDirectionReadsBackAtPrinterResolutions)
{
    testkit::DialogScript dialogs;
    // Literals are split after a hex escape, which would otherwise swallow the digits and the
    // letters a to f that follow. #209 starts Code 128 in set B and #210 in set C; #205 leads from
    // C to B. The UPC-A check digit: 3 × (0+2+4+6+8+0) + (1+3+5+7+9) = 85, and 5 completes it to
    // 90.
    const Symbol symbols[] = {
        {"upca", bcUPC_A, "01234567890", true, "UPC-A:012345678905"},
        {"ean13", bcEAN_13, "400638133393", true, "EAN-13:4006381333931"},
        {"i25", bcInt2of5, "0123456789", false, "I2/5:0123456789"},
        {"code128", bcCode128,
         "\xD1"
         "Zepik-2026",
         false, "CODE-128:Zepik-2026"},
        {"code128c", bcCode128,
         "\xD2"
         "123456"
         "\xCD"
         "ab",
         false, "CODE-128:123456ab"},
        {"code39", bcCode39, "abc-1", false, "CODE-39:ABC-1"},
    };
    const TRepBarCodeOrientation orientations[] = {orLeftToRight, orRightToLeft, orTopToBottom, orBottomToTop};
    for (const Symbol &symbol : symbols)
        for (const TRepBarCodeOrientation orientation : orientations)
            for (const int dpi : {300, 600}) {
                BarCodePage page;
                // The symbology goes first, since changing it replaces the data with a sample.
                page.barCode->SetBarCodeType(symbol.type);
                page.barCode->SetCalcCheckDigit(symbol.calcCheckDigit);
                page.barCode->SetData(FromCp1250(symbol.data));
                page.barCode->SetOrientation(orientation);
                // Symbology, orientation and resolution are all in the name, so that the 6 × 4 × 2
                // = 48 pictures do not overwrite each other.
                const std::string name =
                    std::string(symbol.name) + "-" + std::to_string(int(orientation)) + "-" + std::to_string(dpi);
                EXPECT_EQ(decoded(page.printPng(name, dpi)), symbol.read + "\n") << name;
            }
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST(BarCode, AnAddOnPrintsBesideItsSymbolAndBearerBarsFrameInterleaved2of5)
{
    testkit::DialogScript dialogs;
    BarCodePage ean;
    ean.barCode->SetBarCodeType(bcEAN_13);
    ean.barCode->SetAddOnCode("12345");
    ean.barCode->SetData("4006381333931");
    // These options enable the five-digit add-on in place of the UPC-A default. Each symbol has
    // its own line, and searching for them leaves their order open.
    const std::string read = decoded(ean.printPng("ean13-addon", 600), "-Sean5.enable=1");
    EXPECT_NE(read.find("EAN-13:4006381333931\n"), std::string::npos) << read;
    EXPECT_NE(read.find("EAN-5:12345\n"), std::string::npos) << read;

    BarCodePage i25;
    i25.barCode->SetBarCodeType(bcInt2of5);
    i25.barCode->SetBearerBars(true);
    // No data was set: the digits are the sample that choosing Interleaved 2 of 5 put in.
    EXPECT_EQ(decoded(i25.printPng("i25-bearer", 600)), "I2/5:0123456789\n");
    EXPECT_TRUE(dialogs.requests().empty());
}

// The draw command on a white picture at the resolution.
std::unique_ptr<TBitmap> rendered(TRepDrawBarCode &command, int dpi)
{
    // The picture's size is known only after measuring, which itself needs a canvas. A spare
    // bitmap serves for that, at the same resolution, so that text is measured as it will be
    // drawn.
    TBitmap measuring;
    measuring.Canvas()->Font()->SetPixelsPerInch(dpi);
    command.MeasureOn(measuring.Canvas());
    const TPoint size = command.TurnedSize();
    auto picture = std::make_unique<TBitmap>();
    picture->SetSize(size.X, size.Y);
    picture->Canvas()->Font()->SetPixelsPerInch(dpi);
    picture->Canvas()->Brush()->SetColor(clWhite);
    picture->Canvas()->FillRect(Rect(0, 0, size.X, size.Y));
    command.Render(picture->Canvas(), 0, true, {dpi, dpi}, 0);
    return picture;
}

TEST(BarCode, RightToLeftIsTheSameSymbolTurnedBy180Degrees)
{
    TRepDrawBarCode forward(nullptr), backward(nullptr);
    for (TRepDrawBarCode *c : {&forward, &backward}) {
        c->BarCodeType = bcCode39;
        c->Data = "ZEPIK";
        c->Font()->SetName("DejaVu Sans Mono");
    }
    backward.Orientation = orRightToLeft;
    const auto pa = rendered(forward, 300), pb = rendered(backward, 300);
    TBitmap &a = *pa, &b = *pb;
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    // Bars match pixel for pixel; the turned text may be smoothed a little differently.
    int differing = 0, dark = 0;
    // A half turn takes the pixel at (x, y) to (width − 1 − x, height − 1 − y), so (0, 0) is
    // compared with the opposite corner. Grey below 128 counts as dark.
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const bool darkA = grey(a.Canvas()->Pixel(x, y)) < 128;
            const bool darkB = grey(b.Canvas()->Pixel(a.Width() - 1 - x, a.Height() - 1 - y)) < 128;
            dark += darkA;
            differing += darkA != darkB;
        }
    // More than a tenth of the picture has to be dark, or two blank pictures would pass. Of 5000
    // dark pixels, fewer than 100 may then differ.
    EXPECT_GT(dark, a.Width() * a.Height() / 10);
    EXPECT_LT(differing, dark / 50);
}

TEST(BarCode, TheEncoderFixesCheckDigitsAndRefusesCode128ItCannotEncode)
{
    // An empty dataAfter is not compared; an empty message means that no dialog may appear.
    struct Case {
        TRepBarCodeType type;
        std::string data;
        bool codeOK;
        std::string dataAfter;
        std::string message;
    };
    // The refused codes break one rule each. Set C takes digits in pairs, so three after #210 are
    // refused, as is a letter; set A, begun by #208, has no small letters. #203 is the shift: in
    // the last case it lets the a through for that one character, and the B is read in set A
    // again. The EAN-13 digits repeat those of the UPC-A case after a leading zero, and so get the
    // same check digit, 5.
    const Case cases[] = {
        // Twelve digits: the last is replaced by the computed check digit.
        {bcUPC_A, "012345678909", true, "012345678905", ""},
        {bcEAN_13, "0012345678901", true, "0012345678905", ""},
        {bcCode128, "1234", false, "1234", "Code 128 must begin with a start code (#208, #209 or #210)"},
        {bcCode128,
         "\xD2"
         "123",
         false, "", "The Code C portion must contain an even number of digits"},
        {bcCode128,
         "\xD2"
         "12a",
         false, "", "The Code C portion must be numeric"},
        {bcCode128,
         "\xD0"
         "A\xD1",
         false, "", "A start code can only be placed at the beginning of the symbol"},
        {bcCode128,
         "\xD0"
         "ab",
         false, "", "Only Code B can contain the character a"},
        {bcCode128,
         "\xD1"
         "\xD3",
         false, "", "Only Code A can contain characters #211 through #242"},
        {bcCode128,
         "\xD2"
         "\xCB"
         "1",
         false, "", "Code C does not utilize characters #201 through #204"},
        {bcCode128,
         "\xD0"
         "\xCB\xCB"
         "a",
         false, "", "You cannot have two shift codes in a row"},
        // A shift takes one character from set B into set A.
        {bcCode128,
         "\xD0"
         "A\xCB"
         "aB",
         true, "", ""},
    };
    for (const Case &c : cases) {
        // A script for each case, so that its messages are counted from zero.
        testkit::DialogScript dialogs;
        TRepDrawBarCode command(nullptr);
        command.BarCodeType = c.type;
        command.Data = FromCp1250(c.data);
        command.Encode({600, 600});
        EXPECT_EQ(command.CodeOK, c.codeOK) << c.data;
        // A refused code must leave no modules at all, not the part encoded before the error.
        EXPECT_EQ(command.Modules.empty(), !c.codeOK) << c.data;
        if (!c.dataAfter.empty()) {
            EXPECT_EQ(command.Data, String(c.dataAfter));
        }
        if (c.message.empty()) {
            EXPECT_TRUE(dialogs.requests().empty()) << c.data;
        } else {
            ASSERT_EQ(dialogs.requests().size(), 1u) << c.data;
            EXPECT_EQ(dialogs.requests()[0].text, String(c.message));
        }
    }
}

TEST(BarCode, APreviewOfBadCode128ShowsTheMessageAndOnlyTheBackground)
{
    testkit::DialogScript dialogs;
    BarCodePage page;
    page.barCode->SetBarCodeType(bcCode128);
    page.barCode->SetData("1234");
    page.barCode->SetColor(clYellow);
    const std::string png = page.printPng("code128-bad", 300);
    EXPECT_TRUE(dialogs.requests().empty()) << "printing shows no message";
    EXPECT_EQ(decoded(png), "");

    TRepDrawBarCode command(nullptr);
    command.BarCodeType = bcCode128;
    command.Data = "1234";
    command.Color = clYellow;
    // Set as if the data had passed before, so the error has to be found while the command is
    // measured and drawn. The two steps together may show the message only once.
    command.CodeOK = true;
    const auto rendering = rendered(command, 96);
    TBitmap &picture = *rendering;
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, "Code 128 must begin with a start code (#208, #209 or #210)");
    // The picture was filled white beforehand, so yellow everywhere means that the command painted
    // its background and neither bars nor text. ASSERT stops at the first wrong pixel instead of
    // reporting thousands.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            ASSERT_EQ(picture.Canvas()->Pixel(x, y), clYellow);
}

// What a setting or a data shows when refused or checked.
struct Refusal {
    const char *what;
    // Runs on a new bar code, which is Code 39 until a symbology is chosen; the cases that choose
    // none rely on that.
    std::function<void(TRepBarCode *)> act;
    std::string message;  // empty: accepted silently
};

TEST(BarCode, RefusedSettingsAndFailedChecksTellWhyAndChangeNothing)
{
    // The bar width is tried around both limits: 0.003 is below 0.004, 0.1 is still accepted and
    // 0.1001 is too much. As a float, 0.1 lies slightly above the exact value, so the check must
    // allow for rounding.
    const Refusal refusals[] = {
        {"UPC-A of 11 digits without check digit",
         [](TRepBarCode *b) {
             b->SetBarCodeType(bcUPC_A);
             b->SetCalcCheckDigit(false);
             // Eleven digits lack the check digit, which is not to be calculated here. The next
             // case also has eleven but lets it be calculated, and passes.
             b->SetData("01234567890");
         },
         "UPC-A barcodes must be 12 digits including the check digit"},
        {"UPC-A of 11 digits with check digit",
         [](TRepBarCode *b) {
             b->SetBarCodeType(bcUPC_A);
             b->SetCalcCheckDigit(true);
             b->SetData("01234567899");
         },
         ""},
        {"EAN-13 of letters",
         [](TRepBarCode *b) {
             b->SetBarCodeType(bcEAN_13);
             // Thirteen characters, so the length is right and only the letters are refused.
             b->SetData("00123456789AB");
         },
         "EAN-13 barcodes must be numeric"},
        {"Interleaved 2 of 5 odd",
         [](TRepBarCode *b) {
             b->SetBarCodeType(bcInt2of5);
             b->SetData("12345");
         },
         "Interleaved 2 of 5 barcodes must have an even number of digits"},
        {"PostNet 5-4",
         [](TRepBarCode *b) {
             b->SetBarCodeType(bcPostnet);
             // The hyphen does not count towards the length: nine digits are allowed.
             b->SetData("12345-6789");
         },
         ""},
        {"PostNet of four digits",
         [](TRepBarCode *b) {
             b->SetBarCodeType(bcPostnet);
             b->SetData("1234");
         },
         "PostNet barcodes must be 5, 9, or 11 digits long"},
        {"Code 39 lower case", [](TRepBarCode *b) { b->SetData("abc-1"); }, ""},
        {"Code 39 of other characters", [](TRepBarCode *b) { b->SetData("a_b"); },
         "Code 39 barcodes can only contain A-Z, 0-9, $, %, +, -, ., /, and spaces"},
        {"add-on on Code 39", [](TRepBarCode *b) { b->SetAddOnCode("12"); },
         "Only UPC-A and EAN-13 barcodes can have add-on codes"},
        {"add-on of three",
         [](TRepBarCode *b) {
             b->SetBarCodeType(bcEAN_13);
             b->SetAddOnCode("123");
         },
         "Add-on codes must be either 2 or 5 digits"},
        {"bearer bars on Code 128",
         [](TRepBarCode *b) {
             b->SetBarCodeType(bcCode128);
             b->SetBearerBars(true);
         },
         "Only Interleaved 2 of 5 barcodes can have bearer bars"},
        {"PostNet without AutoSize",
         [](TRepBarCode *b) {
             b->SetBarCodeType(bcPostnet);
             b->SetAutoSize(false);
         },
         "PostNet barcodes must have AutoSize = True"},
        {"EAN-13 without AutoSizeFont",
         [](TRepBarCode *b) {
             b->SetBarCodeType(bcEAN_13);
             b->SetAutoSizeFont(false);
         },
         "EAN-13 and UPC-A barcodes must have AutoSizeFont = True"},
        // The limits are named in the report's unit, with the fund's decimal separator.
        {"bar width 0.003 inch", [](TRepBarCode *b) { b->SetBarWidth(0.003f); },
         ("BarWidth must be at least " + FloatToStr(0.004L)).toUtf8()},
        {"bar width 0.1 inch", [](TRepBarCode *b) { b->SetBarWidth(0.1f); }, ""},
        {"bar width 0.1001 inch", [](TRepBarCode *b) { b->SetBarWidth(0.1001f); },
         ("BarWidth can be no more than " + FloatToStr(0.1L)).toUtf8()},
    };
    for (const Refusal &r : refusals) {
        testkit::DialogScript dialogs;
        Layout layout;
        auto *barCode = layout.component<TRepBarCode>(layout.band<TRepTitleBand>());
        r.act(barCode);
        if (r.message.empty()) {
            EXPECT_TRUE(dialogs.requests().empty()) << r.what;
            EXPECT_TRUE(barCode->CodeOK()) << r.what;
            continue;
        }
        ASSERT_EQ(dialogs.requests().size(), 1u) << r.what;
        EXPECT_EQ(dialogs.requests()[0].text, String(r.message)) << r.what;
    }
}

TEST(BarCode, RefusedValuesLeaveTheSettingAndFailedDataStaysMarkedInvalid)
{
    testkit::DialogScript dialogs;
    Layout layout;
    auto *barCode = layout.component<TRepBarCode>(layout.band<TRepTitleBand>());
    barCode->SetBarWidth(0.02f);
    // Above the upper limit of 0.1, so the 0.02 set before stays.
    barCode->SetBarWidth(0.3f);
    EXPECT_FLOAT_EQ(barCode->BarWidth(), 0.02f);
    barCode->SetAddOnCode("12");
    EXPECT_EQ(barCode->AddOnCode(), "");
    // Data is treated differently from a setting: it is kept although it fails, and CodeOK records
    // the failure.
    barCode->SetData("a_b");
    EXPECT_EQ(barCode->GetData(), "a_b");
    EXPECT_FALSE(barCode->CodeOK());
    // For a valid code with automatic size, a quarter turn would exchange width and height, as the
    // next test shows.
    const int width = barCode->mmWidth();
    barCode->SetOrientation(orTopToBottom);
    EXPECT_EQ(barCode->mmWidth(), width) << "an invalid code keeps its size";
}

TEST(BarCode, ASymbologyChangeSetsItsSampleAndDefaultsAndBarsAndTextShareOneColour)
{
    testkit::DialogScript dialogs;
    Layout layout;
    auto *barCode = layout.component<TRepBarCode>(layout.band<TRepTitleBand>());
    barCode->SetAutoSize(false);
    // PostNet requires AutoSize, so choosing it turns the setting back on. Its sample has nine
    // digits, one of the lengths it accepts, and its bars are 0.02 inch wide: 0.02 × 25400 = 508.
    barCode->SetBarCodeType(bcPostnet);
    EXPECT_TRUE(barCode->AutoSize());
    EXPECT_FALSE(barCode->PrintHumanReadable());
    EXPECT_EQ(barCode->GetData(), "012345678");
    EXPECT_EQ(barCode->mmBarWidth(), 508);
    barCode->SetBarCodeType(bcCode128);
    // The sample brings its own start code, #210, for the digits and #205 for the letters, so it
    // can be encoded as it stands.
    EXPECT_EQ(barCode->GetData(), FromCp1250("\xD2"
                                             "1234"
                                             "\xCD"
                                             " abcd"));

    // Set once from each side, because either property has to change the other.
    barCode->Font()->SetColor(clRed);
    EXPECT_EQ(barCode->BarColor(), clRed);
    barCode->SetBarColor(clBlue);
    EXPECT_EQ(barCode->Font()->Color(), clBlue);

    // Automatic size follows the measured symbol, turned with the orientation.
    barCode->SetBarCodeType(bcCode39);
    const int length = barCode->mmWidth(), thickness = barCode->mmHeight();
    barCode->SetOrientation(orBottomToTop);
    EXPECT_EQ(barCode->mmWidth(), thickness);
    EXPECT_EQ(barCode->mmHeight(), length);
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST(BarCode, AStoredBarCodeKeepsAutoSizeAndCheckDigitAsTheyWere)
{
    Layout layout;
    auto *barCode = layout.component<TRepBarCode>(layout.band<TRepTitleBand>(), "BarCode1");
    barCode->SetAutoSize(false);
    barCode->SetCalcCheckDigit(true);
    TMemoryStream stream;
    TComponentWriter(&stream).WriteRootComponent(barCode);
    // The length is taken from the stream, since the binary form may contain zero bytes, which
    // would end a C string early.
    const std::string bytes(static_cast<const char *>(stream.Memory()), size_t(stream.Size()));
    const StreamedComponent written = StreamReader(bytes, 0).readRoot();
    EXPECT_EQ(written.className, "TRepBarCode");
    EXPECT_EQ(written["AutoSize"], "False");
    EXPECT_EQ(written["CalcCheckDigit"], "True");
    // The width is stored in thousandths of a millimetre only, 254 being 0.01 inch; BarWidth,
    // which is expressed in the report's unit, is not written.
    EXPECT_EQ(written["mmBarWidth"], "254");
    EXPECT_EQ(written["Data"], "'Barcode'");
    EXPECT_FALSE(written.has("BarWidth"));
}

}  // namespace
