/*
 * Places a component that can grow on the page, prints its dependents below it and keeps what is
 * left for the next page. ComputeSize calls placeOnPage, which gets the top from placeTop and lets
 * CalculateStretch fill the room, and then printDependents, which calls ComputeSize of the
 * dependents in turn. Pending flags and a resume index carry unfinished work from page to page and
 * go into the page record; the other fields on dependents hold for one page. The property setters
 * keep stretching and anchoring apart from the three flags that exclude them.
 */
#include "reportengine/repStrtch.h"

#include "platform/core/filer.h"
#include "platform/core/rtti.h"
#include "reportengine/repBands.h"
#include "reportengine/repClasUt.h"
#include "reportengine/repLang.h"
#include "reportengine/repRecordWalk.h"
#include "reportengine/repRegion.h"
#include "reportengine/repTypes.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"

#include <algorithm>

namespace {

constexpr int CyclicShiftMessage = 342;

// A new stretchable component is 185 by 89 screen pixels.
constexpr int DefaultWidthPixels = 185;
constexpr int DefaultHeightPixels = 89;

int screenPixelsToMM(int pixels, bool vertical)
{
    return UnitsToMMThousandths(utScreenPixels, vertical, nullptr, float(pixels));
}

// Every stretchable component may print below another of its band.
const bool repStrtchPublished = [] {
    using S = TRepStretchable;
    // The cast holds because ShiftRelativeTo hands out anchor_, which is a TRepStretchable.
    PublishProperties<S, TRepComponent>().component<S>(
        "ShiftRelativeTo", [](S *s) { return static_cast<S *>(s->ShiftRelativeTo()); },
        [](S *s, S *anchor) { s->SetShiftRelativeTo(anchor); });
    return true;
}();

}  // namespace

TRepStretchable::TRepStretchable(TComponent *AOwner) : TRepComponent(AOwner)
{
    mmWidth_ = screenPixelsToMM(DefaultWidthPixels, false);
    mmHeight_ = screenPixelsToMM(DefaultHeightPixels, true);
    SetRecordSize(StretchableRecordSize);
}

bool TRepStretchable::quiet() const { return IsReading() || (States() & rsDesignerLoad); }

// --- properties -------------------------------------------------------------------------------

void TRepStretchable::SetStretch(bool Value)
{
    if (Value == stretch_)
        return;
    stretch_ = Value;
    // The three flags exclude stretching. Their setters call back into SetStretch only when
    // switched on, so switching them off here cannot loop. Inside a region just the region is made
    // to stretch; the band is looked at only when there is none.
    if (stretch_ && !quiet()) {
        SetReprintOnOverFlow(false);
        SetShiftWithParent(false);
        SetStretchWithParent(false);
        if (Region()) {
            if (!Region()->Stretch())
                Region()->SetStretch(true);
        } else if (auto *band = dynamic_cast<TRepCustomBand *>(Band()); band && band->PrintHeight() == phStatic) {
            band->SetPrintHeight(phDynamic);
        }
    }
    PropertyChanged();
    LayoutChanged();
}

TRepComponent *TRepStretchable::ShiftRelativeTo() const
{
    // An anchor moved to another band no longer counts.
    return anchor_ && anchor_->Band() == Band() ? anchor_ : nullptr;
}

void TRepStretchable::SetShiftRelativeTo(TRepStretchable *Value)
{
    if (Value == anchor_)
        return;
    // Checked before anything changes, so the old anchor is still in place when this throws.
    if (!IsValidShiftReference(this, Value))
        throw EInvalidPropertyError(LanguageText(GetLanguageIndex() + CyclicShiftMessage));
    setAnchor(Value);
    if (anchor_ && !quiet()) {
        SetReprintOnOverFlow(false);
        SetShiftWithParent(false);
        SetStretchWithParent(false);
    }
    PropertyChanged();
    LayoutChanged();
}

// Keeps both sides in step: the anchor's list of dependents and the link that reports when either
// one goes. It neither checks for loops nor announces a change; that is left to the caller.
void TRepStretchable::setAnchor(TRepStretchable *anchor)
{
    if (anchor_) {
        anchor_->RemoveDependent(this);
        RemoveLink(anchor_);
    }
    anchor_ = anchor;
    if (anchor_) {
        anchor_->AddDependent(this);
        AddLink(anchor_);
    }
}

void TRepStretchable::AddDependent(TRepStretchable *Component)
{
    // A component listed twice would be printed twice on a page.
    if (std::find(dependents_.begin(), dependents_.end(), Component) == dependents_.end())
        dependents_.push_back(Component);
}

void TRepStretchable::RemoveDependent(TRepStretchable *Component)
{
    dependents_.erase(std::remove(dependents_.begin(), dependents_.end(), Component), dependents_.end());
}

void TRepStretchable::LinkNotify(TRepCommunicator *Communicator, int Operation)
{
    TRepComponent::LinkNotify(Communicator, Operation);
    if (Operation != lnRemove)
        return;
    // The pointer is cleared directly, as setAnchor would call into the component that is going.
    if (Communicator == anchor_)
        anchor_ = nullptr;
    dependents_.erase(std::remove(dependents_.begin(), dependents_.end(), Communicator), dependents_.end());
}

void TRepStretchable::SetReprintOnOverFlow(bool Value)
{
    TRepComponent::SetReprintOnOverFlow(Value);
    // The counterpart of SetStretch and SetShiftRelativeTo. A null anchor and a stretch of false
    // skip the parts of those setters that touch the flags, so the calls end there. The next two
    // setters work the same way.
    if (Value && !quiet()) {
        SetShiftRelativeTo(nullptr);
        SetStretch(false);
    }
}

void TRepStretchable::SetShiftWithParent(bool Value)
{
    TRepComponent::SetShiftWithParent(Value);
    if (Value && !quiet()) {
        SetShiftRelativeTo(nullptr);
        SetStretch(false);
    }
}

void TRepStretchable::SetStretchWithParent(bool Value)
{
    TRepComponent::SetStretchWithParent(Value);
    if (Value && !quiet()) {
        SetShiftRelativeTo(nullptr);
        SetStretch(false);
    }
}

void TRepStretchable::SetmmBottomOffset(int Value)
{
    mmBottomOffset_ = Value;
    PropertyChanged();
    LayoutChanged();
}

void TRepStretchable::SetmmOverFlowOffset(int Value)
{
    mmOverFlowOffset_ = Value;
    PropertyChanged();
    LayoutChanged();
}

float TRepStretchable::BottomOffset() { return toUnits(mmBottomOffset_, true); }
float TRepStretchable::OverFlowOffset() { return toUnits(mmOverFlowOffset_, true); }
void TRepStretchable::SetBottomOffset(float Value) { SetmmBottomOffset(fromUnits(Value, true)); }
void TRepStretchable::SetOverFlowOffset(float Value) { SetmmOverFlowOffset(fromUnits(Value, true)); }

void TRepStretchable::DefineProperties(TFiler *Filer)
{
    TRepComponent::DefineProperties(Filer);
    auto *ancestor = dynamic_cast<TRepStretchable *>(Filer->Ancestor());
    DefineMeasure(Filer, "mmBottomOffset", mmBottomOffset_, ancestor ? &ancestor->mmBottomOffset_ : nullptr);
    DefineMeasure(Filer, "mmOverFlowOffset", mmOverFlowOffset_, ancestor ? &ancestor->mmOverFlowOffset_ : nullptr);
}

void TRepStretchable::SetName(const String &NewName)
{
    // Read before the base class renames the component, or the comparison would be with the new
    // name. While loading, the caption is left alone.
    const String oldName = Name();
    TRepComponent::SetName(NewName);
    if (!IsReading() && Caption() == oldName)
        SetCaption(Name());
}

void TRepStretchable::SetRegion(TRepCustomRegion *Region)
{
    if (Region)
        setAnchor(nullptr);
    TRepComponent::SetRegion(Region);
}

// --- the parent -------------------------------------------------------------------------------

bool TRepStretchable::StretchAllowed() const
{
    auto *band = dynamic_cast<TRepCustomBand *>(Band());
    // Both levels have to agree: a stretching region in a static band does not let its components
    // grow.
    return band && band->PrintHeight() == phDynamic && (!Region() || Region()->Stretch());
}

bool TRepStretchable::ParentContinuing() const
{
    TRepLayoutArea *area = LayoutArea();
    return area && area->Continuing();
}

// --- the page ---------------------------------------------------------------------------------

void TRepStretchable::ComputeSize()
{
    // On a page where the parent goes on, such a component starts over and prints in full again.
    if (ReprintOnOverFlow() && ParentContinuing())
        BeginPrint();
    // The handler may change the component, so visibility and print state are read after it.
    DoOnPrint();
    // Its dependents start with a new occurrence (or go on with what they left).
    const bool starting = PrintPending || (!Visible() && !ParentContinuing());
    if (!placeOnPage())
        return;
    // The dependents wait until the component's own content has ended. They then print when it is
    // starting or when fixed ones were left over, and also while an earlier round is still
    // pending; in that case OverFlow stands for a dependent's content, not its own.
    if ((!OverFlow && (starting || dependentsFixedPending_)) || dependentsPending_)
        printDependents(resumeIndex_);
    if (!OverFlow && !dependentsFixedPending_)
        Printed = true;
}

bool TRepStretchable::placeOnPage()
{
    const bool printing = PrintPending && Visible();
    const bool stretching = StretchAllowed() && stretch_;
    TRepLayoutArea *area = LayoutArea();
    int parentLimit = 0;
    const int left = area && printing ? area->AreaLeft(mmLeft()) : area ? area->AreaLeft(0) : 0;
    const int top = placeTop(printing, parentLimit);
    // With a parent limit of 50000 and a bottom offset of 2000 the content may reach 48000.
    bottomLimit_ = parentLimit - mmBottomOffset_;
    // A stretching component starts with no height, so only a top below the limit keeps it off the
    // page.
    int height = printing && !stretching ? mmHeight() : 0;
    if (printing && StretchWithParent() && area) {
        // Reaches down to the area's current bottom but not past the limit. With top 10000,
        // current bottom 40000 and limit 30000 the height becomes 30000 and is then cut to 20000.
        // The test of the top keeps the height from turning negative.
        if (area->CurrentBottom() > top + height)
            height = area->CurrentBottom() - top;
        if (top < bottomLimit_ && top + height > bottomLimit_)
            height = bottomLimit_ - top;
    }
    // A thousandth of a millimetre below the limit is rounding, not overflow.
    if (printing && top + height > bottomLimit_ + 1) {
        if (!area || !area->PendingFixed()) {
            PrintRect = Rect(left, top, left + mmWidth(), top + height);
            DoesNotFit = true;
            return false;
        }
        // Left from the page before and still too high on the page it moved to: no page has the
        // room, so it prints here, cut at the bottom.
        height = std::max(bottomLimit_ - top, 0);
    }
    // A stretching component gets all the room down to the limit. CalculateStretch works within it
    // and sets the height used, and the bottom is then drawn up to that.
    PrintRect = Rect(left, top, left + mmWidth(), stretching ? bottomLimit_ : top + height);
    if (printing) {
        if (!stretching)
            SetPrintedHeight(height);
        CalculateStretch();
    }
    PrintRect.Bottom = PrintRect.Top + PrintedHeight();
    // The gap counts in the printed height but not in PrintRect. With top 5000, height 10000 and
    // offset 2000 the rectangle ends at 15000, while the dependents start at 17000. A component
    // that printed nothing leaves no gap.
    if (printing && PrintedHeight() > 0)
        SetPrintedHeight(PrintedHeight() + mmBottomOffset_);
    return true;
}

// Takes the first case that applies, so their order matters: an anchor comes before anything the
// area says, and leftovers of fixed height come before a continuation.
int TRepStretchable::placeTop(bool printing, int &parentLimit)
{
    const int overflowOffset = printing ? mmOverFlowOffset_ : 0;
    if (TRepStretchable *anchor = static_cast<TRepStretchable *>(ShiftRelativeTo())) {
        // Directly below the anchor, within the room the anchor had.
        parentLimit = anchor->bottomLimit_;
        return anchor->dependentsTop_ + (OverFlow ? overflowOffset : 0);
    }
    TRepLayoutArea *area = LayoutArea();
    if (!area) {
        parentLimit = mmTop() + mmHeight();
        return mmTop();
    }
    parentLimit = area->BottomLimit();
    const int designTop = area->AreaTop(mmTop());
    // Leftovers move up together and keep their distances: a design top of 30000 with a smallest
    // pending top of 25000 prints at 5000.
    if (area->PendingFixed())
        return designTop - area->SmallestPendingTop();
    if (OverFlow)
        return area->CurrentBottom() + overflowOffset;
    // For the sum below: a tallest component designed at 2000 with height 5000 and printed at 2000
    // with height 12000 ends at 14000. One designed at 8000, 1000 below it, then goes to 15000.
    if (!ShiftWithParent())
        return designTop;
    // Keeps the designed distance below the stretching component that reached lowest.
    if (TRepComponent *tallest = area->Tallest())
        return tallest->PrintRect.Top + tallest->PrintedHeight() + mmTop() - tallest->mmTop() - tallest->mmHeight();
    // With no tallest component the top moves by the area's growth: used height 12000 against a
    // design height of 10000 shifts it down by 2000.
    if (area->UsedHeight() > 0)
        return designTop + area->UsedHeight() - area->DesignHeight();
    return designTop;
}

void TRepStretchable::printDependents(int From)
{
    // A new round starts all dependents afresh. When OverFlow is set, a stretching dependent goes
    // on from the page before, and beginning again would lose its place.
    if (!OverFlow) {
        dependentsPending_ = true;
        for (TRepStretchable *dependent : dependents_)
            dependent->BeginPrint();
    }
    dependentsTop_ = PrintRect.Top + PrintedHeight();
    // The dependents have the room this component had, its own gap below not taken off.
    bottomLimit_ += mmBottomOffset_;
    int lowest = dependentsTop_;
    for (int i = From; i < DependentCount(); ++i) {
        TRepStretchable *dependent = dependents_[size_t(i)];
        // Dependents share one top, since dependentsTop_ does not change within the loop: they
        // stand side by side, not stacked. A dependent with dependents of its own prints those in
        // the same call.
        dependent->ComputeSize();
        if (dependent->PrintedHeight() > 0) {
            addPrinted(dependent);
            lowest = std::max(lowest, dependent->PrintRect.Top + dependent->PrintedHeight());
        }
        // Only the first unfinished dependent is noted, and the next page starts from it. Later
        // ones still get their turn on this page.
        if (!dependent->Printed && !resumeIndexSet_) {
            resumeIndex_ = i;
            resumeIndexSet_ = true;
            firstPendingStretches_ = dependent->StretchAllowed() && dependent->Stretch();
            dependentsComplete_ = false;
        }
    }
    // The band makes room for the whole chain.
    if (lowest > dependentsTop_) {
        // With top 5000 and a lowest point of 25000 the printed height becomes 20000, chain
        // included.
        dependentsTop_ = lowest;
        SetPrintedHeight(lowest - PrintRect.Top);
    }
    // Decides how the next page goes on: a stretching dependent continues as overflow, a fixed one
    // starts a new round from the resume index.
    OverFlow = !dependentsComplete_ && firstPendingStretches_;
    dependentsFixedPending_ = !dependentsComplete_ && !OverFlow;
}

void TRepStretchable::addPrinted(TRepComponent *Component)
{
    // The map sorts by this key, which gives the drawing order. Without a band the count serves,
    // which keeps the order of adding.
    printed_[Band() ? Band()->IndexOfComponent(Component) : int(printed_.size())] = Component;
}

void TRepStretchable::DrawToPage(TRepPage *Page)
{
    TRepComponent::DrawToPage(Page);
    for (const auto &[index, component] : printed_)
        component->DrawToPage(Page);
}

void TRepStretchable::ResetPrintState()
{
    TRepComponent::ResetPrintState();
    // The pending flags and resumeIndex_ are left out on purpose: the next page still needs them.
    dependentsComplete_ = true;
    dependentsTop_ = 0;
    resumeIndexSet_ = false;
    firstPendingStretches_ = false;
    printed_.clear();
}

void TRepStretchable::EndPrint()
{
    TRepComponent::EndPrint();
    // Once the dependents are under way the component's own content is done and must not print
    // again. This has to be tested before the flag is cleared below.
    if (dependentsPending_)
        PrintPending = false;
    if (!OverFlow)
        dependentsPending_ = false;
    if (dependentsComplete_)
        resumeIndex_ = 0;
}

void TRepStretchable::PrepareForGeneration()
{
    TRepComponent::PrepareForGeneration();
    // ShiftRelativeTo merely hides an anchor in another band. Here the tie is cut, so that the old
    // anchor no longer prints this component among its dependents.
    if (anchor_ && anchor_->Band() != Band())
        setAnchor(nullptr);
    dependentsPending_ = false;
    resumeIndex_ = 0;
    dependentsFixedPending_ = false;
}

// --- the page record --------------------------------------------------------------------------

void TRepStretchable::walkRecord(TRepRecordWalk &Walk)
{
    // Saving and restoring share this walk, so the order here is the record's layout. The flags
    // take a byte each, and the skips put the integer at offset 4 and bring the total to 1 + 1 + 2
    // + 4 + 1 + 1 + 2 = 12, which has to match StretchableRecordSize because subclasses go on from
    // there.
    Walk.Flag(PrintPending);
    Walk.Flag(dependentsPending_);
    Walk.Skip(2);
    Walk.Integer(resumeIndex_);
    Walk.Flag(OverFlow);
    Walk.Flag(dependentsFixedPending_);
    Walk.Skip(2);
}

void TRepStretchable::SaveToCache(int Page)
{
    SaveWalkedRecord(Page, [this](TRepRecordWalk &Walk) { walkRecord(Walk); });
}

void TRepStretchable::RestoreFromCache(int Page)
{
    RestoreWalkedRecord(Page, [this](TRepRecordWalk &Walk) { walkRecord(Walk); });
}
