/*
 * Implements a framed rectangle that carries other components with it, lays them out on the page
 * and picks them up again after a page break. In design, joins, moves and resizes go through
 * children_, and the last known bounds tell how far the children must follow. For printing,
 * PrepareForGeneration has to run first: it sorts the children into the four lists that
 * CalculateStretch then hands to runList. While a child computes its size it can read the limits
 * and bottom edge kept here, and its result may make the region taller or leave a resume point.
 * That resume point goes through walkRecord, and FillDrawCommand turns the final rectangle into a
 * shape.
 */
#include "reportengine/repRegion.h"

#include "platform/core/rtti.h"
#include "reportengine/repBands.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repRecordWalk.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"

#include <algorithm>

namespace {

// The lambda runs once, while the program's statics are initialised; the bool exists only to give
// it something to initialise.
const bool repRegionPublished = [] {
    using R = TRepRegion;
    PublishProperties<TRepCustomRegion, TRepStretchable>();
    PublishProperties<R, TRepCustomRegion>()
        .object("Brush", [](R *r) -> TPersistent * { return r->Brush(); })
        .string("Caption", &R::Caption, &R::SetCaption)
        .event("OnDrawCommandClick", &R::OnDrawCommandClick)
        .event("OnDrawCommandCreate", &R::OnDrawCommandCreate)
        .boolean("ParentHeight", &R::ParentHeight, &R::SetParentHeight)
        .byDefault(false)
        .boolean("ParentWidth", &R::ParentWidth, &R::SetParentWidth)
        .byDefault(true)
        .object("Pen", [](R *r) -> TPersistent * { return r->Pen(); })
        .boolean("ReprintOnOverFlow", &R::ReprintOnOverFlow, &R::SetReprintOnOverFlow)
        .byDefault(false)
        .boolean("ShiftWithParent", &R::ShiftWithParent, &R::SetShiftWithParent)
        .byDefault(false)
        .boolean("Stretch", &R::Stretch, &R::SetStretch)
        .byDefault(false)
        .boolean("StretchWithParent", &R::StretchWithParent, &R::SetStretchWithParent)
        .byDefault(false)
        .boolean("Transparent", &R::Transparent, &R::SetTransparent)
        .byDefault(false)
        .boolean("Visible", &R::Visible, &R::SetVisible)
        .byDefault(true)
        .floating("BottomOffset", &R::BottomOffset, &R::SetBottomOffset)
        .notStored()
        .floating("Height", &R::Height, &R::SetHeight)
        .notStored()
        .floating("Left", &R::Left, &R::SetLeft)
        .notStored()
        .floating("OverFlowOffset", &R::OverFlowOffset, &R::SetOverFlowOffset)
        .notStored()
        .floating("Top", &R::Top, &R::SetTop)
        .notStored()
        .floating("Width", &R::Width, &R::SetWidth)
        .notStored();
    return true;
}();

}  // namespace

TRepCustomRegion::TRepCustomRegion(TComponent *AOwner) : TRepStretchable(AOwner)
{
    // The size must equal what walkRecord covers: 12 bytes of the base, three integers of 4, one
    // flag and 3 skipped bytes make 28.
    SetRecordSize(RegionRecordSize);
    DrawCommandClass = NewDrawCommand<TRepDrawShape>;
    brush_.OnChange = [this](TObject *) { GraphicChanged(); };
    pen_.OnChange = [this](TObject *) { GraphicChanged(); };
    // Gives the first BoundsChanged a true starting point; otherwise the first move would be
    // measured from zero and throw the children off by the region's whole position.
    rememberBounds();
}

void TRepCustomRegion::GraphicChanged()
{
    InvalidateDesign();
    PropertyChanged();
}

// --- children ---------------------------------------------------------------------------------

void TRepCustomRegion::AddChild(TRepComponent *Component) { Component->SetRegion(this); }

void TRepCustomRegion::RemoveChild(TRepComponent *Component)
{
    // A component that belongs to another region, or to none, is left alone.
    if (Component->Region() == this)
        Component->SetRegion(nullptr);
}

void TRepCustomRegion::ChildJoined(TRepComponent *Component)
{
    // The band comes first, because the drawing order below is looked up in the region's own band.
    if (Component->Band() != Band())
        Component->SetBand(Band());
    children_.push_back(Component);
    AddLink(Component);
    if (IsReading() || !Band())
        return;
    // Drawn after the region and its other children.
    int behind = Band()->IndexOfComponent(this);
    // The newcomer is already in children_, so it is passed over; its own old position must not
    // count as the place to go behind.
    for (TRepComponent *child : children_)
        if (child != Component)
            behind = std::max(behind, Band()->IndexOfComponent(child));
    const int index = Band()->IndexOfComponent(Component);
    // Taking a component out moves those after it down by one. With the last sibling at 5, a
    // newcomer from 2 goes to 5, as the sibling slips to 4; one from 8 goes to 6.
    Band()->MoveComponent(index, index < behind ? behind : behind + 1);
    if (Component->IsStretching() && !Stretch())
        SetStretch(true);
}

void TRepCustomRegion::ChildLeft(TRepComponent *Component)
{
    children_.erase(std::remove(children_.begin(), children_.end(), Component), children_.end());
    RemoveLink(Component);
    LayoutChanged();
}

// Changes only the order in children_, which is also the order within each list at the next
// PrepareForGeneration; the band's drawing order stays. A component that is not a child is
// ignored.
void TRepCustomRegion::MoveChild(TRepComponent *Component, int To)
{
    const auto found = std::find(children_.begin(), children_.end(), Component);
    if (found == children_.end())
        return;
    children_.erase(found);
    // The limit is taken after the erase, so with three children a To of 5 becomes 2, which is the
    // end.
    children_.insert(children_.begin() + std::clamp(To, 0, ChildCount()), Component);
}

void TRepCustomRegion::LinkNotify(TRepCommunicator *Communicator, int Operation)
{
    TRepStretchable::LinkNotify(Communicator, Operation);
    if (Operation != lnRemove)
        return;
    // A removed component must vanish from the print lists too, or runList would call a child that
    // is gone.
    children_.erase(std::remove(children_.begin(), children_.end(), Communicator), children_.end());
    for (auto &list : lists_)
        list.erase(std::remove(list.begin(), list.end(), Communicator), list.end());
}

void TRepCustomRegion::GetChildren(const TGetChildProc &Proc, TComponent *)
{
    for (TRepComponent *child : children_)
        Proc(child);
}

// --- where it is and what it looks like -------------------------------------------------------

void TRepCustomRegion::SetBand(TRepBand *Band)
{
    TRepStretchable::SetBand(Band);
    if (IsReading())
        return;
    // Works on a copy, so the loop stays valid if children_ changes during a call.
    for (TRepComponent *child : std::vector<TRepComponent *>(children_))
        child->SetBand(Band);
}

void TRepCustomRegion::SetRegion(TRepCustomRegion *) {}

void TRepCustomRegion::BringToFront()
{
    // Each call puts its component before all others, so region, A, B in this order leaves B in
    // front and the region behind its children.
    if (Band()) {
        Band()->BringComponentToFront(this);
        for (TRepComponent *child : children_)
            Band()->BringComponentToFront(child);
    }
    PropertyChanged();
}

void TRepCustomRegion::SendToBack()
{
    if (Band()) {
        // Runs backwards for the same result: B, then A, then the region go to the back, which
        // leaves the order region, A, B.
        for (auto child = children_.rbegin(); child != children_.rend(); ++child)
            Band()->SendComponentToBack(*child);
        Band()->SendComponentToBack(this);
    }
    PropertyChanged();
}

void TRepCustomRegion::BoundsChanged()
{
    TRepStretchable::BoundsChanged();
    if (IsReading())
        return;
    const int dx = mmLeft() - lastLeft_;
    const int dy = mmTop() - lastTop_;
    const bool resized = mmWidth() != lastWidth_ || mmHeight() != lastHeight_;
    // Remembered before the children are touched, so that a nested call measures from the new
    // bounds and does not shift them twice. A region going from left 1000 to 1500 gives dx 500,
    // and a child at 1200 goes to 1700.
    rememberBounds();
    for (TRepComponent *child : std::vector<TRepComponent *>(children_)) {
        if (dx != 0 || dy != 0)
            child->SetBounds(child->mmLeft() + dx, child->mmTop() + dy, child->mmWidth(), child->mmHeight());
        if (resized)
            child->FitToParent();
    }
}

void TRepCustomRegion::rememberBounds()
{
    lastLeft_ = mmLeft();
    lastTop_ = mmTop();
    lastWidth_ = mmWidth();
    lastHeight_ = mmHeight();
}

void TRepCustomRegion::Loaded()
{
    TRepStretchable::Loaded();
    // BoundsChanged returns early while reading, so the loaded bounds are taken over here; the
    // children were loaded with their own places and must not be shifted.
    rememberBounds();
}

void TRepCustomRegion::ConvertFromVersion(int Version)
{
    TRepStretchable::ConvertFromVersion(Version);
    rememberBounds();
}

void TRepCustomRegion::SetTransparent(bool Value)
{
    TRepStretchable::SetTransparent(Value);
    brush_.SetStyle(Value ? bsClear : bsSolid);
}

void TRepCustomRegion::SetBackground(TColor Color, bool Transparent) { SetBrushBackground(brush_, Color, Transparent); }

void TRepCustomRegion::SetFontColor(TColor Color, bool None) { SetPenColor(pen_, Color, None); }

void TRepCustomRegion::SetLineWidth(int Value) { pen_.SetWidth(Value); }

// --- the page ---------------------------------------------------------------------------------

void TRepCustomRegion::BeginPrint()
{
    TRepStretchable::BeginPrint();
    for (TRepComponent *child : children_)
        child->BeginPrint();
}

void TRepCustomRegion::PrepareForGeneration()
{
    TRepStretchable::PrepareForGeneration();
    // The full height stands for "nothing left over" and is the start value for the minimum in
    // runList.
    smallestPendingTop_ = mmHeight();
    resumeList_ = resumeIndex_ = 0;
    pendingFixed_ = false;
    for (auto &list : lists_)
        list.clear();
    // Children that shift relative to another component enter no list, so runList does not place
    // them.
    for (TRepComponent *child : children_)
        if (!child->ShiftRelativeTo())
            lists_[size_t(PositionListOf(child))].push_back(child);
}

void TRepCustomRegion::CalculateStretch()
{
    tallest_ = nullptr;
    complete_ = true;
    firstPending_ = false;
    firstPendingStretches_ = false;
    childLimit_ = PrintRect.Bottom;
    currentBottom_ = maxBottom_ = PrintRect.Top + PrintedHeight();
    usedHeight_ = 0;
    // Fixed children that reprint on a continuation come first.
    if (OverFlow && !pendingFixed_ && resumeList_ > plFixed)
        runList(plFixed, 0);
    // Copied because runList overwrites both when it meets the first unfinished child. If the page
    // resumes at the third stretching child, that list starts there and the later lists start at
    // their first child.
    const int from = resumeList_;
    const int fromIndex = resumeIndex_;
    for (int list = from; list <= plShiftWithParent; ++list) {
        // Lists that follow the region have nothing to follow in an empty one.
        if (list == plStretchWithParent && PrintedHeight() == 0)
            break;
        runList(list, list == from ? fromIndex : 0);
    }
    // A first left-over child from the stretching list means plain overflow; one from another list
    // sets pendingFixed_ instead. The last step raises OverFlow for that case as well, so it ends
    // up true whenever a child is left over.
    OverFlow = firstPending_ && firstPendingStretches_;
    pendingFixed_ = !complete_ && !OverFlow;
    if (pendingFixed_ && printedCount() == 0)
        smallestPendingTop_ = 0;
    else if (!pendingFixed_)
        smallestPendingTop_ = mmHeight();
    if (complete_)
        resumeList_ = resumeIndex_ = 0;
    if (pendingFixed_)
        OverFlow = true;
}

void TRepCustomRegion::runList(int list, int from)
{
    const bool mayStretch = StretchAllowed() && Stretch();
    const std::vector<TRepComponent *> &children = lists_[size_t(list)];
    for (int i = from; i < int(children.size()); ++i) {
        TRepComponent *child = children[size_t(i)];
        // The child sets its PrintRect, PrintedHeight() and Printed here, which the rest of the
        // loop relies on.
        child->ComputeSize();
        if (child->PrintedHeight() > 0)
            addPrinted(child);
        if (!child->Printed) {
            // Only the first unfinished child sets the resume point; later ones still run and can
            // only lower smallestPendingTop_.
            if (!firstPending_) {
                firstPending_ = true;
                resumeList_ = list;
                resumeIndex_ = i;
                firstPendingStretches_ = list == plStretching;
                complete_ = false;
            }
            // With the region at top 1000 and 5000 high, left-over children at 2500 and 1800 bring
            // the value from 5000 to 1500 and then 800.
            smallestPendingTop_ = std::min(smallestPendingTop_, child->mmTop() - mmTop());
        }
        // The first stretching child stands in as the tallest until one reaches below maxBottom_.
        if (list == plStretching && !tallest_)
            tallest_ = child;
        if (mayStretch && child->PrintedHeight() > 0) {
            const int bottom = child->PrintRect.Top + child->PrintedHeight();
            if (bottom > maxBottom_) {
                maxBottom_ = bottom;
                if (list == plStretching)
                    tallest_ = child;
            }
        }
    }
    // The region grows after the whole list, so its children all see the same bottom and the next
    // list sees the new one. With top 1000 and bottom 3000, a child ending at 3700 gives a height
    // of 2700.
    if (maxBottom_ > currentBottom_) {
        currentBottom_ = maxBottom_;
        usedHeight_ = currentBottom_ - PrintRect.Top;
        SetPrintedHeight(usedHeight_);
    }
}

void TRepCustomRegion::FillDrawCommand(TRepDrawCommand *DrawCommand)
{
    TRepStretchable::FillDrawCommand(DrawCommand);
    // The cast relies on the constructor having set DrawCommandClass to a shape.
    auto *shape = static_cast<TRepDrawShape *>(DrawCommand);
    shape->SetBrush(&brush_);
    shape->SetPen(&pen_);
    shape->ShapeType = stRectangle;
    // The line stays inside the region.
    const int half = UnitsToMMThousandths(utScreenPixels, false, nullptr, float(pen_.Width())) / 2;
    // Half the line is taken off at each side: for a line of 264, a region 10000 wide is drawn 132
    // further right and 9736 wide.
    shape->Left = PrintRect.Left + half;
    shape->Top = PrintRect.Top + half;
    shape->Width = PrintRect.Width() - 2 * half;
    shape->Height = PrintRect.Height() - 2 * half;
    shape->XCornerRound = shape->YCornerRound = std::min(shape->Width, shape->Height) / 4;
}

void TRepCustomRegion::walkRecord(TRepRecordWalk &Walk)
{
    // The base goes first because its fields fill the first 12 bytes. Only the resume state is
    // kept; CalculateStretch sets the other layout fields anew.
    TRepStretchable::walkRecord(Walk);
    Walk.Integer(resumeList_);
    Walk.Integer(resumeIndex_);
    Walk.Integer(smallestPendingTop_);
    Walk.Flag(pendingFixed_);
    Walk.Skip(3);
}

// --- TRepRegion -------------------------------------------------------------------------------

TRepRegion::TRepRegion(TComponent *AOwner) : TRepCustomRegion(AOwner) { SetParentWidth(true); }
