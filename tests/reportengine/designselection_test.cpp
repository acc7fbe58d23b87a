// What a designer shows around a selected component: the drag frame, the eight sizing handles
// with their cursors around a rectangle, and the four selection marks inside its corners; all
// hidden until shown.
#include "platform/core/cursors.h"
#include "platform/testkit/uiapp.h"
#include "platform/ui/containers.h"
#include "platform/ui/form.h"
#include "reportengine/repDsgnCt.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts with a fresh 240 by 160 form already on screen. The handles and marks a test
// builds on its stack name this form as owner and go away first, at the end of the test body. The
// shared rectangle excludes its right and bottom edges: it is 141 - 40 = 101 wide and 81 - 30 = 51
// high.
class DesignSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::uiApplication();
        form.reset(Construct<TForm>(nullptr));
        form->SetBounds(0, 0, 240, 160);
        form->Show();
    }

    std::unique_ptr<TForm> form;
    const TRect selected = Rect(40, 30, 141, 81);
};

// The handles are 5 pixels square and centred on the rectangle's coordinates, so they reach 2
// pixels outside it: 40 - 2 = 38 at the left and 141 - 2 = 139 at the right. Halves round down:
// (40 + 141) / 2 gives 90, so the middle handle starts at 88.
TEST_F(DesignSelection, SizingHandlesSitOnTheCornersAndEdgeMiddlesWithTheirCursors)
{
    TRepSizingHandles handles(form.get());
    handles.SetParentControl(form.get());
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(handles.Handle(i)->Visible());
    handles.ShowAround(selected);
    // The index runs row by row from the top left and skips the centre. Opposite corners share a
    // diagonal cursor.
    const struct {
        int left, top;
        TCursor cursor;
    } expected[] = {{38, 28, crSizeNWSE}, {88, 28, crSizeNS},   {139, 28, crSizeNESW}, {38, 53, crSizeWE},
                    {139, 53, crSizeWE},  {38, 79, crSizeNESW}, {88, 79, crSizeNS},    {139, 79, crSizeNWSE}};
    for (int i = 0; i < 8; ++i) {
        const TShape *handle = handles.Handle(i);
        EXPECT_EQ(handle->Tag, i);
        EXPECT_EQ(handle->BoundsRect(), Bounds(expected[i].left, expected[i].top, 5, 5)) << i;
        EXPECT_EQ(handle->Cursor(), expected[i].cursor) << i;
        EXPECT_EQ(handle->DragCursor(), expected[i].cursor) << i;
        EXPECT_TRUE(handle->Visible());
    }
    handles.SetHandleColor(clWhite);
    EXPECT_EQ(handles.Handle(7)->Brush()->Color(), clWhite);
    EXPECT_EQ(handles.Handle(7)->Pen()->Color(), clWhite);
    handles.HideHandles();
    EXPECT_FALSE(handles.Handle(0)->Visible());
}

TEST_F(DesignSelection, SelectionMarksSitInsideTheCornersAndTheFrameInvertsWhatItCrosses)
{
    auto *panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 240, 160);
    panel->SetColor(clNavy);
    TRepSelectionHandles marks(form.get());
    marks.SetParentControl(panel);
    marks.ShowAround(selected);
    // The marks stay within the rectangle, hence 141 - 5 = 136 and 81 - 5 = 76.
    const TRect expected[] = {Bounds(40, 30, 5, 5), Bounds(136, 30, 5, 5), Bounds(40, 76, 5, 5), Bounds(136, 76, 5, 5)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(marks.Handle(i)->BoundsRect(), expected[i]) << i;
        EXPECT_EQ(marks.Handle(i)->Brush()->Color(), TColor(12632256));
    }

    auto *frame = new TRepBoundsRect(form.get());
    frame->SetParent(panel);
    EXPECT_FALSE(frame->Visible());
    EXPECT_EQ(frame->Pen()->Width(), 2);
    EXPECT_EQ(frame->Pen()->Color(), clBtnShadow);
    EXPECT_EQ(frame->Pen()->Mode(), pmXor);
    EXPECT_EQ(frame->Brush()->Style(), bsClear);
    EXPECT_EQ(frame->DragCursor(), crArrow);
    // The frame begins inside the marked rectangle and ends beyond it. With its clear brush only
    // the outline is drawn, so the mark at (136, 76) within it stays visible.
    frame->SetBoundsRect(Rect(100, 60, 200, 120));
    frame->Show();

    TRepSizingHandles handles(form.get());
    handles.SetParentControl(panel);
    handles.SetHandleColor(clWhite);  // on a navy component
    handles.ShowAround(Rect(20, 85, 80, 115));
    testkit::pump();
    testkit::screenshot(form.get(), "design-selection");
}

}  // namespace
