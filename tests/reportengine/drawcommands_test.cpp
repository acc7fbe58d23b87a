// Draw commands: copied with their page, streamed as its children, and drawn by the printer's
// rules (and the screen's where they differ) on a bitmap at a chosen resolution.
#include "fixedwidth.h"

#include "platform/core/errors.h"
#include "platform/gfx/graphic.h"
#include "platform/stream/componentreader.h"
#include "platform/testkit/uiapp.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repPage.h"
#include "reportengine/repRaster.h"
#include "reportengine/repUnits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Fills one command of each of four kinds with values of its own, copies the page and compares
// field by field. A field left out of a kind's copying would show up here as its default value.
TEST(DrawCommands, CopyingAPageCopiesEveryCommandWhole)
{
    TRepPage page(nullptr);
    page.AbsolutePageNo = 4;
    page.Calculating = page.Complete = true;
    page.PrinterSetup()->SetCopies(3);

    // The four commands join the page in the order text, line, image, rich text, and the copy is
    // read by the same indexes, 0 to 3.
    auto *text = new TRepDrawText(&page);
    text->Left = 10;
    text->Text = "Ukupno";
    text->Font()->SetStyle(fsBold);
    text->WrappedText()->Add("Uk");
    text->TabStopPositions()->Add("2000");
    text->BandSave = true;
    text->SaveLength = 7;
    text->Tag = 42;
    text->SetPage(&page);
    auto *line = new TRepDrawLine(&page);
    line->LineStyle = lsDouble;
    line->Weight = 1.5;
    line->Pen()->SetColor(clRed);
    line->SetPage(&page);
    auto *image = new TRepDrawImage(&page);
    image->DirectDraw = image->Scale = true;
    TBitmap picture;
    picture.SetSize(3, 2);
    image->Picture()->SetGraphic(&picture);
    image->SetPage(&page);
    auto *rich = new TRepDrawRichText(&page);
    rich->Transparent = true;
    rich->RichTextStream()->WriteBuffer("{\\rtf1}", 7);
    rich->SetPage(&page);

    TRepPage copy(nullptr);
    copy.Assign(&page);
    EXPECT_EQ(copy.AbsolutePageNo, 4);
    EXPECT_TRUE(copy.Calculating);
    EXPECT_EQ(copy.PrinterSetup()->Copies(), 3);
    ASSERT_EQ(copy.DrawCommandCount(), 4);
    // The cast shows that the copy made a command of the same class, not just one of the common
    // base.
    auto *t = dynamic_cast<TRepDrawText *>(copy.DrawCommands(0));
    ASSERT_NE(t, nullptr);
    // Both the page and the owner have to be the copy. A command still tied to the source page
    // would depend on that page's lifetime.
    EXPECT_EQ(t->Page(), &copy);
    EXPECT_EQ(t->Owner(), &copy);
    EXPECT_EQ(t->Left, 10);
    EXPECT_EQ(t->Text, "Ukupno");
    EXPECT_TRUE(t->Font()->Style().Contains(fsBold));
    EXPECT_EQ(t->WrappedText()->Text(), "Uk\r\n");
    EXPECT_EQ(t->TabStopPositions()->Count(), 1);
    EXPECT_TRUE(t->BandSave);
    EXPECT_EQ(t->SaveLength, 7);
    EXPECT_EQ(t->Tag, 42);
    auto *l = dynamic_cast<TRepDrawLine *>(copy.DrawCommands(1));
    EXPECT_EQ(l->LineStyle, lsDouble);
    EXPECT_FLOAT_EQ(l->Weight, 1.5f);
    EXPECT_EQ(l->Pen()->Color(), clRed);
    auto *i = dynamic_cast<TRepDrawImage *>(copy.DrawCommands(2));
    EXPECT_TRUE(i->DirectDraw);
    EXPECT_TRUE(i->Scale);
    EXPECT_EQ(i->Picture()->Width(), 3);
    auto *r = dynamic_cast<TRepDrawRichText *>(copy.DrawCommands(3));
    EXPECT_TRUE(r->Transparent);
    EXPECT_EQ(r->RichTextStream()->Size(), 7);
    // A rich-text command appends the document it copies to its own.
    r->Assign(rich);
    EXPECT_EQ(r->RichTextStream()->Size(), 14);

    // A page copied onto itself again starts from no commands.
    copy.Assign(&page);
    EXPECT_EQ(copy.DrawCommandCount(), 4);
}

// Giving a command a parent puts it in the page's list, and the page lists its commands as
// children in the order they came, which is also the order they are streamed in.
TEST(DrawCommands, CommandsAreTheChildrenOfTheirPage)
{
    TRepPage page(nullptr);
    auto *first = new TRepDrawShape(nullptr);
    auto *second = new TRepDrawCalc(nullptr);
    // A command counts as clickable once it has a handler; what the handler does is of no matter.
    second->OnClick = [](TObject *) {};
    // Read back from a stream, each command is given its page as parent.
    first->SetParentComponent(&page);
    second->SetParentComponent(&page);
    std::vector<TComponent *> children;
    page.GetChildren([&](TComponent *child) { children.push_back(child); }, nullptr);
    EXPECT_EQ(children, (std::vector<TComponent *>{first, second}));
    EXPECT_EQ(first->GetParentComponent(), &page);
    EXPECT_TRUE(page.HasCalcCommands());
    EXPECT_EQ(page.ClickableCommandCount(), 1);
    // A deleted command takes itself off its page, so the page keeps no dead pointer and its
    // calculation and click counts fall with it.
    delete second;
    EXPECT_FALSE(page.HasCalcCommands());
    EXPECT_EQ(page.ClickableCommandCount(), 0);
    EXPECT_EQ(page.DrawCommandCount(), 1);
}

// A page with rich text written as an archive writes it, then read back by class name.
TEST(DrawCommands, APageWithRichTextReadsBackFromAStream)
{
    const std::string document = "{\\rtf1 Ukupno za uplatu}";
    TRepPage page(nullptr);
    page.AbsolutePageNo = 2;
    auto *text = new TRepDrawText(&page);
    text->Text = "Zaglavlje";
    text->SetPage(&page);
    auto *rich = new TRepDrawRichText(&page);
    rich->StartCharPos = 3;
    rich->EndCharPos = 14;
    rich->Transparent = true;
    rich->RichTextStream()->WriteBuffer(document.data(), Int64(document.size()));
    rich->SetPage(&page);
    TMemoryStream stream;
    // The page is written as the root component, and its two commands follow as its children.
    TComponentWriter(&stream).WriteRootComponent(&page);
    // ReadComponents takes a run of components rather than a single one, and this one byte after
    // the root closes the run.
    stream.WriteBuffer("", 1);
    std::string bytes(size_t(stream.Size()), '\0');
    stream.SetPosition(0);
    stream.ReadBuffer(bytes.data(), stream.Size());

    // Reads the stored bytes through a stream of its own. The holder owns what is read, so the
    // page lives as long as the holder, and the result is null when no page was read.
    const auto readBack = [](const std::string &stored, TComponent &holder) {
        TMemoryStream in;
        in.WriteBuffer(stored.data(), Int64(stored.size()));
        in.SetPosition(0);
        TRepPage *read = nullptr;
        TComponentReader(&in).ReadComponents(&holder, nullptr,
                                             [&](TComponent *c) { read = dynamic_cast<TRepPage *>(c); });
        return read;
    };
    TComponent holder(nullptr);
    TRepPage *read = readBack(bytes, holder);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->AbsolutePageNo, 2);
    ASSERT_EQ(read->DrawCommandCount(), 2);
    auto *r = dynamic_cast<TRepDrawRichText *>(read->DrawCommands(1));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Page(), read);
    EXPECT_EQ(r->StartCharPos, 3);
    EXPECT_EQ(r->EndCharPos, 14);
    EXPECT_TRUE(r->Transparent);
    std::string got(size_t(r->RichTextStream()->Size()), '\0');
    // The size is taken first and the position then set to the start, because a read continues
    // from wherever the stream stands.
    r->RichTextStream()->SetPosition(0);
    r->RichTextStream()->ReadBuffer(got.data(), Int64(got.size()));
    EXPECT_EQ(got, document);

    // A byte count that claims more than the stream holds stops the reading; nothing read stays.
    std::string damaged = bytes;
    // The stored document is preceded by its length in four bytes. The test finds the text and
    // overwrites these bytes, which leaves the rest of the stream intact.
    const size_t at = damaged.find(document);
    ASSERT_NE(at, std::string::npos);
    // 1 << 20 claims 1,048,576 bytes where the document has 24, far more than the whole stream can
    // supply.
    const std::int32_t claimed = 1 << 20;
    std::memcpy(&damaged[at - 4], &claimed, 4);
    TComponent other(nullptr);
    EXPECT_THROW(readBack(damaged, other), EReadError);
    // The failed read must also free the page and the commands it had already made; otherwise the
    // holder would be left with a half-read page.
    EXPECT_EQ(other.ComponentCount(), 0);
}

// Each number is padded with spaces to eight places, the band first. Compared as text, the keys
// then sort by number: band 3 comes before band 12, while unpadded "12" would come before "3".
TEST(DrawCommands, TextsSortForTheExportByBandAndComponent)
{
    TRepDrawText text(nullptr);
    text.BandSaveNo = 12;
    text.ComponentSaveNo = 3;
    EXPECT_EQ(text.GetSaveKey(), "      12       3");
}

// The weight is in points, 72 to the inch, so the thickness is weight * resolution / 72 in whole
// pixels: 0.5 * 600 / 72 = 4.17 gives 4, and 2 * 300 / 72 = 8.33 gives 8. It never falls below one
// pixel, so 0.01 at 600, which comes to 0.08, is still drawn.
TEST(DrawCommands, ALineIsAsThickAsItsWeightAtTheResolution)
{
    struct Case {
        float weight;
        double pixelsPerInch;
        int thickness;
    };
    for (const Case &c :
         {Case{0.5f, 600, 4}, Case{0.01f, 600, 1}, Case{1, 216, 3}, Case{0.75f, 96, 1}, Case{2, 300, 8}})
        EXPECT_EQ(LineThickness(c.weight, c.pixelsPerInch), c.thickness) << c.weight << " pt at " << c.pixelsPerInch;
}

// A white bitmap and the rules of a device of a resolution drawing on it.
class Drawing : public ::testing::Test {
protected:
    void SetUp() override { testkit::uiApplication(); }

    // The target only points to the fixture's bitmap and device. A further call paints the bitmap
    // white again and replaces the device, so a target from an earlier call must not be used after
    // it.
    TRepRasterTarget target(int pixelsPerInch, bool screen = false)
    {
        device = std::make_unique<FixedWidthPrinter>(pixelsPerInch);
        bitmap.SetSize(400, 120);
        bitmap.Canvas()->Brush()->SetColor(clWhite);
        bitmap.Canvas()->FillRect(Rect(0, 0, 400, 120));
        TRepRasterTarget t;
        t.Canvas = bitmap.Canvas();
        t.Device = device.get();
        t.Screen = screen;
        return t;
    }
    // Only pure black counts, so a pixel of any other colour is taken as not drawn.
    bool dark(int x, int y) { return bitmap.Canvas()->Pixel(x, y) == clBlack; }
    // Sets the rectangle in device pixels directly, the place where the drawing functions look for
    // it, with no page layout in between.
    template <typename Command>
    void at(Command &command, TRect rect)
    {
        command.DrawLeft = rect.Left;
        command.DrawTop = rect.Top;
        command.DrawRight = rect.Right;
        command.DrawBottom = rect.Bottom;
    }

    TBitmap bitmap;
    std::unique_ptr<FixedWidthPrinter> device;
};

TEST_F(Drawing, ADoubleLineDrawsTwoBandsTwiceItsThicknessApart)
{
    TRepDrawLine line(nullptr);
    line.LinePosition = lpBottom;
    line.LineStyle = lsDouble;
    line.Weight = 1;  // 3 pixels at 216 per inch
    at(line, Rect(10, 10, 100, 50));
    RasterDrawLine(&line, target(216));
    // The bands grow upwards from the bottom edge at y = 50. With a thickness of 3 the first
    // covers offsets 0 to 2 and the second starts at 2 * 3 = 6 and covers 6 to 8, leaving 3 to 5
    // white.
    for (int offset = 0; offset <= 10; ++offset)
        EXPECT_EQ(dark(50, 50 - offset), offset <= 2 || (offset >= 6 && offset <= 8)) << offset;

    // With a pen of no width the second band stands two screen pixels further in.
    line.Pen()->SetWidth(0);
    RasterDrawLine(&line, target(216));
    // Here offset 3 alone stays white and the second band covers 4 to 6.
    for (int offset = 0; offset <= 8; ++offset)
        EXPECT_EQ(dark(50, 50 - offset), offset != 3 && offset <= 6) << offset;

    // The screen draws a bottom line one pixel in.
    line.Pen()->SetWidth(1);
    line.LineStyle = lsSingle;
    line.Weight = 0.75f;
    // At 96 per inch a weight of 0.75 is exactly one pixel, so the shift is plain to see: row 49
    // is black and row 50 is not.
    RasterDrawLine(&line, target(96, true));
    EXPECT_FALSE(dark(50, 50));
    EXPECT_TRUE(dark(50, 49));
}

// The text is given more width than it needs. Auto size shrinks the box to the measured text and,
// for right-justified text, moves the left edge: the box runs from 350 - width to 350, and its
// last column is 349. The red background makes its extent visible.
TEST_F(Drawing, ARightJustifiedAutoSizeTextKeepsItsRightEdge)
{
    const TRepRasterTarget t = target(96);
    TRepDrawText text(nullptr);
    text.Text = "Ukupno za uplatu";
    text.Alignment = taRightJustify;
    text.AutoSize = true;
    text.Color = clRed;
    at(text, Rect(50, 10, 350, 12));  // lower than one line: made one line high
    RasterDrawText(&text, t);
    // The text is measured with the command's own font on the same canvas, so that the expected
    // width and height match those used for drawing.
    t.Canvas->Font()->Assign(text.Font());
    const int width = t.Canvas->TextWidth(text.Text);
    const int height = t.Canvas->TextHeight(text.Text);
    EXPECT_EQ(t.Canvas->Pixel(349, 10), clRed);
    EXPECT_EQ(t.Canvas->Pixel(350 - width, 10), clRed);
    EXPECT_EQ(t.Canvas->Pixel(348 - width, 10), clWhite);
    EXPECT_EQ(t.Canvas->Pixel(349, 10 + height - 1), clRed);

    // Transparent text leaves what lies beneath.
    text.Transparent = true;
    text.Color = clBlue;
    RasterDrawText(&text, t);
    // The second drawing has blue as its colour, yet the red of the first remains, which shows
    // that no background was filled.
    EXPECT_EQ(t.Canvas->Pixel(349, 10), clRed);
}

TEST_F(Drawing, PicturesAreLaidOutInTheirBox)
{
    const TRepRasterTarget t = target(96);
    TBitmap picture;
    picture.SetSize(20, 10);
    picture.Canvas()->Brush()->SetColor(clRed);
    picture.Canvas()->FillRect(Rect(0, 0, 20, 10));
    TRepDrawImage image(nullptr);
    image.Picture()->SetGraphic(&picture);
    // The command's size is kept in thousandths of a millimetre, so it is converted from the 100
    // screen pixels that the boxes below measure.
    image.Width = image.Height = UnitsToMMThousandths(utScreenPixels, false, nullptr, 100);

    // Stretched keeping its proportions: the box's width, half its height, at the top left.
    image.Stretch = image.MaintainAspectRatio = true;
    // The picture is 20 by 10, so the width sets the scale: 100 / 20 = 5 gives 100 by 50. The
    // pixel at (98, 48) is within it, and (50, 52) lies just below.
    at(image, Bounds(0, 0, 100, 100));
    RasterDrawImage(&image, t);
    EXPECT_EQ(t.Canvas->Pixel(98, 48), clRed);
    EXPECT_EQ(t.Canvas->Pixel(50, 52), clWhite);

    // Centred at its own size.
    image.Stretch = image.MaintainAspectRatio = false;
    image.Center = true;
    // The margins are (100 - 20) / 2 = 40 and (100 - 10) / 2 = 45, so the picture covers 240 to
    // 259 across and 45 to 54 down. The three pixels lie just inside its corner, to its left and
    // below it.
    at(image, Bounds(200, 0, 100, 100));
    RasterDrawImage(&image, t);
    EXPECT_EQ(t.Canvas->Pixel(241, 46), clRed);
    EXPECT_EQ(t.Canvas->Pixel(238, 46), clWhite);
    EXPECT_EQ(t.Canvas->Pixel(250, 56), clWhite);
}

// The result says whether the command was handled. For rich text it is false and the caller has to
// draw it another way; a shape is drawn at once, as the black pixel on its left edge shows.
TEST_F(Drawing, RichTextIsLeftToItsOwnCommand)
{
    TRepDrawRichText rich(nullptr);
    EXPECT_FALSE(RasterDrawCommand(&rich, target(96)));
    TRepDrawShape shape(nullptr);
    at(shape, Rect(10, 10, 50, 50));
    EXPECT_TRUE(RasterDrawCommand(&shape, target(96)));
    EXPECT_TRUE(dark(10, 30));
}

}  // namespace
