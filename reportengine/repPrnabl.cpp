/*
 * Gives printable objects their shared behaviour: storing look, data binding and rectangle, and
 * keeping the per-page print flags. A setter typically stores its value first and then sends the
 * news on: InvalidateDesign for the design picture, PropertyChanged for the design window,
 * LayoutChanged for the report. Sizes live in thousandths of a millimetre, and the setters in
 * units or pixels convert and pass through the mm setters, except while a stream is being read.
 * For a page, ResetPrintState, BeginPrint, ComputeSize, DrawToPage and EndPrint work on the same
 * flags, so their order matters.
 */
#include "reportengine/repPrnabl.h"

#include "platform/core/errors.h"
#include "platform/core/filer.h"
#include "platform/core/numeric.h"
#include "platform/core/rtti.h"
#include "platform/ui/paintbox.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repDsgnCt.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repPage.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"

#include <exception>

namespace {

// A new object is 65 by 17 screen pixels.
constexpr int DefaultWidthPixels = 65;
constexpr int DefaultHeightPixels = 17;

// Every printable object tells its OnPrint; the classes publish the rest of what they have.
const bool repPrnablPublished = [] {
    // The registration runs as the initialiser of this constant, before the program's own code
    // uses the class; the bool exists to give it a place to run.
    PublishProperties<TRepPrintable>().event("OnPrint", &TRepPrintable::OnPrint);
    return true;
}();

}  // namespace

int TRepPrintable::ToPixels(int mm, bool vertical)
{
    return int(MMThousandthsToUnits(mm, utScreenPixels, vertical, nullptr));
}

// The inverse of ToPixels, through the screen's resolution: at 96 pixels an inch, 96 pixels are
// 25400 thousandths.
int TRepPrintable::FromPixels(int pixels, bool vertical)
{
    return UnitsToMMThousandths(utScreenPixels, vertical, nullptr, float(pixels));
}

// The size is put straight into the fields, so no bounds or layout notice goes out from a
// half-built object. The font reports its changes to FontChanged, which also covers changes made
// through the pointer that Font() hands out.
TRepPrintable::TRepPrintable(TComponent *AOwner)
    : TRepCacheable(AOwner), mmWidth_(FromPixels(DefaultWidthPixels, false)),
      mmHeight_(FromPixels(DefaultHeightPixels, true))
{
    font_.OnChange = [this](TObject *) { FontChanged(); };
}

// The selection and the design control are let go before the pipeline. Virtual calls made from
// here reach this class's versions, because the derived parts are already gone.
TRepPrintable::~TRepPrintable()
{
    if (SelectionObject)
        SelectionObject->SetPrintable(nullptr);
    SetDesignControl(nullptr);
    SetClientPipeline(this, dataPipeline_, nullptr);
}

void TRepPrintable::DesignNotice(int Message) { SendDesignNotice(GetDesignWindow(), Message, this); }

void TRepPrintable::PropertyChanged()
{
    // Changes made while pages are generated or a template loads are not edits, so the design
    // window does not hear of them.
    if (IsGenerating() || (States() & (rsDesignerQuiet | rsTemplateLoading)))
        return;
    DesignNotice(dnPropertyChanged);
}

// --- the look ---------------------------------------------------------------------------------

void TRepPrintable::SetAlignment(TAlignment Value)
{
    if (Value == alignment_)
        return;
    alignment_ = Value;
    InvalidateDesign();
    PropertyChanged();
}

void TRepPrintable::SetAutoSize(bool Value)
{
    if (Value == autoSize_)
        return;
    autoSize_ = Value;
    // Called when the flag is turned off as well, so an override must check AutoSize itself before
    // it resizes.
    AdjustAutoSize();
    PropertyChanged();
}

String TRepPrintable::Caption()
{
    // Reading can change the object: the text found here is stored in caption_, and later reads
    // return it until a setter replaces it. While the result is empty, the next read tries again.
    if (caption_.IsEmpty() && (States() & rsDesigning) && !IsGenerating()) {
        caption_ = GetText();
        if (IsDataAware() && !IsDataAvailable())
            caption_ = dataField_;
    }
    return caption_;
}

void TRepPrintable::SetCaption(const String &Value)
{
    // The caption is also the text, so the base GetText returns it at once. A data-aware object's
    // caption follows its field, which is why PropertyChanged is left out for it below.
    caption_ = Value;
    text_ = Value;
    if (autoSize_)
        AdjustAutoSize();
    InvalidateDesign();
    if (!IsDataAware())
        PropertyChanged();
}

void TRepPrintable::SetColor(TColor Value)
{
    if (!CanSetColor() || Value == color_)
        return;
    color_ = Value;
    if (designControl_)
        designControl_->SetColor(Value);
    InvalidateDesign();
    PropertyChanged();
}

void TRepPrintable::SetFont(TFont *Value)
{
    // This method does not ask for a repaint itself; that comes through the font's OnChange and
    // FontChanged.
    font_.Assign(Value);
    PropertyChanged();
}

void TRepPrintable::SetTransparent(bool Value)
{
    if (Value == transparent_)
        return;
    transparent_ = Value;
    InvalidateDesign();
    PropertyChanged();
}

void TRepPrintable::SetVisible(bool Value)
{
    if (Value == visible_)
        return;
    visible_ = Value;
    PropertyChanged();
    // Visibility decides in BeginPrint and DrawToPage whether the object prints, so existing pages
    // no longer match.
    LayoutChanged();
}

void TRepPrintable::SetWordWrap(bool Value)
{
    if (Value == wordWrap_)
        return;
    wordWrap_ = Value;
    AdjustAutoSize();
    PropertyChanged();
    LayoutChanged();
}

void TRepPrintable::SetText(const String &Value)
{
    text_ = Value;
    if (!IsDataAware())
        PropertyChanged();
}

// Color stays untouched when the object cannot have one, so a caller must look at Transparent
// before using it.
void TRepPrintable::GetBackground(TColor &Color, bool &Transparent)
{
    if (CanSetColor()) {
        Color = color_;
        Transparent = transparent_;
    } else {
        Transparent = true;
    }
}

void TRepPrintable::GetFontColor(TColor &Color, bool &Transparent)
{
    if (CanSetFontColor()) {
        Color = font_.Color();
        Transparent = transparent_;
    } else {
        Transparent = true;
    }
}

void TRepPrintable::SetBackground(TColor Color, bool Transparent)
{
    // With Transparent set the colour is not taken, so the old one shows again when transparency
    // is turned off.
    SetTransparent(Transparent);
    if (!Transparent)
        SetColor(Color);
}

void TRepPrintable::SetFontColor(TColor Color, bool)
{
    if (CanSetFontColor())
        font_.SetColor(Color);
}

// --- data -------------------------------------------------------------------------------------

void TRepPrintable::SetDataField(const String &Value)
{
    if (!IsDataAware())
        return;
    // Stored before IsDataAvailable is asked, because that reads the field. An empty field shows
    // the object's name; the field "Total" without a pipeline shows "Total"; with data available
    // the caption is left alone.
    dataField_ = Value;
    if (Value.IsEmpty())
        SetCaption(Name());
    else if (!IsDataAvailable())
        SetCaption(Value);
    PropertyChanged();
    LayoutChanged();
}

void TRepPrintable::SetDataPipeline(TRepDataPipeline *Value)
{
    SetClientPipeline(this, dataPipeline_, Value);
    // Announces the change through the virtual notification, so overrides react to a new pipeline
    // too. This happens during reading as well; the notice to the design window below waits for a
    // normal edit.
    DataPipelineNotify(Value, pnChanged);
    if (!IsReading()) {
        DesignNotice(dnPipelineChanged);
        LayoutChanged();
    }
}

void TRepPrintable::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    // Forgotten before LayoutChanged, so code reacting to the layout no longer finds the pipeline
    // that is going away.
    if (Operation == pnDestroying && Pipeline == dataPipeline_)
        dataPipeline_ = nullptr;
    LayoutChanged();
}

bool TRepPrintable::IsDataAvailable()
{
    if (!IsDataAware() || dataField_.IsEmpty() || !dataPipeline_)
        return false;
    try {
        bool available = dataPipeline_->IsActive() && !(dataPipeline_->TraversalState() & tsNoRecords);
        // In a form designer a calculated field counts as unavailable even when the pipeline is
        // active and has records.
        if (available && IsDesigning())
            available = !dataPipeline_->GetFieldIsCalculated(dataField_);
        // In the layout designer data shows when showing it is switched on or pages are being
        // generated; otherwise the caption stands in for it.
        if (States() & rsDesigning)
            available = available && ((States() & rsShowData) || IsGenerating());
        return available;
    } catch (const std::exception &) {
        return false;
    }
}

void TRepPrintable::StateChanged(TRepStates States)
{
    // Switching data display on is treated like a changed pipeline, so the layout is made afresh
    // with the real values.
    if (IsDataAware() && (States & rsShowData))
        DataPipelineNotify(dataPipeline_, pnChanged);
}

// --- geometry ---------------------------------------------------------------------------------

void TRepPrintable::SetmmLeft(int Value)
{
    // There is no test for an equal value: setting the same position again still runs both
    // notifications. The other three mm setters work alike.
    mmLeft_ = Value;
    BoundsChanged();
    LayoutChanged();
}

void TRepPrintable::SetmmTop(int Value)
{
    mmTop_ = Value;
    BoundsChanged();
    LayoutChanged();
}

void TRepPrintable::SetmmWidth(int Value)
{
    mmWidth_ = Value;
    BoundsChanged();
    LayoutChanged();
}

void TRepPrintable::SetmmHeight(int Value)
{
    mmHeight_ = Value;
    BoundsChanged();
    LayoutChanged();
}

void TRepPrintable::SetBounds(int Left, int Top, int Width, int Height)
{
    // The four values are stored before anything is told, so one BoundsChanged and one
    // LayoutChanged follow, and neither sees a half-moved rectangle.
    mmLeft_ = Left;
    mmTop_ = Top;
    mmWidth_ = Width;
    mmHeight_ = Height;
    BoundsChanged();
    LayoutChanged();
}

// Printer pixels count at the printer's resolution; other units need no printer.
TRepMeasuringDevice *TRepPrintable::unitPrinter() { return units_ == utPrinterPixels ? GetPrinter() : nullptr; }

float TRepPrintable::toUnits(int value, bool vertical)
{
    return MMThousandthsToUnits(value, units_, vertical, unitPrinter());
}

int TRepPrintable::fromUnits(float value, bool vertical)
{
    return UnitsToMMThousandths(units_, vertical, unitPrinter(), value);
}

float TRepPrintable::Left() { return toUnits(mmLeft_, false); }
float TRepPrintable::Top() { return toUnits(mmTop_, true); }
float TRepPrintable::Width() { return toUnits(mmWidth_, false); }
float TRepPrintable::Height() { return toUnits(mmHeight_, true); }

void TRepPrintable::SetLeft(float Value)
{
    // The raw number is kept without conversion or notices, its fraction cut off: 12.9 becomes 12.
    // Converting here would make ConvertFromVersion convert old pixel values a second time.
    // SetTop, SetWidth and SetHeight do the same.
    if (IsReading())
        mmLeft_ = int(Trunc(Value));
    else
        SetmmLeft(fromUnits(Value, false));
}

void TRepPrintable::SetTop(float Value)
{
    if (IsReading())
        mmTop_ = int(Trunc(Value));
    else
        SetmmTop(fromUnits(Value, true));
}

void TRepPrintable::SetWidth(float Value)
{
    if (IsReading())
        mmWidth_ = int(Trunc(Value));
    else
        SetmmWidth(fromUnits(Value, false));
}

void TRepPrintable::SetHeight(float Value)
{
    if (IsReading())
        mmHeight_ = int(Trunc(Value));
    else
        SetmmHeight(fromUnits(Value, true));
}

void TRepPrintable::SetBoundsInUnits(float Left, float Top, float Width, float Height)
{
    SetBounds(fromUnits(Left, false), fromUnits(Top, true), fromUnits(Width, false), fromUnits(Height, true));
}

void TRepPrintable::SetBoundsInPixels(int Left, int Top, int Width, int Height)
{
    SetBounds(FromPixels(Left, false), FromPixels(Top, true), FromPixels(Width, false), FromPixels(Height, true));
}

void TRepPrintable::SetWidthInPixels(int Value) { SetmmWidth(FromPixels(Value, false)); }

void TRepPrintable::SetHeightInPixels(int Value) { SetmmHeight(FromPixels(Value, true)); }

// --- stretching and shifting ------------------------------------------------------------------

void TRepPrintable::SetReprintOnOverFlow(bool Value)
{
    if (Value == reprintOnOverFlow_)
        return;
    reprintOnOverFlow_ = Value;
    PropertyChanged();
    LayoutChanged();
}

void TRepPrintable::SetShiftWithParent(bool Value)
{
    if (Value == shiftWithParent_)
        return;
    shiftWithParent_ = Value;
    PropertyChanged();
    LayoutChanged();
    // Turning shifting on turns stretching off. The nested call ends there, because
    // SetStretchWithParent(false) leaves its own flag false and so does not call back.
    if (shiftWithParent_ && stretchWithParent_)
        SetStretchWithParent(false);
}

void TRepPrintable::SetStretchWithParent(bool Value)
{
    if (Value == stretchWithParent_)
        return;
    stretchWithParent_ = Value;
    PropertyChanged();
    LayoutChanged();
    if (stretchWithParent_ && shiftWithParent_)
        SetShiftWithParent(false);
}

// --- printing ---------------------------------------------------------------------------------

void TRepPrintable::CreateDrawCommand(TRepPage *Page)
{
    if (!DrawCommandClass)
        return;
    // The command is filled before OnDrawCommandCreate fires, so a handler sees the finished look
    // and can still change it; the page gets the command last.
    TRepDrawCommand *command = DrawCommandClass();
    FillDrawCommand(command);
    // Clicks are wired up when a handler exists at this moment; one assigned later does not reach
    // commands already made. The lambda holds this object, which must outlive clicks on the
    // command.
    if (OnDrawCommandClick)
        command->OnClick = [this](TObject *Sender) { DrawCommandClicked(dynamic_cast<TRepDrawCommand *>(Sender)); };
    fire(OnDrawCommandCreate, this, command);
    command->SetPage(Page);
}

void TRepPrintable::DrawCommandClicked(TRepDrawCommand *DrawCommand)
{
    if (DrawCommand)
        fire(OnDrawCommandClick, this, DrawCommand);
}

void TRepPrintable::FillDrawCommand(TRepDrawCommand *DrawCommand) { DrawCommand->Tag = Tag; }

void TRepPrintable::DrawToPage(TRepPage *Page)
{
    // Visibility is tested again, since it may have changed after BeginPrint set the flag.
    if (PrintPending && visible_)
        CreateDrawCommand(Page);
}

void TRepPrintable::BeginPrint()
{
    if (visible_)
        PrintPending = true;
}

void TRepPrintable::EndPrint()
{
    // An object with content left over stays pending, so the rest can be drawn on the next page.
    if (Printed)
        PrintPending = false;
}

void TRepPrintable::ResetPrintState()
{
    // OverFlow and PrintPending are left alone, as they carry unfinished content from one page to
    // the next; PrepareForGeneration clears OverFlow.
    Printed = false;
    printedHeight_ = 0;
    DoesNotFit = false;
}

void TRepPrintable::PrepareForGeneration()
{
    OverFlow = false;
    if (IsCalculated())
        ResetValue();
}

// These three have no usable base version: a descendant must override those that will be called on
// it.
void TRepPrintable::ComputeSize() { AbstractOperation(); }
TRepDesignWindow *TRepPrintable::GetDesignWindow() { AbstractOperation(); }
int TRepPrintable::GetLanguageIndex() { AbstractOperation(); }

void TRepPrintable::DoOnPrint()
{
    if (!IsDesigning())
        fire(OnPrint, this);
}

void TRepPrintable::ChangeOwner(TComponent *NewOwner) { MoveToOwner(this, NewOwner); }

// --- names, loading, old layouts --------------------------------------------------------------

void TRepPrintable::SetName(const String &NewName)
{
    // Renamed first, so the design window already finds the new name when the notice arrives.
    TRepCacheable::SetName(NewName);
    InvalidateDesign();
    DesignNotice(dnNameChanged);
}

void TRepPrintable::Loaded()
{
    TRepCacheable::Loaded();
    ExcludeState(rsDesignerLoad);
}

void TRepPrintable::ConvertFromVersion(int Version)
{
    // A layout older than 1270 passes through both steps. The field goes through SetDataField, so
    // an object that is not data-aware ignores it.
    if (Version < 1270)
        SetDataField(LegacyReportField);
    if (Version < 2097) {
        // Must run once per loaded object, since a second pass would take thousandths for pixels.
        // The fields are written directly, without bounds or layout notices.
        mmLeft_ = FromPixels(mmLeft_, false);
        mmTop_ = FromPixels(mmTop_, true);
        mmWidth_ = FromPixels(mmWidth_, false);
        mmHeight_ = FromPixels(mmHeight_, true);
    }
}

void TRepPrintable::DefineProperties(TFiler *Filer)
{
    TRepCacheable::DefineProperties(Filer);
    // Null when there is no ancestor or it is of another class; the measures are then defined
    // without a value to compare with.
    auto *ancestor = dynamic_cast<TRepPrintable *>(Filer->Ancestor());
    DefineMeasure(Filer, "mmHeight", mmHeight_, ancestor ? &ancestor->mmHeight_ : nullptr);
    DefineMeasure(Filer, "mmLeft", mmLeft_, ancestor ? &ancestor->mmLeft_ : nullptr);
    DefineMeasure(Filer, "mmTop", mmTop_, ancestor ? &ancestor->mmTop_ : nullptr);
    DefineMeasure(Filer, "mmWidth", mmWidth_, ancestor ? &ancestor->mmWidth_ : nullptr);
    // Read from old layouts, never written.
    ReadLegacyProperty(Filer, "DataSource", LegacyDataSource, lvIdent);
    IgnoreLegacyProperty(Filer, "OnFormatText", lvIdent);
    IgnoreLegacyProperty(Filer, "Region", lvIdent);
    // Kept rather than ignored, because ConvertFromVersion turns it into the data field.
    ReadLegacyProperty(Filer, "ReportField", LegacyReportField, lvString);
    IgnoreLegacyProperty(Filer, "ParentDataSource", lvBoolean);
}
