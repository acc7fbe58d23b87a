#pragma once
// The nine kinds of band. A kind says where its bands sort in the report (the engine runs
// them in that order), when they generate, and what they are called. Page and report bands
// (header, footer, title, summary) span the printable width; the others are a column wide in
// a report of several columns. A group band belongs to a group, which owns it.

#include "platform/gfx/types.h"
#include "reportengine/repBand.h"
#include "reportengine/repLayoutArea.h"

#include <vector>

class TRepGroup;

// What a kind of band is.
struct TRepBandKindInfo {
    TRepBandKind Kind;
    int SortStage;               // the first number of its sort key
    TRepBandKinds ActiveStates;  // the kinds of band it generates as
    int CaptionOffset;           // its caption in the language block
    bool UsesColumnWidth;
    bool StartsEmpty;   // a new band is 0 high
    bool AlwaysStatic;  // its PrintHeight stays phStatic
};

class TRepEngine;
class TRepPage;
class TRepRecordWalk;

// The bytes a band keeps per page in the cache.
inline constexpr int BandRecordSize = 20;

class TRepCustomBand : public TRepBand, public TRepLayoutArea {
public:
    TRepCustomBand(TComponent *AOwner, const TRepBandKindInfo &Info);

    TRepBandKind BandKind() const override { return info_.Kind; }
    // "%8d" of the kind's stage.
    String GetSortKey() const override;
    TRepBandKinds GetActiveStates() const override { return info_.ActiveStates; }
    bool UsesColumnWidth() const override { return info_.UsesColumnWidth; }
    void SetPrintHeight(TRepPrintHeightType Value) override;
    // The kind's name in the report's language.
    String Caption() const;

    // --- generation ---
    // Puts the band onto the engine's page as often as its kind says; Overflowed tells that
    // the page is full.
    void Generate() override;
    void PrepareForGeneration() override;
    void CalculateComponents(TRepDataPipeline *ReportPipeline, TRepDataPipeline *DetailPipeline) override;
    bool Overflowed() const { return overflow_; }
    // A section sub-report of the band drives the page: the band stops at a component with
    // content left, and uses the rest of the page once the section is over.
    bool SectionMode = false;
    // Where the band prints on this page.
    const TRect &BandPrintRect() const { return printRect_; }

    // --- what its components read while they are placed ---
    int AreaLeft(int mmLeft) const override { return printRect_.Left + mmLeft; }
    int AreaTop(int mmTop) const override { return printRect_.Top + mmTop; }
    int BottomLimit() const override { return bottomLimit_; }
    int CurrentBottom() const override { return currentBottom_; }
    TRepComponent *Tallest() const override { return tallest_; }
    bool PendingFixed() const override { return pendingFixed_; }
    int SmallestPendingTop() const override { return smallestPendingTop_; }
    int UsedHeight() const override { return usedHeight_; }
    int DesignHeight() const override { return mmHeight(); }
    bool Continuing() const override { return continuing_; }

    void SaveToCache(int Page) override;
    void RestoreFromCache(int Page) override;

protected:
    TRepEngine *engine() const;
    bool isDynamic() const;
    // The fields of the page record; kinds add theirs after these.
    virtual void WalkRecord(TRepRecordWalk &Walk);

    // The hooks of the kinds.
    // Moves Top to the band's print position, or defers the band to the next page.
    virtual void ApplyPrintPosition(int &Top);
    virtual void FinishGenerate() {}
    virtual void EndRecordPass();
    virtual void DoAfterGenerate();
    virtual void CheckPrintable() {}
    virtual void DoBeforeGenerate();
    virtual void DoBeforePrint();
    // Draws what the band itself puts on an output page, before its components; nothing here.
    virtual void DrawBandToPage(TRepPage *) {}
    // A band that is always static disables both height items.
    void AddDesignMenuItems(TRepDesignMenuItems &Items) override;
    // Brings the record cursor up to date before it prints.
    virtual bool PreparesRecord() const { return false; }
    virtual void ComputePosition();
    // Places the band from Top to Bottom, or overflows when it does not fit.
    void placeAt(int Top, int Bottom);

    const TRepBandKindInfo &info_;
    bool skip_ = false;
    bool overflow_ = false;
    bool continuing_ = false;
    bool pendingFixed_ = false;
    int printsMade_ = 0;
    TRect printRect_{};
    int bottomLimit_ = 0;

private:
    bool done() const;
    void generateComponents();
    void runList(int list, int from);
    // In section mode, after a component that printed all it had.
    void followSection(const std::vector<TRepComponent *> &Components, int Index);
    void advanceEngine();
    void drawToPage();

    bool generating_ = false;
    bool sectionEnded_ = false;
    bool complete_ = true;
    bool deferred_ = false;
    // It did not fit where it was tried last: the page before ended for it.
    bool outOfRoom_ = false;
    // It prints cut at the page's bottom: what starts below is left out.
    bool cut_ = false;
    int resumeList_ = 0;
    int resumeIndex_ = 0;
    int firstPending_ = -1;
    int smallestPendingTop_ = 0;
    int currentBottom_ = 0;
    int maxBottom_ = 0;
    int usedHeight_ = 0;
    TRepComponent *tallest_ = nullptr;
    // Fixed, stretching, stretching with the band, shifting with the band.
    std::vector<TRepComponent *> lists_[4];
    std::vector<TRepComponent *> calculated_;
    std::vector<TRepComponent *> printed_;
};

class TRepBasicBand : public TRepCustomBand {
public:
    using TRepCustomBand::TRepCustomBand;
    String GetDescription() const override { return Caption(); }
};

// Prints once per record of its pipeline: its own, or the report's.
class TRepDetailBand : public TRepBasicBand {
public:
    explicit TRepDetailBand(TComponent *AOwner);
    // Leaves its pipeline's clients.
    ~TRepDetailBand() override;

    TRepDataPipeline *DataPipeline() const { return dataPipeline_; }
    // Components that followed the old pipeline move to the new one; the report resets.
    void SetDataPipeline(TRepDataPipeline *Value);

    int GetPrintMode() const override { return 2; }
    bool IsRecordBand() const override { return true; }
    TRepDataPipeline *GetDataPipeline() const override;
    void DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation) override;
    // Below 3000 a report's RowSpacing, when it had one, becomes the bottom offset.
    void ConvertFromVersion(int Version) override;

    // The data source an older layout named.
    String LegacyDataSource;

protected:
    // Reads the data source and the record settings older layouts stored.
    void DefineProperties(TFiler *Filer) override;
    // A visible detail brings the record up to date once it is known to fit (DoBeforeGenerate),
    // so that the footers of a full page show the last record printed on it.
    bool PreparesRecord() const override { return !Visible(); }
    // Only until the first detail of a page has printed.
    void ApplyPrintPosition(int &Top) override;
    void DoBeforeGenerate() override;
    void DoAfterGenerate() override;
    // Moves to the next record; at most PrintCount records a page.
    void EndRecordPass() override;

private:
    TRepDataPipeline *dataPipeline_ = nullptr;
};

// A page header or footer.
class TRepPageBand : public TRepBasicBand {
public:
    using TRepBasicBand::TRepBasicBand;

    bool PrintOnFirstPage() const { return printOnFirstPage_; }
    void SetPrintOnFirstPage(bool Value);
    bool PrintOnLastPage() const { return printOnLastPage_; }
    void SetPrintOnLastPage(bool Value);

protected:
    void CheckPrintable() override;
    // "PrintOnFirstPage" and "PrintOnLastPage".
    void AddDesignMenuItems(TRepDesignMenuItems &Items) override;

private:
    bool printOnFirstPage_ = true;
    bool printOnLastPage_ = true;
};

class TRepHeaderBand : public TRepPageBand {
public:
    explicit TRepHeaderBand(TComponent *AOwner);

protected:
    bool PreparesRecord() const override { return true; }
};

// Stands at the bottom of the page.
class TRepFooterBand : public TRepPageBand {
public:
    explicit TRepFooterBand(TComponent *AOwner);

protected:
    void ComputePosition() override;
};

// The title or the summary: once a report, alone on its page with NewPage.
class TRepReportBand : public TRepBasicBand {
public:
    using TRepBasicBand::TRepBasicBand;

    bool NewPage() const { return newPage_; }
    void SetNewPage(bool Value);
    void PrepareForGeneration() override;

protected:
    void WalkRecord(TRepRecordWalk &Walk) override;
    // "NewPage".
    void AddDesignMenuItems(TRepDesignMenuItems &Items) override;
    // The title has gone to a page of its own, or the summary has opened a new page.
    bool newPageDone_ = false;

private:
    bool newPage_ = false;
};

class TRepTitleBand : public TRepReportBand {
public:
    explicit TRepTitleBand(TComponent *AOwner);

protected:
    bool PreparesRecord() const override { return true; }
    void CheckPrintable() override;
    void FinishGenerate() override;
};

class TRepSummaryBand : public TRepReportBand {
public:
    explicit TRepSummaryBand(TComponent *AOwner);

protected:
    void CheckPrintable() override;
    void FinishGenerate() override;
    void ComputePosition() override;
};

class TRepColumnHeaderBand : public TRepBasicBand {
public:
    explicit TRepColumnHeaderBand(TComponent *AOwner);

protected:
    bool PreparesRecord() const override { return true; }
};

// Stands below the column, above the page footers.
class TRepColumnFooterBand : public TRepBasicBand {
public:
    explicit TRepColumnFooterBand(TComponent *AOwner);

protected:
    void ComputePosition() override;
};

// The header or footer of a group.
class TRepGroupBand : public TRepCustomBand {
public:
    using TRepCustomBand::TRepCustomBand;
    // Its group lets go of it.
    ~TRepGroupBand() override;

    TRepGroup *Group() const { return group_; }
    virtual void SetGroup(TRepGroup *Group);
    // The caption follows the group's number and break.
    virtual void UpdateGroupCaption();
    // A break of the group waits to be printed by this band.
    bool BreakPending = false;

    // The stage followed by the group's place: headers outer group first, footers inner first.
    String GetSortKey() const override;
    // "2. Group Header: Kanton".
    String GetDescription() const override;
    void PrepareForGeneration() override;

    // The group is the parent in stored layouts.
    TComponent *GetParentComponent() const override;
    void SetParentComponent(TComponent *Value) override;

protected:
    void WalkRecord(TRepRecordWalk &Walk) override;
    // "Groups...".
    void AddDesignMenuItems(TRepDesignMenuItems &Items) override;

private:
    int groupIndex() const;

    TRepGroup *group_ = nullptr;
};

class TRepGroupHeaderBand : public TRepGroupBand {
public:
    explicit TRepGroupHeaderBand(TComponent *AOwner);
    // Also a page header, or a column header in several columns, when the group reprints there.
    TRepBandKinds GetActiveStates() const override;
    void PrepareForGeneration() override;
    // The break of an outer group opens the page: this header prints on it without asking
    // for another.
    void MarkMoved() { newPageMark_ = true; }

protected:
    void WalkRecord(TRepRecordWalk &Walk) override;
    void CheckPrintable() override;
    void EndRecordPass() override;

private:
    bool newPageMark_ = false;
    bool newColumnMark_ = false;
};

class TRepGroupFooterBand : public TRepGroupBand {
public:
    explicit TRepGroupFooterBand(TComponent *AOwner);

protected:
    void CheckPrintable() override;
    void EndRecordPass() override;
    // After the outermost footer the records move on.
    void FinishGenerate() override;
};

// A band of the kind's class (a code of TRepBandKind).
TRepBand *CreateBandOfKind(int Kind, TComponent *Owner);
