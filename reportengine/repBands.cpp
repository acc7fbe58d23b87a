#include "reportengine/repBands.h"

#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "reportengine/repComponent.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repGroup.h"
#include "reportengine/repLang.h"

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

const bool registered = [] {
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
    if (info_.StartsEmpty)
        SetmmHeight(0);
}

String TRepCustomBand::GetSortKey() const { return Format("%8d", {info_.SortStage}); }

void TRepCustomBand::SetPrintHeight(TRepPrintHeightType Value)
{
    if (!info_.AlwaysStatic)
        TRepBand::SetPrintHeight(Value);
}

String TRepCustomBand::Caption() const { return LanguageText(GetLanguageIndex() + info_.CaptionOffset); }

TRepHeaderBand::TRepHeaderBand(TComponent *AOwner) : TRepBasicBand(AOwner, Header) {}
TRepFooterBand::TRepFooterBand(TComponent *AOwner) : TRepBasicBand(AOwner, Footer) {}
TRepTitleBand::TRepTitleBand(TComponent *AOwner) : TRepBasicBand(AOwner, Title) {}
TRepSummaryBand::TRepSummaryBand(TComponent *AOwner) : TRepBasicBand(AOwner, Summary) {}
TRepColumnHeaderBand::TRepColumnHeaderBand(TComponent *AOwner) : TRepBasicBand(AOwner, ColumnHeader) {}
TRepColumnFooterBand::TRepColumnFooterBand(TComponent *AOwner) : TRepBasicBand(AOwner, ColumnFooter) {}

// --- TRepDetailBand ----------------------------------------------------------------------------

TRepDetailBand::TRepDetailBand(TComponent *AOwner) : TRepBasicBand(AOwner, Detail) {}

TRepDetailBand::~TRepDetailBand()
{
    SetClientPipeline(this, dataPipeline_, nullptr);
}

TRepDataPipeline *TRepDetailBand::GetDataPipeline() const
{
    return dataPipeline_ ? dataPipeline_ : TRepBasicBand::GetDataPipeline();
}

void TRepDetailBand::SetDataPipeline(TRepDataPipeline *Value)
{
    if (Value == dataPipeline_)
        return;
    // Components that follow the band follow the pipeline it reads, its own or the report's.
    TRepDataPipeline *old = GetDataPipeline();
    SetClientPipeline(this, dataPipeline_, Value);
    InvalidateReport();
    if (IsReading())
        return;
    RebindComponents(GetDataPipeline(), old);
}

void TRepDetailBand::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    if (Operation == pnDestroying && Pipeline == dataPipeline_)
        dataPipeline_ = nullptr;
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
    return TRepCustomBand::GetSortKey() + Format("%8d", {info_.Kind == bkGroupFooter ? GroupFooterKeyBase - index : index});
}

String TRepGroupBand::GetDescription() const
{
    String breakText;
    if (group_ && !group_->BreakName().IsEmpty())
        breakText = group_->BreakName();
    else
        breakText = LanguageText(GetLanguageIndex() + (group_ && group_->BreakType() == btCustomField
                                                           ? NoCustomFieldMessage
                                                           : NoDataFieldMessage));
    return IntToStr(groupIndex() + 1) + ". " + Caption() + ": " + breakText;
}

TComponent *TRepGroupBand::GetParentComponent() const { return group_; }

void TRepGroupBand::SetParentComponent(TComponent *Value)
{
    auto *group = dynamic_cast<TRepGroup *>(Value);
    if (!group)
        return;
    if (BandKind() == bkGroupHeader)
        group->SetHeaderBand(this);
    else
        group->SetFooterBand(this);
}

TRepGroupHeaderBand::TRepGroupHeaderBand(TComponent *AOwner) : TRepGroupBand(AOwner, GroupHeader) {}

TRepBandKinds TRepGroupHeaderBand::GetActiveStates() const
{
    TRepBandKinds states = TRepGroupBand::GetActiveStates();
    const TRepGroup *group = Group();
    if (group && group->ReprintOnSubsequentPage())
        states |= kbHeader;
    if (group && group->ReprintOnSubsequentColumn() && Report() && Report()->Columns() > 1)
        states |= kbColumnHeader;
    return states;
}

TRepGroupFooterBand::TRepGroupFooterBand(TComponent *AOwner) : TRepGroupBand(AOwner, GroupFooter) {}

TRepBand *CreateBandOfKind(int Kind, TComponent *Owner)
{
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
