#pragma once
// TRepEngine: turns a report's bands into pages. It walks the report's records, lets each band
// generate itself into the current page, decides where pages and columns end, fills in the
// page's numbering and hands every finished page to the report.
//
// Pages can be made selectively (all, a list, up to a page, the first, the last): at each page
// end the engine, the pipelines, the groups, the bands and the components keep their state in
// the report's page cache, and the engine can start again at the end of any cached page. A
// one-pass report makes each page once, and its last page a second time once the page count is
// known; a two-pass report first lays out every page to count them and then makes the pages
// asked for with the count known.
//
// The record side (which pipelines a run reads, how the cursor moves after each detail, how
// group breaks are found one record ahead and how the cursor steps back so that footers show
// the last record printed) is in repEngineRecords.cpp, the pages a request asks for in
// repEngineRequests.cpp, the columns in repEngineColumns.cpp.

#include "platform/core/lists.h"
#include "reportengine/repBand.h"
#include "reportengine/repGenerator.h"

#include <array>
#include <chrono>
#include <vector>

class TRepCustomBand;

// Bits of the generation state.
enum : TRepGenerationState {
    gsFirstPass = 2,
    gsSecondPass = 4,
    gsNoData = 8,
    gsTitlePrinting = 16,
    gsSummaryPrinting = 32,
};

// The stages of a page, in the order of their band lists.
enum TRepStage : int {
    stPageHeader,
    stTitle,
    stColumnHeader,
    stGroupHeader,
    stDetail,
    stGroupFooter,
    stSummary,
    stColumnFooter,
    stPageFooter,
    StageCount,
};

class TRepEngine : public TRepCustomEngine, public TRepPipelineClient {
public:
    explicit TRepEngine(TComponent *AOwner);
    // Lets go of its pipelines without closing them.
    ~TRepEngine() override;

    // --- what the bands ask and tell ---
    // The bands printed in this run that were no continuation: text commands carry it.
    int BandSaveNo() const { return bandSaveNo_; }
    // The bands printed on this page, from 1.
    int PageBandNo() const { return pageBandNo_; }
    // A band prints: counted on the page always, in the run unless it continues.
    void CountBandPrint(bool NewPrint);
    // Lets the program take its events (a click on Cancel, a repaint) while the report is made.
    void KeepResponsive();
    bool PageCountKnown() const { return pageCountKnown_; }
    // The current page is the report's last, as far as it is known now.
    bool IsLastPage() const;
    bool MultiColumn() const { return multiColumn_; }
    // A detail band has printed on this page.
    bool DetailPrinted = false;
    // Raises EPrintError with the message of the language block at Offset, through the
    // report's print-error handling; <columnno> becomes the column number.
    [[noreturn]] void PrintError(int Offset);

    // --- the engine's operations ---
    int GetPageNo() override;
    int GetPageCount() override;
    void EndOfData() override;
    void StopGeneration() override;
    void Reset() override;
    void GeneratePages(TRepPageSettingType Kind, int PageNo, TStrings *PageList) override;
    // The page height less the bottom margin, the column footers and the page footers that
    // count on this page.
    int GetPageBottom() override;
    void RestartFromPage(int Page) override;
    void PrepareRecord() override;
    void NextRecord() override;
    void ClosePipelines() override;

    void SaveToCache(int Page) override;
    void RestoreFromCache(int Page) override;
    void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) override;

private:
    // When KeepResponsive last took the events.
    std::chrono::steady_clock::time_point eventsTaken_{};

    // --- pages (repEngine.cpp; requests and columns in their own files) ---
    void generateLoop();
    void startReport();
    void sortBands();
    void startPass();
    void checkEndOfPass();
    void firstRequestedPage();
    void nextRequestedPage();
    void nextListedPage();
    int cachedPages();
    void lowerAimToCache();
    void generatePage();
    void startPage();
    void printPageTopBands();
    void generateStages(int stage, int index);
    void processBands(int stage, int index, bool keepIndex);
    void endPage();
    void firePageEndHooks();
    void stepBackForFooters();
    // Fills in the page's numbers and kind; updatePageInfo then hands it on as ready.
    void fillPageInfo();
    void updatePageInfo();
    void startColumn();
    bool placeColumn(bool trial);
    void endColumn();
    void reprintGroupHeaders();
    void decidePageOutput();
    void updatePageNumberGroup();
    // Writes the page record's fields into the bytes, or reads them back.
    void walkRecord(unsigned char *bytes, bool write);
    void enable(TRepBandKinds Kinds) { IncludeControlFlags(Kinds); }
    void disable(TRepBandKinds Kinds) { ExcludeControlFlags(Kinds); }
    bool enabled(TRepBandKinds Kinds) const { return ControlFlags & Kinds; }
    bool passRunning() const { return GenerationState & (gsFirstPass | gsSecondPass); }
    // The page headers and footers print: not those of a report that grows inside its parent.
    bool pageBandsPrint() const;

    // --- records (repEngineRecords.cpp) ---
    void notifyPipelines(int action);
    void openPipelines();
    void openComponentPipelines();
    bool openPipeline(TRepDataPipeline *pipeline);
    void forgetPipeline(TRepDataPipeline *pipeline);
    // Remembers where the report's pipeline stands, or goes back there.
    void returnTo(bool back);
    void forgetPosition();
    void skipEmptyDetails(bool forward);
    void traverse();
    void traverseMasterDetail();
    void stepBack();
    void moveCursor(bool back);
    void checkGroupBreaks(TRepDataPipeline *pipeline);
    void breakGroups();
    void runCalculations();
    bool hasRecords(TRepDataPipeline *pipeline) const;
    bool atEnd(TRepDataPipeline *pipeline) const;

    // The pipelines of a run.
    TRepDataPipeline *reportPipeline_ = nullptr;
    TRepDataPipeline *detailPipeline_ = nullptr;
    std::vector<TRepDataPipeline *> componentPipelines_;
    TRepDataPipeline *rememberedPipeline_ = nullptr;
    TRepBookmark rememberedPosition_ = 0;
    bool masterDetail_ = false;
    // The cursor.
    bool reportMoved_ = false;
    bool detailMoved_ = false;
    bool movedBack_ = false;
    bool recordAdvanced_ = false;
    bool traversalActive_ = false;
    int brokenGroup_ = 0;
    // The page or column goes on with group footers: its top bands show the record those
    // footers show and must not move on to the next group's.
    bool holdRecord_ = false;

    // The bands of each stage, and where the page stands.
    std::array<std::vector<TRepCustomBand *>, StageCount> stages_;
    TRepBand *lastBodyBand_ = nullptr;
    int stage_ = stTitle;
    int bandIndex_ = 0;
    TRepCustomBand *currentBand_ = nullptr;
    bool multiColumn_ = false;
    bool pageOutput_ = false;
    bool pageFull_ = false;
    bool columnEnded_ = false;
    int columnTop_ = 0;
    int bandSaveNo_ = 0;
    int pageBandNo_ = 0;
    bool pageCountKnown_ = false;
    bool regenerateLastPage_ = false;
    // StopGeneration ended the run.
    bool stopped_ = false;
    // The pass events fire once a run.
    bool startFirstFired_ = false;
    bool endFirstFired_ = false;
    bool startSecondFired_ = false;
    bool endSecondFired_ = false;

    // The request.
    TRepPageSettingType kind_ = psAllPages;
    int requestedPage_ = 0;
    TStringList pageList_;
    int listIndex_ = 0;
    // The listed page being made towards.
    int listedPage_ = 0;
};
