// Shapes and rules in a designer: their pictures and menus.
#include "reportengine/repGraphic.h"

#include "platform/core/numeric.h"
#include "platform/gfx/canvas.h"
#include "reportengine/repUnits.h"

#include <algorithm>

namespace {

enum : int {
    DoubleMessage = 231,
    SingleMessage = 241,
};

}  // namespace

TRepDesignMenuItems TRepCustomGraphic::graphicItems(const String &Prefix)
{
    // The derived menus insert by fixed index into this list, so adding, removing or moving an
    // item here shifts their positions too.
    TRepDesignMenuItems items = orderItems();
    items.push_back(parentHeightItem());
    items.push_back(parentWidthItem());
    items.push_back(positionItem());
    items.push_back(flagItem(Prefix, dfShiftWithParent));
    items.push_back(flagItem(Prefix, dfStretchWithParent));
    items.push_back(flagItem(Prefix, dfVisible));
    return items;
}

TRepDesignMenuItems TRepShape::DesignMenuItems()
{
    TRepDesignMenuItems items = graphicItems("Shape");
    InsertItem(items, 6, flagItem("", dfReprintOnOverFlow));
    return items;
}

TRepDesignMenuItems TRepLine::DesignMenuItems()
{
    TRepDesignMenuItems items = graphicItems("Line");
    // Each insertion moves the later items down by one, so the indexes hold only in this order.
    // The first function tells whether the style is the current one, the second chooses it.
    InsertItem(
        items, 3,
        {"mniLineSingle", SingleMessage, [this] { return style_ == lsSingle; }, [this] { SetStyle(lsSingle); }, {}});
    InsertItem(
        items, 4,
        {"mniLineDouble", DoubleMessage, [this] { return style_ == lsDouble; }, [this] { SetStyle(lsDouble); }, {}});
    InsertItem(items, 5, SeparatorItem("mniLineLine1"));
    // Index 9 is the shape menu's 6 plus the three items inserted above: the same place among the
    // shared items.
    InsertItem(items, 9, flagItem("Line", dfReprintOnOverFlow));
    return items;
}

void TRepShape::PaintDesign(TCanvas *Canvas)
{
    const TRect size = GetDesignBounds();
    // The same geometry as in FillDrawCommand, here applied to the design control's size.
    const TRepShapeGeometry g = ShapeGeometry(shape_, Pen()->Width(), size.Width(), size.Height());
    Canvas->Pen()->Assign(Pen());
    Canvas->Brush()->Assign(Brush());
    switch (shape_) {
    case stRectangle:
    case stSquare: Canvas->Rectangle(g.X1, g.Y1, g.X2, g.Y2); break;
    case stRoundRect:
    case stRoundSquare: Canvas->RoundRect(g.X1, g.Y1, g.X2, g.Y2, g.CornerRound, g.CornerRound); break;
    case stEllipse:
    case stCircle: Canvas->Ellipse(g.X1, g.Y1, g.X2, g.Y2); break;
    }
}

void TRepLine::PaintDesign(TCanvas *Canvas)
{
    const TRect size = GetDesignBounds();
    const int w = size.Width(), h = size.Height();
    // At least one pixel, so a thin rule stays visible: 0.25 points at 96 pixels per inch would
    // round to 0.
    const int thickness = std::max(int(Round(ScreenPixelsPerInch * weight_ / 72.0L)), 1);
    Canvas->Pen()->Assign(Pen());
    // The loop builds the thickness from single lines, so a wider pen would thicken it a second
    // time.
    Canvas->Pen()->SetWidth(1);
    const int passes = style_ == lsDouble ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (int k = 0; k < thickness; ++k) {
            // Distance from the edge the rule lies on. With a thickness of 2, a double rule draws
            // at 0 and 1, then at 4 and 5, leaving a gap as wide as one rule.
            const int d = pass * 2 * thickness + k;
            switch (position_) {
            case lpTop: Canvas->MoveTo(0, d), Canvas->LineTo(w, d); break;
            // Counted back from h - 1, the last row inside the box, so the rule grows inwards.
            case lpBottom: Canvas->MoveTo(0, h - 1 - d), Canvas->LineTo(w, h - 1 - d); break;
            case lpLeft: Canvas->MoveTo(d, 0), Canvas->LineTo(d, h); break;
            case lpRight: Canvas->MoveTo(w - 1 - d, 0), Canvas->LineTo(w - 1 - d, h); break;
            }
        }
}
