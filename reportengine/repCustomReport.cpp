#include "reportengine/repCustomReport.h"

#include "reportengine/repBands.h"
#include "reportengine/repComponent.h"
#include "reportengine/repGenerator.h"
#include "reportengine/repGroup.h"

#include <algorithm>

TRepCustomReport::TRepCustomReport(TComponent *AOwner) : TRepProducer(AOwner), engine_(new TRepCustomEngine(this)) {}

TRepCustomReport::~TRepCustomReport()
{
    Destroying();
    SetClientPipeline(this, dataPipeline_, nullptr);
    SendDesignNotice(designWindow_, dnReportDestroying, this);
    CancelGeneration();
    // Each band and group leaves its list as it goes; a group frees its own bands.
    auto ownBand = [](TRepBand *band) { return !dynamic_cast<TRepGroupBand *>(band); };
    for (auto found = std::find_if(bands_.begin(), bands_.end(), ownBand); found != bands_.end();
         found = std::find_if(bands_.begin(), bands_.end(), ownBand))
        delete *found;
    while (!groups_.empty())
        delete groups_.back();
    delete engine_;
}

// --- bands and groups -------------------------------------------------------------------------

int TRepCustomReport::IndexOfGroup(const TRepGroup *Group) const
{
    const auto found = std::find(groups_.begin(), groups_.end(), Group);
    return found == groups_.end() ? -1 : int(found - groups_.begin());
}

void TRepCustomReport::AddBand(TRepBand *Band)
{
    bands_.push_back(Band);
    if (Band->Owner() != Owner())
        Band->ChangeOwner(Owner());
    SortBandList();
    if ((States() & rsDesigning) && !isReading())
        PostDesignNotice(designWindow_, dnBandAdded, Band);
    Reset();
}

void TRepCustomReport::RemoveBand(TRepBand *Band)
{
    bands_.erase(std::remove(bands_.begin(), bands_.end(), Band), bands_.end());
    SortBandList();
    if ((States() & rsDesigning) && !isReading() && !IsDestroying())
        SendDesignNotice(designWindow_, dnBandRemoved, Band);
    Reset();
}

void TRepCustomReport::AddGroup(TRepGroup *Group)
{
    groups_.push_back(Group);
    if (Group->Owner() != Owner())
        Group->ChangeOwner(Owner());
    Reset();
}

void TRepCustomReport::RemoveGroup(TRepGroup *Group)
{
    groups_.erase(std::remove(groups_.begin(), groups_.end(), Group), groups_.end());
    // The groups after it have new numbers.
    for (TRepGroup *group : groups_)
        group->UpdateBandCaptions();
    SortBandList();
    Reset();
}

void TRepCustomReport::SortBandList()
{
    Reset();
    // Bands of equal keys keep the order they joined in.
    std::vector<std::pair<String, TRepBand *>> keyed;
    for (TRepBand *band : bands_)
        keyed.emplace_back(band->GetSortKey(), band);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        bands_[i] = keyed[i].second;
}

TRepBand *TRepCustomReport::GetBand(int Kind, int GroupIndex) const
{
    if (Kind == bkGroupHeader || Kind == bkGroupFooter) {
        if (GroupIndex < 0 || GroupIndex >= GroupCount())
            return nullptr;
        const TRepGroup *group = groups_[size_t(GroupIndex)];
        return Kind == bkGroupHeader ? group->HeaderBand() : group->FooterBand();
    }
    const auto found = std::find_if(bands_.begin(), bands_.end(), [&](TRepBand *b) { return b->BandKind() == Kind; });
    return found == bands_.end() ? nullptr : *found;
}

bool TRepCustomReport::FindComponentByName(const String &Name, int &BandIndex, int &ComponentIndex) const
{
    for (int b = 0; b < BandCount(); ++b)
        if (bands_[size_t(b)]->FindComponentByName(Name, ComponentIndex)) {
            BandIndex = b;
            return true;
        }
    BandIndex = ComponentIndex = 0;
    return false;
}

// --- columns ----------------------------------------------------------------------------------

void TRepCustomReport::SetColumns(int Value)
{
    columns_ = std::max(Value, 1);
    if (isReading())
        return;
    if (columns_ >= 2)
        mmColumnWidth_ = PageDef()->PrintableWidth() / columns_;
    pageLayoutChanged();
}

void TRepCustomReport::pageLayoutChanged()
{
    for (TRepBand *band : std::vector<TRepBand *>(bands_))
        band->PageWidthChanged();
    PostDesignNotice(designWindow_, dnPageLayoutChanged, this);
    Reset();
}

// --- data -------------------------------------------------------------------------------------

void TRepCustomReport::SetDataPipeline(TRepDataPipeline *Value)
{
    TRepDataPipeline *old = dataPipeline_;
    SetClientPipeline(this, dataPipeline_, Value);
    DataPipelineNotify(Value, pnChanged);
    if (!isReading() && !(States() & rsTemplateLoading))
        RebindComponents(Value, old);
}

void TRepCustomReport::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    if (Operation == pnDestroying && Pipeline == dataPipeline_)
        dataPipeline_ = nullptr;
    Reset();
}

void TRepCustomReport::RebindComponents(TRepDataPipeline *New, TRepDataPipeline *Old)
{
    for (TRepBand *band : std::vector<TRepBand *>(bands_)) {
        const auto *detail = dynamic_cast<TRepDetailBand *>(band);
        if (!detail || !detail->DataPipeline())
            band->RebindComponents(New, Old);
    }
    for (TRepGroup *group : groups_) {
        if (group->BreakType() != btDataField)
            continue;
        if (group->DataPipeline() == Old ||
            (New && (group->BreakName().IsEmpty() || New->IndexOfField(group->BreakName()) >= 0)))
            group->SetDataPipeline(New);
    }
}

// --- units, page and printer ------------------------------------------------------------------

void TRepCustomReport::SetUnits(TRepUnitType Value)
{
    units_ = Value;
    PrinterSetup()->SetUnits(Value);
    for (TRepGroup *group : groups_)
        group->SetUnits(Value);
    for (TRepBand *band : bands_)
        band->SetUnits(Value);
    if (!isReading())
        SendDesignNotice(designWindow_, dnUnitsChanged, this);
}

void TRepCustomReport::PrinterSetupChanged()
{
    TRepProducer::PrinterSetupChanged();
    PrinterSetup()->SetUnits(units_);
}

void TRepCustomReport::PageDefChanged()
{
    TRepProducer::PageDefChanged();
    pageLayoutChanged();
}

// --- generation -------------------------------------------------------------------------------

int TRepCustomReport::GetPageNo() const { return engine_->GetPageNo(); }

void TRepCustomReport::Reset()
{
    TRepProducer::Reset();
    if (!isReading() && !IsDestroying() && !Printing())
        engine_->Reset();
}

void TRepCustomReport::CancelGeneration()
{
    if (engine_->Busy)
        engine_->SetCancelRequested(true);
}

void TRepCustomReport::IncludeState(TRepStates States)
{
    TRepCommunicator::IncludeState(States);
    for (TRepBand *band : bands_)
        band->IncludeState(States);
    for (TRepGroup *group : groups_)
        group->IncludeState(States);
    engine_->IncludeState(States);
}

void TRepCustomReport::ExcludeState(TRepStates States)
{
    TRepCommunicator::ExcludeState(States);
    for (TRepBand *band : bands_)
        band->ExcludeState(States);
    for (TRepGroup *group : groups_)
        group->ExcludeState(States);
    engine_->ExcludeState(States);
}

void TRepCustomReport::GetCacheableObjects(std::vector<TRepCacheable *> &Objects)
{
    if (dataPipeline_)
        Objects.push_back(dataPipeline_);
    if (const auto *detail = dynamic_cast<TRepDetailBand *>(GetBand(bkDetail, 0)); detail && detail->DataPipeline())
        Objects.push_back(detail->DataPipeline());
    Objects.push_back(engine_);
    for (TRepGroup *group : groups_)
        Objects.push_back(group);
    for (TRepBand *band : bands_) {
        Objects.push_back(band);
        for (int i = 0; i < band->ComponentCount(); ++i)
            Objects.push_back(band->GetComponent(i));
    }
}
