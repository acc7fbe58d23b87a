/*
 * Places a printable in a band, and optionally in a region of that band, and keeps its bounds,
 * pipeline, units and design state in step with them. SetBand is the centre: it leaves the old
 * band, takes over settings from the new one and remembers the band's kind and group for streams.
 * The bounds setters give way to the parent's size where a parent flag is set, and FitToParent
 * then does the sizing. Design window, printer, language and report are all reached through the
 * band, with fallbacks when there is none.
 */
#include "reportengine/repComponent.h"

#include "platform/core/filer.h"
#include "platform/core/rtti.h"
#include "reportengine/PpTmDlg.h"
#include "reportengine/repBands.h"
#include "reportengine/repBarCode.h"
#include "reportengine/repCalc.h"
#include "reportengine/repCmpReg.h"
#include "reportengine/repCtrls.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repGraphic.h"
#include "reportengine/repGroup.h"
#include "reportengine/repImage.h"
#include "reportengine/repLang.h"
#include "reportengine/repMemo.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repRegion.h"
#include "reportengine/repRichTx.h"
#include "reportengine/repSubRpt.h"
#include "reportengine/repTmEDlg.h"

#include <algorithm>

namespace {

// The component classes a designer offers, by tool bar and position, with the message number
// of their hint, and the template dialogs; registered when the engine starts.
const bool repComponentRegistered = [] {
    // Works in whatever order the units are initialized, since the hooks hold constant addresses
    // and the class list is made on first use.
    RegisterRepComponent(ComponentClassOf<TRepLabel>(), "Standard Components", 0, 172);
    RegisterRepComponent(ComponentClassOf<TRepMemo>(), "Standard Components", 1, 175);
    RegisterRepComponent(ComponentClassOf<TRepDBText>(), "Data Components", 0, 167);
    RegisterRepComponent(ComponentClassOf<TRepCalc>(), "Standard Components", 3, 162);
    RegisterRepComponent(ComponentClassOf<TRepDBCalc>(), "Data Components", 3, 164);
    RegisterRepComponent(ComponentClassOf<TRepDBMemo>(), "Data Components", 1, 166);
    RegisterRepComponent(ComponentClassOf<TRepRegion>(), "Advanced Components", 0, 368);
    RegisterRepComponent(ComponentClassOf<TRepSubReport>(), "Advanced Components", 1, 369);
    RegisterRepComponent(ComponentClassOf<TRepImage>(), "Standard Components", 4, 170);
    RegisterRepComponent(ComponentClassOf<TRepShape>(), "Standard Components", 5, 178);
    RegisterRepComponent(ComponentClassOf<TRepLine>(), "Standard Components", 6, 174);
    RegisterRepComponent(ComponentClassOf<TRepDBImage>(), "Data Components", 4, 165);
    RegisterRepComponent(ComponentClassOf<TRepBarCode>(), "Standard Components", 7, 460);
    RegisterRepComponent(ComponentClassOf<TRepDBBarCode>(), "Data Components", 5, 461);
    RegisterRepComponent(ComponentClassOf<TRepRichText>(), "Standard Components", 2, 351);
    RegisterRepComponent(ComponentClassOf<TRepDBRichText>(), "Data Components", 2, 352);
    RegisterForm<TRepCustomTemplateDialog, TRepTemplateDialog>();
    RegisterForm<TRepCustomTemplateErrorDialog, TRepTemplateErrorDialog>();
    // The components take the printable's published properties.
    PublishProperties<TRepComponent, TRepPrintable>();
    // The value only serves to have the block run once, at program start.
    return true;
}();

}  // namespace

TRepComponent::TRepComponent(TComponent *AOwner) : TRepPrintable(AOwner) {}

TRepComponent::~TRepComponent()
{
    // The design window and the report's groups are both found through the band, so the notice and
    // ForgetAsBreak have to come before the band is let go.
    DesignNotice(dnComponentDestroying);
    ForgetAsBreak();
    SetBand(nullptr);
}

void TRepComponent::SetBand(TRepBand *Band)
{
    if (band_)
        band_->RemoveComponent(this);
    band_ = Band;
    // A move from band to band keeps the design control; only a component left without a band
    // loses it.
    if (!band_ && DesignControl())
        DestroyDesignControl();
    if (band_) {
        if (band_->States() & rsDesigning)
            CreateDesignControl();
        SetUnits(band_->Units());
        band_->AddComponent(this);
        // Inside a region the size comes from the region, so the band's size is applied only when
        // the band is the direct parent.
        if (GetParentObject() == band_)
            FitToParent();
        if (band_->States() & rsShowData)
            IncludeState(rsShowData);
        else
            ExcludeState(rsShowData);
        // Both values outlive the band: SetBand(nullptr) leaves them alone, so they still tell
        // where the component belonged. The group number is -1 outside a group band.
        bandType_ = band_->BandKind();
        const auto *groupBand = dynamic_cast<const TRepGroupBand *>(band_);
        groupNo_ = groupBand && groupBand->Group() ? groupBand->Group()->GroupIndex() : -1;
    }
    PropertyChanged();
    InvalidateDesign();
    LayoutChanged();
}

void TRepComponent::SetParentComponent(TComponent *Value)
{
    // A parent of another kind, or none, changes nothing.
    if (auto *region = dynamic_cast<TRepCustomRegion *>(Value))
        SetRegion(region);
    else if (auto *band = dynamic_cast<TRepBand *>(Value))
        SetBand(band);
}

TComponent *TRepComponent::GetParentObject() const
{
    // A component in a region still has its band, so the region has to be asked first.
    if (region_)
        return region_;
    return band_;
}

TRepLayoutArea *TRepComponent::LayoutArea() const
{
    if (region_)
        return region_;
    return dynamic_cast<TRepCustomBand *>(band_);
}

void TRepComponent::SetRegion(TRepCustomRegion *Region)
{
    if (Region == region_)
        return;
    TRepCustomRegion *old = region_;
    // Switched before either region is told, so a region that asks the component during ChildLeft
    // or ChildJoined already gets the new answer.
    region_ = Region;
    if (old)
        old->ChildLeft(this);
    if (region_)
        region_->ChildJoined(this);
    if (parentWidth_ || parentHeight_)
        FitToParent();
    PropertyChanged();
    LayoutChanged();
}

void TRepComponent::DefineProperties(TFiler *Filer)
{
    TRepPrintable::DefineProperties(Filer);
    // Where the component belongs, for a stream read without its band.
    auto *ancestor = dynamic_cast<TRepComponent *>(Filer->Ancestor());
    // Copied, so that the writers do not depend on the component itself.
    const int bandType = bandType_;
    const int groupNo = groupNo_;
    Filer->DefineProperty(
        "BandType", [this](TReader &Reader) { SetBandType(Reader.ReadInteger()); },
        [bandType](TWriter &Writer) { Writer.WriteInteger(bandType); }, !ancestor || ancestor->bandType_ != bandType);
    // Written only for a real group, and only where it differs from the ancestor: group 1 over an
    // ancestor with group 1 is left out, over one with group 0 it is stored.
    Filer->DefineProperty(
        "GroupNo", [this](TReader &Reader) { SetGroupNo(Reader.ReadInteger()); },
        [groupNo](TWriter &Writer) { Writer.WriteInteger(groupNo); },
        groupNo >= 0 && (!ancestor || ancestor->groupNo_ != groupNo));
}

void TRepComponent::SetBandType(int Value)
{
    // Once there is a band, its own kind counts, as set by SetBand; a value from a stream is taken
    // only before that.
    if (!band_)
        bandType_ = Value;
}

void TRepComponent::SetParentDataPipeline(bool Value)
{
    // The flag is set before the pipeline: SetDataPipeline then sees the band's own pipeline and
    // leaves the flag on.
    parentDataPipeline_ = Value;
    if (Value && band_ && band_->GetDataPipeline() != DataPipeline())
        SetDataPipeline(band_->GetDataPipeline());
}

void TRepComponent::SetDataPipeline(TRepDataPipeline *Value)
{
    TRepPrintable::SetDataPipeline(Value);
    // While a layout is read, the band's pipeline may not be in place yet, so a difference says
    // nothing and the stored flag stays.
    if (IsReading() || (States() & rsTemplateLoading))
        return;
    // Choosing a pipeline other than the band's ends the following of the band.
    if (band_ && parentDataPipeline_ && band_->GetDataPipeline() != Value)
        parentDataPipeline_ = false;
}

void TRepComponent::SetParentHeight(bool Value)
{
    parentHeight_ = Value;
    parentSizeChanged(Value);
}

void TRepComponent::SetParentWidth(bool Value)
{
    parentWidth_ = Value;
    parentSizeChanged(Value);
}

// The design control follows the component's bounds, so it follows the parent's size with them.
void TRepComponent::parentSizeChanged(bool Fit)
{
    // Turning the flag off keeps the current size; the component merely stops following.
    if (Fit)
        FitToParent();
    if (DesignControl())
        DesignNotice(dnParentSizeChanged);
}

void TRepComponent::SetResetGroup(TRepGroup *Value)
{
    // Returning early also avoids unlinking and relinking the same group and marking the layout as
    // changed for nothing.
    if (Value == resetGroup_)
        return;
    // Linked, so that a group that goes away is forgotten.
    if (resetGroup_)
        RemoveLink(resetGroup_);
    resetGroup_ = Value;
    if (resetGroup_)
        AddLink(resetGroup_);
    PropertyChanged();
    LayoutChanged();
}

void TRepComponent::LinkNotify(TRepCommunicator *Communicator, int Operation)
{
    TRepPrintable::LinkNotify(Communicator, Operation);
    // The fields are cleared directly and not through the setters: the sender is being destroyed,
    // and SetRegion would call ChildLeft on it.
    if (Operation == lnRemove && Communicator == resetGroup_)
        resetGroup_ = nullptr;
    if (Operation == lnRemove && Communicator == region_)
        region_ = nullptr;
}

// --- geometry ---------------------------------------------------------------------------------

void TRepComponent::GetParentBounds(TRect &Rect) const
{
    // A region's rectangle starts at the region's own position, so its children share the region's
    // coordinates, while a band's starts at 0, 0. With neither parent the component's own bounds
    // come back, and fitting to them changes nothing.
    if (region_)
        Rect = Bounds(region_->mmLeft(), region_->mmTop(), region_->mmWidth(), region_->mmHeight());
    else if (band_)
        Rect = ::Rect(0, 0, band_->GetBandWidth(), band_->mmHeight());
    else
        Rect = Bounds(mmLeft_, mmTop_, mmWidth_, mmHeight_);
}

void TRepComponent::FitToParent()
{
    // While reading, the stored bounds stand.
    if (IsReading() || !(parentWidth_ || parentHeight_))
        return;
    TRect parent;
    GetParentBounds(parent);
    const int width = parent.Right - parent.Left;
    const int height = parent.Bottom - parent.Top;
    // Goes through SetBounds because the single setters return at once while their parent flag is
    // on. In a region at 10, 20 sized 100 by 50, a component with only the parent width gets left
    // 10 and width 100 and keeps its top and height.
    if (parentWidth_ && parentHeight_)
        SetBounds(parent.Left, parent.Top, width, height);
    else if (parentWidth_)
        SetBounds(parent.Left, mmTop_, width, mmHeight_);
    else
        SetBounds(mmLeft_, parent.Top, mmWidth_, height);
}

void TRepComponent::SetmmLeft(int Value)
{
    // The parent's width fixes the left edge as well as the width, so both setters refuse.
    if (parentWidth_)
        return;
    // Limits the left edge only: in a band 200 wide, -5 becomes 0 and 250 becomes 200, but the
    // component may still reach past the right side.
    Value = std::max(Value, 0);
    if (band_)
        Value = std::min(Value, band_->GetBandWidth());
    if (Value != mmLeft_)
        TRepPrintable::SetmmLeft(Value);
}

void TRepComponent::SetmmTop(int Value)
{
    if (parentHeight_)
        return;
    Value = std::max(Value, 0);
    // The band's height limits the top only in design. Otherwise a top below that height is
    // accepted.
    if (band_ && designing())
        Value = std::min(Value, band_->mmHeight());
    if (Value != mmTop_)
        TRepPrintable::SetmmTop(Value);
}

void TRepComponent::SetmmWidth(int Value)
{
    if (parentWidth_)
        return;
    Value = std::max(Value, 0);
    if (Value != mmWidth_)
        TRepPrintable::SetmmWidth(Value);
}

void TRepComponent::SetmmHeight(int Value)
{
    if (parentHeight_)
        return;
    Value = std::max(Value, 0);
    if (Value != mmHeight_)
        TRepPrintable::SetmmHeight(Value);
}

void TRepComponent::SetBounds(int Left, int Top, int Width, int Height)
{
    if (band_ && designing()) {
        // std::clamp requires an upper limit not below the lower one, so a negative band size
        // counts as 0. Outside design the bounds pass through unchanged.
        Top = std::clamp(Top, 0, std::max(band_->mmHeight(), 0));
        Left = std::clamp(Left, 0, std::max(band_->GetBandWidth(), 0));
    }
    TRepPrintable::SetBounds(Left, Top, Width, Height);
}

void TRepComponent::BringToFront()
{
    // The last child is the front one: of four children, this one moves to index 3. In a region
    // only the order among the region's children changes, not the band's.
    if (region_)
        region_->MoveChild(this, region_->ChildCount() - 1);
    else if (band_)
        band_->BringComponentToFront(this);
    PropertyChanged();
}

void TRepComponent::SendToBack()
{
    if (region_)
        region_->MoveChild(this, 0);
    else if (band_)
        band_->SendComponentToBack(this);
    PropertyChanged();
}

// --- what a printable asks of its report ------------------------------------------------------

TRepDesignWindow *TRepComponent::GetDesignWindow()
{
    // Null without a band or a report, and the design notice helpers accept a null window.
    return band_ && band_->Report() ? band_->Report()->DesignWindow() : nullptr;
}

int TRepComponent::GetLanguageIndex() { return band_ ? band_->GetLanguageIndex() : EnglishLanguageBase; }

// Without a band the shared printer answers, so a component that stands alone can still ask for
// one.
TRepPrinter *TRepComponent::GetPrinter() { return band_ ? band_->GetPrinter() : SharedPrinter(); }

bool TRepComponent::IsGenerating()
{
    // The main report's flag decides, not that of the report the band belongs to, so a component
    // in a nested report also knows that pages are being made.
    TRepCustomReport *report = band_ ? band_->Report() : nullptr;
    return report && report->GetMainReport() && report->GetMainReport()->Generating();
}

void TRepComponent::LayoutChanged()
{
    if (band_)
        band_->InvalidateReport();
}

void TRepComponent::SetName(const String &NewName)
{
    // Taken before the base class changes the name, since the groups are searched by the old one.
    // The new name is read back afterwards, so the groups get what was really stored.
    const String oldName = Name();
    TRepPrintable::SetName(NewName);
    renameInBreaks(oldName, Name());
}

// Uses the rename with an empty new name. It needs the band to find the groups, so it must run
// while the component is still in one.
void TRepComponent::ForgetAsBreak() { renameInBreaks(Name(), String()); }

void TRepComponent::renameInBreaks(const String &OldName, const String &NewName)
{
    // Groups refer to their break component by name, so every group of the report is told; more
    // than one may use the same component. Without a band or report there are no groups to reach.
    TRepCustomReport *report = band_ ? band_->Report() : nullptr;
    for (int i = 0; report && i < report->GroupCount(); ++i)
        report->GetGroup(i)->RenameBreakComponent(OldName, NewName);
}
