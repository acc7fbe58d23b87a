/*
 * Lays out a report page by page, in a loop that can stop at any band and go on from there on the
 * next page. GeneratePages runs generateLoop once or twice; the loop prepares the report if it has
 * not started and then makes one page per turn. stage_ and bandIndex_ say where the layout stands,
 * and pageFull_ makes the nested calls return once a page has ended. This position is saved at the
 * page end and restored before a page is made, so state that must survive the change of page has
 * to be part of walkRecord.
 */
#include "reportengine/repEngine.h"

#include "platform/core/text.h"
#include "platform/ui/app.h"
#include "reportengine/repBands.h"
#include "reportengine/repComponent.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repGroup.h"
#include "reportengine/repLang.h"
#include "reportengine/repPage.h"
#include "reportengine/repRecordWalk.h"
#include "reportengine/repReport.h"
#include "reportengine/repUnits.h"

#include <algorithm>
#include <map>

namespace {

// SaveToCache and RestoreFromCache use buffers of this size, so whatever walkRecord writes must
// fit in it.
constexpr int EngineRecordSize = 36;
constexpr int BandHeightMessage = 275;
const char NoBandsText[] = "No bands for this report.";

// The kinds in the order that decides a band's stage, and the stage of each.
constexpr std::pair<TRepBandKinds, TRepStage> StageOfKind[] = {
    {kbTitle, stTitle},
    {kbGroupHeader, stGroupHeader},
    {kbHeader, stPageHeader},
    {kbColumnHeader, stColumnHeader},
    {kbDetail, stDetail},
    {kbGroupFooter, stGroupFooter},
    {kbColumnFooter, stColumnFooter},
    {kbFooter, stPageFooter},
    {kbSummary, stSummary},
};

// The state bits and enabled kinds that a page record keeps, in its order.
constexpr TRepGenerationState SavedStates[] = {gsReportStarted, gsFirstPass, gsNoData, gsSummaryPrinting,
                                               gsTitlePrinting, 64,          128};
// walkRecord goes through this table by position: another order here is another layout of the
// record.
constexpr TRepBandKinds SavedKinds[] = {kbTitle,       kbHeader,       kbColumnHeader, kbGroupHeader, kbDetail,
                                        kbGroupFooter, kbColumnFooter, kbFooter,       kbSummary};

}  // namespace

TRepEngine::TRepEngine(TComponent *AOwner) : TRepCustomEngine(AOwner) { SetRecordSize(EngineRecordSize); }

TRepEngine::~TRepEngine()
{
    forgetPosition();
    notifyPipelines(1);
}

// --- what the bands ask -----------------------------------------------------------------------

void TRepEngine::CountBandPrint(bool NewPrint)
{
    ++pageBandNo_;
    if (NewPrint)
        ++bandSaveNo_;
}

bool TRepEngine::IsLastPage() const
{
    // In the second pass the count is settled beforehand, so the answer holds from the page's
    // first band on. Until then only LastPage can tell, and it may turn true while the page is
    // being made.
    if (GenerationState & gsSecondPass)
        return PageNo == PageCount;
    return LastPage;
}

void TRepEngine::PrintError(int Offset)
{
    String text = StringReplace(LanguageText(Report()->LanguageIndex() + Offset), "<columnno>", IntToStr(CurrentColumn),
                                rfReplaceAll);
    // Strings count from 1, so the index Length() is the last character; the test for an empty
    // text keeps the index from being 0.
    if (!text.IsEmpty() && text[text.Length()] != '.')
        text += ".";
    const EPrintError error(text);
    Report()->CancelDevices(error);
    throw error;
}

// --- numbering and the run --------------------------------------------------------------------

int TRepEngine::GetPageNo() { return PageNoGroup ? PageNoGroup->PageNoInGroup() : PageNo; }

int TRepEngine::GetPageCount() { return PageNoGroup ? PageNoGroup->PageCountInGroup() : PageCount; }

// From here on the group footers and the summary may print, and generateStages leaves its circle
// of group headers, details and group footers.
void TRepEngine::EndOfData()
{
    DataExhausted = true;
    enable(kbGroupFooter | kbSummary);
}

// Ends the run with the current page: the data counts as finished and the page as the last, so
// endPage can settle the page count. stopped_ keeps endPage from asking for that page a second
// time, and Done ends generateLoop.
void TRepEngine::StopGeneration()
{
    stopped_ = true;
    EndOfData();
    LastPage = true;
    Done = true;
}

// Does nothing during a run or before a report has started. Clearing GenerationState also clears
// gsReportStarted, which makes the next generateLoop call startReport again.
void TRepEngine::Reset()
{
    if (Busy || !(GenerationState & gsReportStarted))
        return;
    GetPage()->ClearDrawCommands();
    PageNo = 0;
    PageCount = 0;
    GenerationState = 0;
    ControlFlags = 0;
    TRepCustomEngine::Reset();
}

// Takes the count back to Page and marks it as unknown, so that startPage raises it again with
// each further page. With 10 pages counted and a restart from page 4, page 5 sets the count to 5.
// A two-pass report also repeats its counting run on the next request.
void TRepEngine::RestartFromPage(int Page)
{
    PageCount = Page;
    pageCountKnown_ = false;
}

void TRepEngine::GeneratePages(TRepPageSettingType Kind, int PageNo, TStrings *PageList)
{
    if (Busy)
        return;
    // The clean-up sits in a destructor because PrintError leaves by an exception: Busy must be
    // cleared then too, or each later request would return at once.
    struct BusyFlag {
        TRepEngine *engine;
        ~BusyFlag()
        {
            if (dynamic_cast<TRepReport *>(engine->Report()))
                engine->notifyPipelines(3);
            engine->Busy = false;
        }
    } busy{this};
    Busy = true;
    kind_ = Kind;
    requestedPage_ = PageNo;
    pageList_.Clear();
    if (Kind == psPageList && PageList)
        pageList_.Assign(PageList);
    // The counting run makes all pages, whatever was asked for, and the request follows in the
    // second run. It is left out when the count is still known from an earlier request, and for
    // child reports.
    if (Report()->PassSetting() == psTwoPass && !dynamic_cast<TRepChildReport *>(Report()) &&
        (!(GenerationState & gsReportStarted) || !pageCountKnown_)) {
        kind_ = psAllPages;
        generateLoop();
        kind_ = Kind;
        // After a cancelled counting run the page count is not reliable, so the requested pages
        // are not made.
        if (CancelRequested())
            return;
    }
    generateLoop();
}

void TRepEngine::generateLoop()
{
    Done = false;
    SetCancelRequested(false);
    LastPage = false;
    if (!(GenerationState & gsReportStarted)) {
        startPass();
        startReport();
    }
    // startReport sets Done when a report without records is to be skipped; no page is made then.
    if (Done)
        return;
    firstRequestedPage();
    while (!Done && !CancelRequested()) {
        // The order matters: startPass chooses the pass from what is known of the page count,
        // generatePage depends on that choice, and checkEndOfPass must compare the page just made
        // before the next one is chosen.
        startPass();
        generatePage();
        checkEndOfPass();
        nextRequestedPage();
        KeepResponsive();
    }
}

void TRepEngine::KeepResponsive()
{
    // Each time the events are taken, every source of them is polled: after every band, that
    // was a twentieth of a list report's time. Fifty times a second answers a click as well.
    const auto now = std::chrono::steady_clock::now();
    if (!Application || now - eventsTaken_ < std::chrono::milliseconds(20))
        return;
    eventsTaken_ = now;
    Application->ProcessMessages();
}

void TRepEngine::startReport()
{
    GenerationState = 0;
    ControlFlags = 0;
    DataExhausted = false;
    LastPage = false;
    pageCountKnown_ = false;
    regenerateLastPage_ = false;
    stopped_ = false;
    movedBack_ = recordAdvanced_ = traversalActive_ = reportMoved_ = detailMoved_ = false;
    startFirstFired_ = endFirstFired_ = startSecondFired_ = endSecondFired_ = false;
    DoResetCache();
    if (dynamic_cast<TRepReport *>(Report()))
        notifyPipelines(4);
    notifyPipelines(0);
    // This way out comes before gsReportStarted is set, so the next request prepares the report
    // from the beginning and looks at the records again.
    if (reportPipeline_ && reportPipeline_->SkipWhenNoRecords() &&
        (reportPipeline_->TraversalState() & (tsNoRecords | tsEndOfRange))) {
        Done = true;
        LastPage = true;
        return;
    }
    TRepCustomReport *report = Report();
    masterDetail_ = reportPipeline_ && detailPipeline_;
    PageNoGroup = nullptr;
    for (int i = 0; i < report->GroupCount(); ++i) {
        TRepGroup *group = report->GetGroup(i);
        // The first group that both starts a new page and resets the number supplies the page
        // numbers. Without such a group GetPageNo and GetPageCount fall back to the report's own
        // numbers.
        if (!PageNoGroup && group->NewPage() && group->ResetPageNo)
            PageNoGroup = group;
        group->InitGroup();
    }
    sortBands();
    for (int i = 0; i < report->BandCount(); ++i)
        report->GetBandByIndex(i)->PrepareForGeneration();
    runCalculations();

    enable(kbGroupHeader);
    PrintDateTime = Now();
    IncludeGenerationState(gsReportStarted | gsFirstPass);
    bandSaveNo_ = pageBandNo_ = 0;
    PageNo = PageCount = 0;
    multiColumn_ = report->Columns() > 1;
    enable(kbTitle);
    // Only a detail band walks the records: without one the bands print once, as without data.
    if (stages_[stDetail].empty())
        EndOfData();
    stage_ = stTitle;
    bandIndex_ = 0;
    // Saves the state as the end of page 0, so that page 1 can start from a record like any other
    // page. Whatever the first page needs must therefore be set above this call.
    firePageEndHooks();
}

// Fills the band list of each stage in the order of the sort keys. Bands with equal keys keep the
// report's order, since a multimap inserts equal keys behind those already there.
void TRepEngine::sortBands()
{
    TRepCustomReport *report = Report();
    if (report->BandCount() == 0)
        throw EPrintError(NoBandsText);
    for (auto &list : stages_)
        list.clear();
    std::multimap<String, TRepCustomBand *> sorted;
    for (int i = 0; i < report->BandCount(); ++i) {
        TRepBand *band = report->GetBandByIndex(i);
        // A band taller than the printable height could not fit on any page, so the run ends here
        // with an error instead of going on to look for room.
        if (band->mmHeight() > report->PageDef()->PrintableHeight())
            PrintError(BandHeightMessage);
        if (auto *custom = dynamic_cast<TRepCustomBand *>(band))
            sorted.emplace(band->GetSortKey(), custom);
    }
    for (const auto &[key, band] : sorted) {
        const TRepBandKinds kinds = band->GetActiveStates();
        // The first matching row decides and a band enters one list only: a band active for both
        // kbDetail and kbFooter goes to stDetail, because that row stands earlier.
        for (const auto &[kind, stage] : StageOfKind)
            if (kinds & kind) {
                stages_[stage].push_back(band);
                break;
            }
    }
    lastBodyBand_ = nullptr;
    // The body ends with the last summary band, or without one the last group footer, or else the
    // last detail band. processBands sets LastPage when this band has finished after the end of
    // the data.
    for (int stage : {stSummary, stGroupFooter, stDetail})
        if (!lastBodyBand_ && !stages_[stage].empty())
            lastBodyBand_ = stages_[stage].back();
}

// Leaves exactly one of the two pass bits set. A one-pass report stays in the first pass even when
// its page count is known, which endPage relies on when the last page is made again.
void TRepEngine::startPass()
{
    ExcludeGenerationState(gsFirstPass | gsSecondPass);
    const bool second = Report()->PassSetting() == psTwoPass && pageCountKnown_;
    IncludeGenerationState(second ? gsSecondPass : gsFirstPass);
    if (!second && !startFirstFired_) {
        startFirstFired_ = true;
        Report()->DoStartFirstPass();
    } else if (second && !startSecondFired_) {
        startSecondFired_ = true;
        Report()->DoStartSecondPass();
    }
}

// A pass ends only on the report's last page, and only when the count is known: in a report of 5
// pages, making page 2 ends nothing.
void TRepEngine::checkEndOfPass()
{
    if (!pageCountKnown_ || PageNo != PageCount)
        return;
    if (GenerationState & gsFirstPass) {
        ExcludeGenerationState(gsFirstPass);
        if (!endFirstFired_) {
            endFirstFired_ = true;
            Report()->DoEndFirstPass();
        }
    } else if (GenerationState & gsSecondPass) {
        ExcludeGenerationState(gsSecondPass);
        if (!endSecondFired_) {
            endSecondFired_ = true;
            Report()->DoEndSecondPass();
        }
    }
}

// --- a page -----------------------------------------------------------------------------------

void TRepEngine::generatePage()
{
    DoRestorePage();
    // The pipelines stand where the page before ended: the groups take their values there.
    for (int i = 0; i < Report()->GroupCount(); ++i)
        Report()->GetGroup(i)->SyncBreakValue();
    if (GenerationState & (64 | 128)) {
        startPage();
    } else {
        // Must be set before the top bands print and cleared before PrepareRecord may run.
        holdRecord_ = stage_ == stGroupFooter;
        printPageTopBands();
        holdRecord_ = false;
        if (stage_ != stGroupFooter)
            PrepareRecord();
        // The title and headers have just printed, so a page interrupted in one of these stages
        // goes on with the group headers and then the details. A page interrupted in the summary
        // takes neither branch, and generateStages goes straight to its summary part. With several
        // columns generateStages reprints the group headers itself, column by column.
        if (stage_ == stPageHeader || stage_ == stTitle || stage_ == stColumnHeader || stage_ == stDetail ||
            stage_ == stGroupHeader) {
            stage_ = stGroupHeader;
            bandIndex_ = 0;
        } else if (stage_ == stGroupFooter && !multiColumn_) {
            reprintGroupHeaders();
        }
    }
    generateStages(stage_, bandIndex_);
}

void TRepEngine::startPage()
{
    TRepCustomReport *report = Report();
    const TRepPageDef *page = report->PageDef();
    // Needed on the first page only; later pages get the flag back from the page record.
    if (PageNo == 1)
        enable(kbDetail);
    SetPrintArea(page->mmMarginLeft, page->mmMarginTop, page->mmMarginLeft + page->PrintableWidth(), page->mmMarginTop);
    DetailPrinted = false;
    CurrentColumn = 0;
    columnTop_ = 0;
    columnEnded_ = false;
    pageFull_ = false;
    pageBandNo_ = 1;
    // While the count is unknown it grows with the highest page made. Once known it stays, even
    // when an earlier page is made again.
    if (!pageCountKnown_ && PageNo > PageCount) {
        PageCount = PageNo;
        updatePageNumberGroup();
    }
    GetPage()->ClearDrawCommands();
    fillPageInfo();
    decidePageOutput();
    // Set before the page events and before any band prints, so that a page made only to be
    // counted or passed through is treated alike by all bands.
    for (int i = 0; i < report->BandCount(); ++i)
        report->GetBandByIndex(i)->DrawEnabled = pageOutput_;
    report->DoStartPage();
    for (int i = 0; i < report->BandCount(); ++i)
        report->GetBandByIndex(i)->PageStarting();
}

void TRepEngine::printPageTopBands()
{
    // The interrupted position is put back at the end, because generatePage decides from it how
    // the body goes on.
    const int stage = stage_;
    const int index = bandIndex_;
    startPage();
    if (enabled(kbTitle)) {
        processBands(stTitle, 0, false);
        // A title that fills the page keeps its flag. The flag is part of the page record, so the
        // title goes on at the top of the next page.
        if (!pageFull_)
            disable(kbTitle);
    }
    if (pageBandsPrint()) {
        enable(kbHeader);
        processBands(stPageHeader, 0, false);
    }
    stage_ = stage;
    bandIndex_ = index;
}

// Runs the body from the given stage until the page is full or the data ends, then prints the
// summary and closes the page. An interrupted stage stays in stage_ and bandIndex_ for the next
// page.
void TRepEngine::generateStages(int stage, int index)
{
    stage_ = stage;
    bandIndex_ = index;
    while (stage_ <= stGroupFooter && !pageFull_ && !CancelRequested()) {
        // A column starts before the first band of the page and after each column that ended.
        // Position and stage are put aside because startColumn prints bands of its own.
        if (multiColumn_ && (columnEnded_ || CurrentColumn == 0)) {
            const int interrupted = stage_;
            const int at = bandIndex_;
            columnEnded_ = false;
            holdRecord_ = interrupted == stGroupFooter;
            startColumn();
            holdRecord_ = false;
            stage_ = interrupted;
            bandIndex_ = at;
            // In a later column the interrupted body needs its group headers again: footers go
            // through reprintGroupHeaders, while headers and details print the headers here and go
            // on with the first detail band.
            if (CurrentColumn > 1 || interrupted != stTitle) {
                if (interrupted == stGroupFooter) {
                    reprintGroupHeaders();
                } else if (interrupted == stGroupHeader || interrupted == stDetail) {
                    processBands(stGroupHeader, 0, false);
                    stage_ = stDetail;
                    bandIndex_ = 0;
                }
            }
            if (pageFull_)
                break;
        }
        processBands(stage_, bandIndex_, true);
        // The stage moves on only when it was completed. In a report with columns an ended column
        // keeps the stage, so the next column takes it up at the same band.
        if (multiColumn_ ? !columnEnded_ : !pageFull_) {
            // After the group footers (5) the body returns to the group headers (3) while there is
            // data; once the data has ended it goes on to 6, stSummary, which ends the loop.
            stage_ = stage_ == stGroupFooter && !DataExhausted ? int(stGroupHeader) : stage_ + 1;
            bandIndex_ = 0;
        }
    }
    if (!pageFull_ && DataExhausted && !CancelRequested()) {
        // Set before the summary prints: if it fills the page, endPage saves this stage and the
        // next page goes on with the summary.
        stage_ = stSummary;
        processBands(stSummary, 0, false);
        // With no body band to end on, the page that ends the data is the last.
        if (!pageFull_ && !lastBodyBand_)
            LastPage = true;
    }
    // Closes a page that the body did not fill. A full page was already ended by processBands and
    // must not be ended twice.
    if (!pageFull_ && !CancelRequested()) {
        if (multiColumn_)
            endColumn();
        else
            endPage();
    }
}

// Generates the bands of one stage from index on and stops at the band that overflows, which then
// ends the page or the column. keepIndex makes the place reached the engine's position; the calls
// for titles, headers and footers pass false so that the body's position stays.
void TRepEngine::processBands(int stage, int index, bool keepIndex)
{
    const std::vector<TRepCustomBand *> &list = stages_[size_t(stage)];
    bool full = false;
    while (index < int(list.size()) && !full && !CancelRequested()) {
        currentBand_ = list[size_t(index)];
        currentBand_->Generate();
        full = currentBand_->Overflowed();
        if (DataExhausted && currentBand_ == lastBodyBand_ && !full)
            LastPage = true;
        if (!full)
            ++index;
        KeepResponsive();
    }
    // Once the group headers are done, the bands at the top of the page have had their turn.
    if (stage == stGroupHeader && !full)
        disable(kbTitle | kbHeader | kbColumnHeader);
    // Must come before endPage, which saves bandIndex_. An overflowing band keeps its own index; a
    // finished list of 3 bands gives 2 instead of 3, and an empty list gives 0.
    if (keepIndex)
        bandIndex_ = std::min(index, std::max(int(list.size()) - 1, 0));
    // Footers are left out because endPage prints the page footers through this method: a full
    // footer would end the page from within its own end.
    if (full && stage != stPageFooter && stage != stColumnFooter) {
        if (multiColumn_)
            endColumn();
        else
            endPage();
    }
}

void TRepEngine::stepBackForFooters()
{
    // The footers show the last record printed here; the next page moves on again.
    if (recordAdvanced_ && !movedBack_) {
        stepBack();
        recordAdvanced_ = false;
        movedBack_ = true;
    }
}

// Saves the state, prints the page footers and hands the page on. pageFull_ is set first, so that
// the callers stop as soon as this returns.
void TRepEngine::endPage()
{
    pageFull_ = true;
    if (!multiColumn_) {
        // The state is saved before the cursor steps back for the footers, so the record keeps the
        // position that the next page goes on from.
        firePageEndHooks();
        stepBackForFooters();
    }
    // The flag marks the footers as printed while the page ends. Both ways out clear it again, or
    // the next page would have no footers.
    if (!enabled(kbFooter) && !(GenerationState & (128 | 256)) && pageBandsPrint()) {
        enable(kbFooter);
        processBands(stPageFooter, 0, false);
    }
    DoPageEnded();
    // The first pass has reached the end, so PageCount is now final.
    if ((GenerationState & gsFirstPass) && DataExhausted && LastPage) {
        pageCountKnown_ = true;
        // A run stopped at its page limit ends on this page as it is.
        if (Report()->PassSetting() == psOnePass && !stopped_ && !DrivenBySubReport) {
            // A one-pass report learns its count only here, with the last page already laid out.
            // In a report of 3 pages, the first page 3 sets the flag and leaves without being
            // handed on; the second one is made with the count 3 known, clears the flag and goes
            // on below.
            regenerateLastPage_ = !regenerateLastPage_;
            if (regenerateLastPage_) {
                DoAfterPageEnd();
                disable(kbFooter);
                return;
            }
        }
    }
    DoBeforePageEnd();
    updatePageInfo();
    DoAfterPageEnd();
    disable(kbFooter);
}

void TRepEngine::firePageEndHooks()
{
    DoBeforeSavePage();
    const int cached = cachedPages();
    // Only the first pass saves, and only pages not in the cache yet: a page made again keeps its
    // first record. Page 0 is the state before the first page.
    if ((GenerationState & gsFirstPass) && (PageNo == 0 || PageNo > cached)) {
        // The column and page footers print after this point on the page.
        const int footers = int(stages_[stColumnFooter].size() + stages_[stPageFooter].size());
        // The record has to hold the number after the footers, which are still to come. With 40
        // bands printed and 3 footer bands, 43 is saved and 40 put back, so that the footers can
        // count themselves.
        bandSaveNo_ += footers;
        DoSavePage();
        bandSaveNo_ -= footers;
    }
    DoAfterSavePage();
}

void TRepEngine::updatePageInfo()
{
    // A cancelled page may be incomplete and is not reported as ready.
    if (CancelRequested())
        return;
    fillPageInfo();
    DoPageReady();
}

// Called at the start of a page, so that bands can show its numbers, and again at the end, when
// LastPage and the count may have changed.
void TRepEngine::fillPageInfo()
{
    TRepCustomReport *report = Report();
    TRepPage *page = GetPage();
    page->AbsolutePageNo = PageNo;
    page->AbsolutePageCount = PageCount;
    if (PageNoGroup)
        page->ControlGroupBreakNo = PageNoGroup->BreakNo;
    page->DocumentName = report->PrinterSetup()->DocumentName();
    page->FirstPage = PageNo == 1;
    page->LanguageIndex = report->LanguageIndex();
    page->LastPage = LastPage;
    page->PassSetting = report->PassSetting();
    // A section sub-report numbers the pages it drives.
    if (!(GenerationState & (64 | 128 | 256))) {
        page->PageNo = GetPageNo();
        page->PageCount = GetPageCount();
    }
    page->PrintDateTime = PrintDateTime;
    // In a two-pass report only a page of the second pass that is meant for output is complete;
    // pages of the counting run are not.
    page->Complete = report->PassSetting() == psOnePass || ((GenerationState & gsSecondPass) && pageOutput_);
    page->Calculating = !pageOutput_;
}

void TRepEngine::updatePageNumberGroup()
{
    if (!PageNoGroup)
        return;
    // A page that goes on with group footers still belongs to the running group, whose start page
    // must stay. Otherwise a waiting title, or a group header with a new break, makes this page
    // the group's first; a header that only continues does not.
    if (stage_ != stGroupFooter) {
        const TRepGroupBand *header = PageNoGroup->HeaderBand();
        if (enabled(kbTitle) || (header && header->BreakPending && !header->Continuing()))
            PageNoGroup->GroupStartPage = PageNo;
    }
    PageNoGroup->SetGroupEndPage();
}

// Goes on with group footers that were cut off by the end of a page or column. It first repeats
// the headers of the groups around them, then prints the remaining footers, and finally sets the
// stage for the next group or the summary.
void TRepEngine::reprintGroupHeaders()
{
    const int footerIndex = bandIndex_;
    const std::vector<TRepCustomBand *> &footers = stages_[stGroupFooter];
    const TRepGroup *interrupted = footerIndex < int(footers.size())
                                       ? static_cast<TRepGroupBand *>(footers[size_t(footerIndex)])->Group()
                                       : nullptr;
    const int interruptedIndex = interrupted ? interrupted->GroupIndex() : -1;
    // A pending break belongs to the next group, while the headers repeated here belong to the old
    // one. The flags are therefore cleared for the repeat and put back before the footers print.
    std::vector<bool> pending;
    for (TRepCustomBand *band : stages_[stGroupHeader]) {
        auto *header = static_cast<TRepGroupBand *>(band);
        pending.push_back(header->BreakPending);
        header->BreakPending = false;
    }
    for (TRepCustomBand *band : stages_[stGroupHeader]) {
        const TRepGroup *group = static_cast<TRepGroupBand *>(band)->Group();
        const int index = group ? group->GroupIndex() : -1;
        // If the footer of group 1 was interrupted among groups 0 to 2, the header of group 0 is
        // repeated, that of group 1 only when the group asks for it, and that of group 2 not at
        // all.
        if (index < interruptedIndex || (index == interruptedIndex && group->HeaderForOrphanedFooter())) {
            currentBand_ = band;
            band->Generate();
        }
    }
    disable(kbTitle | kbHeader | kbColumnHeader);
    for (size_t i = 0; i < pending.size(); ++i)
        static_cast<TRepGroupBand *>(stages_[stGroupHeader][i])->BreakPending = pending[i];
    processBands(stGroupFooter, footerIndex, true);
    stage_ = DataExhausted && !pageFull_ ? int(stSummary) : int(stGroupHeader);
    if (stage_ == stGroupHeader)
        bandIndex_ = 0;
    // generatePage leaves this call out for pages that go on with group footers, because those
    // must still show the old record.
    PrepareRecord();
}

// With a height of 1000, a bottom margin of 50, a column footer of 30 and a page footer of 20 the
// result is 900. On the known last page, a page footer that does not print there takes no room.
int TRepEngine::GetPageBottom()
{
    TRepCustomReport *report = Report();
    const TRepPageDef *page = report->PageDef();
    int bottom = page->mmHeight - page->mmMarginBottom;
    const bool knownLast = LastPage && PageNo == PageCount;
    for (int i = 0; i < report->BandCount(); ++i) {
        TRepBand *band = report->GetBandByIndex(i);
        if (band->BandKind() == bkColumnFooter)
            bottom -= band->mmHeight();
        else if (auto *footer = dynamic_cast<TRepFooterBand *>(band);
                 footer && pageBandsPrint() && !(knownLast && !footer->PrintOnLastPage()))
            bottom -= band->mmHeight();
    }
    return bottom;
}

bool TRepEngine::pageBandsPrint() const
{
    const auto *child = dynamic_cast<const TRepChildReport *>(Report());
    return !child || child->PrintPageBands;
}

// --- the page record --------------------------------------------------------------------------

void TRepEngine::walkRecord(unsigned char *bytes, bool write)
{
    bool states[std::size(SavedStates)];
    bool kinds[std::size(SavedKinds)];
    for (size_t i = 0; i < std::size(SavedStates); ++i)
        states[i] = GenerationState & SavedStates[i];
    for (size_t i = 0; i < std::size(SavedKinds); ++i)
        kinds[i] = ControlFlags & SavedKinds[i];
    TRepRecordWalk walk(bytes, write);
    walk.Flag(movedBack_);
    walk.Flag(DataExhausted);
    walk.Skip(2);
    walk.Integer(bandIndex_);
    walk.Integer(stage_);
    walk.Integer(bandSaveNo_);
    for (bool &state : states)
        walk.Flag(state);
    for (bool &kind : kinds)
        walk.Flag(kind);
    walk.Flag(reportMoved_);
    walk.Flag(detailMoved_);
    walk.Flag(recordAdvanced_);
    if (write)
        return;
    // The second pass and a section's end stay as they are.
    for (size_t i = 0; i < std::size(SavedStates); ++i)
        if (states[i])
            IncludeGenerationState(SavedStates[i]);
        else
            ExcludeGenerationState(SavedStates[i]);
    // Unlike the generation state, whose other bits are kept, the enabled kinds are replaced as a
    // whole: a kind missing from SavedKinds is off after a restore.
    ControlFlags = 0;
    for (size_t i = 0; i < std::size(SavedKinds); ++i)
        if (kinds[i])
            enable(SavedKinds[i]);
}

void TRepEngine::SaveToCache(int Page)
{
    // The zeros give the skipped bytes of the record a fixed value.
    unsigned char bytes[EngineRecordSize]{};
    walkRecord(bytes, true);
    WriteCacheRecord(Page, bytes);
}

void TRepEngine::RestoreFromCache(int Page)
{
    // A page never saved leaves everything as it is: the record starts as the current state.
    unsigned char bytes[EngineRecordSize]{};
    walkRecord(bytes, true);
    ReadCacheRecord(Page, bytes);
    walkRecord(bytes, false);
}
