/*
 * Detects when a group's break value changes and keeps what belongs to one instance of the group:
 * its pages, its pending break and the components that reset with it. InitGroup prepares a run,
 * CheckBreak compares the value with the one before, and BreakOccurred marks the group, its bands
 * and its resetting components. The page data goes through the page cache as fixed-size records,
 * which SetGroupEndPage later amends once the end is known. The rest ties the group to its report,
 * bands, pipeline and stored layouts; changes of the layout settings mostly reset the report.
 */
#include "reportengine/repGroup.h"

#include "platform/core/filer.h"
#include "platform/core/numeric.h"
#include "platform/core/rtti.h"
#include "platform/core/stream.h"
#include "platform/core/text.h"
#include "reportengine/repBands.h"
#include "reportengine/repComponent.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repEngine.h"
#include "reportengine/repLang.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"

#include <algorithm>
#include <cstring>

namespace {

// The fields end at byte 20; the rest is reserved. The buffers and the size told to the cache both
// come from this constant.
constexpr int GroupRecordSize = 24;
constexpr int GroupMessage = 331;

// The published properties, and the class stored layouts create groups of.
const bool repGroupRegistered = [] {
    using G = TRepGroup;
    PublishProperties<G>()
        .event("AfterGroupBreak", &G::AfterGroupBreak)
        .event("BeforeGroupBreak", &G::BeforeGroupBreak)
        .string("BreakName", &G::BreakName, &G::SetBreakName)
        .enumeration("BreakType", &G::BreakType, &G::SetBreakType, {"btDataField", "btCustomField"})
        .byDefault(int(btDataField))
        .component<TRepDataPipeline>(
            "DataPipeline", [](G *g) { return g->DataPipeline(); },
            [](G *g, TRepDataPipeline *p) { g->SetDataPipeline(p); })
        .boolean("HeaderForOrphanedFooter", &G::HeaderForOrphanedFooter, &G::SetHeaderForOrphanedFooter)
        .boolean("NewColumn", &G::NewColumn, &G::SetNewColumn)
        .floating("NewColumnThreshold", &G::NewColumnThreshold, &G::SetNewColumnThreshold)
        .boolean("NewPage", &G::NewPage, &G::SetNewPage)
        .floating("NewPageThreshold", &G::NewPageThreshold, &G::SetNewPageThreshold)
        .event("OnGetBreakValue", &G::OnGetBreakValue)
        .boolean("ReprintOnSubsequentColumn", &G::ReprintOnSubsequentColumn, &G::SetReprintOnSubsequentColumn)
        .boolean("ReprintOnSubsequentPage", &G::ReprintOnSubsequentPage, &G::SetReprintOnSubsequentPage)
        .boolean("ResetPageNo", &G::ResetPageNo, &G::ResetPageNo)
        .integer(
            "Tag", [](G *g) { return int(g->Tag); }, [](G *g, int v) { g->Tag = v; })
        .byDefault(0);
    RegisterClass<TRepGroup>();
    return true;
}();

}  // namespace

// One page's state in the cache, with fixed offsets: start page at 0, end page at 4, pending flag
// at 8, break number at 12 and start column at 16. read and write have to agree on them.
struct TRepGroup::PageRecord {
    std::int32_t GroupStartPage;
    std::int32_t GroupEndPage;
    bool BreakPending;
    std::int32_t BreakNo;
    std::int32_t GroupStartColumn;

    void read(const unsigned char *bytes)
    {
        std::memcpy(&GroupStartPage, bytes, 4);
        std::memcpy(&GroupEndPage, bytes + 4, 4);
        // Any value but zero counts as true. Bytes 9 to 11 are skipped, so the next number starts
        // at 12.
        BreakPending = bytes[8];
        std::memcpy(&BreakNo, bytes + 12, 4);
        std::memcpy(&GroupStartColumn, bytes + 16, 4);
    }

    // Reserved bytes are zero.
    void write(unsigned char *bytes) const
    {
        std::memset(bytes, 0, GroupRecordSize);
        std::memcpy(bytes, &GroupStartPage, 4);
        std::memcpy(bytes + 4, &GroupEndPage, 4);
        bytes[8] = BreakPending;
        std::memcpy(bytes + 12, &BreakNo, 4);
        std::memcpy(bytes + 16, &GroupStartColumn, 4);
    }
};

TRepGroup::TRepGroup(TComponent *AOwner) : TRepCacheable(AOwner) { SetRecordSize(GroupRecordSize); }

TRepGroup::~TRepGroup()
{
    // Dropped first, so LinkNotify has no list to search while the rest is taken apart. The
    // pipeline, break component and report are let go while the bands still exist, because
    // SetReport also takes the bands out of the report. The group owns its bands and deletes them
    // last.
    resetComponents_.reset();
    SetClientPipeline(this, dataPipeline_, nullptr);
    setBreakComponent(nullptr);
    SetReport(nullptr);
    delete headerBand_;
    delete footerBand_;
}

// --- the break --------------------------------------------------------------------------------

void TRepGroup::SetBreakType(TRepGroupBreakType Value)
{
    // Not while the report makes pages; a group not yet in a report takes it.
    if (Value == breakType_ || (report_ && report_->Generating()))
        return;
    breakType_ = Value;
    // The component is not looked up here but at the next GetBreakComponent.
    breakComponentStale_ = true;
}

void TRepGroup::SetBreakName(const String &Value)
{
    if (Value == breakName_)
        return;
    breakName_ = Value;
    breakComponentStale_ = true;
    InvalidateReport();
    UpdateBandCaptions();
}

void TRepGroup::RenameBreakComponent(const String &OldName, const String &NewName)
{
    // Only a break on this very component follows the rename. The report is not reset as in
    // SetBreakName, since the group still breaks on the same component.
    if (breakType_ != btCustomField || breakName_ != OldName)
        return;
    breakName_ = NewName;
    breakComponentStale_ = true;
    UpdateBandCaptions();
}

void TRepGroup::setBreakComponent(TRepComponent *component)
{
    if (component == breakComponent_)
        return;
    // Told when it goes away.
    if (breakComponent_)
        RemoveFreeNotification(breakComponent_);
    // The old component's notification is withdrawn and the new one's requested around this line,
    // so Notification can clear the pointer before it dangles.
    breakComponent_ = component;
    if (breakComponent_)
        FreeNotification(breakComponent_);
}

void TRepGroup::Notification(TComponent *AComponent, TOperation Operation)
{
    TRepCacheable::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == breakComponent_) {
        // Cleared directly, without withdrawing the notification from a component that is going
        // away. Marking it stale makes the next request search by name again.
        breakComponent_ = nullptr;
        breakComponentStale_ = true;
    }
}

TRepComponent *TRepGroup::GetBreakComponent()
{
    if (breakType_ == btDataField) {
        // A field break has no component, so one held from an earlier custom break is released.
        setBreakComponent(nullptr);
        return nullptr;
    }
    // Waits until reading is over, when the named component may first exist. A name that was not
    // found leaves the pointer null, so it is searched for again at every call.
    if ((breakComponentStale_ || !breakComponent_) && !(ComponentState() & csReading) && report_) {
        int band = 0, index = 0;
        // FindComponentByName fills in band and index, which are used only when it succeeds.
        setBreakComponent(!breakName_.IsEmpty() && report_->FindComponentByName(breakName_, band, index)
                              ? report_->GetBandByIndex(band)->GetComponent(index)
                              : nullptr);
        breakComponentStale_ = false;
    }
    return breakComponent_;
}

void TRepGroup::SetDataPipeline(TRepDataPipeline *Value)
{
    SetClientPipeline(this, dataPipeline_, Value);
    DataPipelineNotify(Value, pnChanged);
    InvalidateReport();
}

void TRepGroup::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    // The pointer is forgotten only when this group's own pipeline goes; the report is reset in
    // either case.
    if (Operation == pnDestroying && Pipeline == dataPipeline_)
        dataPipeline_ = nullptr;
    InvalidateReport();
}

String TRepGroup::GetBreakValue()
{
    // Starts from the current value, so a group without a pipeline or component sees no change and
    // no break unless the handler of OnGetBreakValue supplies one.
    String value = CurrentValue;
    if (breakType_ == btDataField && dataPipeline_)
        value = dataPipeline_->GetFieldAsString(breakName_);
    else if (breakType_ == btCustomField)
        if (TRepComponent *component = GetBreakComponent())
            value = component->GetText();
    fire(OnGetBreakValue, this, value);
    return value;
}

void TRepGroup::CheckBreak()
{
    // The old value moves back before the new one is fetched. With values A, A, B after InitGroup
    // has read the first A, the first two checks pass quietly and the third one breaks.
    PreviousValue = CurrentValue;
    CurrentValue = GetBreakValue();
    if (CurrentValue != PreviousValue)
        BreakOccurred();
}

void TRepGroup::BreakOccurred()
{
    // Only marks the break; acting on the flags is left to others. The bands carry flags of their
    // own beside the group's.
    BreakPending = true;
    for (TRepGroupBand *band : {headerBand_, footerBand_})
        if (band)
            band->BreakPending = true;
    // When the data is exhausted no further instance begins, so the components are not marked for
    // a reset.
    const bool dataExhausted = report_ && report_->Engine()->DataExhausted;
    if (resetComponents_ && !dataExhausted)
        for (TRepComponent *component : *resetComponents_)
            component->ResetPending = true;
}

// Makes both values those of the current record, so the next CheckBreak measures from here and no
// break is raised now.
void TRepGroup::SyncBreakValue() { CurrentValue = PreviousValue = GetBreakValue(); }

void TRepGroup::InitGroup()
{
    // Starts a run from the current record: both break values are equal, so that record does not
    // break against anything left from an earlier run.
    BreakNo = 0;
    GroupStartPage = GroupEndPage = GroupStartColumn = 1;
    CurrentValue = PreviousValue = GetBreakValue();
    // The list is rebuilt from the bands on each run and allocated only when a component resets
    // with this group; null means none does.
    resetComponents_.reset();
    for (int b = 0; report_ && b < report_->BandCount(); ++b) {
        TRepBand *band = report_->GetBandByIndex(b);
        for (int c = 0; c < band->ComponentCount(); ++c) {
            TRepComponent *component = band->GetComponent(c);
            if (!component->UsesResetGroup() || component->ResetGroup() != this)
                continue;
            if (!resetComponents_)
                resetComponents_ = std::make_unique<std::vector<TRepComponent *>>();
            resetComponents_->push_back(component);
        }
    }
    BreakPending = false;
    // Marks them at the start as well, so nothing accumulated in an earlier run is carried into
    // the first group.
    if (resetComponents_)
        for (TRepComponent *component : *resetComponents_)
            component->ResetPending = true;
}

void TRepGroup::ResetBreakState()
{
    // Unlike InitGroup this reads no data and fires no OnGetBreakValue; the break number, the
    // pending flag and the reset list stay as they are.
    GroupStartPage = GroupEndPage = GroupStartColumn = 1;
    CurrentValue = PreviousValue = String();
}

void TRepGroup::LinkNotify(TRepCommunicator *Communicator, int Operation)
{
    TRepCacheable::LinkNotify(Communicator, Operation);
    if (Operation != lnRemove || !resetComponents_)
        return;
    // A component that totals per group goes away.
    auto &list = *resetComponents_;
    // Removed from the list so that a later BreakOccurred does not write ResetPending into a
    // destroyed component. The cast makes both sides pointers to the same base class, which the
    // comparison needs.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](TRepComponent *c) { return static_cast<TRepCommunicator *>(c) == Communicator; }),
               list.end());
}

// --- pages within the group -------------------------------------------------------------------

int TRepGroup::PageNoInGroup() const
{
    // The first page of the group counts as 1: on page 7 of a group that started on page 5 the
    // result is 3.
    const int page = report_ ? report_->Engine()->PageNo : 0;
    return page - GroupStartPage + 1;
}

TRepGroup::PageRecord TRepGroup::pageRecord() const
{
    return {GroupStartPage, GroupEndPage, BreakPending, BreakNo, GroupStartColumn};
}

void TRepGroup::SaveToCache(int Page)
{
    unsigned char bytes[GroupRecordSize];
    pageRecord().write(bytes);
    WriteCacheRecord(Page, bytes);
}

void TRepGroup::RestoreFromCache(int Page)
{
    unsigned char bytes[GroupRecordSize];
    // The buffer starts with the present state, so if the read leaves it untouched, unpacking it
    // changes nothing.
    pageRecord().write(bytes);
    ReadCacheRecord(Page, bytes);
    PageRecord record;
    record.read(bytes);
    GroupStartPage = record.GroupStartPage;
    GroupEndPage = record.GroupEndPage;
    BreakPending = record.BreakPending;
    BreakNo = record.BreakNo;
    GroupStartColumn = record.GroupStartColumn;
}

void TRepGroup::SetGroupEndPage()
{
    if (report_)
        GroupEndPage = report_->Engine()->PageNo;
    // Without a cache there are no earlier pages to amend; the checks also keep the division below
    // from dividing by zero.
    if (RecordSize() <= 0 || MemberCount() <= 0 || !CacheStream())
        return;
    // The pages cached so far that belong to this group instance learn where it ends.
    const int lastPage = int(Round(static_cast<long double>(CacheStream()->Size()) / RecordSize() / MemberCount())) - 1;
    // Runs backwards, because the pages of the current instance are the latest ones; the first
    // record with another break number ends the search.
    for (int page = lastPage; page >= 0; --page) {
        unsigned char bytes[GroupRecordSize];
        pageRecord().write(bytes);
        ReadCacheRecord(page, bytes);
        PageRecord record;
        record.read(bytes);
        if (record.BreakNo != BreakNo)
            break;
        // Only the two page numbers are replaced; the pending flag and start column stay as that
        // page saved them.
        record.GroupStartPage = GroupStartPage;
        record.GroupEndPage = GroupEndPage;
        record.write(bytes);
        WriteCacheRecord(page, bytes);
    }
}

// --- layout -----------------------------------------------------------------------------------

TRepMeasuringDevice *TRepGroup::unitPrinter() const
{
    // Only printer pixels depend on a printer's resolution; for other units, or without a report,
    // the conversions get null.
    return units_ == utPrinterPixels && report_ ? report_->GetPrinter() : nullptr;
}

float TRepGroup::NewColumnThreshold()
{
    // Held in thousandths of a millimetre and converted at each access, so a change of units does
    // not alter the stored distance.
    return MMThousandthsToUnits(mmNewColumnThreshold_, units_, true, unitPrinter());
}

void TRepGroup::SetNewColumnThreshold(float Value)
{
    mmNewColumnThreshold_ = UnitsToMMThousandths(units_, true, unitPrinter(), Value);
    InvalidateReport();
}

float TRepGroup::NewPageThreshold() { return MMThousandthsToUnits(mmNewPageThreshold_, units_, true, unitPrinter()); }

void TRepGroup::SetNewPageThreshold(float Value)
{
    // A value met while loading is kept as it was read, and ConvertFromVersion converts it once
    // the report's units can be used. The measure itself is stored under mmNewPageThreshold.
    if (ComponentState() & (csReading | csLoading)) {
        LegacyNewPageThreshold = Value;
        return;
    }
    mmNewPageThreshold_ = UnitsToMMThousandths(units_, true, unitPrinter(), Value);
    InvalidateReport();
}

void TRepGroup::ConvertFromVersion(int Version)
{
    // The steps build on one another: a layout below 1270 goes through both. The setter is used so
    // that the break component is searched for again and the captions follow.
    if (Version < 1270)
        SetBreakName(LegacyFieldName);
    if (Version < 2097 && report_) {
        // These layouts had one setting for pages and columns alike, so each value is copied to
        // both. The report is needed for its units, in which the old threshold was written.
        newColumn_ = newPage_;
        reprintOnSubsequentPage_ = reprintOnSubsequentColumn_ = LegacyReprintOnSubsequent;
        mmNewColumnThreshold_ = mmNewPageThreshold_ =
            UnitsToMMThousandths(report_->Units(), true, nullptr, LegacyNewPageThreshold);
    }
}

// --- report and bands -------------------------------------------------------------------------

void TRepGroup::SetReport(TRepCustomReport *Report)
{
    // Leaves the old report first, the bands before the group, and joins the new one in the
    // opposite order, so a band is in a report only while its group is there too. Null only
    // detaches.
    if (report_) {
        for (TRepGroupBand *band : {headerBand_, footerBand_})
            if (band)
                band->SetReport(nullptr);
        report_->RemoveGroup(this);
    }
    report_ = Report;
    if (!report_)
        return;
    report_->AddGroup(this);
    for (TRepGroupBand *band : {headerBand_, footerBand_})
        if (band)
            band->SetReport(report_);
    // The captions come last, since GetDescription needs the group's index and the language of the
    // new report.
    units_ = report_->Units();
    UpdateBandCaptions();
}

void TRepGroup::setBand(TRepGroupBand *&slot, TRepGroupBand *band)
{
    // Setting the same band again changes nothing; without this test it would be detached and
    // attached again for no reason.
    if (band == slot)
        return;
    // The old band is detached from report and group but not deleted here. Once the slot changes,
    // the group's destructor no longer deletes it either.
    if (slot) {
        if (report_)
            slot->SetReport(nullptr);
        slot->SetGroup(nullptr);
    }
    slot = band;
    if (!slot)
        return;
    slot->SetGroup(this);
    if (report_)
        slot->SetReport(report_);
}

void TRepGroup::forgetBand(TRepGroupBand *band)
{
    // Clears the pointer only, without calling the band, so the destructor does not delete it
    // again.
    if (band == headerBand_)
        headerBand_ = nullptr;
    if (band == footerBand_)
        footerBand_ = nullptr;
}

void TRepGroup::SetHeaderBand(TRepGroupBand *Band) { setBand(headerBand_, Band); }
void TRepGroup::SetFooterBand(TRepGroupBand *Band) { setBand(footerBand_, Band); }

int TRepGroup::GroupIndex() const { return report_ ? report_->IndexOfGroup(this) : -1; }

String TRepGroup::GetDescription()
{
    if (!report_)
        return String();
    // The index counts from 0 and the text from 1: a first group that breaks on field City of data
    // set Orders ends in "1: Orders.City".
    String description =
        LanguageText(report_->GetLanguageIndex() + GroupMessage) + " " + IntToStr(GroupIndex() + 1) + ": ";
    if (breakType_ == btCustomField) {
        if (TRepComponent *component = GetBreakComponent())
            description += component->GetDescription();
    } else if (dataPipeline_) {
        description += dataPipeline_->GetDataSetName() + "." + breakName_;
    }
    return description;
}

void TRepGroup::UpdateBandCaptions()
{
    for (TRepGroupBand *band : {headerBand_, footerBand_})
        if (band)
            band->UpdateGroupCaption();
}

void TRepGroup::ChangeOwner(TComponent *NewOwner) { MoveToOwner(this, NewOwner); }

void TRepGroup::InvalidateReport()
{
    if (report_)
        report_->Reset();
}

TComponent *TRepGroup::GetParentComponent() const { return report_; }

void TRepGroup::SetParentComponent(TComponent *Value)
{
    // A parent that is not a report is ignored, and the group stays where it was.
    if (auto *report = dynamic_cast<TRepCustomReport *>(Value))
        SetReport(report);
}

void TRepGroup::GetChildren(const TGetChildProc &Proc, TComponent *)
{
    // The bands are handed out as children of the group, the header before the footer, so a stored
    // layout holds them inside it.
    for (TRepGroupBand *band : {headerBand_, footerBand_})
        if (band)
            Proc(band);
}

void TRepGroup::DefineProperties(TFiler *Filer)
{
    TRepCacheable::DefineProperties(Filer);
    // Null when there is no ancestor or it is not a group; the measures then get no ancestor value
    // to compare with.
    auto *ancestor = dynamic_cast<TRepGroup *>(Filer->Ancestor());
    DefineMeasure(Filer, "mmNewColumnThreshold", mmNewColumnThreshold_,
                  ancestor ? &ancestor->mmNewColumnThreshold_ : nullptr);
    DefineMeasure(Filer, "mmNewPageThreshold", mmNewPageThreshold_,
                  ancestor ? &ancestor->mmNewPageThreshold_ : nullptr);
    // What older layouts stored, converted by ConvertFromVersion or dropped; never written.
    ReadLegacyProperty(Filer, "FieldName", LegacyFieldName, lvString);
    // Read into a member of its own, because ConvertFromVersion copies the one flag to both the
    // page and the column setting.
    Filer->DefineProperty(
        "ReprintOnSubsequent", [this](TReader &Reader) { LegacyReprintOnSubsequent = Reader.ReadBoolean(); }, nullptr,
        false);
    IgnoreLegacyProperty(Filer, "Left", lvNumber);
    IgnoreLegacyProperty(Filer, "Top", lvNumber);
}
