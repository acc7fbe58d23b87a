/*
 * Holds a rich-text document both in an edit control and in a stream, and splits it over pages by
 * character positions. GetRTFStream brings the two up to date: the layout's own text is copied
 * from the control to the stream, while the data-aware text is loaded from an event or a field
 * into both. CalculateStretch refreshes the document this way and then sets the page's first and
 * last character. FillDrawCommand hands on that range with the document, so it relies on
 * CalculateStretch having run for the page.
 */
#include "reportengine/repRichTx.h"

#include "platform/core/codepage.h"
#include "platform/core/numeric.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "reportengine/repBand.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repDB.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repLang.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repRecordWalk.h"
#include "reportengine/repUnits.h"

#include <exception>
#include <string>

namespace {

constexpr int ErrorLoadingRichTextMessage = 414;

// A new rich text is 185 by 89 screen pixels.
constexpr int NewWidthPixels = 185, NewHeightPixels = 89;

// The properties both rich texts publish, in the order stored layouts list them.
template <typename C>
TPropertyPublisher<C> publishRichText()
{
    // Both classes get the same list here and add their own properties to what is returned.
    // Positions and sizes are published by name but marked as not stored.
    auto properties = PublishProperties<C, TRepCustomRichText>();
    properties.integer("Color", &C::Color, [](C *c, int v) { c->SetColor(TColor(v)); })
        .byDefault(int(clWhite))
        .event("OnDrawCommandClick", &C::OnDrawCommandClick)
        .event("OnDrawCommandCreate", &C::OnDrawCommandCreate)
        .boolean("ReprintOnOverFlow", &C::ReprintOnOverFlow, &C::SetReprintOnOverFlow)
        .byDefault(false)
        .boolean("ShiftWithParent", &C::ShiftWithParent, &C::SetShiftWithParent)
        .byDefault(false)
        .boolean("Stretch", &C::Stretch, &C::SetStretch)
        .byDefault(false)
        .boolean("Visible", &C::Visible, &C::SetVisible)
        .byDefault(true)
        .floating("BottomOffset", &C::BottomOffset, &C::SetBottomOffset)
        .notStored()
        .floating("Height", &C::Height, &C::SetHeight)
        .notStored()
        .floating("Left", &C::Left, &C::SetLeft)
        .notStored()
        .floating("OverFlowOffset", &C::OverFlowOffset, &C::SetOverFlowOffset)
        .notStored()
        .floating("Top", &C::Top, &C::SetTop)
        .notStored()
        .floating("Width", &C::Width, &C::SetWidth)
        .notStored();
    return properties;
}

const bool repRichTxPublished = [] {
    PublishProperties<TRepCustomRichText, TRepStretchable>();
    publishRichText<TRepRichText>()
        .string("Caption", &TRepRichText::Caption, &TRepRichText::SetCaption)
        .string("RichText", &TRepRichText::RichText, &TRepRichText::SetRichText);
    using D = TRepDBRichText;
    publishRichText<D>()
        .boolean("AutoDisplay", &D::AutoDisplay, &D::SetAutoDisplay)
        .byDefault(true)
        .string("DataField", &D::DataField, &D::SetDataField)
        .component<TRepDataPipeline>(
            "DataPipeline", [](D *d) { return d->DataPipeline(); },
            [](D *d, TRepDataPipeline *p) { d->SetDataPipeline(p); })
        .boolean("ParentDataPipeline", &D::ParentDataPipeline, &D::SetParentDataPipeline)
        .byDefault(true);
    return true;
}();

// The stream's bytes from its start, as a string of the system's code page.
String streamText(TMemoryStream &stream)
{
    // Takes the whole buffer, whatever the stream's position. The code page is the one SetRichText
    // writes with, so the two must change together.
    return FromCp1250(std::string_view(static_cast<const char *>(stream.Memory()), size_t(stream.Size())));
}

}  // namespace

// --- TRepCustomRichText -----------------------------------------------------------------------

TRepCustomRichText::TRepCustomRichText(TComponent *AOwner) : TRepStretchable(AOwner)
{
    SetRecordSize(RichTextRecordSize);
    mmWidth_ = UnitsToMMThousandths(utScreenPixels, false, nullptr, NewWidthPixels);
    mmHeight_ = UnitsToMMThousandths(utScreenPixels, true, nullptr, NewHeightPixels);
    SetColor(clWhite);
    SetWordWrap(true);
    // FillDrawCommand casts its command to TRepDrawRichText without a check and relies on this
    // choice.
    DrawCommandClass = NewDrawCommand<TRepDrawRichText>;
}

String TRepCustomRichText::RichText()
{
    // Must come before LineCount is asked, because refreshing the stream may also reload the
    // control.
    TMemoryStream *stream = GetRTFStream();
    return richEdit_.LineCount() > 0 ? streamText(*stream) : String();
}

void TRepCustomRichText::SetRichText(const String &Value)
{
    rtfStream_.Clear();
    const std::string bytes = ToCp1250(Value);
    rtfStream_.WriteBuffer(bytes.data(), Int64(bytes.size()));
    // The control reads from the current position, which is at the end after writing; the rewind
    // after loading leaves the stream ready for its next reader.
    rtfStream_.SetPosition(0);
    richEdit_.LoadFromStream(&rtfStream_);
    rtfStream_.SetPosition(0);
}

void TRepCustomRichText::SetLines(TStrings *Value)
{
    String text = Value->Text();
    // The lines' text ends each line; the control's ends only those before the last.
    if (text.Length() >= 2 && Copy(text, text.Length() - 1, 2) == "\r\n")
        text = Copy(text, 1, text.Length() - 2);
    richEdit_.SetText(text);
    if (!IsReading())
        LoadText();
}

void TRepCustomRichText::ResetValue()
{
    TRepStretchable::ResetValue();
    richEdit_.Clear();
}

void TRepCustomRichText::CalculateStretch()
{
    // Called for its effect, not its result: it brings the control up to date before the text is
    // measured.
    RichText();
    if (!(Stretch() && StretchAllowed())) {
        // Without stretching, the range covers the whole text and the printed height is the
        // component's own, so nothing is carried to another page.
        startCharPos_ = 0;
        endCharPos_ = richEdit_.TextLength();
        SetPrintedHeight(mmHeight());
        return;
    }
    // Has to be read before endCharPos_ is overwritten, as it still holds the last character of
    // the page before: if that was 499, this page starts at 500.
    startCharPos_ = OverFlow ? endCharPos_ + 1 : 0;
    endCharPos_ = richEdit_.TextLength();
    TRepPrinter *printer = GetPrinter();
    // Without a printer the text is measured in screen pixels, and the height is converted back
    // with the same unit below.
    const TRepUnitType unit = printer ? utPrinterPixels : utScreenPixels;
    int nextChar = endCharPos_, height = 0;
    bool fits = true;
    // An empty document skips the measuring and counts as fitting with height 0.
    if (endCharPos_ > 0 && !richEdit_.Text().IsEmpty()) {
        const auto pixels = [&](int thousandths, bool vertical) {
            return int(Trunc(MMThousandthsToUnits(thousandths, unit, vertical, printer)));
        };
        const TRect rect = Rect(pixels(PrintRect.Left, false), pixels(PrintRect.Top, true),
                                pixels(PrintRect.Right, false), pixels(PrintRect.Bottom, true));
        const TPoint resolution =
            printer ? printer->GetPixelsPerInch() : TPoint{ScreenPixelsPerInch, ScreenPixelsPerInch};
        fits = RichTextMeasure(&richEdit_, resolution, {startCharPos_, endCharPos_}, rect, nextChar, height);
    }
    if (fits) {
        OverFlow = false;
        if (endCharPos_ >= 0)
            SetPrintedHeight(UnitsToMMThousandths(unit, true, printer, float(height)));
        return;
    }
    endCharPos_ = nextChar;
    // Happens when the range starts at 0 and not even the first character fits: the layout answers
    // 0 and RichTextMeasure takes one off, giving -1.
    if (endCharPos_ < 0) {
        startCharPos_ = endCharPos_ = -1;
        return;
    }
    // The text goes on, so this page uses the full height of the print rectangle, and the next
    // call starts after endCharPos_.
    OverFlow = true;
    SetPrintedHeight(PrintRect.Bottom - PrintRect.Top);
}

void TRepCustomRichText::FillDrawCommand(TRepDrawCommand *DrawCommand)
{
    TRepStretchable::FillDrawCommand(DrawCommand);
    auto *command = static_cast<TRepDrawRichText *>(DrawCommand);
    command->Color = Color();
    command->Left = PrintRect.Left;
    command->Top = PrintRect.Top;
    command->Width = PrintRect.Right - PrintRect.Left;
    command->Height = PrintRect.Bottom - PrintRect.Top;
    // The command gets the whole document, not just this page's part; the two positions tell which
    // characters belong to the page.
    richEdit_.SaveToStream(command->RichTextStream());
    command->StartCharPos = startCharPos_;
    command->EndCharPos = endCharPos_;
    command->Transparent = Transparent();
    designStale_ = true;
}

void TRepCustomRichText::walkRecord(TRepRecordWalk &Walk)
{
    TRepStretchable::walkRecord(Walk);
    // The order fixes the record's layout: the first character, then the last, after the base
    // class's fields. RichTextRecordSize must grow with any field added here.
    Walk.Integer(startCharPos_);
    Walk.Integer(endCharPos_);
}

// --- TRepRichText -----------------------------------------------------------------------------

TRepRichText::TRepRichText(TComponent *AOwner) : TRepCustomRichText(AOwner) {}

TMemoryStream *TRepRichText::GetRTFStream()
{
    LoadText();
    return &rtfStream_;
}

// Copies from the control to the stream, as the control is the source here; the data-aware class
// works the other way round.
void TRepRichText::LoadText()
{
    rtfStream_.Clear();
    richEdit_.SaveToStream(&rtfStream_);
    rtfStream_.SetPosition(0);
    InvalidateDesign();
}

void TRepRichText::SetLines(TStrings *Value)
{
    TRepCustomRichText::SetLines(Value);
    PropertyChanged();
    LayoutChanged();
}

void TRepRichText::CreateDesignControl()
{
    TRepCustomRichText::CreateDesignControl();
    LoadText();
}

// --- TRepDBRichText ---------------------------------------------------------------------------

TRepDBRichText::TRepDBRichText(TComponent *AOwner) : TRepCustomRichText(AOwner) {}

TMemoryStream *TRepDBRichText::GetRTFStream()
{
    // The event takes the place of the field and is called even when AutoDisplay is off. A handler
    // that leaves the text alone gives an empty document.
    if (OnGetRichText) {
        String text;
        OnGetRichText(this, text);
        SetRichText(text);
    } else {
        LoadText();
    }
    return &rtfStream_;
}

void TRepDBRichText::LoadText()
{
    // Leaves the control and stream as they are; SetAutoDisplay emptied them when it was turned
    // off.
    if (!autoDisplay_)
        return;
    rtfStream_.Clear();
    richEdit_.Clear();
    // In the designer the field is read only if data is to be shown or the report is generating;
    // otherwise the document stays empty, as it does for an inactive pipeline.
    const bool designing = (States() & rsDesigning) && !(States() & rsShowData) && !IsGenerating();
    if (!designing && !DataField().IsEmpty() && DataPipeline()) {
        try {
            if (DataPipeline()->IsActive())
                SetRichText(DataPipeline()->GetFieldAsString(DataField()));
        } catch (const std::exception &) {
            // A failed read does not stop the report: the stream may be partly filled, so it is
            // cleared, and the control shows a message in the report's language.
            rtfStream_.Clear();
            richEdit_.SetText(LanguageText(GetLanguageIndex() + ErrorLoadingRichTextMessage));
        }
    }
    InvalidateDesign();
}

void TRepDBRichText::SetAutoDisplay(bool Value)
{
    autoDisplay_ = Value;
    if (Value) {
        LoadText();
    } else {
        rtfStream_.Clear();
        richEdit_.Clear();
    }
    InvalidateDesign();
}

void TRepDBRichText::SetDataField(const String &Value)
{
    TRepCustomRichText::SetDataField(Value);
    LoadText();
}

void TRepDBRichText::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    TRepCustomRichText::DataPipelineNotify(Pipeline, Operation);
    TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
    // Reloads only in the designer and not during printing, when GetRTFStream reads the source for
    // each calculation. A component on no band or report counts as not printing.
    if ((States() & rsDesigning) && !(report && report->Printing()) &&
        (Operation == pnChanged || Operation == pnDestroying))
        LoadText();
}
