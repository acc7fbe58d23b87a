// Pages printed to files: the page of repdemo as a PDF (its texts where the page put them, as
// text in embedded fonts, its shapes and lines as vectors) and as a PNG picture that matches
// the one kept with the tests; texts cut at their boxes; and the error of a file that cannot
// be written.
#include "commands.h"
#include "pdfwords.h"
#include "printing.h"

#include "platform/gfx/graphic.h"
#include "platform/testkit/uiapp.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repExport.h"
#include "reportengine/repPage.h"
#include "reportengine/repPublisher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct PlacedText {
    std::string alignment;
    double left, top, right, bottom;  // points
    std::vector<std::string> words;
};

// repdemo lists each text as "text ALIGNMENT LEFT TOP RIGHT BOTTOM TEXT", in millimetres.
std::vector<PlacedText> placedTexts(const std::string &listing)
{
    std::vector<PlacedText> texts;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind;
        PlacedText text;
        if (!(fields >> kind) || kind != "text")
            continue;
        fields >> text.alignment >> text.left >> text.top >> text.right >> text.bottom;
        text.left = points(text.left);
        text.top = points(text.top);
        text.right = points(text.right);
        text.bottom = points(text.bottom);
        for (std::string w; fields >> w;)
            text.words.push_back(w);
        texts.push_back(text);
    }
    return texts;
}

// The place of the first run of words that reads as the text.
const PdfWord *findRun(const std::vector<PdfWord> &words, const std::vector<std::string> &run)
{
    for (size_t i = 0; i + run.size() <= words.size(); ++i) {
        size_t n = 0;
        while (n < run.size() && words[i + n].text == run[n])
            ++n;
        if (n == run.size())
            return &words[i];
    }
    return nullptr;
}

class PrintedPage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = fs::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "reportengine";
        fs::create_directories(folder);
        listing = repdemo("page --dpi 100 " + (folder / "page").string());
    }

    static fs::path folder;
    static CommandResult listing;
};

fs::path PrintedPage::folder;
CommandResult PrintedPage::listing;

TEST_F(PrintedPage, ThePdfHasItsTextsWhereThePagePutThem)
{
    ASSERT_EQ(listing.code, 0);
    const CommandResult bbox = runCommand("pdftotext -bbox " + (folder / "page.pdf").string() + " -");
    ASSERT_EQ(bbox.code, 0) << "pdftotext (poppler-utils) is needed: scripts/setup installs it";
    const std::vector<PdfWord> words = wordsOf(bbox.output);
    const std::vector<PlacedText> texts = placedTexts(listing.output);
    ASSERT_EQ(texts.size(), 6u);
    constexpr double tolerance = 1.5;
    for (const PlacedText &text : texts) {
        const PdfWord *first = findRun(words, text.words);
        ASSERT_NE(first, nullptr) << text.words.front();
        const PdfWord &last = first[text.words.size() - 1];
        if (text.alignment == "left")
            EXPECT_NEAR(first->xMin, text.left, tolerance) << first->text;
        else if (text.alignment == "right")
            EXPECT_NEAR(last.xMax, text.right, tolerance) << first->text;
        else
            EXPECT_NEAR((first->xMin + last.xMax) / 2, (text.left + text.right) / 2, tolerance) << first->text;
        EXPECT_GE(first->yMin, text.top - 1) << first->text;
        EXPECT_LE(first->yMax, text.bottom + 1) << first->text;
    }
    // The tab stops of the demo's columns, 18 and 42 mm from its left edge at 78 mm.
    const PdfWord *columns = findRun(words, {"Code", "Name", "Amount"});
    ASSERT_NE(columns, nullptr);
    EXPECT_NEAR(columns[1].xMin, points(96), tolerance);
    EXPECT_NEAR(columns[2].xMin, points(120), tolerance);
    // Letters of the code page's own come through as themselves.
    EXPECT_NE(findRun(words, {"čćžšđ", "ČĆŽŠĐ,"}), nullptr);
}

TEST_F(PrintedPage, ThePdfEmbedsItsFontsAndHoldsOnlyThePicturesAsImages)
{
    ASSERT_EQ(listing.code, 0);
    const CommandResult fonts = runCommand("pdffonts " + (folder / "page.pdf").string());
    ASSERT_EQ(fonts.code, 0);
    std::istringstream lines(fonts.output);
    int fontCount = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.find("TrueType") != std::string::npos) {
            ++fontCount;
            EXPECT_NE(line.find(" yes "), std::string::npos) << line;
        }
    EXPECT_EQ(fontCount, 2);  // regular and bold

    const CommandResult images = runCommand("pdfimages -list " + (folder / "page.pdf").string());
    ASSERT_EQ(images.code, 0);
    EXPECT_EQ(std::count(images.output.begin(), images.output.end(), '\n'), 2 + 2) << images.output;
}

TEST_F(PrintedPage, ThePngMatchesTheOneKeptWithTheTests)
{
    ASSERT_EQ(listing.code, 0);
    testkit::uiApplication();
    TBitmap made;
    made.LoadFromFile(String((folder / "page.png").string()));
    TBitmap kept;
    kept.LoadFromFile(
        String((fs::path(std::getenv("ZEPIK_SOURCE_DIR")) / "tests/reportengine/golden/page.png").string()));
    ASSERT_EQ(made.Width(), kept.Width());
    ASSERT_EQ(made.Height(), kept.Height());
    // A5 at 100 pixels per inch. Fonts may be smoothed a little differently from machine to
    // machine: a pixel counts as different when a colour is more than a quarter off.
    EXPECT_EQ(made.Width(), 583);
    int different = 0;
    for (int y = 0; y < made.Height(); ++y)
        for (int x = 0; x < made.Width(); ++x) {
            const TColor a = made.Canvas()->Pixel(x, y);
            const TColor b = kept.Canvas()->Pixel(x, y);
            if (std::abs(GetRValue(a) - GetRValue(b)) > 64 || std::abs(GetGValue(a) - GetGValue(b)) > 64 ||
                std::abs(GetBValue(a) - GetBValue(b)) > 64)
                ++different;
        }
    EXPECT_LT(different, made.Width() * made.Height() / 500) << different << " pixels differ";
}

// A report of one page.
class Export : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        page.AbsolutePageNo = 1;
        page.Complete = page.FirstPage = page.LastPage = true;
        publisher.OnPageRequest = [&](TObject *, TRepPageSettingType, int, TStrings *) {
            publisher.PublishPage(&page);
        };
    }

    TRepPublisher publisher{nullptr};
    TRepPage page{nullptr};
};

TEST_F(Export, AFileThatCannotBeWrittenIsAnError)
{
    for (const TRepExportFormat format : {efPDF, efPNG}) {
        TRepExportDevice device(nullptr);
        device.SetFormat(format);
        device.SetFileName("/nonexistent/folder/page.out");
        device.SetPublisher(&publisher);
        try {
            publisher.Publish();
            ADD_FAILURE() << "no error for format " << int(format);
        } catch (const EPrintError &e) {
            EXPECT_EQ(e.Message, "File Error: /nonexistent/folder/page.out");
        }
        device.SetPublisher(nullptr);
    }
}

TEST_F(Export, APdfOfNoPageIsNoFile)
{
    const fs::path file = fs::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "reportengine" / "none.pdf";
    fs::create_directories(file.parent_path());
    TRepExportDevice device(nullptr);
    device.SetFileName(String(file.string()));
    device.SetPageSetting(psSinglePage);
    device.SetPageNo(5);
    device.SetPublisher(&publisher);
    publisher.Publish();
    EXPECT_FALSE(fs::exists(file));
}

// Dark pixels of a picture of the page within a rectangle given in millimetres.
int inkWithin(TBitmap &page, int dpi, double left, double top, double right, double bottom)
{
    const auto px = [dpi](double mm) { return int(std::lround(mm * dpi / 25.4)); };
    int dark = 0;
    for (int y = px(top); y < px(bottom); ++y)
        for (int x = px(left); x < px(right); ++x)
            dark += grey(page.Canvas()->Pixel(x, y)) < 128;
    return dark;
}

TEST_F(Export, ATextIsCutAtItsBoxAndTheTextsAfterItAreWhole)
{
    // A long text in a box of 20 mm, cut at its right edge; then the same text in a box wide
    // enough for it, and a short one: each whole, however the one before was drawn.
    const auto text = [&](int top, int width, const char *caption) {
        auto *command = new TRepDrawText(&page);
        command->Left = 20000;
        command->Top = top;
        command->Width = width;
        command->Height = 8000;
        command->Transparent = true;
        command->Text = caption;
        command->Font()->SetSize(14);
        command->SetPage(&page);
    };
    const char *longText = "Objedinjena naplata doprinosa";
    text(20000, 20000, longText);
    text(40000, 150000, longText);
    text(60000, 150000, "Ukupno");

    const fs::path folder = fs::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "reportengine" / "cut";
    fs::create_directories(folder);
    constexpr int dpi = 100;
    for (const TRepExportFormat format : {efPNG, efPDF}) {
        const fs::path file = folder / (format == efPDF ? "cut.pdf" : "cut.png");
        TRepExportDevice device(nullptr);
        device.SetFormat(format);
        device.SetResolution(dpi);
        device.SetFileName(String(file.string()));
        device.SetPublisher(&publisher);
        publisher.Publish();
        device.SetPublisher(nullptr);

        TBitmap printed;
        printed.LoadFromFile(String(format == efPDF ? pdfPagePicture(file.string(), 1, dpi, folder) : file.string()));
        ASSERT_GT(printed.Width(), 0) << int(format);
        const char *what = format == efPDF ? "PDF" : "PNG";
        EXPECT_GT(inkWithin(printed, dpi, 20, 20, 40, 28), 50) << what;
        EXPECT_EQ(inkWithin(printed, dpi, 40.5, 19, 120, 29), 0) << what << ": nothing beyond the box";
        // The whole text reaches as far as the cut one would have.
        EXPECT_GT(inkWithin(printed, dpi, 60, 40, 120, 48), 50) << what;
        EXPECT_GT(inkWithin(printed, dpi, 20, 60, 40, 68), 50) << what;
    }
    // The cut text is still there whole for a reader of the file.
    EXPECT_EQ(pdfPageTexts((folder / "cut.pdf").string()),
              std::vector<std::string>{std::string(longText) + " " + longText + " Ukupno"});
}

}  // namespace
