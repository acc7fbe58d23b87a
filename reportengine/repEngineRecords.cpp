// The record side of the engine: the pipelines a run reads, how the cursor moves after each
// printed detail, how group breaks are found by looking one record ahead, and how the cursor
// steps back so that group and page footers show the last record printed before it moves on.
#include "reportengine/repEngine.h"

#include "platform/db/dbcommon.h"
#include "platform/ui/dialogs.h"
#include "reportengine/repBands.h"
#include "reportengine/repComponent.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repGroup.h"
#include "reportengine/repLang.h"

#include <algorithm>

namespace {

constexpr int OpenFailedMessage = 280;
constexpr int NoDataModeMessage = 281;

// What notifyPipelines does.
enum : int {
    paReopen = 0,
    // Detaching leaves the data set open and only stops listening to it; paClose closes it as
    // well.
    paDetach = 1,
    paClose = 2,
    paReturn = 3,
    paRemember = 4,
};

}  // namespace

bool TRepEngine::hasRecords(TRepDataPipeline *pipeline) const
{
    return pipeline && !(pipeline->TraversalState() & tsNoRecords);
}

// No pipeline has no record to go on to.
bool TRepEngine::atEnd(TRepDataPipeline *pipeline) const
{
    return !pipeline || (pipeline->TraversalState() & (tsEndOfRange | tsNoRecords));
}

// --- opening and letting go -------------------------------------------------------------------

void TRepEngine::forgetPipeline(TRepDataPipeline *pipeline)
{
    // Every pointer the engine holds to the pipeline is dropped here, which is what makes this
    // usable when a pipeline is being destroyed.
    if (!pipeline)
        return;
    pipeline->RemoveClient(this);
    if (pipeline == reportPipeline_)
        reportPipeline_ = nullptr;
    if (pipeline == detailPipeline_)
        detailPipeline_ = nullptr;
    componentPipelines_.erase(std::remove(componentPipelines_.begin(), componentPipelines_.end(), pipeline),
                              componentPipelines_.end());
}

void TRepEngine::notifyPipelines(int action)
{
    if (action == paRemember || action == paReturn) {
        returnTo(action == paReturn);
        return;
    }
    // The loop runs over a copy, because forgetPipeline clears the two members and erases from
    // componentPipelines_ while it goes on.
    std::vector<TRepDataPipeline *> pipelines{reportPipeline_};
    {
        pipelines.push_back(detailPipeline_);
        pipelines.insert(pipelines.end(), componentPipelines_.begin(), componentPipelines_.end());
    }
    for (TRepDataPipeline *pipeline : pipelines) {
        if (!pipeline)
            continue;
        switch (action) {
        case paReopen:
        case paDetach: forgetPipeline(pipeline); break;
        case paClose:
            forgetPipeline(pipeline);
            pipeline->Close();
            break;
        }
    }
    // The order matters: openComponentPipelines decides what is foreign by comparing with the
    // report and detail pipelines that openPipelines sets.
    if (action == paReopen) {
        openPipelines();
        openComponentPipelines();
    }
}

// The report's pipeline is remembered before the run opens it, so that the data set stands
// where it stood before printing whenever a request ends.
void TRepEngine::returnTo(bool back)
{
    // Remembering asks the report, as the engine has no pipeline yet. Returning uses the engine's
    // own, so it has to come before a detach or close, which clears reportPipeline_ and would
    // leave the cursor where printing ended.
    TRepDataPipeline *pipeline = back ? reportPipeline_ : Report()->DataPipeline();
    if (!back) {
        forgetPosition();
        if (pipeline && pipeline->IsActive()) {
            rememberedPipeline_ = pipeline;
            rememberedPosition_ = pipeline->GetBookmark();
        }
    } else if (pipeline && pipeline == rememberedPipeline_ && rememberedPosition_) {
        pipeline->GotoBookmark(rememberedPosition_);
        pipeline->UpdateState();
    }
}

// Frees the bookmark through the pipeline that made it, so the pair is set and cleared together.
void TRepEngine::forgetPosition()
{
    if (rememberedPipeline_ && rememberedPosition_)
        rememberedPipeline_->FreeBookmark(rememberedPosition_);
    rememberedPipeline_ = nullptr;
    rememberedPosition_ = 0;
}

void TRepEngine::ClosePipelines() { notifyPipelines(paClose); }

void TRepEngine::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    if (Operation != pnDestroying)
        return;
    // The bookmark is dropped without being freed, since its pipeline is going away.
    if (Pipeline == rememberedPipeline_) {
        rememberedPipeline_ = nullptr;
        rememberedPosition_ = 0;
    }
    forgetPipeline(Pipeline);
}

// Opens a pipeline of the run and listens to it; a pipeline that cannot open ends the run.
bool TRepEngine::openPipeline(TRepDataPipeline *pipeline)
{
    try {
        pipeline->Open();
    } catch (const EDatabaseError &) {
        PrintError(OpenFailedMessage);
    } catch (const EDataError &) {
        PrintError(OpenFailedMessage);
    }
    pipeline->AddClient(this);
    return pipeline->IsActive();
}

// A master whose details are empty is passed over, without counting it in the master's range.
void TRepEngine::skipEmptyDetails(bool forward)
{
    // With masters 1, 2 and 3 where 2 has no details, moving on from 1 lands on 2, skips to 3 and
    // takes its first detail. Going backward mirrors this with the last detail. At either end of
    // the master's range the loop stops, even if the details there are empty.
    while (detailPipeline_ && (detailPipeline_->TraversalState() & tsNoRecords) &&
           detailPipeline_->SkipWhenNoRecords()) {
        if (forward ? atEnd(reportPipeline_) : (reportPipeline_->TraversalState() & tsBeginOfRange))
            break;
        if (forward) {
            reportPipeline_->SkipNext();
            detailPipeline_->First();
        } else {
            reportPipeline_->SkipPrior();
            detailPipeline_->Last();
        }
    }
}

void TRepEngine::openPipelines()
{
    TRepCustomReport *report = Report();
    const auto noData = [&] {
        MessageDlg(LanguageText(report->LanguageIndex() + OpenFailedMessage) + "\r" +
                       LanguageText(report->LanguageIndex() + NoDataModeMessage),
                   mtError, {mbOK});
    };
    reportPipeline_ = report->DataPipeline();
    if (reportPipeline_ && openPipeline(reportPipeline_)) {
        reportPipeline_->First();
        // The moved flags tell runCalculations which pipelines have a new record to count; the
        // first record counts as a move.
        reportMoved_ = true;
        TRepBand *detail = report->GetBand(bkDetail, 0);
        TRepDataPipeline *own = detail ? detail->GetDataPipeline() : nullptr;
        // Only a first detail band with a pipeline of its own makes a detail pipeline; one that
        // shares the report's is read as a plain list.
        if (own && own != reportPipeline_) {
            detailPipeline_ = own;
            if (openPipeline(detailPipeline_)) {
                detailPipeline_->First();
                detailMoved_ = true;
                skipEmptyDetails(true);
            } else {
                noData();
            }
        }
    } else if (reportPipeline_) {
        noData();
    }
    // This looks at the report's pipeline alone, so a master without details still counts as data.
    if (!hasRecords(reportPipeline_))
        IncludeGenerationState(gsNoData);
    else
        ExcludeGenerationState(gsNoData);
}

void TRepEngine::openComponentPipelines()
{
    TRepCustomReport *report = Report();
    for (int b = 0; b < report->BandCount(); ++b) {
        TRepBand *band = report->GetBandByIndex(b);
        for (int c = 0; c < band->ComponentCount(); ++c) {
            TRepComponent *component = band->GetComponent(c);
            TRepDataPipeline *pipeline = component->DataPipeline();
            if (!component->IsDataAware() || !pipeline)
                continue;
            // The flag is set for each data-aware component with a pipeline, but a foreign
            // pipeline shared by several components is opened and listed once.
            component->ReadsForeignPipeline = pipeline != reportPipeline_ && pipeline != detailPipeline_;
            if (!component->ReadsForeignPipeline || std::find(componentPipelines_.begin(), componentPipelines_.end(),
                                                              pipeline) != componentPipelines_.end())
                continue;
            openPipeline(pipeline);
            componentPipelines_.push_back(pipeline);
        }
    }
}

// --- moving on --------------------------------------------------------------------------------

void TRepEngine::NextRecord()
{
    // While this is set, traverse looks for group breaks. PrepareRecord clears it before it
    // repeats a move, so that the same break is not handled twice.
    traversalActive_ = true;
    disable(kbGroupHeader | kbColumnHeader | kbHeader);
    enable(kbDetail);
    if (DataExhausted)
        return;
    traverse();
    if (atEnd(reportPipeline_))
        EndOfData();
    if (enabled(kbGroupFooter) && !DataExhausted) {
        // The footers show the record that ended the group.
        stepBack();
        movedBack_ = true;
    } else if (!enabled(kbSummary)) {
        // Without footers to print, the cursor stays on the new record and PrepareRecord has only
        // the calculations left to do.
        recordAdvanced_ = true;
    }
}

// Finishes the move NextRecord began, once the footers are done. For group values A, A, B,
// NextRecord goes from the second A to B, finds the break and steps back to A; this call then goes
// to B again and calculates it. It does nothing while the record is held or when no move is
// waiting.
void TRepEngine::PrepareRecord()
{
    if (holdRecord_ || (!movedBack_ && !recordAdvanced_))
        return;
    traversalActive_ = false;
    if (movedBack_) {
        // Both flags are cleared before moving, so a second call without another NextRecord leaves
        // the cursor alone.
        movedBack_ = recordAdvanced_ = false;
        traverse();
        runCalculations();
        if (!enabled(kbSummary))
            disable(kbGroupFooter);
        enable(kbGroupHeader | kbDetail);
    } else {
        recordAdvanced_ = false;
        runCalculations();
    }
    TRepCustomReport *report = Report();
    for (int i = 0; i < report->GroupCount(); ++i)
        report->GetGroup(i)->SyncBreakValue();
}

void TRepEngine::traverse()
{
    // The group count stands for no break; a smaller value is the index of a group that broke.
    // With traversalActive_ off it keeps this value, so no header or footer is enabled.
    brokenGroup_ = Report()->GroupCount();
    if (masterDetail_) {
        traverseMasterDetail();
    } else {
        moveCursor(false);
        checkGroupBreaks(reportPipeline_);
    }
    if (brokenGroup_ < Report()->GroupCount()) {
        breakGroups();
        enable(kbGroupHeader | kbGroupFooter);
    }
}

// Details advance first, and the master moves only when they run out. If master 1 has details a
// and b, the move from a stops at b; the move from b reaches the end, checks the groups on the
// detail pipeline, then goes to master 2 and its first detail.
void TRepEngine::traverseMasterDetail()
{
    if (hasRecords(detailPipeline_) && !atEnd(detailPipeline_)) {
        detailPipeline_->Next();
        detailMoved_ = true;
        reportMoved_ = false;
        checkGroupBreaks(detailPipeline_);
        if (!atEnd(detailPipeline_))
            return;
        // The detail flag is taken back because the step only found the end; moveCursor sets it
        // again when it places the details of the next master.
        detailMoved_ = false;
    } else if (!hasRecords(reportPipeline_) || atEnd(reportPipeline_)) {
        return;
    }
    moveCursor(false);
    checkGroupBreaks(reportPipeline_);
}

void TRepEngine::moveCursor(bool back)
{
    if (!reportPipeline_)
        return;
    if (!back) {
        reportPipeline_->Next();
        reportMoved_ = true;
        if (detailPipeline_) {
            detailPipeline_->First();
            detailMoved_ = true;
            skipEmptyDetails(true);
        }
        return;
    }
    // From the end of the range the last record is sought directly, rather than by a step back.
    if (reportPipeline_->TraversalState() & tsEndOfRange)
        reportPipeline_->Last();
    else
        reportPipeline_->Prior();
    // Going back to a master means going to its last detail, the one printed just before the
    // master changed.
    if (detailPipeline_) {
        detailPipeline_->Last();
        skipEmptyDetails(false);
    }
}

// Undoes one traverse. Inside a master's details it goes one detail back; from the first detail it
// goes to the previous master and its last detail. In a master-detail report already at the first
// master nothing moves.
void TRepEngine::stepBack()
{
    if (masterDetail_ && hasRecords(detailPipeline_) && !(detailPipeline_->TraversalState() & tsBeginOfRange))
        detailPipeline_->Prior();
    else if (!masterDetail_ || (hasRecords(reportPipeline_) && !(reportPipeline_->TraversalState() & tsBeginOfRange)))
        moveCursor(true);
}

void TRepEngine::checkGroupBreaks(TRepDataPipeline *pipeline)
{
    if (!traversalActive_)
        return;
    TRepCustomReport *report = Report();
    // Running from the innermost group outward leaves the outermost break found: if groups 1 and 2
    // of three break, brokenGroup_ becomes 2, then 1.
    for (int i = report->GroupCount() - 1; i >= 0; --i) {
        TRepGroup *group = report->GetGroup(i);
        bool broke;
        // At the end of its data a group ends whatever its value, so its last footer is printed
        // too.
        if (pipeline && group->DataPipeline() == pipeline && atEnd(pipeline)) {
            broke = true;
        } else {
            // CheckBreak may replace CurrentValue, so the old value is copied first and a
            // difference means a break.
            const String previous = group->CurrentValue;
            group->CheckBreak();
            broke = group->CurrentValue != previous;
        }
        if (broke)
            brokenGroup_ = i;
    }
}

void TRepEngine::breakGroups()
{
    if (!traversalActive_)
        return;
    TRepCustomReport *report = Report();
    bool afterNewPage = false;
    // A break carries to every group inside it: with three groups and brokenGroup_ 1, groups 1 and
    // 2 break while group 0 goes on.
    for (int i = brokenGroup_; i < report->GroupCount(); ++i) {
        TRepGroup *group = report->GetGroup(i);
        group->BreakOccurred();
        // A single break opens one page: inner groups follow the outer one's new page.
        if (afterNewPage && !group->NewPage())
            if (auto *header = dynamic_cast<TRepGroupHeaderBand *>(group->HeaderBand()))
                header->MarkMoved();
        afterNewPage = afterNewPage || group->NewPage();
    }
}

// Tells the moved pipelines first, then lets every band calculate.
void TRepEngine::runCalculations()
{
    if (reportMoved_ && reportPipeline_)
        reportPipeline_->DoTraversal();
    if (detailMoved_ && detailPipeline_)
        detailPipeline_->DoTraversal();
    TRepCustomReport *report = Report();
    // Null stands for a pipeline whose cursor stayed, such as the master while its details
    // advance, so that its record is not passed on as new again.
    TRepDataPipeline *movedReport = reportMoved_ ? reportPipeline_ : nullptr;
    TRepDataPipeline *detail = detailMoved_ ? detailPipeline_ : nullptr;
    for (int i = 0; i < report->BandCount(); ++i)
        report->GetBandByIndex(i)->CalculateComponents(movedReport, detail);
}
