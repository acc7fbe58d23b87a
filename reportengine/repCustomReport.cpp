/*
 * Holds a report's bands and groups, its columns, units and data pipeline, and keeps the engine
 * that generates pages in step with them. Bands and groups join and leave through the add and
 * remove methods, and such changes end in Reset, which makes the engine start afresh unless the
 * report is loading, printing or being destroyed. Widths are stored in thousandths of a millimetre
 * and converted to the chosen units on the way in and out. When a design window is set, changes
 * that would drop components are confirmed first and rolled back on refusal. Loading, conversion
 * of old layouts and copying write fields directly where the setters would ask or convert too
 * early.
 */
#include "reportengine/repCustomReport.h"

#include "platform/core/filer.h"
#include "platform/core/formatsettings.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"
#include "platform/ui/paintbox.h"
#include "reportengine/repBands.h"
#include "reportengine/repClasUt.h"
#include "reportengine/repComponent.h"
#include "reportengine/repEngine.h"
#include "reportengine/repGroup.h"
#include "reportengine/repLang.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repSubRpt.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"

#include <algorithm>
#include <exception>

namespace {

// Offsets added to the report's language index to find the text of each question.
constexpr int ColumnWidthMessage = 292;
constexpr int ColumnBandsMessage = 293;
constexpr int ColumnHeaderMessage = 294;
constexpr int ColumnFooterMessage = 295;
constexpr int PageWidthMessage = 328;

// One bit for each band kind, so kind 3 gives 8. The mask has 16 bits, so kinds must stay below
// 16.
constexpr std::uint16_t kindBit(int kind) { return std::uint16_t(1u << kind); }
constexpr std::uint16_t ColumnBands = kindBit(bkColumnHeader) | kindBit(bkColumnFooter);

// The constant exists for its initializer, which registers the published properties before any
// report is read.
const bool repCustomReportRegistered = [] {
    using R = TRepCustomReport;
    PublishProperties<R, TRepProducer>()
        .integer("Columns", &R::Columns, &R::SetColumns)
        .byDefault(1)
        .object("ColumnPositions", [](R *r) -> TPersistent * { return r->ColumnPositions(); })
        .floating("ColumnWidth", &R::ColumnWidth, &R::SetColumnWidth)
        .component<TRepDataPipeline>(
            "DataPipeline", [](R *r) { return r->DataPipeline(); },
            [](R *r, TRepDataPipeline *p) { r->SetDataPipeline(p); })
        .event("OnEndColumn", &R::OnEndColumn)
        .event("OnEndFirstPass", &R::OnEndFirstPass)
        .event("OnEndPage", &R::OnEndPage)
        .event("OnEndSecondPass", &R::OnEndSecondPass)
        .event("OnPrintingComplete", &R::OnPrintingComplete)
        .event("OnSaveText", &R::OnSaveText)
        .event("OnStartColumn", &R::OnStartColumn)
        .event("OnStartFirstPass", &R::OnStartFirstPass)
        .event("OnStartPage", &R::OnStartPage)
        .event("OnStartSecondPass", &R::OnStartSecondPass)
        .integer("PageLimit", &R::PageLimit, &R::SetPageLimit)
        .byDefault(0)
        .enumeration("PassSetting", &R::PassSetting, &R::SetPassSetting, {"psOnePass", "psTwoPass"})
        .byDefault(int(psOnePass))
        .boolean("SaveAsTemplate", &R::SaveAsTemplate, &R::SaveAsTemplate)
        .byDefault(false)
        .object("Template", [](R *r) -> TPersistent * { return r->Template(); })
        .enumeration("Units", &R::Units, &R::SetUnits,
                     {"utScreenPixels", "utInches", "utMillimeters", "utPrinterPixels", "utMMThousandths"})
        .byDefault(int(utInches));
    return true;
}();

}  // namespace

// The engine reports back through the two hooks. The page-ended hook is what enforces the page
// limit.
TRepCustomReport::TRepCustomReport(TComponent *AOwner)
    : TRepProducer(AOwner), DefaultBands(kindBit(bkHeader) | kindBit(bkDetail) | kindBit(bkFooter)),
      engine_(new TRepEngine(this))
{
    engine_->PageEndedHook = [this](TObject *) { EnginePageEnded(); };
    engine_->PageReadyHook = [this](TObject *) { EnginePageReady(); };
}

// The order matters. Destroying comes first, so that RemoveBand sends no notices and Reset leaves
// the engine alone while the bands go. The window hears of the end while the bands still exist,
// and the engine is deleted last because cancelling needs it.
TRepCustomReport::~TRepCustomReport()
{
    Destroying();
    SetClientPipeline(this, dataPipeline_, nullptr);
    SendDesignNotice(designWindow_, dnReportDestroying, this);
    CancelGeneration();
    freeBandsAndGroups();
    delete engine_;
}

// Group bands are in bands_ as well, but they belong to their group, so freeing, copying and
// streaming reach them through it.
bool TRepCustomReport::isOwnBand(TRepBand *Band) { return !dynamic_cast<TRepGroupBand *>(Band); }

// Each delete takes the band out of bands_ and makes iterators invalid, so the search starts again
// from the beginning every time.
void TRepCustomReport::freeBandsAndGroups()
{
    // Each band and group leaves its list as it goes; a group frees its own bands.
    for (auto found = std::find_if(bands_.begin(), bands_.end(), isOwnBand); found != bands_.end();
         found = std::find_if(bands_.begin(), bands_.end(), isOwnBand))
        delete *found;
    while (!groups_.empty())
        delete groups_.back();
}

// --- bands and groups -------------------------------------------------------------------------

int TRepCustomReport::IndexOfGroup(const TRepGroup *Group) const
{
    const auto found = std::find(groups_.begin(), groups_.end(), Group);
    return found == groups_.end() ? -1 : int(found - groups_.begin());
}

// Nothing here looks for a duplicate, so a band must leave its old list before it joins. The owner
// becomes the report's owner, not the report itself.
void TRepCustomReport::AddBand(TRepBand *Band)
{
    bands_.push_back(Band);
    if (Band->Owner() != Owner())
        Band->ChangeOwner(Owner());
    SortBandList();
    if ((States() & rsDesigning) && !isReading())
        PostDesignNotice(designWindow_, dnBandAdded, nullptr);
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

// Keys are read once and compared as text, so a key "10" comes before "9". Sorting changes band
// indexes, so an index kept from before a sort may name another band.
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

// GroupIndex counts only for the two group kinds: with two groups, index 2 gives null. For other
// kinds it is ignored and the first band of that kind in sort order is returned.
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

// Both indexes are 0 on failure, which is also a valid position, so callers must test the result.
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

TRepBand *TRepCustomReport::createNamedBand(int Kind)
{
    // The class entry is made on the spot around a function for the wanted kind, so a band can go
    // through the same creation path as other report components.
    const TPersistentClass bandClass{String(),
                                     [Kind](TComponent *) -> TPersistent * { return CreateBandOfKind(Kind, nullptr); }};
    auto *band = static_cast<TRepBand *>(CreateReportComponent(this, bandClass));
    band->SetReport(this);
    return band;
}

// The column bits of the mask follow the column count before bands are made. Kinds that already
// have a band are skipped, so a second call adds nothing.
void TRepCustomReport::CreateDefaultBands()
{
    if (columns_ >= 2)
        DefaultBands |= ColumnBands;
    else
        DefaultBands &= std::uint16_t(~ColumnBands);
    for (int kind = bkHeader; kind <= bkFooter; ++kind)
        if (kind != bkGroupHeader && kind != bkGroupFooter && (DefaultBands & kindBit(kind)) && !GetBand(kind, 0))
            createNamedBand(kind);
}

// The new count and width are set first and put back if the user refuses. Values below 1 count as
// 1. While reading, only the count is stored, because the width comes from the stream.
void TRepCustomReport::SetColumns(int Value)
{
    const int oldColumns = columns_;
    const int oldWidth = mmColumnWidth_;
    columns_ = std::max(Value, 1);
    if (isReading())
        return;
    const int printable = PageDef()->PrintableWidth();
    bool confirmed = true;
    if (columns_ >= 2) {
        // Whole-number division: a printable width of 200000 in 3 columns gives 66666 each, and
        // the remaining 2 stay unused.
        mmColumnWidth_ = printable / columns_;
        confirmed = ConfirmControlsBeyond(mmColumnWidth_, ColumnWidthMessage);
        if (confirmed && !(States() & rsDesigning) && !bands_.empty() && oldColumns == 1)
            for (int kind : {bkColumnHeader, bkColumnFooter})
                createNamedBand(kind);
    } else if (designWindow_) {
        mmColumnWidth_ = printable;
        if (oldColumns >= 2)
            confirmed = confirmColumnBands();
    }
    if (confirmed) {
        pageLayoutChanged();
    } else {
        // Restoring these two values is enough, because components and bands are deleted only
        // after the user has agreed.
        columns_ = oldColumns;
        mmColumnWidth_ = oldWidth;
    }
}

// Going back to one column: the column header and footer go, after asking when they hold
// components.
bool TRepCustomReport::confirmColumnBands()
{
    // Either band may be missing. An absent band and an empty one both count as unused, and if
    // neither is used no question is asked.
    TRepBand *header = GetBand(bkColumnHeader, 0);
    TRepBand *footer = GetBand(bkColumnFooter, 0);
    const bool headerUsed = header && header->ComponentCount() > 0;
    const bool footerUsed = footer && footer->ComponentCount() > 0;
    if (!headerUsed && !footerUsed)
        return true;
    const int message = headerUsed && footerUsed ? ColumnBandsMessage
                        : headerUsed             ? ColumnHeaderMessage
                                                 : ColumnFooterMessage;
    if (MessageDlg(LanguageText(LanguageIndex() + message), mtWarning, {mbOK, mbCancel}) != mrOk)
        return false;
    // While designing, the bands are left in place here, just as SetColumns makes none in that
    // state.
    if (!(States() & rsDesigning)) {
        delete header;
        delete footer;
    }
    return true;
}

// Only printer pixels depend on a device, so for the other units no printer is fetched.
TRepMeasuringDevice *TRepCustomReport::unitPrinter() { return units_ == utPrinterPixels ? GetPrinter() : nullptr; }

// A stored width of 63500 reads as 2.5 in inches, since an inch is 25400 thousandths of a
// millimetre.
float TRepCustomReport::ColumnWidth() { return MMThousandthsToUnits(mmColumnWidth_, units_, false, unitPrinter()); }

void TRepCustomReport::SetColumnWidth(float Value)
{
    // The value is kept raw while the stream is read. ConvertFromVersion turns it into thousandths
    // for old layouts, and the exact width is stored separately as mmColumnWidth.
    if (ComponentState() & csReading) {
        legacyColumnWidth_ = Value;
        return;
    }
    const int oldColumns = columns_;
    const int oldWidth = mmColumnWidth_;
    const int printable = PageDef()->PrintableWidth();
    int width = UnitsToMMThousandths(units_, false, unitPrinter(), Value);
    if (!isReading())
        width = std::min(width, printable);
    // No width means no columns. Falling back to one column also keeps the division below away
    // from zero.
    if (width <= 0 && columns_ >= 2) {
        width = 0;
        columns_ = 1;
    }
    mmColumnWidth_ = width;
    bool confirmed = true;
    if (columns_ > 1) {
        confirmed = ConfirmControlsBeyond(width, ColumnWidthMessage);
        // Columns that no longer fit are dropped: 190000 printable with a width of 70000 leaves
        // room for 2, so 3 columns become 2.
        if (confirmed && printable / width < columns_)
            columns_ = printable / width;
    }
    if (confirmed) {
        pageLayoutChanged();
    } else {
        columns_ = oldColumns;
        mmColumnWidth_ = oldWidth;
    }
}

// While streaming this is the stored list itself. At other times it is a converted copy, refilled
// on each call, so changes made to it are lost unless they are passed to SetColumnPositions.
TStrings *TRepCustomReport::ColumnPositions()
{
    if (ComponentState() & (csReading | csLoading | csWriting))
        return &columnPositions_;
    columnPositionsInUnits_.Assign(&columnPositions_);
    ValueListToUnits(&columnPositionsInUnits_, units_, false, unitPrinter());
    return &columnPositionsInUnits_;
}

void TRepCustomReport::SetColumnPositions(TStrings *Value)
{
    columnPositions_.Assign(Value);
    // Values being read stay as they are. Converting them here would depend on units that may not
    // have been read yet.
    if (isReading())
        return;
    ValueListFromUnits(&columnPositions_, units_, false, unitPrinter());
    Reset();
}

// Only the left edge counts, and it must lie past the limit: with a width of 60000 a component at
// 60000 stays and one at 60001 goes. Bands that use the column width are measured against Width,
// the others against the printable width. Without a design window nothing is asked or deleted and
// the answer is true.
bool TRepCustomReport::ConfirmControlsBeyond(int Width, int Message)
{
    if (!designWindow_)
        return true;
    const int printable = PageDef()->PrintableWidth();
    std::vector<TRepComponent *> beyond;
    for (TRepBand *band : bands_)
        for (int i = 0; i < band->ComponentCount(); ++i)
            if (band->GetComponent(i)->mmLeft() > (band->UsesColumnWidth() ? Width : printable))
                beyond.push_back(band->GetComponent(i));
    if (beyond.empty())
        return true;
    if (MessageDlg(LanguageText(LanguageIndex() + Message), mtWarning, {mbOK, mbCancel}) != mrOk)
        return false;
    // The components are deleted from a list gathered beforehand, because each delete may change
    // the band that was being walked.
    for (TRepComponent *component : beyond)
        delete component;
    return true;
}

void TRepCustomReport::PageDefChanging(TObject *Sender, TRepPageDef *PageDef, bool &Accept)
{
    TRepProducer::PageDefChanging(Sender, PageDef, Accept);
    // The parameter hides the method of the same name, so this-> is needed to reach the present
    // page definition. A change already refused by the base class is not asked about again.
    if (Accept && PageDef->PrintableWidth() != this->PageDef()->PrintableWidth())
        Accept = ConfirmControlsBeyond(PageDef->PrintableWidth(), PageWidthMessage);
}

void TRepCustomReport::SetPageLimit(int Value)
{
    pageLimit_ = Value;
    Reset();
}

void TRepCustomReport::pageLayoutChanged()
{
    // Works on a copy of the list, so a band that causes a re-sort or leaves while handling the
    // change cannot upset the loop.
    for (TRepBand *band : std::vector<TRepBand *>(bands_))
        band->PageWidthChanged();
    PostDesignNotice(designWindow_, dnPageLayoutChanged, nullptr);
    Reset();
}

// --- data -------------------------------------------------------------------------------------

void TRepCustomReport::SetDataPipeline(TRepDataPipeline *Value)
{
    // The old pipeline is remembered because SetClientPipeline is given the field itself, and
    // RebindComponents must know which bindings to move.
    TRepDataPipeline *old = dataPipeline_;
    SetClientPipeline(this, dataPipeline_, Value);
    DataPipelineNotify(Value, pnChanged);
    // During reading and template loading the components keep the bindings stored with them.
    if (!isReading() && !(States() & rsTemplateLoading))
        RebindComponents(Value, old);
}

void TRepCustomReport::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    // The report does not own the pipeline, so it must forget the pointer when the pipeline goes.
    // Any other notice only resets the report.
    if (Operation == pnDestroying && Pipeline == dataPipeline_)
        dataPipeline_ = nullptr;
    Reset();
}

void TRepCustomReport::RebindComponents(TRepDataPipeline *New, TRepDataPipeline *Old)
{
    for (TRepBand *band : std::vector<TRepBand *>(bands_)) {
        const auto *detail = dynamic_cast<TRepDetailBand *>(band);
        // A detail band with a pipeline of its own keeps its components as they are. All other
        // bands follow the report.
        if (!detail || !detail->DataPipeline())
            band->RebindComponents(New, Old);
    }
    for (TRepGroup *group : groups_) {
        if (group->BreakType() != btDataField)
            continue;
        // A group follows if it used the old pipeline, has no break name yet, or breaks on a field
        // the new one has. A group on a third pipeline breaking on "City" moves only if New has a
        // field "City". When New is null, only groups on the old pipeline are changed.
        if (group->DataPipeline() == Old ||
            (New && (group->BreakName().IsEmpty() || New->IndexOfField(group->BreakName()) >= 0)))
            group->SetDataPipeline(New);
    }
}

// --- units, page and printer ------------------------------------------------------------------

void TRepCustomReport::SetUnits(TRepUnitType Value)
{
    // Stored measures need no conversion here, because they are in thousandths of a millimetre
    // whatever the units.
    units_ = Value;
    PrinterSetup()->SetUnits(Value);
    for (TRepGroup *group : groups_)
        group->SetUnits(Value);
    for (TRepBand *band : bands_)
        band->SetUnits(Value);
    if (!isReading())
        SendDesignValue(designWindow_, dnUnitsChanged, Value);
}

void TRepCustomReport::LanguageChanged()
{
    TRepProducer::LanguageChanged();
    reloadDesignMenuCaptions();
    // The bands hand it on to their components, sub-reports to their child reports.
    for (TRepBand *band : std::vector<TRepBand *>(bands_))
        band->LanguageChanged();
    // The template keeps its own copy of the language index, so it has to be set again.
    template_.LanguageIndex = LanguageIndex();
    SendDesignNotice(designWindow_, dnLanguageChanged, nullptr);
}

void TRepCustomReport::PrinterSetupChanged()
{
    TRepProducer::PrinterSetupChanged();
    // The report's units take precedence over whatever the changed setup holds.
    PrinterSetup()->SetUnits(units_);
    // Setting true on a flag that is already true is intended: the call is made for the setter's
    // work, and only for sub-reports that share this report's setup.
    for (TRepBand *band : bands_)
        for (int i = 0; i < band->ComponentCount(); ++i)
            if (auto *sub = dynamic_cast<TRepSubReport *>(band->GetComponent(i)); sub && sub->ParentPrinterSetup())
                sub->SetParentPrinterSetup(true);
}

// Appends in depth-first order without clearing the list: if A holds B and C follows A, the result
// is A, B, C. The list does not own the reports.
void TRepCustomReport::CollectSubReports(std::vector<std::pair<String, TRepChildReport *>> &List) const
{
    for (TRepBand *band : bands_)
        for (int i = 0; i < band->ComponentCount(); ++i)
            if (auto *sub = dynamic_cast<TRepSubReport *>(band->GetComponent(i)); sub && sub->Report()) {
                List.emplace_back(sub->Caption(), sub->Report());
                sub->Report()->CollectSubReports(List);
            }
}

void TRepCustomReport::PageDefChanged()
{
    TRepProducer::PageDefChanged();
    pageLayoutChanged();
}

// --- generation -------------------------------------------------------------------------------

int TRepCustomReport::GetPageNo() const { return engine_->GetPageNo(); }
int TRepCustomReport::GetPageCount() const { return engine_->GetPageCount(); }
int TRepCustomReport::GetAbsolutePageNo() const { return engine_->PageNo; }
int TRepCustomReport::GetAbsolutePageCount() const { return engine_->PageCount; }
TDateTime TRepCustomReport::GetPrintDateTime() const { return engine_->PrintDateTime; }
int TRepCustomReport::GetBandSaveNo() const { return engine_->BandSaveNo(); }

// The event comes before the limit is checked. A limit of 3 stops the engine when page 3 ends; 0
// or less means no limit.
void TRepCustomReport::EnginePageEnded()
{
    fire(OnEndPage, this);
    if (pageLimit_ > 0 && GetPageNo() >= pageLimit_)
        engine_->StopGeneration();
}

// Nearly every setter ends here. The engine is left alone while the report is half read or being
// destroyed, and while printing, when a reset would disturb the pages under way.
void TRepCustomReport::Reset()
{
    TRepProducer::Reset();
    if (!isReading() && !IsDestroying() && !Printing())
        engine_->Reset();
}

// This only asks. An idle engine gets no request, so none is left over for the next run.
void TRepCustomReport::CancelGeneration()
{
    if (engine_->Busy)
        engine_->SetCancelRequested(true);
}

// Bands, groups and the engine hold their own states, so a change must reach all of them.
// ExcludeState has to cover the same objects, or one would stay in a state the report has left.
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

// Pipelines come first, then the engine, the groups, and each band followed by its components. A
// pipeline used by both the report and its detail band is listed twice. The pointers are borrowed.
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

// --- loading, old layouts, copies and names ---------------------------------------------------

void TRepCustomReport::Loaded()
{
    if (bands_.empty())
        CreateDefaultBands();
    // Numbers are stored with a decimal point but read with the local separator. With a comma
    // locale "12.5" must become "12,5", or TryStrToFloat would reject it.
    if (FormatSettings().DecimalSeparator != u'.') {
        LocalizeDecimalPoints(&columnPositions_);
        FixMemoTabStops(this);
    }
    TRepProducer::Loaded();
    // A report read from a template is not loaded from its template again.
    if (!SaveAsTemplate || (States() & rsTemplateLoading))
        return;
    // The main report is told before its sub-report's layout is replaced.
    if (TRepCustomReport *main = GetMainReport(); main && main != this)
        main->NotifyTemplateLoad(this);
    try {
        template_.LoadFromSaveTo();
    } catch (const std::exception &) {
        // The form still opens; its report keeps the layout it was stored with.
    }
}

void TRepCustomReport::DefineProperties(TFiler *Filer)
{
    TRepProducer::DefineProperties(Filer);
    auto *ancestor = dynamic_cast<TRepCustomReport *>(Filer->Ancestor());
    DefineMeasure(Filer, "mmColumnWidth", mmColumnWidth_, ancestor ? &ancestor->mmColumnWidth_ : nullptr);
    // Reads the unit names of older layouts. An unknown name leaves the units unchanged.
    const auto readRulerUnits = [this](TReader &Reader) {
        const String unit = Reader.ReadIdent();
        if (unit == "utPixels")
            SetUnits(utScreenPixels);
        else if (unit == "utInches")
            SetUnits(utInches);
        else if (unit == "utMillimeters")
            SetUnits(utMillimeters);
    };
    // There is no writer and the last argument is false, so the property is accepted on reading
    // but not written again.
    Filer->DefineProperty("RulerUnits", readRulerUnits, nullptr, false);
}

// A report kept as a template stores no bands or groups with its form; they are written only while
// the template itself is saved. Group bands are not passed here, only their groups.
void TRepCustomReport::GetChildren(const TGetChildProc &Proc, TComponent *)
{
    if (SaveAsTemplate && !(States() & rsTemplateSaving))
        return;
    for (TRepBand *band : bands_)
        if (isOwnBand(band))
            Proc(band);
    for (TRepGroup *group : groups_)
        Proc(group);
}

void TRepCustomReport::ConvertFromVersion(int Version)
{
    if (Version < 3000) {
        // The setup needs the report's units before any measure is converted.
        PrinterSetup()->SetUnits(units_);
        for (int i = 0; i < columnPositions_.Count(); ++i) {
            if (columnPositions_[i].IsEmpty())
                continue;
            double value = 0;
            // A position of "2.5" in inches becomes "63500". Text that is not a number becomes
            // empty, which leaves the column's place in the list.
            columnPositions_.SetStrings(i,
                                        TryStrToFloat(columnPositions_[i], value)
                                            ? IntToStr(UnitsToMMThousandths(units_, false, unitPrinter(), float(value)))
                                            : String());
        }
        mmColumnWidth_ = UnitsToMMThousandths(units_, false, unitPrinter(), legacyColumnWidth_);
        const int printable = PageDef()->PrintableWidth();
        // Without explicit positions, columns that are too wide are narrowed to fit. Three columns
        // of 70000 need 210000, so on a printable width of 190000 each becomes about 63333.
        if (columnPositions_.Count() == 0 && columns_ > 1 && printable < mmColumnWidth_ * columns_)
            SetColumnWidth(MMThousandthsToUnits(printable / columns_, units_, false, unitPrinter()));
        passSetting_ = psTwoPass;
    }
    for (TRepBand *band : std::vector<TRepBand *>(bands_))
        band->ConvertFromVersion(Version);
    for (TRepGroup *group : groups_)
        group->ConvertFromVersion(Version);
    // Marks the report as changed, since its measures now differ from the stored layout.
    SetModified(true);
}

// Settings are copied, but bands and groups are moved, so the source is left without them. A
// source that is not a report gives only the settings of the base class.
void TRepCustomReport::CopySettings(TRepProducer *Source)
{
    TRepProducer::CopySettings(Source);
    auto *source = dynamic_cast<TRepCustomReport *>(Source);
    if (!source)
        return;
    // The window is taken away for the duration, so the steps below send it no notices and ask no
    // questions.
    TRepDesignWindow *window = designWindow_;
    designWindow_ = nullptr;
    columns_ = source->columns_;
    columnPositions_.Assign(&source->columnPositions_);
    mmColumnWidth_ = source->mmColumnWidth_;
    SetDataPipeline(source->dataPipeline_);
    modified_ = source->modified_;
    pageLimit_ = source->pageLimit_;
    passSetting_ = source->passSetting_;
    SaveAsTemplate = source->SaveAsTemplate;
    SetUnits(source->units_);
    template_.Assign(&source->template_);
    OnEndColumn = source->OnEndColumn;
    OnEndFirstPass = source->OnEndFirstPass;
    OnEndPage = source->OnEndPage;
    OnEndSecondPass = source->OnEndSecondPass;
    OnStartColumn = source->OnStartColumn;
    OnStartFirstPass = source->OnStartFirstPass;
    OnStartPage = source->OnStartPage;
    OnStartSecondPass = source->OnStartSecondPass;
    // The own bands and groups go; the source's come over, group bands with their groups.
    freeBandsAndGroups();
    // Walks a copy, because SetReport takes the band out of the source's list.
    for (TRepBand *band : std::vector<TRepBand *>(source->bands_))
        if (isOwnBand(band))
            band->SetReport(this);
    for (TRepGroup *group : std::vector<TRepGroup *>(source->groups_))
        group->SetReport(this);
    designWindow_ = window;
    // The moved sub-reports' children still name the source's window.
    handDesignWindowToChildReports();
    Reset();
}

// The old window is told while it is still set and the new one once it is in place. The early
// return keeps a repeated call from sending the notices again.
void TRepCustomReport::SetDesignWindow(TRepDesignWindow *Window)
{
    if (Window == designWindow_)
        return;
    SendDesignNotice(designWindow_, dnDesignWindowReplacing, this);
    designWindow_ = Window;
    SetOwnerLink(Window);
    SendDesignNotice(designWindow_, dnDesignWindowReplaced, this);
    handDesignWindowToChildReports();
}

// There is one menu for each class name, built at the first request and kept by the report. A
// builder that returns none is remembered too and is not called again for that class.
TPopupMenu *TRepCustomReport::DesignMenu(TComponent *Object, const std::function<TPopupMenu *()> &Build)
{
    const String className = Object->ClassName();
    for (const auto &[name, menu] : designMenus_)
        if (name == className)
            return menu.get();
    TPopupMenu *menu = Build();
    if (menu)
        menu->OnPopup = [this, menu](TObject *) { designMenuPopup(menu); };
    designMenus_.emplace_back(className, menu);
    return menu;
}

// A menu is shared by all objects of a class, so its items are refreshed for the one it was opened
// on. The event fires last, so a handler sees the updated items. Without a popup component only
// the event fires.
void TRepCustomReport::designMenuPopup(TPopupMenu *Menu)
{
    if (const TComponent *on = Menu->PopupComponent)
        for (TRepBand *band : bands_) {
            if (band->DesignControl() == on || band->DesignArea() == on)
                band->UpdateDesignMenu(Menu);
            for (int i = 0; i < band->ComponentCount(); ++i)
                if (band->GetComponent(i)->DesignControl() == on)
                    band->GetComponent(i)->UpdateDesignMenu(Menu);
        }
    fire(DesignMenuPopup, Menu);
}

void TRepCustomReport::reloadDesignMenuCaptions()
{
    // The menu may be null, because DesignMenu also remembers classes without one.
    for (const auto &[name, menu] : designMenus_)
        if (menu)
            ReloadDesignMenuCaptions(menu.get(), LanguageIndex());
}

// Each child report's SetDesignWindow calls this in turn, so the window reaches sub-reports at any
// depth. A null window is passed on in the same way.
void TRepCustomReport::handDesignWindowToChildReports()
{
    for (TRepBand *band : bands_)
        for (int i = 0; i < band->ComponentCount(); ++i)
            if (auto *sub = dynamic_cast<TRepSubReport *>(band->GetComponent(i)); sub && sub->Report())
                sub->Report()->SetDesignWindow(designWindow_);
}

void TRepCustomReport::SetName(const String &NewName)
{
    const String oldName = Name();
    TRepProducer::SetName(NewName);
    if (States() & rsDesigning) {
        const auto follow = [&](TComponent *component) {
            const String name = component->Name();
            // Renaming "Report1" to "Invoice" turns "Report1Label2" into "InvoiceLabel2". Names
            // that do not start with the old name stay, and an empty old name changes none.
            if (!oldName.IsEmpty() && Pos(oldName, name) == 1)
                component->SetName(Name() + Copy(name, oldName.Length() + 1, name.Length()));
        };
        for (TRepGroup *group : groups_)
            follow(group);
        for (TRepBand *band : bands_) {
            follow(band);
            for (int i = 0; i < band->ComponentCount(); ++i)
                follow(band->GetComponent(i));
        }
    }
    SendDesignNotice(designWindow_, dnNameChanged, this);
    // The document name follows only while it still equals the old report name, so a title set by
    // hand is kept.
    if (PrinterSetup()->DocumentName() == oldName)
        PrinterSetup()->SetDocumentName(Name());
}
