/*
 * Builds and moves the shapes a designer puts around a selected component. TRepHandleSet creates,
 * colours, shows and hides the squares, while its subclasses place them through HandlePlace.
 * TRepSelectionObject links one printable to a drag frame, its own marks and optional shared
 * sizing handles; ShowHandles uses the sizing handles when they are set, otherwise the marks. Set
 * the parent control and the printable before showing, since without a design control nothing is
 * shown.
 */
#include "reportengine/repDsgnCt.h"

#include "platform/core/cursors.h"
#include "platform/ui/paintbox.h"
#include "reportengine/repPrnabl.h"

namespace {

constexpr TColor SelectionMarkColor = 12632256;  // silver
constexpr TColor Navy = 8388608;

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
        // The set is the owner of each square, so they are freed with it and handles_ needs no
        // cleanup.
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
        // Squares overlap around a very small control; raising them in turn leaves the highest
        // index on top.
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

// The offset of 2 centres a square of 5 pixels on its point. For a rectangle from (10, 20) to
// (110, 60) the columns are 8, 58 and 108 and the rows 18, 38 and 58; handle 4 takes column 2 and
// row 1, so it goes to (108, 38).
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

// Odd indexes go right and the first two go on top. For a rectangle from (10, 20) to (110, 60)
// mark 1 lies at (105, 20) and mark 2 at (10, 55), both inside the edges.
TPoint TRepSelectionHandles::HandlePlace(int Index, const TRect &BoundsRect) const
{
    const int left = BoundsRect.Left, right = BoundsRect.Right - HandleSize;
    const int top = BoundsRect.Top, bottom = BoundsRect.Bottom - HandleSize;
    return Point(Index % 2 ? right : left, Index < 2 ? top : bottom);
}

TRepSelectionObject::TRepSelectionObject(TComponent *AOwner)
    : TComponent(AOwner), boundsRect_(new TRepBoundsRect(AOwner)), selectionHandles_(new TRepSelectionHandles(AOwner))
{
    // The owner may free them first.
    boundsRect_->FreeNotification(this);
    selectionHandles_->FreeNotification(this);
}

TRepSelectionObject::~TRepSelectionObject()
{
    auto *owner = dynamic_cast<TControl *>(Owner());
    // The sizing handles are not freed with this object, so they must be hidden while the pointer
    // is still held; the next statement drops it.
    if (sizingHandles_ && owner && owner->Visible())
        sizingHandles_->HideHandles();
    SetSizingHandles(nullptr);
    // Another selection may have claimed the printable since, and its claim must stay.
    if (printable_ && printable_->SelectionObject == this)
        printable_->SelectionObject = nullptr;
    // Notification has set the pointer to null if the owner freed the object first, and deleting
    // null does nothing.
    delete boundsRect_;
    delete selectionHandles_;
}

void TRepSelectionObject::SetSizingHandles(TRepSizingHandles *Handles)
{
    if (sizingHandles_)
        sizingHandles_->RemoveFreeNotification(this);
    sizingHandles_ = Handles;
    if (Handles)
        Handles->FreeNotification(this);
}

void TRepSelectionObject::Notification(TComponent *AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == sizingHandles_)
        sizingHandles_ = nullptr;
    if (AComponent == boundsRect_)
        boundsRect_ = nullptr;
    if (AComponent == selectionHandles_)
        selectionHandles_ = nullptr;
}

void TRepSelectionObject::SetParentControl(TWinControl *Control)
{
    parentControl_ = Control;
    if (boundsRect_)
        boundsRect_->SetParent(Control);
    if (selectionHandles_)
        selectionHandles_->SetParentControl(Control);
}

void TRepSelectionObject::SetPrintable(TRepPrintable *Printable)
{
    if (printable_ && printable_->SelectionObject == this)
        printable_->SelectionObject = nullptr;
    printable_ = Printable;
    if (Printable)
        Printable->SelectionObject = this;
}

void TRepSelectionObject::ShowHandles(bool Show)
{
    TControl *control = printable_ ? printable_->DesignControl() : nullptr;
    if (!control || !boundsRect_ || !selectionHandles_)
        return;
    if (!Show) {
        if (sizingHandles_)
            sizingHandles_->HideHandles();
        else
            selectionHandles_->HideHandles();
        return;
    }
    boundsRect_->SetVisible(false);
    if (sizingHandles_) {
        const TColor color = control->Color();
        // The handles can serve several selections in turn, so the colour is chosen again at each
        // showing.
        sizingHandles_->SetHandleColor(color == clBlack || color == Navy ? clWhite : clBlack);
        sizingHandles_->ShowAround(control->BoundsRect());
    } else {
        selectionHandles_->ShowAround(control->BoundsRect());
    }
}

void TRepSelectionObject::SyncBounds()
{
    TControl *control = printable_ ? printable_->DesignControl() : nullptr;
    if (!Active || !control || !boundsRect_)
        return;
    // Only the size of this rectangle is used; the position comes from the control, in its
    // parent's pixels.
    const TRect size = printable_->GetDesignBounds();
    boundsRect_->SetBounds(control->Left(), control->Top(), size.Width(), size.Height());
}
