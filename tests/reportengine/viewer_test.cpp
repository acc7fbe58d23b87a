// The preview's viewer and its screen device: the zoom, the whole page with its grey surround,
// navigation, clicks on commands, page counts that grow on the shown page, and the demo page at
// 100 per cent against the page the export device printed.
#include "previewing.h"
#include "printing.h"

#include "platform/testkit/uiapp.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repViewer.h"
#include "reportengine/tools/demoproducer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// Drives a viewer with a three-page demo report through page changes, zoom settings and simulated
// mouse messages, then reads back what it shows. SetUp only attaches the report; nothing is made
// until show() publishes it, so a test sets the form size, zoom or page hook first when the first
// page must have them. Results are read from the screen device, as page geometry, bitmap pixels
// and draw commands, and from the report's Made list, which tells which pages were produced and
// how often.
class Viewer : public ::testing::Test, protected Previewing {
protected:
    void SetUp() override { viewer->SetReport(&report); }

    void show() { report.Publisher()->Publish(); }
    TRepScreenDevice *device() { return viewer->ScreenDevice(); }

    TDemoProducer report{nullptr, 3};
};

TEST_F(Viewer, APercentageAbove250Is250AndSwitchesToIt)
{
    show();
    for (const auto &[asked, kept] : std::vector<std::pair<int, int>>{{300, 250}, {50, 50}, {0, 0}}) {
        // Back to the whole page on each turn; otherwise the second and third turns would find
        // zsPercentage left over from the first and prove no switch.
        viewer->SetZoomSetting(zsWholePage);
        viewer->SetZoomPercentage(asked);
        EXPECT_EQ(viewer->ZoomPercentage(), kept);
        EXPECT_EQ(viewer->ZoomSetting(), zsPercentage);
    }
    viewer->SetZoomPercentage(250);
    EXPECT_EQ(viewer->ZoomPercent(), 250);
}

TEST_F(Viewer, TheWholePageHasAnEighthOfAnInchOfGreyAboveAndBelow)
{
    show();
    const int box = viewer->ScrollBox()->Height();
    EXPECT_EQ(device()->PageHeightPx(), box - 24);
    EXPECT_EQ(device()->OriginY(), 12);
    // Row 6 is the middle of the upper 12-pixel strip. The system colour is turned into RGB
    // because a pixel holds a plain colour value.
    EXPECT_EQ(device()->Bitmap()->Canvas()->Pixel(device()->OriginX() + 5, 6), ColorToRGB(clBtnShadow));
    EXPECT_EQ(device()->Bitmap()->Canvas()->Pixel(device()->OriginX() + 5, device()->OriginY() + 5), clWhite);
}

TEST_F(Viewer, OnANarrowViewerTheWholePageShrinksAQuarterInchAtATime)
{
    // The width is set and its messages pumped before the page is made, so the whole-page zoom
    // works from the narrow view.
    form->SetWidth(200);
    testkit::pump();
    show();
    const int box = viewer->ScrollBox()->Height();
    const int height = device()->PageHeightPx();
    EXPECT_LT(device()->PageWidthPx(), device()->Bitmap()->Width());
    EXPECT_LT(height, box - 24);
    EXPECT_EQ((box - 24 - height) % 24, 0);
    // A quarter inch taller would no longer fit across (A5: 148 by 210 mm).
    EXPECT_GE((height + 24) * 148 / 210, device()->Bitmap()->Width() - 1);
}

TEST_F(Viewer, MovesBetweenPagesButNotWhileItIsBusy)
{
    bool asked = false;
    viewer->OnStatusChange = [&](TObject *) {
        // One request is enough, and the flag also proves that a status change did arrive while
        // the viewer was busy.
        if (viewer->Busy() && !asked) {
            asked = true;
            viewer->GotoPage(3);
        }
    };
    show();
    EXPECT_TRUE(asked);
    EXPECT_EQ(viewer->CurrentPageNo(), 1);
    EXPECT_EQ(report.Made, (std::vector<int>{1}));
    viewer->OnStatusChange = nullptr;

    viewer->LastPage();
    EXPECT_EQ(viewer->CurrentPageNo(), 3);
    viewer->PriorPage();
    EXPECT_EQ(viewer->CurrentPageNo(), 2);
    viewer->FirstPage();
    EXPECT_EQ(viewer->CurrentPageNo(), 1);
    const size_t made = report.Made.size();
    viewer->PriorPage();  // there is none before the first: nothing is made
    viewer->FirstPage();
    EXPECT_EQ(report.Made.size(), made);
    // The count is 1 again although page 3 has been shown: going back to page 1 brings back the
    // count of its first showing.
    EXPECT_EQ(viewer->StatusText(), "Page 1 of 1");
}

TEST_F(Viewer, AClickOnACommandWithAHandlerFiresItAndMakesThePageAgainWhenAsked)
{
    int clicks = 0, viewerClicks = 0;
    // The hook runs for each page made, so the page made again after the click gets its button
    // too.
    report.Adjust = [&](TRepPage &page) {
        auto *button = new TRepDrawText(&page);
        button->Left = button->Top = 50000;
        button->Width = button->Height = 20000;
        button->Text = "Drill";
        button->OnClick = [&](TObject *Sender) {
            ++clicks;
            static_cast<TRepDrawCommand *>(Sender)->Redraw = true;
        };
        button->SetPage(&page);
    };
    viewer->OnClick = [&](TObject *) { ++viewerClicks; };
    show();
    ASSERT_EQ(device()->Page()->ClickableCommandCount(), 1);
    TRepDrawCommand *command = device()->Page()->ClickableCommands(0);
    // The centre comes from where the command was drawn, so it can be read only after show(). The
    // button starts 50 mm into the page, far from the miss at 5, 5.
    const int x = (command->DrawLeft + command->DrawRight) / 2, y = (command->DrawTop + command->DrawBottom) / 2;

    testkit::mouse(viewer->PaintBox(), WM_LBUTTONDOWN, 5, 5);
    testkit::mouse(viewer->PaintBox(), WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(viewerClicks, 1);
    EXPECT_EQ(report.Made.size(), 1u);

    testkit::mouse(viewer->PaintBox(), WM_MOUSEMOVE, x, y);
    EXPECT_EQ(viewer->PaintBox()->Cursor(), crHandPoint);
    testkit::mouse(viewer->PaintBox(), WM_LBUTTONDOWN, x, y);
    testkit::mouse(viewer->PaintBox(), WM_LBUTTONUP, x, y);
    EXPECT_EQ(clicks, 1);
    // A hit fires both handlers, the command's and the viewer's; the miss fired only the viewer's.
    EXPECT_EQ(viewerClicks, 2);
    EXPECT_EQ(report.Made, (std::vector<int>{1, 1}));
}

TEST_F(Viewer, TheShownPagesCountTextsGrowInPlace)
{
    show();
    const auto countText = [this] {
        for (int i = 0; i < device()->Page()->DrawCommandCount(); ++i)
            if (auto *calc = dynamic_cast<TRepDrawCalc *>(device()->Page()->DrawCommands(i)))
                return calc->Text;
        return String();
    };
    EXPECT_EQ(countText(), "Page 1 of 1");
    // A last page that never comes: the pages on the way only bring their counts.
    report.Adjust = [](TRepPage &page) { page.LastPage = false; };
    // The search passes all three pages without meeting one marked last, so page 1 stays shown
    // while its text grows from 1 to 3.
    viewer->LastPage();
    EXPECT_EQ(viewer->CurrentPageNo(), 1);
    EXPECT_EQ(countText(), "Page 1 of 3");
}

// A view larger than the page at 100 %: the page in its middle, the grey to the view's edges
// (the area beyond the page's surround was left unpainted, black on the screen).
TEST_F(Viewer, At100PerCentAViewLargerThanThePageIsGreyToItsEdges)
{
    form->SetBounds(0, 0, 1400, 1100);
    viewer->SetZoomSetting(zs100Percent);
    show();
    testkit::pump();
    TBitmap *shown = device()->Bitmap();
    const int width = viewer->ScrollBox()->Width(), height = viewer->ScrollBox()->Height();
    // Without room beyond a quarter inch of grey on either side, the checks below would not reach
    // the area outside the surround.
    ASSERT_GT(width, device()->PageWidthPx() + 48);
    ASSERT_GT(height, device()->PageHeightPx() + 48);
    EXPECT_EQ(shown->Width(), width);
    EXPECT_EQ(shown->Height(), height);
    EXPECT_EQ(device()->OriginX(), (width - device()->PageWidthPx()) / 2);
    EXPECT_EQ(shown->Canvas()->Pixel(width - 2, height - 2), ColorToRGB(clBtnShadow));
}

TEST_F(Viewer, TheDemoPageAt100PerCentLooksAsTheExportDevicePrintedIt)
{
    form->SetBounds(0, 0, 700, 960);
    viewer->SetZoomSetting(zs100Percent);
    show();
    testkit::pump();
    testkit::screenshot(form.get(), "viewer-demo-page-100");
    TBitmap *shown = device()->Bitmap();
    TBitmap golden;
    golden.LoadFromFile(String(
        (std::filesystem::path(std::getenv("ZEPIK_SOURCE_DIR")) / "tests/reportengine/golden/page.png").string()));
    // Only the page is compared; the grey around it is not in the kept picture.
    const TRect page =
        Bounds(device()->OriginX(), device()->OriginY(), device()->PageWidthPx(), device()->PageHeightPx());
    EXPECT_EQ(device()->PageWidthPx(), 559);  // 148 mm at 96 pixels an inch
    // The grid makes cells of 2 mm, 148 / 74 across and 210 / 105 down.
    EXPECT_LT(differingCells(*shown, page, golden, Rect(0, 0, golden.Width(), golden.Height()), 74, 105), 0.01);
}

}  // namespace
