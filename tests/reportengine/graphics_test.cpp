// Boxes, rules and pictures on real pages: where a shape is drawn in its box, a rule's weight and
// pen in step and its double stroke on the printed page, a picture's box following the picture,
// and pictures read from a field of each record.
#include "generating.h"
#include "printing.h"

#include "platform/db/fieldtypes.h"
#include "reportengine/repExport.h"
#include "reportengine/repGraphic.h"
#include "reportengine/repImage.h"
#include "reportengine/repRegion.h"
#include "reportengine/repUnits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Converts a length in screen pixels to thousandths of a millimetre, the unit of the layout's
// bounds. The flag picks the vertical resolution instead of the horizontal one. Results are
// rounded, which is why positions on a page are compared with a tolerance of one unit.
int mm(int pixels, bool vertical = false)
{
    return UnitsToMMThousandths(utScreenPixels, vertical, nullptr, float(pixels));
}

// Walks the page's commands in order and returns the first whose dynamic type fits. The command
// still belongs to the page, and a page without one gives null, so callers assert before they read
// it.
template <typename Command>
Command *firstCommand(TRepPage *page)
{
    for (int i = 0; i < page->DrawCommandCount(); ++i)
        if (auto *command = dynamic_cast<Command *>(page->DrawCommands(i)))
            return command;
    return nullptr;
}

// Keeps a copy of the first page received.
class FirstPage : public TRepDevice {
public:
    using TRepDevice::TRepDevice;
    void ReceivePage(TRepPage *Page) override
    {
        TRepDevice::ReceivePage(Page);
        // The test is whether the kept page holds any draw command, so a page that arrived empty
        // is replaced by the next one, and a page with content is kept for good.
        if (!page.DrawCommandCount())
            page.Assign(Page);
    }
    TRepPage page{nullptr};
};

// A title band of 20 mm with the component in it, and an empty detail band.
struct OneBand : Layout {
    OneBand()
    {
        device.SetPublisher(report->Publisher());
        band<TRepDetailBand>()->SetmmHeight(1000);
    }

    template <typename Component>
    Component *put()
    {
        auto *b = band<TRepTitleBand>();
        b->SetmmHeight(20000);
        return component<Component>(b);
    }

    // The result points into the device held by this layout. It and the commands found on it must
    // not be used after the layout is gone.
    TRepPage *print()
    {
        report->Produce();
        return &device.page;
    }

    FirstPage device{nullptr};
};

// The corner is a quarter of the shorter side and the inset half the pen, both in whole numbers. A
// circle in 30 by 20 has 10 to spare, so it runs from 5 to 25. A round square with pen 4 in 20 by
// 30 starts at 0 + 2 and 5 + 2, and ends at 20 - 2 and 25 - 2.
TEST(Shape, ItIsInsetByHalfThePenAndASquareOrCircleIsCentred)
{
    struct Case {
        TShapeType shape;
        int pen, width, height;
        TRepShapeGeometry drawn;
    };
    const Case cases[] = {
        {stCircle, 1, 30, 20, {5, 0, 25, 20, 5}},
        {stRectangle, 3, 30, 20, {1, 1, 29, 19, 5}},
        {stRoundSquare, 4, 20, 30, {2, 7, 18, 23, 5}},
        {stEllipse, 0, 9, 50, {0, 0, 9, 50, 2}},
    };
    for (const Case &c : cases) {
        const TRepShapeGeometry g = ShapeGeometry(c.shape, c.pen, c.width, c.height);
        // Compared as vectors so that a failure prints all five numbers of the case together.
        EXPECT_EQ((std::vector<int>{g.X1, g.Y1, g.X2, g.Y2, g.CornerRound}),
                  (std::vector<int>{c.drawn.X1, c.drawn.Y1, c.drawn.X2, c.drawn.Y2, c.drawn.CornerRound}))
            << int(c.shape) << " pen " << c.pen;
    }
}

// The circle's box is 30 by 20 pixels, so its drawn side is 20 and its left edge moves by (30 -
// 20) / 2 = 5. The page receives an ellipse with an already square box, and a device need not know
// about circles.
TEST(Shape, ItPrintsWhereItsBoxLiesAsAPlainShapeAndAClearBrushMakesItTransparent)
{
    OneBand layout;
    auto *shape = layout.put<TRepShape>();
    shape->SetBounds(mm(40), mm(8, true), mm(30), mm(20, true));
    shape->SetShape(stCircle);
    EXPECT_FALSE(shape->Transparent());
    shape->Brush()->SetStyle(bsClear);
    EXPECT_TRUE(shape->Transparent());

    auto *drawn = firstCommand<TRepDrawShape>(layout.print());
    ASSERT_NE(drawn, nullptr);
    // Draw commands hold page positions, so the margins are added to the position within the band.
    // The title band is at the top of the page and adds nothing of its own.
    const int left = layout.report->PageDef()->mmMarginLeft, top = layout.report->PageDef()->mmMarginTop;
    EXPECT_EQ(drawn->ShapeType, stEllipse);
    EXPECT_NEAR(drawn->Left, left + mm(40) + mm(5), 1);
    EXPECT_NEAR(drawn->Top, top + mm(8, true), 1);
    EXPECT_NEAR(drawn->Width, mm(20), 1);
    EXPECT_NEAR(drawn->Height, mm(20, true), 1);
    EXPECT_NEAR(drawn->XCornerRound, mm(5), 1);
    EXPECT_EQ(drawn->Brush()->Style(), bsClear);
}

// A designer's colour buttons: the background is the brush, the "font" colour the line's pen;
// none clears them, a colour makes a clear one solid again.
TEST(Graphic, ADesignersColourAndLineButtonsSetTheBrushAndThePen)
{
    // None of the three has an owner or a report, so the setters must work on a component that
    // stands alone.
    TRepShape shape(nullptr);
    TRepLine line(nullptr);
    TRepRegion region(nullptr);
    struct Case {
        TRepPrintable *component;
        TBrush *brush;
        TPen *pen;
    };
    for (const Case &c : {Case{&shape, shape.Brush(), shape.Pen()}, Case{&line, line.Brush(), line.Pen()},
                          Case{&region, region.Brush(), region.Pen()}}) {
        SCOPED_TRACE(c.component->ClassName().toUtf8());
        // With the second argument true the style becomes clear although a colour is passed. The
        // next call must then restore the solid style as well as set the colour.
        c.component->SetBackground(clYellow, true);
        EXPECT_EQ(c.brush->Style(), bsClear);
        c.component->SetBackground(clYellow, false);
        EXPECT_EQ(c.brush->Style(), bsSolid);
        EXPECT_EQ(c.brush->Color(), clYellow);
        c.component->SetFontColor(clRed, true);
        EXPECT_EQ(c.pen->Style(), psClear);
        c.component->SetFontColor(clRed, false);
        EXPECT_EQ(c.pen->Style(), psSolid);
        EXPECT_EQ(c.pen->Color(), clRed);
        c.component->SetLineWidth(3);
        EXPECT_EQ(c.pen->Width(), 3);
    }
    // A clear brush still makes a shape transparent, a solid one opaque.
    shape.SetBackground(clNone, true);
    EXPECT_TRUE(shape.Transparent());
    shape.SetBackground(clAqua, false);
    EXPECT_FALSE(shape.Transparent());
    // The rule's weight follows its new pen width.
    EXPECT_FLOAT_EQ(line.Weight(), 2.25f);
}

// One pixel of pen width stands for 0.75 of weight: 1.5 / 0.75 gives width 2, and width 3 gives
// 2.25. The link works from both sides, so a change made directly on the pen also reaches the
// weight.
TEST(Line, ItsWeightAndItsPenWidthFollowEachOther)
{
    TRepLine line(nullptr);
    EXPECT_FLOAT_EQ(line.Weight(), 0.75f);
    EXPECT_TRUE(line.Transparent());
    line.SetWeight(1.5f);
    EXPECT_EQ(line.Pen()->Width(), 2);
    line.Pen()->SetWidth(3);
    EXPECT_FLOAT_EQ(line.Weight(), 2.25f);
    // A weight that lands on a half goes to the even width.
    line.SetWeight(1.125f);
    EXPECT_EQ(line.Pen()->Width(), 2);
}

TEST(Line, ADoubleRuleOfTwoPixelsIsPrintedAtOffsetsZeroOneFourAndFive)
{
    // The environment variable must be set before the test runs, because a path cannot be made
    // from the null pointer that getenv gives otherwise.
    const std::filesystem::path folder =
        std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "reportengine";
    std::filesystem::create_directories(folder);
    for (const TRepLinePositionType position : {lpTop, lpBottom}) {
        OneBand layout;
        auto *line = layout.put<TRepLine>();
        line->SetBounds(0, 0, 50000, 10000);
        line->SetStyle(lsDouble);
        line->SetPosition(position);
        line->SetWeight(1.5f);
        // Both positions write the same file. Each pass reads its picture back before the next one
        // overwrites it.
        const String file = String((folder / "double-rule.png").string());
        TRepExportDevice device(nullptr);
        device.SetFormat(efPNG);
        device.SetResolution(96);
        device.SetFileName(file);
        device.SetPublisher(layout.report->Publisher());
        layout.report->Produce();
        TBitmap page;
        page.LoadFromFile(file);
        // Down the middle of the rule from its edge inwards: two dark rows, two light, two dark.
        const int x = 100;
        int edge = -1;
        std::vector<bool> dark;
        for (int y = 0; y < page.Height(); ++y)
            dark.push_back(grey(page.Canvas()->Pixel(x, y)) < 128);
        for (int y = 0; y < int(dark.size()) && edge < 0; ++y)
            if (dark[size_t(y)])
                edge = y;
        ASSERT_GE(edge, 0);
        // A rule at the top is read downwards from its first dark row. One at the bottom is read
        // upwards from its last dark row, so both must show the same pattern.
        const int step = position == lpTop ? 1 : -1;
        if (position == lpBottom)
            for (int y = int(dark.size()) - 1; y >= 0; --y)
                if (dark[size_t(y)]) {
                    edge = y;
                    break;
                }
        // Six rows cover both strokes and the gap; the seventh must be light, which proves that
        // the second stroke ends there.
        std::vector<bool> seen;
        for (int k = 0; k < 7; ++k)
            seen.push_back(dark[size_t(edge + step * k)]);
        EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false, true, true, false})) << int(position);
    }
}

// The caller owns the bitmap. Where get() is called on the returned temporary, the pointer is
// valid only until the end of that statement.
std::unique_ptr<TBitmap> bitmapOf(int width, int height)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush()->SetColor(clRed);
    bitmap->Canvas()->FillRect(Rect(0, 0, width, height));
    return bitmap;
}

// Turning the option on resizes the box at once to the picture already there, from 50 by 50 to 40
// by 30 pixels, and leaves its left edge alone. Emptying the picture must not shrink the box to
// nothing.
TEST(Image, WithAutoSizeTheBoxTakesANewPicturesSizeButNotAnEmptyOnes)
{
    TRepImage image(nullptr);
    image.SetBounds(mm(3), mm(4, true), mm(50), mm(50, true));
    image.Picture()->SetGraphic(bitmapOf(40, 30).get());
    EXPECT_EQ(image.mmWidth(), mm(50));
    image.SetAutoSize(true);
    EXPECT_EQ(image.mmWidth(), mm(40));
    EXPECT_EQ(image.mmHeight(), mm(30, true));
    EXPECT_EQ(image.mmLeft(), mm(3));
    image.Picture()->Assign(nullptr);
    EXPECT_EQ(image.mmWidth(), mm(40));
    EXPECT_EQ(image.mmHeight(), mm(30, true));
}

// The bytes of a PNG picture of the size.
std::string pngBytes(int width, int height)
{
    const std::filesystem::path file =
        std::filesystem::path(std::getenv("ZEPIK_BINARY_DIR")) / "test-output" / "reportengine" / "picture.png";
    std::filesystem::create_directories(file.parent_path());
    bitmapOf(width, height)->SaveToFile(String(file.string()));
    // Opened as binary so that no byte is translated as a line end. The bitmap has been saved by
    // the statement before, so the whole picture is there to read.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Records of a name and a picture kept as bytes, and a data picture in the detail band.
struct Pictures : OneBand {
    explicit Pictures(const std::vector<std::string> &pictures)
    {
        // Fields are defined before the data set is opened, and each record is posted before the
        // next is appended. An empty list gives an open data set without records.
        data.FieldDefs().Add("NAZIV", ftString, 10);
        data.FieldDefs().Add("SLIKA", ftBlob);
        data.Open();
        for (const std::string &bytes : pictures) {
            data.Append();
            data.FieldByName("NAZIV")->SetAsString("slika");
            static_cast<TBlobField *>(data.FieldByName("SLIKA"))->SetAsBytes(bytes);
            data.Post();
        }
        data.First();
        source.SetDataSet(&data);
        pipeline.SetDataSource(&source);
        report->SetDataPipeline(&pipeline);
        // This is the band that the base made 1 mm high; it is raised to 20 mm to give the picture
        // room.
        auto *detail = report->GetBand(bkDetail, 0);
        detail->SetmmHeight(20000);
        image = component<TRepDBImage>(detail);
        image->SetDataPipeline(&pipeline);
    }

    // Members are destroyed in reverse order, so the pipeline goes before the source and the
    // source before the data. The report, in the base, outlives all three.
    TMemDataSet data;
    TDataSource source;
    TRepDSPipeline pipeline{nullptr};
    TRepDBImage *image;
};

// The sizes tell the pictures apart: 12 by 7 comes from the record, 5 by 5 is the component's own.
// A text field holds no picture, so the 5 by 5 one must survive.
TEST(DBImage, ItPrintsThePictureOfTheRecordAndKeepsItsOwnForAFieldOfText)
{
    Pictures layout({pngBytes(12, 7)});
    layout.image->SetDataField("SLIKA");
    TRepDrawImage *drawn = firstCommand<TRepDrawImage>(layout.print());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Picture()->Width(), 12);
    EXPECT_EQ(drawn->Picture()->Height(), 7);

    Pictures text({pngBytes(12, 7)});
    text.image->Picture()->SetGraphic(bitmapOf(5, 5).get());
    text.image->SetDataField("NAZIV");
    drawn = firstCommand<TRepDrawImage>(text.print());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Picture()->Width(), 5);
}

TEST(DBImage, OverAnEmptyPipelineItPrintsNoPicture)
{
    Pictures layout({});
    // The title must print although there are no records, since its draw command is what the test
    // reads.
    layout.pipeline.SetSkipWhenNoRecords(false);
    auto *title = layout.put<TRepDBImage>();
    title->SetDataPipeline(&layout.pipeline);
    title->SetDataField("SLIKA");
    title->Picture()->SetGraphic(bitmapOf(5, 5).get());
    TRepDrawImage *drawn = firstCommand<TRepDrawImage>(layout.print());
    ASSERT_NE(drawn, nullptr);
    // Unlike with a text field, the component's own 5 by 5 picture is not used here: a picture
    // field without a record prints as empty.
    EXPECT_EQ(drawn->Picture()->Width(), 0);
}

TEST(DBImage, APictureThatCannotBeReadStopsThePrint)
{
    Pictures layout({pngBytes(12, 7), "no picture"});
    layout.image->SetDataField("SLIKA");
    try {
        layout.print();
        // Reached only if printing raised nothing. The first record is readable, so it is the
        // second that must stop the print.
        ADD_FAILURE() << "printed";
    } catch (const EPrintError &e) {
        EXPECT_EQ(e.Message, "Invalid Image.");
    }
}

}  // namespace
