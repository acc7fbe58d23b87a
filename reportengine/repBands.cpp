/*
 * Gives the band kinds their differences from the shared band: a table row with sort stage,
 * caption and static height, and hooks that decide whether and where a band prints. The hooks
 * steer the loop in TRepCustomBand::Generate mostly through skip_, which ends the band, and
 * overflow_, which sends it to the next page. CheckPrintable runs once before the loop,
 * ComputePosition and EndRecordPass in each pass, FinishGenerate after it. Marks that must survive
 * a page turn are reset in PrepareForGeneration and carried by WalkRecord. Properties and classes
 * are registered during static initialisation.
 */
#include "reportengine/repBands.h"

#include "platform/core/filer.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "reportengine/repComponent.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repEngine.h"
#include "reportengine/repGroup.h"
#include "reportengine/repLang.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repPageDef.h"
#include "reportengine/repRecordWalk.h"
#include "reportengine/repReport.h"

#include <utility>
#include <vector>

namespace {

// The sort stages run title, header, column header, group headers, detail, group footers,
// column footer, footer, summary; the kind codes are another order.
constexpr TRepBandKindInfo Header{bkHeader, 1, kbHeader, 193, false, false, false};
constexpr TRepBandKindInfo Title{bkTitle, 0, kbTitle, 195, false, false, false};
constexpr TRepBandKindInfo ColumnHeader{bkColumnHeader, 2, kbColumnHeader, 188, true, true, false};
constexpr TRepBandKindInfo GroupHeader{bkGroupHeader, 3, kbGroupHeader, 192, true, true, false};
constexpr TRepBandKindInfo Detail{bkDetail, 4, kbDetail, 189, true, false, false};
constexpr TRepBandKindInfo GroupFooter{bkGroupFooter, 5, kbGroupFooter, 191, true, true, false};
constexpr TRepBandKindInfo ColumnFooter{bkColumnFooter, 6, kbColumnFooter, 187, true, true, true};
constexpr TRepBandKindInfo Footer{bkFooter, 7, kbFooter, 190, false, false, true};
constexpr TRepBandKindInfo Summary{bkSummary, 8, kbSummary, 194, false, false, false};

// Group footers sort inner group first.
constexpr int GroupFooterKeyBase = 99999998;
constexpr int NoCustomFieldMessage = 300;
constexpr int NoDataFieldMessage = 301;

// Must stay above repBandsRegistered: variables of one file are initialised in order, and that
// initialiser already passes this vector on.
const std::vector<String> PrintHeightNames{"phStatic", "phDynamic"};

// BottomOffset, PrintHeight and PrintPosition: a band that may stand anywhere on the page.
template <typename B>
TPropertyPublisher<B> publishPlacement()
{
    // The publisher is returned so that a caller can chain the properties of its own kind onto the
    // same one.
    auto publisher = PublishProperties<B, TRepBand>();
    publisher.floating("BottomOffset", &B::BottomOffset, &B::SetBottomOffset)
        .enumeration("PrintHeight", &B::PrintHeight, &B::SetPrintHeight, PrintHeightNames)
        .byDefault(int(phStatic))
        .floating("PrintPosition", &B::PrintPosition, &B::SetPrintPosition);
    return publisher;
}

// A page header or footer: on the first and the last page or not.
template <typename B>
void publishPageBand(TPropertyPublisher<B> &&Publisher)
{
    Publisher.boolean("PrintOnFirstPage", &B::PrintOnFirstPage, &B::SetPrintOnFirstPage)
        .byDefault(true)
        .boolean("PrintOnLastPage", &B::PrintOnLastPage, &B::SetPrintOnLastPage)
        .byDefault(true);
}

template <typename B>
void publishNewPage()
{
    publishPlacement<B>().boolean("NewPage", &B::NewPage, &B::SetNewPage).byDefault(false);
}

// The variable exists to run this function during static initialisation; its value carries no
// information.
const bool repBandsRegistered = [] {
    PublishProperties<TRepBand>()
        .event("AfterGenerate", &TRepBand::AfterGenerate)
        .event("AfterPrint", &TRepBand::AfterPrint)
        .event("BeforeGenerate", &TRepBand::BeforeGenerate)
        .event("BeforePrint", &TRepBand::BeforePrint)
        .floating("Height", &TRepBand::Height, &TRepBand::SetHeight)
        .boolean("Save", &TRepBand::Save, &TRepBand::SetSave)
        .byDefault(false)
        .boolean("Visible", &TRepBand::Visible, &TRepBand::SetVisible)
        .byDefault(true);
    publishPlacement<TRepDetailBand>()
        .component<TRepDataPipeline>(
            "DataPipeline", [](TRepDetailBand *b) { return b->DataPipeline(); },
            [](TRepDetailBand *b, TRepDataPipeline *p) { b->SetDataPipeline(p); })
        .integer("PrintCount", &TRepDetailBand::PrintCount, &TRepDetailBand::SetPrintCount)
        .byDefault(0);
    publishPageBand(publishPlacement<TRepHeaderBand>());
    // A footer stands at the bottom of the page and stays static.
    publishPageBand(std::move(PublishProperties<TRepFooterBand, TRepBand>().enumeration(
        "PrintHeight", &TRepFooterBand::PrintHeight, &TRepFooterBand::SetPrintHeight, PrintHeightNames)));
    // Like the page footer, this kind publishes no PrintPosition, since its ComputePosition works
    // out the place without one.
    PublishProperties<TRepColumnFooterBand, TRepBand>().enumeration(
        "PrintHeight", &TRepColumnFooterBand::PrintHeight, &TRepColumnFooterBand::SetPrintHeight, PrintHeightNames);
    publishNewPage<TRepTitleBand>();
    publishNewPage<TRepSummaryBand>();
    publishPlacement<TRepColumnHeaderBand>();
    publishPlacement<TRepGroupHeaderBand>();
    publishPlacement<TRepGroupFooterBand>();
    // Registration by class lets the streaming system create a band from the class name in a
    // stored report.
    RegisterClass<TRepHeaderBand>();
    RegisterClass<TRepTitleBand>();
    RegisterClass<TRepColumnHeaderBand>();
    RegisterClass<TRepGroupHeaderBand>();
    RegisterClass<TRepDetailBand>();
    RegisterClass<TRepGroupFooterBand>();
    RegisterClass<TRepColumnFooterBand>();
    RegisterClass<TRepSummaryBand>();
    RegisterClass<TRepFooterBand>();
    return true;
}();

}  // namespace

// --- TRepCustomBand ----------------------------------------------------------------------------

TRepCustomBand::TRepCustomBand(TComponent *AOwner, const TRepBandKindInfo &Info) : TRepBand(AOwner), info_(Info)
{
    SetRecordSize(BandRecordSize);
    if (info_.StartsEmpty)
        SetmmHeight(0);
}

// Padding to eight characters makes text order follow number order: stage 3 becomes seven spaces
// and a 3. Group bands append a second field of the same width.
String TRepCustomBand::GetSortKey() const { return Format("%8d", {info_.SortStage}); }

void TRepCustomBand::SetPrintHeight(TRepPrintHeightType Value)
{
    // For a kind that is always static the value is dropped without an error, so a stored
    // phDynamic has no effect either.
    if (!info_.AlwaysStatic)
        TRepBand::SetPrintHeight(Value);
}

String TRepCustomBand::Caption() const { return LanguageText(GetLanguageIndex() + info_.CaptionOffset); }

TRepHeaderBand::TRepHeaderBand(TComponent *AOwner) : TRepPageBand(AOwner, Header) {}
TRepFooterBand::TRepFooterBand(TComponent *AOwner) : TRepPageBand(AOwner, Footer) {}
TRepTitleBand::TRepTitleBand(TComponent *AOwner) : TRepReportBand(AOwner, Title) {}
TRepSummaryBand::TRepSummaryBand(TComponent *AOwner) : TRepReportBand(AOwner, Summary) {}
TRepColumnHeaderBand::TRepColumnHeaderBand(TComponent *AOwner) : TRepBasicBand(AOwner, ColumnHeader) {}
TRepColumnFooterBand::TRepColumnFooterBand(TComponent *AOwner) : TRepBasicBand(AOwner, ColumnFooter) {}

// --- page bands -------------------------------------------------------------------------------

void TRepPageBand::SetPrintOnFirstPage(bool Value)
{
    printOnFirstPage_ = Value;
    PropertyChanged();
    InvalidateReport();
}

void TRepPageBand::SetPrintOnLastPage(bool Value)
{
    printOnLastPage_ = Value;
    PropertyChanged();
    InvalidateReport();
}

void TRepPageBand::CheckPrintable()
{
    // On a one-page report both options must be on for the band to print. IsLastPage() is asked
    // only if the first test fails and printing on the last page is off.
    if ((engine()->PageNo == 1 && !printOnFirstPage_) || (!printOnLastPage_ && engine()->IsLastPage()))
        skip_ = true;
}

void TRepFooterBand::ComputePosition()
{
    // The limit comes from the page itself, not from the engine's page bottom. With a page height
    // of 297000, a margin of 10000 and a band of 15000, the limit is 287000 and the top 272000, so
    // a static band ends exactly on the limit and placeAt does not cut it.
    const TRepPageDef *page = Report()->PageDef();
    bottomLimit_ = page->mmHeight - page->mmMarginBottom;
    placeAt(bottomLimit_ - mmHeight(), bottomLimit_);
}

void TRepColumnFooterBand::ComputePosition()
{
    const TRepPageDef *page = Report()->PageDef();
    bottomLimit_ = page->mmHeight - page->mmMarginBottom;
    // The band starts where the engine's page bottom lies and grows down from there. The limit
    // must therefore be the margin: measured against GetPageBottom(), as the shared method does, a
    // band of any height above zero would count as not fitting.
    const int top = engine()->GetPageBottom();
    placeAt(top, top + mmHeight());
}

// --- title and summary ------------------------------------------------------------------------

void TRepReportBand::SetNewPage(bool Value)
{
    newPage_ = Value;
    PropertyChanged();
    InvalidateReport();
}

void TRepReportBand::PrepareForGeneration()
{
    TRepBasicBand::PrepareForGeneration();
    newPageDone_ = false;
}

void TRepReportBand::WalkRecord(TRepRecordWalk &Walk)
{
    TRepBasicBand::WalkRecord(Walk);
    // Belongs to the page record, so that going on from a saved page knows whether the break was
    // already made.
    Walk.Flag(newPageDone_);
}

void TRepTitleBand::CheckPrintable()
{
    if (NewPage() && newPageDone_)
        skip_ = true;
    else
        engine()->IncludeGenerationState(gsTitlePrinting);
}

void TRepTitleBand::FinishGenerate()
{
    engine()->ExcludeGenerationState(gsTitlePrinting);
    // An invisible title has set skip_ in the loop and so asks for no page of its own.
    if (NewPage() && !newPageDone_ && !skip_) {
        // The body starts on the next page.
        newPageDone_ = true;
        // The loop is already over, so this changes nothing printed here. The next Generate clears
        // the flag again, and newPageDone_ then makes CheckPrintable skip the title.
        overflow_ = true;
    }
}

void TRepSummaryBand::CheckPrintable() { engine()->IncludeGenerationState(gsSummaryPrinting); }

void TRepSummaryBand::FinishGenerate() { engine()->ExcludeGenerationState(gsSummaryPrinting); }

void TRepSummaryBand::ComputePosition()
{
    if (NewPage() && !newPageDone_) {
        // The mark is set before returning, otherwise the summary would move on again on each new
        // page. With it set, the next call goes on to the normal placing below.
        newPageDone_ = true;
        overflow_ = true;
        return;
    }
    TRepReportBand::ComputePosition();
}

// --- TRepDetailBand ----------------------------------------------------------------------------

TRepDetailBand::TRepDetailBand(TComponent *AOwner) : TRepBasicBand(AOwner, Detail) {}

TRepDetailBand::~TRepDetailBand() { SetClientPipeline(this, dataPipeline_, nullptr); }

TRepDataPipeline *TRepDetailBand::GetDataPipeline() const
{
    // A band without a pipeline of its own reads the inherited one, so setting null means falling
    // back, not reading nothing.
    return dataPipeline_ ? dataPipeline_ : TRepBasicBand::GetDataPipeline();
}

void TRepDetailBand::SetDataPipeline(TRepDataPipeline *Value)
{
    if (Value == dataPipeline_)
        return;
    // Components that follow the band follow the pipeline it reads, its own or the report's.
    TRepDataPipeline *old = GetDataPipeline();
    // The old pipeline had to be fetched before this call changes dataPipeline_. If the inherited
    // pipeline is A and B is set, components are rebound from A to B; while the report is being
    // read, they are left alone.
    SetClientPipeline(this, dataPipeline_, Value);
    InvalidateReport();
    if (IsReading())
        return;
    RebindComponents(GetDataPipeline(), old);
}

void TRepDetailBand::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    // Only the band's own pipeline is cleared; after that GetDataPipeline falls back to the
    // inherited one.
    if (Operation == pnDestroying && Pipeline == dataPipeline_)
        dataPipeline_ = nullptr;
}

void TRepDetailBand::ConvertFromVersion(int Version)
{
    TRepBasicBand::ConvertFromVersion(Version);
    // Older reports spaced their records by a RowSpacing of their own.
    auto *report = dynamic_cast<TRepReport *>(Report());
    // A spacing of zero leaves BottomOffset as it was read, and a report of another class is
    // passed over because the cast gives null.
    if (Version < 3000 && report && report->LegacyRowSpacing != 0)
        SetBottomOffset(report->LegacyRowSpacing);
}

void TRepDetailBand::DefineProperties(TFiler *Filer)
{
    TRepBasicBand::DefineProperties(Filer);
    // These names belong to older reports: the first is still taken over, the other two are read
    // past so that such a report loads.
    ReadLegacyProperty(Filer, "DataSource", LegacyDataSource, lvIdent);
    IgnoreLegacyProperty(Filer, "NoRecordsAction", lvIdent);
    IgnoreLegacyProperty(Filer, "SkipWhenNoRecords", lvBoolean);
}

void TRepDetailBand::ApplyPrintPosition(int &Top)
{
    // The position holds for the first detail only. A second record already stands below it, and
    // the shared rule would defer that record to the next page.
    if (!engine()->DetailPrinted)
        TRepBasicBand::ApplyPrintPosition(Top);
}

void TRepDetailBand::DoBeforeGenerate()
{
    engine()->PrepareRecord();
    TRepBasicBand::DoBeforeGenerate();
}

void TRepDetailBand::DoAfterGenerate()
{
    TRepBasicBand::DoAfterGenerate();
    // The last record must still be finished when it runs over the page, so running out of data
    // ends the band only if nothing is left to continue.
    if (!continuing_ && engine()->DataExhausted)
        skip_ = true;
    engine()->DetailPrinted = true;
}

void TRepDetailBand::EndRecordPass()
{
    TRepBasicBand::EndRecordPass();
    // The record advances only after it has printed completely; one that overflowed stays current
    // and goes on after the page turn. If the step ends the data or raises a group footer, the
    // loop stops so that the footer can print.
    if (!continuing_ && !overflow_) {
        engine()->NextRecord();
        if (engine()->DataExhausted || (engine()->ControlFlags & kbGroupFooter))
            skip_ = true;
    }
    // With a PrintCount of 5 the fifth record asks for a new page, but not if it was the last one:
    // skip_ is then set, and no empty page follows.
    if (!skip_ && PrintMode() == 3 && printsMade_ >= PrintCount())
        overflow_ = true;
}

// --- group bands -------------------------------------------------------------------------------

TRepGroupBand::~TRepGroupBand()
{
    if (group_)
        group_->forgetBand(this);
}

void TRepGroupBand::SetGroup(TRepGroup *Group)
{
    group_ = Group;
    UpdateGroupCaption();
}

void TRepGroupBand::UpdateGroupCaption() { SetDesignCaption(GetDescription()); }

int TRepGroupBand::groupIndex() const { return group_ ? group_->GroupIndex() : -1; }

String TRepGroupBand::GetSortKey() const
{
    const int index = groupIndex();
    // For footers, group 0 gives 99999998 and group 1 gives 99999997, so the inner group comes
    // first. Without a group the index is -1 and the result 99999999, which still fits the eight
    // characters.
    return TRepCustomBand::GetSortKey() +
           Format("%8d", {info_.Kind == bkGroupFooter ? GroupFooterKeyBase - index : index});
}

String TRepGroupBand::GetDescription() const
{
    String breakText;
    if (group_ && !group_->BreakName().IsEmpty())
        breakText = group_->BreakName();
    else
        breakText =
            LanguageText(GetLanguageIndex() +
                         (group_ && group_->BreakType() == btCustomField ? NoCustomFieldMessage : NoDataFieldMessage));
    // The index counts from zero but is shown from one, so the first group broken on City reads
    // "1. ", the caption, ": City". A band without a group shows 0.
    return IntToStr(groupIndex() + 1) + ". " + Caption() + ": " + breakText;
}

TComponent *TRepGroupBand::GetParentComponent() const { return group_; }

void TRepGroupBand::SetParentComponent(TComponent *Value)
{
    auto *group = dynamic_cast<TRepGroup *>(Value);
    if (!group)
        return;
    // The group is told which of its two bands this is; a parent that is not a group was ignored
    // above.
    if (BandKind() == bkGroupHeader)
        group->SetHeaderBand(this);
    else
        group->SetFooterBand(this);
}

void TRepGroupBand::PrepareForGeneration()
{
    TRepCustomBand::PrepareForGeneration();
    // A footer keeps this false and so waits for a break; the header's override sets it to true
    // after calling this method.
    BreakPending = false;
}

void TRepGroupBand::WalkRecord(TRepRecordWalk &Walk)
{
    TRepCustomBand::WalkRecord(Walk);
    Walk.Flag(BreakPending);
}

TRepGroupHeaderBand::TRepGroupHeaderBand(TComponent *AOwner) : TRepGroupBand(AOwner, GroupHeader) {}

void TRepGroupHeaderBand::PrepareForGeneration()
{
    TRepGroupBand::PrepareForGeneration();
    // Every header prints once at the report's start, without opening a page.
    BreakPending = true;
    newPageMark_ = newColumnMark_ = true;
}

void TRepGroupHeaderBand::WalkRecord(TRepRecordWalk &Walk)
{
    TRepGroupBand::WalkRecord(Walk);
    Walk.Flag(newPageMark_);
    Walk.Flag(newColumnMark_);
}

void TRepGroupHeaderBand::CheckPrintable()
{
    TRepEngine *e = engine();
    TRepGroup *group = Group();
    // A reprint repeats the header of a group that is still open, so it is considered only when no
    // break is pending. For a group begun on page 2 in column 1, the column test holds on page 2
    // in column 2 and on page 3 in column 1.
    bool reprint = false;
    if (!BreakPending && group) {
        const bool page =
            (e->ControlFlags & kbHeader) && group->ReprintOnSubsequentPage() && e->PageNo >= group->GroupStartPage;
        const bool column = (e->ControlFlags & kbColumnHeader) && group->ReprintOnSubsequentColumn() &&
                            (group->GroupStartPage < e->PageNo || group->GroupStartColumn < e->CurrentColumn);
        reprint = page || column;
    }
    if (!reprint && ((e->GenerationState & (gsTitlePrinting | gsSummaryPrinting)) || (!BreakPending && !continuing_))) {
        skip_ = true;
        return;
    }
    // Placing the band now, ahead of the loop, yields the printRect_ and overflow_ needed below.
    // If overflow_ stays set, the loop makes no pass on this page.
    ComputePosition();
    // Too little room left for it: the page it goes on to is the new page its break asks for,
    // not one more before it.
    if (overflow_ && group && BreakPending && !e->MultiColumn())
        newPageMark_ = true;
    if (!overflow_ && group && !newPageMark_ && !newColumnMark_) {
        // Breaks the group demands come before the room thresholds. With a limit of 280000 and a
        // top of 260000, 20000 are left; a page threshold of 25000 then moves the header on. The
        // mark set with it keeps these tests from moving it again on the next page.
        const int spaceLeft = bottomLimit_ - printRect_.Top;
        if (e->MultiColumn() && BreakPending && group->NewColumn())
            newColumnMark_ = overflow_ = true;
        else if (BreakPending && group->NewPage())
            newPageMark_ = overflow_ = true;
        else if (e->MultiColumn() && spaceLeft < group->mmNewColumnThreshold())
            newColumnMark_ = overflow_ = true;
        else if (spaceLeft < group->mmNewPageThreshold())
            newPageMark_ = overflow_ = true;
    }
    // The group's start is noted only once the header is known to print here. A header resuming
    // its pending components does not fire the event a second time.
    if (!overflow_ && group && (BreakPending || (e->ControlFlags & kbTitle)) && !continuing_) {
        group->GroupStartPage = e->PageNo;
        group->GroupStartColumn = e->CurrentColumn;
        e->PrepareRecord();
        if (!pendingFixed_)
            group->FireBeforeGroupBreak();
    }
}

void TRepGroupHeaderBand::EndRecordPass()
{
    TRepGroupBand::EndRecordPass();
    // A header that has not finished keeps its break pending, so it is completed on the next page
    // before the marks are cleared.
    if (BreakPending && !continuing_ && !overflow_) {
        BreakPending = false;
        if (Group())
            Group()->BreakPending = false;
        newPageMark_ = newColumnMark_ = false;
    }
}

TRepBandKinds TRepGroupHeaderBand::GetActiveStates() const
{
    TRepBandKinds states = TRepGroupBand::GetActiveStates();
    const TRepGroup *group = Group();
    // Without these extra states done() would end the loop during the page or column header phase,
    // and no reprint could happen.
    if (group && group->ReprintOnSubsequentPage())
        states |= kbHeader;
    if (group && group->ReprintOnSubsequentColumn() && Report() && Report()->Columns() > 1)
        states |= kbColumnHeader;
    return states;
}

TRepGroupFooterBand::TRepGroupFooterBand(TComponent *AOwner) : TRepGroupBand(AOwner, GroupFooter) {}

void TRepGroupFooterBand::CheckPrintable()
{
    // At the end of the data every footer prints.
    if (!BreakPending && !(engine()->ControlFlags & kbSummary) && !continuing_)
        skip_ = true;
}

void TRepGroupFooterBand::EndRecordPass()
{
    TRepGroupBand::EndRecordPass();
    if (BreakPending && !continuing_ && !overflow_) {
        if (Group()) {
            // The event runs before the count goes up, so a handler still sees the number of the
            // group that has just ended.
            Group()->FireAfterGroupBreak();
            ++Group()->BreakNo;
        }
        BreakPending = false;
    }
}

void TRepGroupFooterBand::FinishGenerate()
{
    TRepEngine *e = engine();
    // Footers sort inner group first, so group 0 has the last one. Once it is complete and data
    // remains, the record is prepared again for what prints next.
    if (Group() && Group()->GroupIndex() == 0 && !overflow_ && !e->DataExhausted && (e->ControlFlags & kbGroupFooter))
        e->PrepareRecord();
}

TRepBand *CreateBandOfKind(int Kind, TComponent *Owner)
{
    // The codes are band kinds, not sort stages. An unknown code gives null, which the caller must
    // check.
    switch (Kind) {
    case bkHeader: return new TRepHeaderBand(Owner);
    case bkTitle: return new TRepTitleBand(Owner);
    case bkColumnHeader: return new TRepColumnHeaderBand(Owner);
    case bkGroupHeader: return new TRepGroupHeaderBand(Owner);
    case bkDetail: return new TRepDetailBand(Owner);
    case bkGroupFooter: return new TRepGroupFooterBand(Owner);
    case bkColumnFooter: return new TRepColumnFooterBand(Owner);
    case bkSummary: return new TRepSummaryBand(Owner);
    case bkFooter: return new TRepFooterBand(Owner);
    }
    return nullptr;
}
