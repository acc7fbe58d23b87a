/*
 * Keeps a band's measures, components and exported texts consistent, and passes changes between
 * the report and the components. Most setters store a value, then tell the designer and reset the
 * report; units, states, language and page starts go down to the components. Measures are held in
 * thousandths of a millimetre and converted on access. components_ gives the paint order and owns
 * its members, while saveList_ merely points to some of them. After reading, Loaded settles the
 * export order and ConvertFromVersion brings older layouts up to date.
 */
#include "reportengine/repBand.h"

#include "platform/core/errors.h"
#include "platform/core/filer.h"
#include "platform/core/numeric.h"
#include "platform/core/rtti.h"
#include "reportengine/repComponent.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repLang.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"

#include <algorithm>

namespace {

// 50 screen pixels.
constexpr int DefaultBandHeight = 13229;

constexpr int ZeroHeightMessage = 296;
constexpr int BeyondPageMessage = 297;

// Removes every occurrence; a value that is not in the list changes nothing, so callers need not
// look first.
template <typename T>
void eraseValue(std::vector<T> &list, const T &value)
{
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

template <typename T>
int indexOf(const std::vector<T> &list, const T &value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : int(found - list.begin());
}

}  // namespace

TRepBand::TRepBand(TComponent *AOwner) : TRepCacheable(AOwner), mmHeight_(DefaultBandHeight) {}

TRepBand::~TRepBand()
{
    // The notice goes out while report_ is still set, since the design window is reached through
    // it.
    if (report_)
        SendDesignNotice(report_->DesignWindow(), dnBandDestroying, this);
    if (designControl_ || designArea_)
        DestroyDesignControls();
    for (TRepComponent *component : components_)
        component->ForgetAsBreak();
    SetReport(nullptr);
    // Nothing here shortens the list: each deleted component must take itself out through
    // RemoveComponent, or the loop would delete the same pointer again. The report is already
    // left, so those removals reset nothing.
    while (!components_.empty())
        delete components_.back();
}

// --- the report -------------------------------------------------------------------------------

void TRepBand::SetReport(TRepCustomReport *Report)
{
    // The old report is left completely before report_ changes, because the design controls and
    // the band list entry are tied to it. Setting the same report again runs the whole cycle; null
    // stops after this part.
    if (report_) {
        if (designControl_ || designArea_)
            DestroyDesignControls();
        report_->RemoveBand(this);
    }
    report_ = Report;
    if (!report_)
        return;
    // report_ is already set here, so whatever AddBand or a component asks of the band is answered
    // from the new report.
    report_->AddBand(this);
    for (TRepComponent *component : components_)
        component->ReportAssigned();
    SetDesignCaption(GetDescription());
    SetUnits(report_->Units());
    if (report_->States() & rsDesigning)
        CreateDesignControls();
    // Both directions are needed: a band that comes from a report showing data must not keep the
    // state in one that does not.
    if (report_->States() & rsShowData)
        IncludeState(rsShowData);
    else
        ExcludeState(rsShowData);
}

void TRepBand::InvalidateReport()
{
    if (report_)
        report_->Reset();
}

bool TRepBand::IsGenerating() const { return report_ && report_->Generating(); }

int TRepBand::GetLanguageIndex() const { return report_ ? report_->GetLanguageIndex() : EnglishLanguageBase; }

TRepPrinter *TRepBand::GetPrinter() const { return report_ ? report_->GetPrinter() : SharedPrinter(); }

void TRepBand::PropertyChanged()
{
    // The designer hears of changes made in design, but not of those made while pages are being
    // generated.
    if (report_ && (States() & rsDesigning) && !report_->Generating())
        SendDesignNotice(report_->DesignWindow(), dnPropertyChanged, this);
}

// --- measures ---------------------------------------------------------------------------------

void TRepBand::SetmmHeight(int Value)
{
    // An empty band, or one without a report, does take 0; a negative value is then stored as 0.
    if (Value <= 0 && !components_.empty() && report_) {
        refuseHeight(ZeroHeightMessage);
        return;
    }
    if (report_ && Value != mmHeight_) {
        const int printable = report_->PageDef()->PrintableHeight();
        // A printable height of 0 or less sets no limit.
        if (printable > 0 && Value > printable) {
            refuseHeight(BeyondPageMessage);
            return;
        }
    }
    const int delta = Value - mmHeight_;
    mmHeight_ = std::max(Value, 0);
    placeDesignControls(delta);
    // The loop runs over a copy, so a change to the band's list during a move cannot upset it.
    // Example: the height goes from 20000 to 15000, so delta is -5000. A component at 12000, 5000
    // high, ends at 17000 and moves to 7000; one at 3000, 13000 high, would land at -2000 and
    // stops at 0.
    for (TRepComponent *component : std::vector<TRepComponent *>(components_))
        if (component->mmTop() + component->mmHeight() > mmHeight_)
            component->SetmmTop(std::max(component->mmTop() + delta, 0));
    // Called although the width is the same: components that fit themselves to their parent must
    // also follow the new height.
    PageWidthChanged();
    if (report_)
        SendDesignNotice(report_->DesignWindow(), dnBandHeightChanged, this);
    InvalidateReport();
}

void TRepBand::SetmmBottomOffset(int Value)
{
    mmBottomOffset_ = Value;
    PropertyChanged();
    InvalidateReport();
}

void TRepBand::SetmmPrintPosition(int Value)
{
    mmPrintPosition_ = Value;
    PropertyChanged();
    InvalidateReport();
}

int TRepBand::GetBandWidth() const
{
    if (!report_)
        return 0;
    if (report_->Columns() > 1 && UsesColumnWidth())
        return report_->mmColumnWidth();
    return report_->PageDef()->PrintableWidth();
}

// Printer pixels count at the printer's resolution; other units need no printer.
TRepMeasuringDevice *TRepBand::unitPrinter() const { return units_ == utPrinterPixels ? GetPrinter() : nullptr; }

float TRepBand::toUnits(int value) const { return MMThousandthsToUnits(value, units_, true, unitPrinter()); }

int TRepBand::fromUnits(float value) const { return UnitsToMMThousandths(units_, true, unitPrinter(), value); }

void TRepBand::SetUnits(TRepUnitType Value)
{
    // The stored thousandths stay as they are; what changes is the unit used on access, here and
    // in the components.
    units_ = Value;
    for (TRepComponent *component : components_)
        component->SetUnits(Value);
}

float TRepBand::Height() { return toUnits(mmHeight_); }
float TRepBand::BottomOffset() { return toUnits(mmBottomOffset_); }
float TRepBand::PrintPosition() { return toUnits(mmPrintPosition_); }

void TRepBand::SetHeight(float Value)
{
    // A stored height may still be in an older layout's unit, so it is kept raw. A 50 read from a
    // layout before version 2097 stays 50 until ConvertFromVersion turns it from screen pixels
    // into 13229.
    if (IsReading())
        mmHeight_ = int(Trunc(Value));
    else
        SetmmHeight(fromUnits(Value));
}

void TRepBand::SetBottomOffset(float Value) { SetmmBottomOffset(fromUnits(Value)); }

void TRepBand::SetPrintPosition(float Value) { SetmmPrintPosition(fromUnits(Value)); }

void TRepBand::SetPrintHeight(TRepPrintHeightType Value)
{
    // An unchanged value returns early and so does not cost the report a reset.
    if (Value == printHeight_)
        return;
    printHeight_ = Value;
    PropertyChanged();
    InvalidateReport();
}

void TRepBand::SetVisible(bool Value)
{
    visible_ = Value;
    // While a layout is read the value is merely stored, with no notice to the designer and no
    // reset of the report.
    if (IsReading())
        return;
    PropertyChanged();
    InvalidateReport();
}

void TRepBand::SetSave(bool Value)
{
    save_ = Value;
    if (IsReading())
        return;
    PropertyChanged();
    InvalidateReport();
}

void TRepBand::SetPrintCount(int Value)
{
    printCount_ = Value;
    if (IsReading())
        return;
    PropertyChanged();
    InvalidateReport();
}

// --- components -------------------------------------------------------------------------------

void TRepBand::AddComponent(TRepComponent *Component)
{
    components_.push_back(Component);
    // Components share the band's owner; ChangeOwner keeps it so when the band itself moves.
    if (Component->Owner() != Owner())
        Component->ChangeOwner(Owner());
    if (auto *text = dynamic_cast<TRepCustomText *>(Component); text && text->Save())
        AddSaved(text);
    // Reading leaves the height type alone, even for a stretching component, and does not reset
    // the report.
    if (IsReading())
        return;
    // A band that stays static cannot make room for what a stretching component grows by.
    if (Component->IsStretching() && printHeight_ == phStatic)
        SetPrintHeight(phDynamic);
    InvalidateReport();
}

void TRepBand::RemoveComponent(TRepComponent *Component)
{
    // Both lists drop the pointer, so a text that leaves the band is no longer exported. The
    // component is not freed here.
    eraseValue(components_, Component);
    eraseValue(saveList_, Component);
    InvalidateReport();
}

int TRepBand::IndexOfComponent(const TRepComponent *Component) const
{
    return indexOf(components_, const_cast<TRepComponent *>(Component));
}

bool TRepBand::FindComponentByName(const String &Name, int &Index) const
{
    const auto found =
        std::find_if(components_.begin(), components_.end(), [&](const TRepComponent *c) { return c->Name() == Name; });
    // The first match wins; without one Index becomes -1 and the result is false.
    Index = found == components_.end() ? -1 : int(found - components_.begin());
    return Index >= 0;
}

void TRepBand::MoveComponent(int From, int To)
{
    if (From < 0 || From >= ComponentCount())
        return;
    // To is the place in the finished list. Moving 0 to 2 in A B C D first leaves B C D, then
    // gives B C A D. A target out of range goes to the nearest end, whereas a bad From does
    // nothing.
    To = std::clamp(To, 0, ComponentCount() - 1);
    TRepComponent *moved = components_[size_t(From)];
    components_.erase(components_.begin() + From);
    components_.insert(components_.begin() + To, moved);
}

void TRepBand::BringComponentToFront(TRepComponent *Component)
{
    const int index = IndexOfComponent(Component);
    // The last component is painted last and so lies on top.
    if (index >= 0)
        MoveComponent(index, ComponentCount() - 1);
}

void TRepBand::SendComponentToBack(TRepComponent *Component)
{
    const int index = IndexOfComponent(Component);
    if (index >= 0)
        MoveComponent(index, 0);
}

void TRepBand::RebindComponents(TRepDataPipeline *New, TRepDataPipeline *Old)
{
    for (TRepComponent *component : std::vector<TRepComponent *>(components_)) {
        // Components not set to follow the band's pipeline keep their own.
        if (!component->IsDataAware() || !component->ParentDataPipeline())
            continue;
        // With New null, components on Old are left without a pipeline and the second case does
        // not apply. A component without a pipeline whose field is "City" takes New if New has a
        // field of that name.
        if (Old && component->DataPipeline() == Old)
            component->SetDataPipeline(New);
        else if (!component->DataPipeline() && New &&
                 (component->DataField().IsEmpty() || New->IndexOfField(component->DataField()) >= 0))
            component->SetDataPipeline(New);
    }
}

void TRepBand::AddSaved(TRepComponent *Component)
{
    // A component stands in the export list once, so adding it again keeps its place.
    if (IndexOfSaved(Component) < 0)
        saveList_.push_back(Component);
}

void TRepBand::InsertSaved(int Index, TRepComponent *Component)
{
    // Taken out first, so that Index counts without the component and the clamp uses the shorter
    // list. Inserting A at 5 into A B C leaves B C, limits 5 to 2 and gives B C A.
    eraseValue(saveList_, Component);
    saveList_.insert(saveList_.begin() + std::clamp(Index, 0, SavedCount()), Component);
}

void TRepBand::RemoveSaved(TRepComponent *Component) { eraseValue(saveList_, Component); }

void TRepBand::rebuildSaveList()
{
    // The texts in the order their stored SaveOrder gives, where it lies within the band; texts
    // with Save and no such order follow, in the band's order, rather than not being exported.
    std::vector<TRepCustomText *> ordered;
    for (TRepComponent *component : components_) {
        auto *text = dynamic_cast<TRepCustomText *>(component);
        if (text && text->Save() && text->LoadedSaveOrder() >= 0 && text->LoadedSaveOrder() < ComponentCount())
            ordered.push_back(text);
    }
    // Three texts with the orders 2, -1 and 0 end up as third, first, second: the -1 is left to
    // the last pass. Equal orders keep the band's order, as the sort is stable.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TRepCustomText *a, const TRepCustomText *b) {
        return a->LoadedSaveOrder() < b->LoadedSaveOrder();
    });
    saveList_.assign(ordered.begin(), ordered.end());
    // AddSaved skips the texts already placed, so this pass appends just the rest.
    for (TRepComponent *component : components_)
        if (auto *text = dynamic_cast<TRepCustomText *>(component); text && text->Save())
            AddSaved(text);
}

int TRepBand::IndexOfSaved(const TRepComponent *Component) const
{
    return indexOf(saveList_, const_cast<TRepComponent *>(Component));
}

// --- what the engine and the report call ------------------------------------------------------

void TRepBand::ChangeOwner(TComponent *NewOwner)
{
    // The band and its components move together, which keeps the shared owner that AddComponent
    // sets up.
    MoveToOwner(this, NewOwner);
    for (TRepComponent *component : components_)
        component->ChangeOwner(NewOwner);
}

// The base has no way to lay out or print; a kind that is to be generated overrides these three.
void TRepBand::CalculateComponents(TRepDataPipeline *, TRepDataPipeline *) { AbstractOperation(); }
void TRepBand::Generate() { AbstractOperation(); }
void TRepBand::PrepareForGeneration() { AbstractOperation(); }

TRepDataPipeline *TRepBand::GetDataPipeline() const { return report_ ? report_->DataPipeline() : nullptr; }

void TRepBand::LanguageChanged()
{
    // The description may be worded in the report's language, so the caption is built again.
    SetDesignCaption(GetDescription());
    for (TRepComponent *component : components_)
        component->LanguageChanged();
}

void TRepBand::PageStarting()
{
    for (TRepComponent *component : components_)
        component->PageStarting();
}

void TRepBand::PageWidthChanged()
{
    placeDesignControls(0);
    for (TRepComponent *component : components_)
        component->FitToParent();
}

void TRepBand::ConvertFromVersion(int Version)
{
    // The old handler is looked up by name on the report's owner; when it is not found,
    // BeforePrint stays as it was.
    if (Version < 1270 && report_ && report_->Owner() && !LegacyOnPrint.IsEmpty())
        if (auto handler = MethodAddress<void(TObject *)>(report_->Owner(), LegacyOnPrint))
            BeforePrint = handler;
    // The steps run from the oldest format to the newest. The band's height and then its
    // components must be in thousandths before the bottom offset below is worked out from them.
    if (Version < 2097 && report_)
        mmHeight_ = UnitsToMMThousandths(utScreenPixels, true, nullptr, float(mmHeight_));
    for (TRepComponent *component : components_)
        component->ConvertFromVersion(Version);
    if (Version < 3000 && report_ && printHeight_ == phDynamic) {
        int lowest = 0;
        for (const TRepComponent *component : components_)
            lowest = std::max(lowest, component->mmTop() + component->mmHeight());
        // Keeps the gap below the lowest component of a dynamic band: with a height of 13229 and a
        // lowest edge at 10000 the offset becomes 3229. A band whose lowest edge is 0, such as an
        // empty one, keeps its offset.
        if (lowest != 0)
            mmBottomOffset_ = mmHeight_ - lowest;
    }
}

void TRepBand::IncludeState(TRepStates States)
{
    // The band takes the state before its components do, and ExcludeState goes the other way
    // round, so a component never has its state changed while the band lacks it.
    TRepCacheable::IncludeState(States);
    for (TRepComponent *component : components_)
        component->IncludeState(States);
}

void TRepBand::ExcludeState(TRepStates States)
{
    for (TRepComponent *component : components_)
        component->ExcludeState(States);
    TRepCacheable::ExcludeState(States);
}

TComponent *TRepBand::GetParentComponent() const { return report_; }

void TRepBand::SetParentComponent(TComponent *Value)
{
    // A parent that is not a report, null included, is ignored and leaves the current report in
    // place.
    if (auto *report = dynamic_cast<TRepCustomReport *>(Value))
        SetReport(report);
}

void TRepBand::GetChildren(const TGetChildProc &Proc, TComponent *)
{
    // A component whose parent object is not the band is passed over, so it is not streamed as the
    // band's direct child.
    for (TRepComponent *component : components_)
        if (component->GetParentObject() == this)
            Proc(component);
}

void TRepBand::DefineProperties(TFiler *Filer)
{
    TRepCacheable::DefineProperties(Filer);
    // Null without an ancestor or when it is not a band; the measures then have no inherited value
    // to compare with.
    auto *ancestor = dynamic_cast<TRepBand *>(Filer->Ancestor());
    DefineMeasure(Filer, "mmBottomOffset", mmBottomOffset_, ancestor ? &ancestor->mmBottomOffset_ : nullptr);
    DefineMeasure(Filer, "mmHeight", mmHeight_, ancestor ? &ancestor->mmHeight_ : nullptr);
    DefineMeasure(Filer, "mmPrintPosition", mmPrintPosition_, ancestor ? &ancestor->mmPrintPosition_ : nullptr);
    // What older layouts stored: the handler ConvertFromVersion binds, and values now dropped.
    ReadLegacyProperty(Filer, "OnPrint", LegacyOnPrint, lvIdent);
    // These names are still accepted, so that an older layout holding them can be read; their
    // values go nowhere.
    IgnoreLegacyProperty(Filer, "OnSaveLineEnd", lvIdent);
    IgnoreLegacyProperty(Filer, "OnSaveLineStart", lvIdent);
    IgnoreLegacyProperty(Filer, "Left", lvNumber);
    IgnoreLegacyProperty(Filer, "Top", lvNumber);
}

void TRepBand::Loaded()
{
    TRepCacheable::Loaded();
    // Waits until reading is over, because the order depends on each text's stored SaveOrder and
    // on the final number of components.
    rebuildSaveList();
}
