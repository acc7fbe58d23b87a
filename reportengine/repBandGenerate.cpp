// How a band puts itself and its components onto the current page: where it starts, how high it
// may grow, which of its components print, and how a band whose content does not fit goes on
// on the next page. The kinds decide in their hooks whether and where they print (repBands.cpp).
#include "reportengine/repBands.h"

#include "platform/core/text.h"
#include "reportengine/repComponent.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repEngine.h"
#include "reportengine/repPage.h"
#include "reportengine/repRecordWalk.h"
#include "reportengine/repSubRpt.h"

#include <algorithm>

namespace {

constexpr int PrintPositionMessage = 415;

}  // namespace

TRepPositionList PositionListOf(TRepComponent *Component)
{
    if (Component->IsStretching())
        return plStretching;
    if (Component->StretchWithParent())
        return plStretchWithParent;
    if (Component->ShiftWithParent())
        return plShiftWithParent;
    return plFixed;
}

TRepEngine *TRepCustomBand::engine() const { return Report()->Engine(); }

bool TRepCustomBand::isDynamic() const { return PrintHeight() == phDynamic; }

void TRepCustomBand::PrepareForGeneration()
{
    resumeList_ = resumeIndex_ = 0;
    continuing_ = pendingFixed_ = SectionMode = outOfRoom_ = false;
    smallestPendingTop_ = mmHeight();
    for (auto &list : lists_)
        list.clear();
    calculated_.clear();
    for (int i = 0; i < ComponentCount(); ++i) {
        TRepComponent *component = GetComponent(i);
        component->PrepareForGeneration();
        // One that shifts below another is placed by that one, one in a region by the region.
        if (!component->ShiftRelativeTo() && !component->Region())
            lists_[size_t(PositionListOf(component))].push_back(component);
        if (component->IsCalculated())
            calculated_.push_back(component);
    }
}

void TRepCustomBand::CalculateComponents(TRepDataPipeline *ReportPipeline, TRepDataPipeline *DetailPipeline)
{
    for (TRepComponent *component : calculated_) {
        TRepDataPipeline *pipeline = component->DataPipeline();
        if (!component->IsDataAware() || !pipeline || pipeline == ReportPipeline || pipeline == DetailPipeline ||
            component->ReadsForeignPipeline)
            component->Calculate();
    }
}

bool TRepCustomBand::done() const
{
    switch (PrintMode()) {
    case 1:
        if (printsMade_ >= 1)
            return true;
        break;
    case 3:
        if (printsMade_ >= PrintCount())
            return true;
        break;
    }
    return skip_ || overflow_ || engine()->CancelRequested() || !(GetActiveStates() & engine()->ControlFlags);
}

void TRepCustomBand::Generate()
{
    generating_ = true;
    skip_ = overflow_ = false;
    printsMade_ = 0;
    CheckPrintable();
    while (!done()) {
        complete_ = true;
        tallest_ = nullptr;
        printed_.clear();
        usedHeight_ = 0;
        if (!continuing_ && !pendingFixed_)
            for (int i = 0; i < ComponentCount(); ++i)
                GetComponent(i)->BeginPrint();
        DoBeforePrint();
        ComputePosition();
        if (Visible()) {
            if (!overflow_) {
                engine()->CountBandPrint(!continuing_ && !pendingFixed_);
                ++printsMade_;
                deferred_ = false;
                DoBeforeGenerate();
                generateComponents();
                DoAfterGenerate();
                advanceEngine();
                outOfRoom_ = false;
            }
            drawToPage();
        } else {
            skip_ = true;
        }
        EndRecordPass();
        engine()->KeepResponsive();
    }
    FinishGenerate();
    generating_ = false;
}

// --- where the band goes ----------------------------------------------------------------------

void TRepCustomBand::ComputePosition()
{
    bottomLimit_ = engine()->GetPageBottom() - mmBottomOffset();
    int top = engine()->PrintTop();
    ApplyPrintPosition(top);
    if (overflow_)
        return;
    placeAt(top, isDynamic() ? bottomLimit_ : top + mmHeight());
}

void TRepCustomBand::placeAt(int Top, int Bottom)
{
    const int need = isDynamic() ? 0 : mmHeight();
    cut_ = bottomLimit_ < Top + need;
    if (cut_) {
        // Tried first thing on the page it moved to and still too high: no page has the room,
        // so it prints here, cut at the bottom, instead of moving on page after page.
        if (!outOfRoom_) {
            outOfRoom_ = overflow_ = true;
            return;
        }
        Bottom = std::max(bottomLimit_, Top);
    } else {
        outOfRoom_ = false;
    }
    printRect_ = Rect(engine()->PrintLeft(), Top, engine()->PrintRight(), Bottom);
    currentBottom_ = maxBottom_ = Top;
}

void TRepCustomBand::ApplyPrintPosition(int &Top)
{
    const int position = mmPrintPosition();
    // A position above the top margin is one no page reaches: the band prints where it stands.
    if (position == 0 || position < Report()->PageDef()->mmMarginTop)
        return;
    if (position >= bottomLimit_)
        engine()->PrintError(PrintPositionMessage);
    if (position >= Top && (isDynamic() || position + mmHeight() <= bottomLimit_)) {
        Top = position;
        deferred_ = false;
    } else if (!deferred_) {
        // Tried again at the position on the next page; there it prints where it stands. The
        // mark lasts until the band prints, as its position may be worked out more than once
        // before (a group header asks first whether it prints at all).
        deferred_ = true;
        overflow_ = true;
    }
}

// --- the components ---------------------------------------------------------------------------

void TRepCustomBand::generateComponents()
{
    firstPending_ = -1;
    if (continuing_ && !SectionMode && resumeList_ > plFixed)
        runList(plFixed, 0);
    const int from = resumeList_;
    const int fromIndex = resumeIndex_;
    const int to = SectionMode ? from : int(plShiftWithParent);
    for (int list = from; list <= to && !skip_; ++list) {
        // Lists that shift or stretch with an empty dynamic band have nothing to follow.
        if (list == plStretchWithParent && isDynamic() && usedHeight_ == 0)
            break;
        runList(list, list == from ? fromIndex : 0);
    }
    const bool pendingStretches = firstPending_ >= 0 && resumeList_ == plStretching;
    continuing_ = pendingStretches && !printed_.empty();
    pendingFixed_ = !complete_ && !continuing_;
    if (pendingFixed_ && printed_.empty())
        smallestPendingTop_ = 0;
    else if (!pendingFixed_)
        smallestPendingTop_ = mmHeight();
    if (complete_)
        resumeList_ = resumeIndex_ = 0;
    if (continuing_ || pendingFixed_)
        overflow_ = true;
}

void TRepCustomBand::runList(int list, int from)
{
    const std::vector<TRepComponent *> &components = lists_[size_t(list)];
    for (int i = from; i < int(components.size()) && !skip_; ++i) {
        TRepComponent *component = components[size_t(i)];
        component->ComputeSize();
        if (component->PrintedHeight() > 0)
            printed_.push_back(component);
        if (!component->Printed) {
            if (firstPending_ < 0) {
                firstPending_ = i;
                resumeList_ = list;
                resumeIndex_ = i;
                complete_ = false;
            }
            smallestPendingTop_ = std::min(smallestPendingTop_, component->mmTop());
        }
        if (SectionMode) {
            if (!component->Printed)
                break;
            followSection(components, i);
            continue;
        }
        if (!isDynamic())
            continue;
        if (list == plStretching && !tallest_)
            tallest_ = component;
        if (component->PrintedHeight() > 0) {
            const int bottom = component->PrintRect.Top + component->PrintedHeight();
            if (bottom > maxBottom_) {
                maxBottom_ = bottom;
                if (list == plStretching)
                    tallest_ = component;
            }
        }
    }
    if (maxBottom_ > currentBottom_) {
        currentBottom_ = maxBottom_;
        usedHeight_ = maxBottom_ - printRect_.Top;
    }
}

void TRepCustomBand::followSection(const std::vector<TRepComponent *> &Components, int Index)
{
    if (Index + 1 < int(Components.size()) && IsSectionSubReport(Components[size_t(Index + 1)])) {
        usedHeight_ = Components[size_t(Index)]->PrintedHeight();
        return;
    }
    // The section is over: its page is the section's, and the parent goes on on the next.
    sectionEnded_ = true;
    currentBottom_ = maxBottom_ = bottomLimit_;
    usedHeight_ = bottomLimit_ - printRect_.Top;
    SectionMode = false;
    pendingFixed_ = false;
    if (isDynamic())
        smallestPendingTop_ = mmHeight();
}

void TRepCustomBand::advanceEngine()
{
    const int used = sectionEnded_ ? bottomLimit_ - printRect_.Top
                                   : (isDynamic() ? usedHeight_ : printRect_.Height()) + mmBottomOffset();
    sectionEnded_ = false;
    engine()->SetPrintArea(printRect_.Left, printRect_.Top + used, printRect_.Right, printRect_.Top + used);
}

void TRepCustomBand::drawToPage()
{
    if (!DrawEnabled)
        return;
    DrawBandToPage(engine()->GetPage());
    std::stable_sort(printed_.begin(), printed_.end(),
                     [this](TRepComponent *a, TRepComponent *b) { return IndexOfComponent(a) < IndexOfComponent(b); });
    for (TRepComponent *component : printed_)
        if (!cut_ || component->PrintRect.Top < printRect_.Bottom)
            component->DrawToPage(engine()->GetPage());
}

// --- the hooks of the kinds -------------------------------------------------------------------

void TRepCustomBand::EndRecordPass()
{
    for (int i = 0; i < ComponentCount(); ++i)
        GetComponent(i)->EndPrint();
    if (!overflow_ || continuing_)
        FireAfterPrint();
}

void TRepCustomBand::DoBeforePrint()
{
    if (PreparesRecord())
        engine()->PrepareRecord();
    for (int i = 0; i < ComponentCount(); ++i)
        GetComponent(i)->ResetPrintState();
    FireBeforePrint();
}

void TRepCustomBand::DoBeforeGenerate() { FireBeforeGenerate(); }
void TRepCustomBand::DoAfterGenerate() { FireAfterGenerate(); }

// --- the page record --------------------------------------------------------------------------

void TRepCustomBand::WalkRecord(TRepRecordWalk &Walk)
{
    Walk.Integer(resumeList_);
    Walk.Integer(resumeIndex_);
    Walk.Integer(smallestPendingTop_);
    Walk.Flag(continuing_);
    Walk.Flag(pendingFixed_);
    Walk.Flag(deferred_);
    Walk.Flag(SectionMode);
    Walk.Flag(outOfRoom_);
}

void TRepCustomBand::SaveToCache(int Page)
{
    SaveWalkedRecord(Page, [this](TRepRecordWalk &Walk) { WalkRecord(Walk); });
}

void TRepCustomBand::RestoreFromCache(int Page)
{
    RestoreWalkedRecord(Page, [this](TRepRecordWalk &Walk) { WalkRecord(Walk); });
}
