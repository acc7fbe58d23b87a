#pragma once
// TRepGenerator and TRepCustomEngine: the two layers under the pagination engine.
//
// The generator holds what any page producer needs: the page being built, the page number
// and count, the generation state, the cancel request and the two hooks through which the
// report learns that a page ended and that a page is ready. The custom engine adds the band
// level: the print area that bands fill from top to bottom, the current column, the group
// that page numbers count in, and the hooks through which the report (or a sub-report) takes
// part in the page cache. A hook that is not set is skipped, so an engine whose hooks are all
// unset makes pages without any cache.
//
// Generating pages is the concrete engine's; here those operations are abstract and raise
// the platform's abstract error.

#include "platform/core/datetime.h"
#include "platform/core/events.h"
#include "reportengine/repCache.h"
#include "reportengine/repDevice.h"

#include <cstdint>
#include <functional>
#include <memory>

class TRepCustomReport;
class TRepGroup;
class TRepPage;
class TStrings;

// The generation state and the control flags are sets of 16 bits.
using TRepGenerationState = std::uint16_t;
// Set while a run is under way.
inline constexpr TRepGenerationState gsReportStarted = 1;

using TRepLastCachedPageEvent = std::function<void(TObject *Sender, int &Page)>;

class TRepGenerator : public TRepCacheable {
public:
    // The owner is the report that creates the engine.
    explicit TRepGenerator(TComponent *AOwner);
    ~TRepGenerator() override;

    // The absolute number of the page being made: -1 before the first run, 0 at its start.
    int PageNo = -1;
    // The page count known so far.
    int PageCount = 0;
    TRepGenerationState GenerationState = 0;
    TRepGenerationState ControlFlags = 0;
    // The run has ended; the current page is the report's last (copied into every page).
    bool Done = false;
    bool LastPage = false;
    // Set at the start of every run; copied into every page.
    TDateTime PrintDateTime;
    // GeneratePages is running.
    bool Busy = false;
    // Runs for a sub-report, whose report raises no print error itself.
    bool RunsForSubReport = false;
    // A sub-report has bound its hooks and asks for its pages one at a time: the last page is
    // made once, since the sub-report has already placed it.
    bool DrivenBySubReport = false;
    bool CancelRequested() const { return cancelRequested_; }
    // Whoever wants a running generation to stop sets it while Busy.
    void SetCancelRequested(bool Value) { cancelRequested_ = Value; }

    TNotifyEvent PageEndedHook;
    TNotifyEvent PageReadyHook;

    TRepCustomReport *Report() const { return report_; }
    TRepPage *GetPage() const { return page_.get(); }

    void IncludeGenerationState(TRepGenerationState Bits) { GenerationState |= Bits; }
    void ExcludeGenerationState(TRepGenerationState Bits) { GenerationState &= TRepGenerationState(~Bits); }
    void IncludeControlFlags(TRepGenerationState Bits) { ControlFlags |= Bits; }
    void ExcludeControlFlags(TRepGenerationState Bits) { ControlFlags &= TRepGenerationState(~Bits); }
    void DoPageEnded() { fire(PageEndedHook, this); }
    void DoPageReady() { fire(PageReadyHook, this); }

    virtual int GetPageNo() { return PageNo; }
    virtual int GetPageCount() { return PageCount; }
    // The data is exhausted.
    virtual void EndOfData() {}
    // Ends the run after the current page.
    virtual void StopGeneration() {}
    // The next request starts a new run.
    virtual void Reset();
    // Makes the pages a request asks for.
    virtual void GeneratePages(TRepPageSettingType Kind, int PageNo, TStrings *PageList);

private:
    bool cancelRequested_ = false;
    TRepCustomReport *report_;
    std::unique_ptr<TRepPage> page_;
};

class TRepCustomEngine : public TRepGenerator {
public:
    explicit TRepCustomEngine(TComponent *AOwner) : TRepGenerator(AOwner) {}

    // No more records.
    bool DataExhausted = false;
    // The group in which page numbers and counts are counted; none.
    TRepGroup *PageNoGroup = nullptr;
    int CurrentColumn = 0;
    // Filled by LastCachedPageHook.
    int LastCachedPage = -1;

    // The print area, thousandths of a millimetre: where the next band goes.
    int PrintLeft() const { return printLeft_; }
    int PrintTop() const { return printTop_; }
    int PrintRight() const { return printRight_; }
    int PrintPosition() const { return printPosition_; }
    void SetPrintArea(int Left, int Top, int Right, int Position);

    TNotifyEvent AfterPageEndHook;
    TNotifyEvent BeforePageEndHook;
    TNotifyEvent BeforeSavePageHook;
    TNotifyEvent AfterSavePageHook;
    TRepLastCachedPageEvent LastCachedPageHook;
    TNotifyEvent RestorePageHook;
    TNotifyEvent ResetCacheHook;
    TNotifyEvent SavePageHook;

    void DoAfterPageEnd() { fire(AfterPageEndHook, this); }
    void DoBeforePageEnd() { fire(BeforePageEndHook, this); }
    void DoBeforeSavePage() { fire(BeforeSavePageHook, this); }
    void DoAfterSavePage() { fire(AfterSavePageHook, this); }
    void DoRestorePage() { fire(RestorePageHook, this); }
    void DoResetCache() { fire(ResetCacheHook, this); }
    void DoSavePage() { fire(SavePageHook, this); }
    void DoGetLastCachedPage() { fire(LastCachedPageHook, this, LastCachedPage); }

    // The lowest position on the page that bands may use.
    virtual int GetPageBottom();
    // Goes on from Page after the cache was cut there.
    virtual void RestartFromPage(int Page);
    // Before and after the detail band prints a record.
    virtual void PrepareRecord();
    virtual void NextRecord();
    // Lets go of every pipeline and closes them.
    virtual void ClosePipelines();

private:
    int printLeft_ = 0;
    int printTop_ = 0;
    int printRight_ = 0;
    int printPosition_ = 0;
};
