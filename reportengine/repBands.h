#pragma once
// The nine kinds of band. A kind says where its bands sort in the report (the engine runs
// them in that order), when they generate, and what they are called. Page and report bands
// (header, footer, title, summary) span the printable width; the others are a column wide in
// a report of several columns. A group band belongs to a group, which owns it.

#include "reportengine/repBand.h"

class TRepGroup;

// What a kind of band is.
struct TRepBandKindInfo {
    TRepBandKind Kind;
    int SortStage;               // the first number of its sort key
    TRepBandKinds ActiveStates;  // the kinds of band it generates as
    int CaptionOffset;           // its caption in the language block
    bool UsesColumnWidth;
    bool StartsEmpty;  // a new band is 0 high
    bool AlwaysStatic;  // its PrintHeight stays phStatic
};

class TRepCustomBand : public TRepBand {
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

protected:
    const TRepBandKindInfo &info_;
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

private:
    TRepDataPipeline *dataPipeline_ = nullptr;
};

#define ZEPIK_REP_BAND_KIND(Name)                    \
    class Name : public TRepBasicBand {              \
    public:                                          \
        explicit Name(TComponent *AOwner);           \
    };

ZEPIK_REP_BAND_KIND(TRepHeaderBand)
ZEPIK_REP_BAND_KIND(TRepFooterBand)
ZEPIK_REP_BAND_KIND(TRepTitleBand)
ZEPIK_REP_BAND_KIND(TRepSummaryBand)
ZEPIK_REP_BAND_KIND(TRepColumnHeaderBand)
ZEPIK_REP_BAND_KIND(TRepColumnFooterBand)

#undef ZEPIK_REP_BAND_KIND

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

    // The group is the parent in stored layouts.
    TComponent *GetParentComponent() const override;
    void SetParentComponent(TComponent *Value) override;

private:
    int groupIndex() const;

    TRepGroup *group_ = nullptr;
};

class TRepGroupHeaderBand : public TRepGroupBand {
public:
    explicit TRepGroupHeaderBand(TComponent *AOwner);
    // Also a page header, or a column header in several columns, when the group reprints there.
    TRepBandKinds GetActiveStates() const override;
};

class TRepGroupFooterBand : public TRepGroupBand {
public:
    explicit TRepGroupFooterBand(TComponent *AOwner);
};

// A band of the kind's class (a code of TRepBandKind).
TRepBand *CreateBandOfKind(int Kind, TComponent *Owner);
