/*
 * Places fixed-size components on the page, decides which data texts print, and fills the draw
 * commands of texts. ComputeSize works out the rectangle from the layout area, stores it in
 * PrintRect and then calls AfterPlace, where a data text can drop the occurrence; FillDrawCommand
 * relies on that PrintRect, so it has to come later. Data texts remember the last text shown to
 * recognise repeats, and the flags of this memory travel in the page record so that a page can be
 * restored. Properties are registered at program start, and stored layouts reach the setters
 * through them, which is why the setters of the text export treat reading as a case of its own.
 */
#include "reportengine/repCtrls.h"

#include "platform/core/errors.h"
#include "platform/core/filer.h"
#include "platform/core/lists.h"
#include "platform/core/rtti.h"
#include "platform/core/variant.h"
#include "reportengine/repBands.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repMeasure.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repRecordWalk.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"
#include "reportengine/repWrap.h"

#include <algorithm>
#include <type_traits>

namespace {

constexpr int CustomComponentRecordSize = 1;
// Has to cover everything TRepDBText::walkRecord goes through, the inherited flag and the skipped
// bytes included. Check it whenever a field is added there.
constexpr int DBTextRecordSize = 12;

// The properties both texts publish, in the order stored layouts list them.
template <typename C>
TPropertyPublisher<C> publishText()
{
    // The defaults named here must agree with what the constructors set. AutoSize shows it: a
    // label keeps the true that TRepCustomText sets, while TRepDBText turns it off in its own
    // constructor.
    auto properties = PublishProperties<C, TRepCustomComponent>();
    properties
        .enumeration("Alignment", &C::Alignment, &C::SetAlignment, {"taLeftJustify", "taRightJustify", "taCenter"})
        .byDefault(taLeftJustify)
        .boolean("AutoSize", &C::AutoSize, &C::SetAutoSize)
        .byDefault(std::is_same_v<C, TRepLabel>)
        .boolean("CharWrap", &C::CharWrap, &C::SetCharWrap)
        .byDefault(false)
        .integer("Color", &C::Color, [](C *c, int v) { c->SetColor(TColor(v)); })
        .byDefault(int(clWhite))
        .object("Font", [](C *c) -> TPersistent * { return c->Font(); })
        .boolean("ReprintOnOverFlow", &C::ReprintOnOverFlow, &C::SetReprintOnOverFlow)
        .byDefault(false)
        .boolean("Save", &C::Save, &C::SetSave)
        .byDefault(false)
        .integer("SaveLength", &C::SaveLength, &C::SetSaveLength)
        .byDefault(0)
        .integer("SaveOrder", &C::SaveOrder, &C::SetSaveOrder)
        .byDefault(-1)
        .boolean("ShiftWithParent", &C::ShiftWithParent, &C::SetShiftWithParent)
        .byDefault(false)
        .boolean("Transparent", &C::Transparent, &C::SetTransparent)
        .byDefault(false)
        .boolean("Visible", &C::Visible, &C::SetVisible)
        .byDefault(true)
        .boolean("WordWrap", &C::WordWrap, &C::SetWordWrap)
        .byDefault(false)
        .floating("Height", &C::Height, &C::SetHeight)
        .floating("Left", &C::Left, &C::SetLeft)
        .floating("Top", &C::Top, &C::SetTop)
        .floating("Width", &C::Width, &C::SetWidth);
    return properties;
}

// Initialising this constant runs the registration once, at program start.
const bool repCtrlsPublished = [] {
    // Every fixed-size component puts one draw command on the page, whose events it offers. Old
    // layouts shifted and stretched "with the band"; read, never written.
    using Cmp = TRepCustomComponent;
    PublishProperties<Cmp, TRepComponent>()
        .event("OnDrawCommandClick", &Cmp::OnDrawCommandClick)
        .event("OnDrawCommandCreate", &Cmp::OnDrawCommandCreate)
        .boolean("ShiftWithBand", &Cmp::ShiftWithParent, &Cmp::SetShiftWithParent)
        .notStored()
        .boolean("StretchWithBand", &Cmp::StretchWithParent, &Cmp::SetStretchWithParent)
        .notStored();
    publishText<TRepLabel>().string("Caption", &TRepLabel::Caption, &TRepLabel::SetCaption);
    using D = TRepDBText;
    publishText<D>()
        .boolean("BlankWhenZero", &D::BlankWhenZero, &D::SetBlankWhenZero)
        .byDefault(false)
        .string("DataField", &D::DataField, &D::SetDataField)
        .component<TRepDataPipeline>(
            "DataPipeline", [](D *d) { return d->DataPipeline(); },
            [](D *d, TRepDataPipeline *p) { d->SetDataPipeline(p); })
        .string("DisplayFormat", &D::DisplayFormat, &D::SetDisplayFormat)
        .boolean("ParentDataPipeline", &D::ParentDataPipeline, &D::SetParentDataPipeline)
        .byDefault(true)
        .boolean("ReprintOnSubsequent", &D::ReprintOnSubsequent, &D::SetReprintOnSubsequent)
        .byDefault(false)
        .boolean("SuppressRepeatedValues", &D::SuppressRepeatedValues, &D::SetSuppressRepeatedValues)
        .byDefault(false);
    return true;
}();

}  // namespace

// --- TRepCustomComponent ----------------------------------------------------------------------

TRepCustomComponent::TRepCustomComponent(TComponent *AOwner) : TRepComponent(AOwner)
{
    SetRecordSize(CustomComponentRecordSize);
}

// Ends in one of three ways: nothing to print, with Printed set and no new rectangle; no room,
// with DoesNotFit set and Printed left alone; or placed, with Printed, PrintRect and the printed
// height set.
void TRepCustomComponent::ComputeSize()
{
    TRepLayoutArea *area = LayoutArea();
    // On a continued area a component that reprints on overflow starts afresh. This has to come
    // before the PrintPending test below, which would otherwise still see the state of the earlier
    // placement.
    if (ReprintOnOverFlow() && area && area->Continuing())
        BeginPrint();
    // Runs before Visible is tested, so a change of visibility made during this call counts for
    // this very occurrence.
    DoOnPrint();
    if (!PrintPending || !Visible() || !area) {
        Printed = true;
        return;
    }
    const int left = area->AreaLeft(mmLeft());
    int height = mmHeight();
    int top = area->AreaTop(mmTop());
    // What was left over from the page before moves up by its highest top.
    if (area->PendingFixed())
        top -= area->SmallestPendingTop();
    const bool grew = area->UsedHeight() > 0;
    // Example: the tallest was designed at top 1000 with height 4000, this one at 6000, so 1000
    // lie between them. If the tallest printed at 21000 with height 9000, the top becomes 21000 +
    // 9000 + 6000 - 5000 = 31000. Without a tallest, the top moves by the growth of the area:
    // 12000 used of 10000 designed adds 2000. A used height of 0 leaves the top as it is.
    if (ShiftWithParent()) {
        // Keeps the designed distance below the stretching component that reached lowest.
        if (TRepComponent *tallest = grew ? area->Tallest() : nullptr)
            top =
                tallest->PrintRect.Top + tallest->PrintedHeight() + mmTop() - (tallest->mmTop() + tallest->mmHeight());
        else if (grew)
            top += area->UsedHeight() - area->DesignHeight();
    }
    // Needs the shifted top, so it follows the shift. With top 31000 and current bottom 36000 the
    // height becomes 5000; a limit of 34000 then cuts it to 3000. A component that starts above
    // the limit therefore passes the overflow test below, while one that starts at or under the
    // limit is not cut here and still meets that test.
    if (StretchWithParent()) {
        if (top < area->CurrentBottom())
            height = area->CurrentBottom() - top;
        if (top < area->BottomLimit() && top + height > area->BottomLimit())
            height = area->BottomLimit() - top;
    }
    // A thousandth of a millimetre below the limit is rounding, not overflow.
    if (top + height > area->BottomLimit() + 1) {
        // Example with limit 50000, top 48000 and height 4000: the bottom of 52000 is too low, so
        // the component waits for the next page. If the area already holds leftovers, it prints
        // here with height 2000 instead. A top below the limit gives height 0, not a negative one.
        if (!area->PendingFixed()) {
            DoesNotFit = true;
            return;
        }
        // Left from the page before and still too high on the page it moved to: no page has the
        // room, so it prints here, cut at the bottom, instead of moving on page after page.
        height = std::max(area->BottomLimit() - top, 0);
    }
    // The rectangle and the printed height must be set before AfterPlace, which may reset the
    // height to 0; setting them afterwards would bring a dropped occurrence back.
    Printed = true;
    PrintRect = Rect(left, top, left + mmWidth(), top + height);
    SetPrintedHeight(height);
    AfterPlace();
    // An occurrence that AfterPlace dropped occupies no height.
    PrintRect.Bottom = PrintRect.Top + PrintedHeight();
}

// Wider than TRepCustomText::printing, which does not count generating. Without a band or a report
// the answer is false.
bool TRepCustomComponent::PrintingPages()
{
    TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
    return report && (report->Printing() || IsGenerating());
}

void TRepCustomComponent::walkRecord(TRepRecordWalk &Walk) { Walk.Flag(PrintPending); }

// Saving and restoring go through the same virtual walkRecord, so the order of fields cannot
// differ between them. A derived class adds its fields by overriding walkRecord and calling the
// inherited one.
void TRepCustomComponent::SaveToCache(int Page)
{
    SaveWalkedRecord(Page, [this](TRepRecordWalk &Walk) { walkRecord(Walk); });
}

void TRepCustomComponent::RestoreFromCache(int Page)
{
    RestoreWalkedRecord(Page, [this](TRepRecordWalk &Walk) { walkRecord(Walk); });
}

// --- TRepCustomText ---------------------------------------------------------------------------

TRepCustomText::TRepCustomText(TComponent *AOwner) : TRepCustomComponent(AOwner)
{
    initAutoSize(true);
    SetColor(clWhite);
    // FillDrawCommand casts to TRepDrawText without a check, so a derived class that sets another
    // DrawCommandClass has to supply a command derived from TRepDrawText.
    DrawCommandClass = NewDrawCommand<TRepDrawText>;
}

bool TRepCustomText::printing()
{
    TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
    return report && report->Printing();
}

void TRepCustomText::SetCharWrap(bool Value)
{
    // The value is frozen while the report prints, so an event handler cannot change the wrapping
    // halfway through.
    if (printing() || Value == charWrap_)
        return;
    charWrap_ = Value;
    PropertyChanged();
    LayoutChanged();
}

void TRepCustomText::SetDisplayFormat(const String &Value)
{
    displayFormat_ = Value;
    PropertyChanged();
}

void TRepCustomText::SetSave(bool Value)
{
    if (Value == save_)
        return;
    save_ = Value;
    // While reading, the band's list is left alone: positions in it mean nothing until the other
    // texts are there too. The band builds the order later from LoadedSaveOrder.
    if (!IsReading() && Band()) {
        if (save_)
            Band()->AddSaved(this);
        else
            Band()->RemoveSaved(this);
    }
    PropertyChanged();
    LayoutChanged();
}

void TRepCustomText::SetSaveLength(int Value)
{
    saveLength_ = Value;
    PropertyChanged();
    LayoutChanged();
}

int TRepCustomText::SaveOrder() const { return Band() ? Band()->IndexOfSaved(this) : -1; }

void TRepCustomText::SetSaveOrder(int Value)
{
    if (IsReading()) {
        loadedSaveOrder_ = Value;
        return;
    }
    if (!save_ || !Band())
        return;
    // The count includes this text when it is already listed, so the last valid index is count -
    // 1: with three texts a wanted order of 7 becomes 2.
    const int count = Band()->SavedCount();
    Value = std::max(Value, 0);
    if (count > 0)
        Value = std::min(Value, count - 1);
    const int current = SaveOrder();
    if (Value == current)
        return;
    // Removing first makes Value the final index. Moving A to 2 in A, B, C leaves B, C, and
    // inserting at 2 gives B, C, A.
    if (current >= 0)
        Band()->RemoveSaved(this);
    Band()->InsertSaved(Value, this);
    PropertyChanged();
    LayoutChanged();
}

void TRepCustomText::ConvertFromVersion(int Version)
{
    TRepCustomComponent::ConvertFromVersion(Version);
    // A text without a handler of its own leaves the report's as it is.
    if (Version < 3100 && !OnSaveIdent.IsEmpty() && Band() && Band()->Report())
        Band()->Report()->SetSaveTextHandlerByName(OnSaveIdent);
}

void TRepCustomText::DefineProperties(TFiler *Filer)
{
    TRepCustomComponent::DefineProperties(Filer);
    ReadLegacyProperty(Filer, "OnSave", OnSaveIdent, lvIdent);
}

String TRepCustomText::GetText()
{
    String text = GetRawText();
    // The handler receives the text by reference and may replace it. It is not called during
    // reading, when other objects it looks at may not be loaded yet.
    if (!IsReading())
        fire(OnGetText, this, text);
    return text;
}

void TRepCustomText::FontChanged()
{
    AdjustAutoSize();
    InvalidateDesign();
    PropertyChanged();
}

bool TRepCustomText::UsesDesignBitmap() { return !(Transparent() && Font()->Color() == clWhite); }

void TRepCustomText::AdjustAutoSize()
{
    // With AutoSize off and WordWrap on, the designed size stands and the text wraps inside it, so
    // there is nothing to adjust. While printing, the size must stay what the layout worked with.
    if (IsReading() || (!AutoSize() && WordWrap()) || printing())
        return;
    TStringList lines;
    const String caption = Caption();
    if (WordWrap()) {
        // The rectangle is 1 << 30 high, over a kilometre in these units, so that no line is cut
        // off at the bottom and each one counts for the height.
        int position = 0;
        WrapTextLines(caption, Rect(0, 0, mmWidth(), 1 << 30), Font(), 0, false, &lines, nullptr, nullptr, position,
                      charWrap_);
    } else {
        lines.SetText(caption);
    }
    TRepCanvasMeasurer measurer;
    measurer.SetFont(Font());
    int width = 0;
    for (int i = 0; i < lines.Count(); ++i)
        width = std::max(width, measurer.TabbedTextWidth(lines[i], {}));
    // An empty caption counts as one line, which keeps the component from shrinking to height 0.
    const int height = FromPixels(std::max(lines.Count(), 1) * measurer.CellHeight(), true);
    if (!AutoSize()) {
        SetmmHeight(height);
        return;
    }
    // The width was measured in pixels, so the edge is moved in pixels too. With left 100, old
    // width 80 and new width 50, right alignment gives left 130 and keeps the right edge at 180;
    // centring gives 115 and keeps the middle at 140.
    const int oldWidth = ToPixels(mmWidth(), false);
    int left = ToPixels(mmLeft(), false);
    if (Alignment() == taRightJustify)
        left += oldWidth - width;
    else if (Alignment() == taCenter)
        left += (oldWidth - width) / 2;
    SetBounds(FromPixels(left, false), mmTop(), FromPixels(width, false), height);
}

void TRepCustomText::FillDrawCommand(TRepDrawCommand *DrawCommand)
{
    TRepCustomComponent::FillDrawCommand(DrawCommand);
    auto *command = static_cast<TRepDrawText *>(DrawCommand);
    command->Alignment = Alignment();
    command->AutoSize = AutoSize();
    command->Color = Color();
    command->Left = PrintRect.Left;
    command->Top = PrintRect.Top;
    command->Width = PrintRect.Right - PrintRect.Left;
    command->Height = PrintRect.Bottom - PrintRect.Top;
    command->Text = GetText();
    command->Transparent = Transparent();
    command->WordWrap = WordWrap();
    command->SetFont(Font());
    TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
    // Wraps the text as OnGetText left it, in the printed rectangle and with the report's printer,
    // since the designed size may differ from the one given by ComputeSize.
    if (WordWrap()) {
        int position = 0;
        WrapTextLines(command->Text, PrintRect, Font(), 0, true, command->WrappedText(), nullptr, GetPrinter(),
                      position, charWrap_);
    }
    // Marks for the text export. The band's number is 0 without a report, and SaveOrder gives -1
    // for a text that is not in its band's list.
    command->BandSave = Band() && Band()->Save();
    command->BandSaveNo = report ? report->GetBandSaveNo() : 0;
    command->SourceComponent = this;
    command->ComponentSave = save_;
    command->ComponentSaveNo = SaveOrder();
    command->SaveLength = saveLength_;
}

// --- TRepLabel --------------------------------------------------------------------------------

TRepLabel::TRepLabel(TComponent *AOwner) : TRepCustomText(AOwner) {}

void TRepLabel::SetName(const String &NewName)
{
    // The old name is copied before the inherited call replaces it. A caption the user typed
    // differs from that name and stays; while reading, the stored caption must not be touched.
    const String oldName = Name();
    TRepCustomText::SetName(NewName);
    if (!IsReading() && Caption() == oldName)
        SetCaption(Name());
}

// --- TRepDBText -------------------------------------------------------------------------------

TRepDBText::TRepDBText(TComponent *AOwner) : TRepCustomText(AOwner)
{
    initAutoSize(false);
    SetRecordSize(DBTextRecordSize);
}

void TRepDBText::SetBlankWhenZero(bool Value)
{
    if (Value == blankWhenZero_)
        return;
    blankWhenZero_ = Value;
    PropertyChanged();
}

void TRepDBText::SetReprintOnSubsequent(bool Value)
{
    reprintOnSubsequent_ = Value;
    PropertyChanged();
    LayoutChanged();
}

void TRepDBText::SetSuppressRepeatedValues(bool Value)
{
    suppressRepeatedValues_ = Value;
    PropertyChanged();
    LayoutChanged();
}

void TRepDBText::SetDisplayFormat(const String &Value)
{
    TRepCustomText::SetDisplayFormat(Value);
    // Shows the new format at once. GetText builds its text from the field and not from the
    // caption, so the result does not feed back into itself.
    SetCaption(GetText());
}

String TRepDBText::GetDescription() { return DataField().IsEmpty() ? Name() : Name() + ": " + DataField(); }

bool TRepDBText::isZero(const Variant &value)
{
    try {
        // Text that converts to 0 counts as zero as well. A value that cannot be converted raises
        // one of the two errors and is treated as not zero, so it still prints.
        return value.AsFloat() == 0;
    } catch (const EVariantError &) {
        return false;
    } catch (const EConvertError &) {
        return false;
    }
}

String TRepDBText::GetRawText()
{
    if (!IsDataAvailable()) {
        if (printing())
            return String();
        return DataField().IsEmpty() ? Name() : DataField();
    }
    // A field whose type cannot be found out is treated as a string, so that its value can still
    // be shown.
    TRepDataType dataType = dtString;
    try {
        dataType = DataPipeline()->GetFieldDataType(DataField());
    } catch (const std::exception &) {
        dataType = dtString;
    }
    // With OnFormat assigned, the value is first turned into text without the display format. The
    // handler gets the format as an argument and applies it itself.
    const String format = OnFormat ? String() : DisplayFormat();
    Variant value;
    String text;
    try {
        // A boolean is fetched as the pipeline's own text, so the formatting and OnFormat receive
        // a string value rather than true or false.
        if (dataType == dtBoolean)
            value = Variant(DataPipeline()->GetFieldAsString(DataField()));
        else
            DataPipeline()->GetFieldValue(DataField(), value);
        // A null value leaves the text empty, and so do the errors caught below. OnFormat is
        // called in these cases too and can supply a text of its own.
        if (!value.IsNull())
            text = FormatFieldValue(format, dataType, value);
    } catch (const EDatabaseError &) {
        text = String();
    } catch (const EConvertError &) {
        text = String();
    } catch (const EVariantError &) {
        text = String();
    }
    fire(OnFormat, this, DisplayFormat(), dataType, value, text);
    // Comes after OnFormat, so a zero is blanked even when the handler wrote a text for it. The
    // value is tested, not the text: 0.004 shown as 0.00 is not zero and prints.
    if (blankWhenZero_ && !value.IsNull() && !value.IsEmpty() && isZero(value))
        text = String();
    return text;
}

void TRepDBText::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    TRepCustomText::DataPipelineNotify(Pipeline, Operation);
    // Keeps the caption in the designer in step with the data. While pages are made the caption is
    // left alone, as GetRawText reads the field directly.
    if ((States() & rsDesigning) && !IsGenerating())
        SetCaption(GetText());
}

void TRepDBText::clearRepeats()
{
    printedOnPage_ = false;
    repeated_ = false;
    lastText_ = String();
    changePage_ = -1;
}

void TRepDBText::ResetValue()
{
    TRepCustomText::ResetValue();
    clearRepeats();
}

void TRepDBText::PrepareForGeneration()
{
    TRepCustomText::PrepareForGeneration();
    clearRepeats();
}

// True blocks the reprint in AfterPlace, false allows one on the new page.
void TRepDBText::PageStarting() { printedOnPage_ = !reprintOnSubsequent_; }

void TRepDBText::Calculate() { trackRepeats(); }

void TRepDBText::trackRepeats()
{
    // Compares the finished text, after formatting and handlers, not the field value. 1.001 and
    // 1.004 both shown as 1.00 count as a repeat.
    text_ = GetText();
    // A pending reset makes the next value count as new even when its text is the same. The page
    // noted here is the one where the value began, which AfterPlace needs for reprinting.
    if (ResetPending || text_ != lastText_) {
        lastText_ = text_;
        repeated_ = false;
        TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
        changePage_ = report ? report->GetAbsolutePageNo() : 0;
    } else {
        repeated_ = true;
    }
    ResetPending = false;
}

void TRepDBText::AfterPlace()
{
    bool prints;
    TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
    // Relies on repeated_ as the last trackRepeats left it. A changed value prints, and so does
    // any value while the pipeline stands at its beginning.
    if (!repeated_ || (DataPipeline() && DataPipeline()->IsBOF())) {
        printedOnPage_ = false;
        prints = true;
    } else if (suppressRepeatedValues_) {
        // Example: the value changed on page 3 and repeats on page 4. Its first repeat there
        // prints, since 4 > 3 and PageStarting cleared printedOnPage_; the next one finds the flag
        // set and is dropped.
        prints = reprintOnSubsequent_ && report && report->GetAbsolutePageNo() > changePage_ && !printedOnPage_;
    } else {
        // ComputeSize gets this far only with PrintPending set, so without suppression a repeat
        // prints like a new value.
        prints = PrintPending;
    }
    if (prints) {
        printedOnPage_ = true;
    } else {
        // Height 0 makes ComputeSize close the rectangle, so the occurrence takes no room.
        // PrintPending goes into the page record, so a restored page knows that it was dropped.
        SetPrintedHeight(0);
        PrintPending = false;
    }
    // Must follow the decision. The text just handled is compared with itself and becomes a
    // repeat, so a second placement of the same record is judged as one. The next Calculate sets
    // the flag anew when the text differs.
    trackRepeats();
}

void TRepDBText::walkRecord(TRepRecordWalk &Walk)
{
    // The order of these calls is the layout of the record, for writing and reading alike.
    // Changing it makes records already saved unreadable.
    TRepCustomText::walkRecord(Walk);
    Walk.Flag(printedOnPage_);
    // The two flags before and these two bytes put changePage_ at offset 4.
    Walk.Skip(2);
    Walk.Integer(changePage_);
    Walk.Flag(repeated_);
    Walk.Flag(ResetPending);
}

void TRepDBText::RestoreFromCache(int Page)
{
    TRepCustomText::RestoreFromCache(Page);
    // The text is built from the record the pipeline stands on now, so the pipeline has to be in
    // position before the restore. Handlers of OnFormat and OnGetText run here as well.
    lastText_ = GetText();
}
