// Regions in a designer: a framed, bevelled area with its caption, and its menu.
#include "reportengine/repRegion.h"

#include "platform/gfx/canvas.h"

namespace {

constexpr TColor BevelShadow = 8421504;      // grey
constexpr TColor BevelHighlight = 12632256;  // silver

}  // namespace

// Works inward from the design bounds: in a 100 by 50 area the frame is drawn at 0,0,100,50, the
// bevels at 1,1,99,49 and 2,2,98,48, and the caption gets 3,3,97,47.
void TRepCustomRegion::PaintDesign(TCanvas *Canvas)
{
    const TRect size = GetDesignBounds();
    TRect r = Rect(0, 0, size.Width(), size.Height());
    Canvas->Pen()->Assign(&pen_);
    Canvas->Brush()->Assign(&brush_);
    Canvas->Rectangle(r);
    // The frame's pen may have another style or width, so both are set again for the bevel lines.
    Canvas->Pen()->SetStyle(psSolid);
    Canvas->Pen()->SetWidth(1);
    for (int bevel = 0; bevel < 2; ++bevel) {
        r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
        Canvas->Pen()->SetColor(BevelShadow);
        Canvas->MoveTo(r.Left, r.Bottom - 1);
        Canvas->LineTo(r.Left, r.Top);
        Canvas->LineTo(r.Right - 1, r.Top);
        // The pen still stands at the top right corner where the shadow ended, so the highlight
        // goes on without a MoveTo.
        Canvas->Pen()->SetColor(BevelHighlight);
        Canvas->LineTo(r.Right - 1, r.Bottom - 1);
        Canvas->LineTo(r.Left, r.Bottom - 1);
    }
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Font()->Assign(Font());
    Canvas->DrawText(Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1), Caption(), taLeftJustify, false);
}

TRepDesignMenuItems TRepCustomRegion::DesignMenuItems()
{
    TRepDesignMenuItems items = TRepStretchable::DesignMenuItems();
    InsertItem(items, 3, parentWidthItem());
    InsertItem(items, 4, parentHeightItem());
    // Position 10 is counted in the list that already holds the two items above.
    InsertItem(items, 10, flagItem("", dfStretchWithParent));
    return items;
}
