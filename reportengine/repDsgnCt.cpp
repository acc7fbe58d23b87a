#include "reportengine/repDsgnCt.h"

#include "platform/core/cursors.h"

namespace {

constexpr TColor SelectionMarkColor = 12632256;  // silver

// Handles 0 to 7: top left, top, top right, left, right, bottom left, bottom, bottom right.
constexpr TCursor SizingCursors[] = {crSizeNWSE, crSizeNS,   crSizeNESW, crSizeWE,
                                     crSizeWE,   crSizeNESW, crSizeNS,   crSizeNWSE};

}  // namespace

TRepBoundsRect::TRepBoundsRect(TComponent *AOwner) : TShape(AOwner)
{
    Pen()->SetWidth(2);
    Pen()->SetColor(clBtnShadow);
    Pen()->SetMode(pmXor);
    Brush()->SetStyle(bsClear);
    SetDragCursor(crArrow);
    SetVisible(false);
}

TRepHandleSet::TRepHandleSet(TComponent *AOwner, int Count, TColor Color) : TComponent(AOwner)
{
    for (int i = 0; i < Count; ++i) {
        auto *handle = new TShape(this);
        handle->Tag = i;
        handle->SetBounds(0, 0, HandleSize, HandleSize);
        handle->SetVisible(false);
        handles_.push_back(handle);
    }
    SetHandleColor(Color);
}

void TRepHandleSet::SetParentControl(TWinControl *Control)
{
    for (TShape *handle : handles_)
        handle->SetParent(Control);
}

void TRepHandleSet::SetHandleColor(TColor Color)
{
    for (TShape *handle : handles_) {
        handle->Brush()->SetColor(Color);
        handle->Pen()->SetColor(Color);
    }
}

void TRepHandleSet::ShowAround(const TRect &BoundsRect)
{
    for (int i = 0; i < HandleCount(); ++i) {
        const TPoint at = HandlePlace(i, BoundsRect);
        handles_[size_t(i)]->SetBounds(at.X, at.Y, HandleSize, HandleSize);
        handles_[size_t(i)]->BringToFront();
        handles_[size_t(i)]->SetVisible(true);
    }
}

void TRepHandleSet::HideHandles()
{
    for (TShape *handle : handles_)
        handle->SetVisible(false);
}

TRepSizingHandles::TRepSizingHandles(TComponent *AOwner) : TRepHandleSet(AOwner, 8, clBlack)
{
    for (int i = 0; i < HandleCount(); ++i) {
        Handle(i)->SetCursor(SizingCursors[i]);
        Handle(i)->SetDragCursor(SizingCursors[i]);
    }
}

TPoint TRepSizingHandles::HandlePlace(int Index, const TRect &BoundsRect) const
{
    const int columns[] = {BoundsRect.Left - 2, BoundsRect.Left + BoundsRect.Width() / 2 - 2, BoundsRect.Right - 2};
    const int rows[] = {BoundsRect.Top - 2, BoundsRect.Top + BoundsRect.Height() / 2 - 2, BoundsRect.Bottom - 2};
    // Three across the top, the two sides, three across the bottom.
    static constexpr int Column[] = {0, 1, 2, 0, 2, 0, 1, 2};
    static constexpr int Row[] = {0, 0, 0, 1, 1, 2, 2, 2};
    return Point(columns[Column[Index]], rows[Row[Index]]);
}

TRepSelectionHandles::TRepSelectionHandles(TComponent *AOwner) : TRepHandleSet(AOwner, 4, SelectionMarkColor) {}

TPoint TRepSelectionHandles::HandlePlace(int Index, const TRect &BoundsRect) const
{
    const int left = BoundsRect.Left, right = BoundsRect.Right - HandleSize;
    const int top = BoundsRect.Top, bottom = BoundsRect.Bottom - HandleSize;
    return Point(Index % 2 ? right : left, Index < 2 ? top : bottom);
}
