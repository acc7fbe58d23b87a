/*
 * Creates named components for a report, adapts the tab stops of its memos and collects the
 * components of a band that another one may refer to. Both listing functions walk the band in its
 * component order and add through addCandidate. ListShiftCandidates also puts each candidate to
 * IsValidShiftReference, so that no choice it offers closes a loop of shifts.
 */
#include "reportengine/repClasUt.h"

#include "platform/core/lists.h"
#include "reportengine/repBand.h"
#include "reportengine/repComponent.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repMemo.h"
#include "reportengine/repRegion.h"

#include <unordered_set>

namespace {

void addCandidate(TRepComponent *candidate, TStrings *list, bool useDescription)
{
    // The component travels with its text, so the caller gets the right one back even where two
    // descriptions are equal.
    list->AddObject(useDescription ? candidate->GetDescription() : candidate->Name(), candidate);
}

}  // namespace

TComponent *CreateReportComponent(TComponent *Report, const TPersistentClass &ComponentClass)
{
    auto *report = dynamic_cast<TRepCustomReport *>(Report);
    if (!report)
        return nullptr;
    // Made without an owner so that it can be named before it joins a list. MakeUniqueName
    // searches the same owner into which the component is then inserted.
    auto *component = dynamic_cast<TComponent *>(ComponentClass.Create(nullptr));
    component->SetName(report->MakeUniqueName(component));
    (report->Owner() ? report->Owner() : report)->InsertComponent(component);
    return component;
}

void FixMemoTabStops(TRepCustomReport *Report)
{
    for (int b = 0; b < Report->BandCount(); ++b) {
        TRepBand *band = Report->GetBandByIndex(b);
        for (int i = 0; i < band->ComponentCount(); ++i)
            if (auto *memo = dynamic_cast<TRepCustomMemo *>(band->GetComponent(i)))
                LocalizeDecimalPoints(memo->mmTabStopPositions());
    }
}

void ListReferenceCandidates(TRepComponent *Component, TStrings *List, bool UseDescription)
{
    TRepBand *band = Component->Band();
    // A component without a band gives an empty list; the test for null sits in the loop
    // condition.
    for (int i = 0; band && i < band->ComponentCount(); ++i) {
        TRepComponent *candidate = band->GetComponent(i);
        if (candidate != Component && candidate->IsListable())
            addCandidate(candidate, List, UseDescription);
    }
}

void ListShiftCandidates(TRepComponent *Component, TStrings *List, bool UseDescription)
{
    TRepBand *band = Component->Band();
    if (!band || !Component->IsStretchable())
        return;
    for (int i = 0; i < band->ComponentCount(); ++i) {
        TRepComponent *candidate = band->GetComponent(i);
        if (candidate != Component && candidate->IsStretchable() && IsValidShiftReference(Component, candidate))
            addCandidate(candidate, List, UseDescription);
    }
}

bool IsValidShiftReference(TRepComponent *Component, TRepComponent *Candidate)
{
    // A region shifts with nothing inside it.
    if (Candidate && Candidate->Region() && Candidate->Region() == dynamic_cast<TRepCustomRegion *>(Component))
        return false;
    // A chain that already loops elsewhere ends where it comes back.
    std::unordered_set<TRepComponent *> seen;
    // Follows the candidate's own references upwards. If A shifts with B and B with C, then
    // offering A to C walks A, B, C, meets C and refuses. The insert fails on a component already
    // seen, which ends the walk instead of circling for ever.
    for (TRepComponent *link = Candidate; link && seen.insert(link).second; link = link->ShiftRelativeTo())
        if (link == Component)
            return false;
    // Also reached for a null candidate: shifting with nothing is valid.
    return true;
}
