/*
 * Keeps the settings of a report's bar codes, checks them against the kind of code, sizes the
 * component and hands everything to a draw command. A setter refuses what does not suit the kind,
 * stores the rest, then usually calls AdjustAutoSize to measure again and refresh to announce the
 * change. The symbol itself is worked out by TRepDrawBarCode: FillDrawCommand copies the settings
 * into it for output, and measureSymbol fills a private one the same way to learn the size. The
 * verdict on the data, codeOK_, travels with the data. The data-aware variant takes its text from
 * a pipeline field through GetData and feeds it to SetData. While a layout is being read nothing
 * is measured and no warning appears.
 */
#include "reportengine/repBarCode.h"

#include "platform/core/codepage.h"
#include "platform/core/errors.h"
#include "platform/core/numeric.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "platform/core/variant.h"
#include "platform/gfx/graphic.h"
#include "platform/ui/dialogs.h"
#include "reportengine/repBands.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repDB.h"
#include "reportengine/repLang.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repPublish.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"

#include <algorithm>

namespace {

// Message offsets of the checks.
constexpr int OnlyUpcEanAddOn = 423, AddOnLength = 424, PostnetAutoSize = 425, UpcEanAutoSizeFont = 426,
              BarWidthTooSmall = 427, BarWidthTooLarge = 428, OnlyInt2of5BearerBars = 429, Code39Characters = 430,
              Ean13Length = 431, Ean13CheckDigit = 432, Ean13Numeric = 433, Int2of5Numeric = 434, Int2of5Even = 435,
              PostnetNumeric = 436, PostnetLength = 437, UpcALength = 438, UpcACheckDigit = 439, UpcANumeric = 440;

// The narrow bar's limits, thousandths of a millimetre (0.004 and 0.1 inch).
constexpr int MinBarWidth = 102, MaxBarWidth = 2540;

// A new bar code: 1.53 by 0.5083 inch.
constexpr int NewWidth = 38862, NewHeight = 12911;

// A template, because the plain and the data-aware bar code publish the same properties, each
// bound to its own class. What differs between them is added by the caller to the publisher
// returned.
template <typename C>
TPropertyPublisher<C> publishBarCode()
{
    auto properties = PublishProperties<C, TRepCustomComponent>();
    // BarWidth, a float in the report's unit, is not stored; the integer mmBarWidth carries the
    // width in a layout. Each byDefault and notStored belongs to the property just before it, so
    // keep them together when inserting a property.
    properties.string("AddOnCode", &C::AddOnCode, &C::SetAddOnCode)
        .enumeration("Alignment", &C::Alignment, &C::SetAlignment, {"taLeftJustify", "taRightJustify", "taCenter"})
        .byDefault(taLeftJustify)
        // Stored whatever their value, so that a layout reads back as it was.
        .boolean("AutoSize", &C::AutoSize, &C::SetAutoSize)
        .boolean("AutoSizeFont", &C::AutoSizeFont, &C::SetAutoSizeFont)
        .byDefault(true)
        .enumeration("BarCodeType", &C::BarCodeType, &C::SetBarCodeType,
                     {"bcUPC_A", "bcEAN_13", "bcInt2of5", "bcCode128", "bcCode39", "bcPostnet"})
        .byDefault(bcCode39)
        .integer("BarColor", &C::BarColor, [](C *c, int v) { c->SetBarColor(TColor(v)); })
        .byDefault(int(clBlack))
        .floating("BarWidth", &C::BarWidth, &C::SetBarWidth)
        .notStored()
        .boolean("BearerBars", &C::BearerBars, &C::SetBearerBars)
        .byDefault(false)
        .boolean("CalcCheckDigit", &C::CalcCheckDigit, &C::SetCalcCheckDigit)
        .integer("Color", &C::Color, [](C *c, int v) { c->SetColor(TColor(v)); })
        .byDefault(int(clWhite))
        .object("Font", [](C *c) -> TPersistent * { return c->Font(); })
        .integer("mmBarWidth", &C::mmBarWidth, &C::SetmmBarWidth)
        .enumeration("Orientation", &C::Orientation, &C::SetOrientation,
                     {"orLeftToRight", "orRightToLeft", "orTopToBottom", "orBottomToTop"})
        .byDefault(orLeftToRight)
        .boolean("PrintHumanReadable", &C::PrintHumanReadable, &C::SetPrintHumanReadable)
        .byDefault(true)
        .boolean("ReprintOnOverFlow", &C::ReprintOnOverFlow, &C::SetReprintOnOverFlow)
        .byDefault(false)
        .boolean("ShiftWithParent", &C::ShiftWithParent, &C::SetShiftWithParent)
        .byDefault(false)
        .boolean("Transparent", &C::Transparent, &C::SetTransparent)
        .byDefault(false)
        .boolean("Visible", &C::Visible, &C::SetVisible)
        .byDefault(true)
        .floating("WideBarRatio", &C::WideBarRatio, &C::SetWideBarRatio);
    publishBounds(properties);
    return properties;
}

// The constant exists for its initializer, which publishes both classes during static
// initialization.
const bool repBarCodePublished = [] {
    publishBarCode<TRepBarCode>().string("Data", &TRepBarCode::GetData, &TRepBarCode::SetData);
    using D = TRepDBBarCode;
    // Data is not published here: the text of this class comes from its field.
    publishBarCode<D>()
        .string("DataField", &D::DataField, &D::SetDataField)
        .component<TRepDataPipeline>(
            "DataPipeline", [](D *d) { return d->DataPipeline(); },
            [](D *d, TRepDataPipeline *p) { d->SetDataPipeline(p); })
        .boolean("ParentDataPipeline", &D::ParentDataPipeline, &D::SetParentDataPipeline)
        .byDefault(true);
    return true;
}();

// True for an empty string; checkData has turned that away before it asks. Strings count from 1.
bool allOf(const String &s, bool (*accepted)(char16_t))
{
    for (int i = 1; i <= s.Length(); ++i)
        if (!accepted(s[i]))
            return false;
    return true;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isPostnet(char16_t c) { return isDigit(c) || c == u'-'; }
// Letters of either case are accepted.
bool isCode39(char16_t c)
{
    return isDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u' ' || c == u'$' || c == u'%' ||
           c == u'+' || c == u'-' || c == u'.' || c == u'/';
}

}  // namespace

// --- TRepCustomBarCode ------------------------------------------------------------------------

TRepCustomBarCode::TRepCustomBarCode(TComponent *AOwner) : TRepCustomComponent(AOwner)
{
    // The fields are written directly, not through the setters, so nothing is checked, measured or
    // announced during construction.
    mmWidth_ = NewWidth;
    mmHeight_ = NewHeight;
    SetColor(clWhite);
    Font()->SetName("Courier New");
    Font()->SetColor(barColor_);
    data_ = "Barcode";
    // Set last: a new bar code keeps its first size until something changes.
    initAutoSize(true);
    DrawCommandClass = NewDrawCommand<TRepDrawBarCode>;
}

TRepCustomBarCode::~TRepCustomBarCode() = default;

// A bar code without a band, or whose band has no report, counts as not printing.
bool TRepCustomBarCode::reportPrinting()
{
    TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
    return report && report->Printing();
}

// Silence does not mean acceptance: during reading or printing the callers still refuse the value,
// they just do so without a dialog.
void TRepCustomBarCode::ShowWarning(const String &Text)
{
    if (!IsReading() && !reportPrinting())
        MessageDlg(Text, mtInformation, {mbOK});
}

void TRepCustomBarCode::refresh()
{
    PropertyChanged();
    LayoutChanged();
}

// Text that checkData accepts for the current kind, since SetBarCodeType stores it with codeOK_
// set and no check. A changed sample must keep to those rules.
String TRepCustomBarCode::SampleData()
{
    switch (barCodeType_) {
    // 11 digits when the check digit is to be calculated; otherwise 12, the last being the check
    // digit: 3 * (0+2+4+6+8+0) + (1+3+5+7+9) = 85, and 5 more make 90.
    case bcUPC_A: return calcCheckDigit_ ? "01234567890" : "012345678905";
    case bcEAN_13: return "0012345678905";
    case bcInt2of5: return "0123456789";
    case bcCode128:
        // The literals are split because a hex escape swallows every hex digit after it: written
        // in one piece, the digits 1234 would become part of the first escape.
        return FromCp1250("\xD2"
                          "1234"
                          "\xCD"
                          " abcd");
    case bcCode39: return IsDataAware() ? "DBBarCode" : "BarCode";
    case bcPostnet: return "012345678";
    }
    return String();
}

// Tells whether the data suits the current kind of code and warns with the first rule broken.
// Empty data fails without a message. The result depends on barCodeType_ and calcCheckDigit_ as
// they stand at the call.
bool TRepCustomBarCode::checkData(const String &Value)
{
    if (Value.IsEmpty())
        return false;
    int message = 0;
    const int length = Value.Length();
    switch (barCodeType_) {
    case bcUPC_A:
    case bcEAN_13: {
        const bool upc = barCodeType_ == bcUPC_A;
        const int digits = upc ? 12 : 13;
        // The full length passes whether or not the check digit is calculated; one digit less
        // passes only when it is. For UPC-A, 12 digits are fine, 11 need calcCheckDigit_, and 10
        // give the length message. Length is tested before content, so "12A" is reported as too
        // short, not as non-numeric.
        if (length != digits && length != digits - 1)
            message = upc ? UpcALength : Ean13Length;
        else if (length == digits - 1 && !calcCheckDigit_)
            message = upc ? UpcACheckDigit : Ean13CheckDigit;
        else if (!allOf(Value, isDigit))
            message = upc ? UpcANumeric : Ean13Numeric;
        break;
    }
    case bcInt2of5:
        if (!allOf(Value, isDigit))
            message = Int2of5Numeric;
        else if (length % 2 != 0)
            message = Int2of5Even;
        break;
    case bcCode39:
        if (!allOf(Value, isCode39))
            message = Code39Characters;
        break;
    case bcPostnet: {
        // Dashes are allowed but not counted: "12345-6789" has 10 characters and 9 digits, and
        // passes.
        int digits = 0;
        for (int i = 1; i <= length; ++i)
            digits += isDigit(Value[i]) ? 1 : 0;
        if (!allOf(Value, isPostnet))
            message = PostnetNumeric;
        else if (digits != 5 && digits != 9 && digits != 11)
            message = PostnetLength;
        break;
    }
    case bcCode128: break;  // the encoder checks start and shift codes
    }
    if (message == 0)
        return true;
    ShowWarning(LanguageText(languageBase() + message));
    return false;
}

// Data that fails the check is stored all the same, with codeOK_ false, so the user's text is kept
// and the draw command learns that it is unusable.
void TRepCustomBarCode::SetData(const String &Value)
{
    if (Value == data_)
        return;
    codeOK_ = checkData(Value);
    data_ = Value;
    AdjustAutoSize();
    // A data-aware bar code changes its text with the data, which is no edit of the layout, so
    // nothing is announced. AdjustAutoSize has already invalidated the design view.
    if (!IsDataAware())
        refresh();
}

void TRepCustomBarCode::SetBarCodeType(TRepBarCodeType Value)
{
    if (Value == barCodeType_)
        return;
    barCodeType_ = Value;
    // Choosing a kind by hand replaces the data by a sample, as the old text may not suit the new
    // kind. While reading, the kind alone is set, so that the stored data, width and flags are not
    // overwritten.
    if (!IsReading()) {
        data_ = SampleData();
        codeOK_ = true;
        // SetAutoSize refuses to turn automatic size off for this kind, so it has to be on from
        // the start. The same holds for autoSizeFont_ and the UPC and EAN kinds below.
        if (Value == bcPostnet) {
            initAutoSize(true);
            printHumanReadable_ = false;
        }
        if (Value == bcUPC_A || Value == bcEAN_13)
            autoSizeFont_ = true;
        // Widths in thousandths of a millimetre: 381 is 0.015 inch, 254 is 0.010, 508 is 0.020 and
        // 330 is about 0.013. All lie within the limits SetBarWidth enforces.
        switch (Value) {
        case bcInt2of5: barWidth_ = 381; break;
        case bcCode128:
        case bcCode39: barWidth_ = 254; break;
        case bcPostnet: barWidth_ = 508; break;
        case bcUPC_A:
        case bcEAN_13: barWidth_ = 330; break;
        }
    }
    AdjustAutoSize();
    refresh();
}

void TRepCustomBarCode::SetAddOnCode(const String &Value)
{
    if (Value == addOnCode_)
        return;
    // An empty code is accepted for every kind, so an add-on can always be removed.
    if (!Value.IsEmpty() && barCodeType_ != bcUPC_A && barCodeType_ != bcEAN_13) {
        ShowWarning(LanguageText(languageBase() + OnlyUpcEanAddOn));
        return;
    }
    if (Value.Length() != 0 && Value.Length() != 2 && Value.Length() != 5) {
        ShowWarning(LanguageText(languageBase() + AddOnLength));
        return;
    }
    addOnCode_ = Value;
    AdjustAutoSize();
    refresh();
}

void TRepCustomBarCode::SetAlignment(TAlignment Value)
{
    alignment_ = Value;
    refresh();
}

void TRepCustomBarCode::SetAutoSize(bool Value)
{
    if (!Value && barCodeType_ == bcPostnet) {
        ShowWarning(LanguageText(languageBase() + PostnetAutoSize));
        return;
    }
    TRepCustomComponent::SetAutoSize(Value);
}

void TRepCustomBarCode::SetAutoSizeFont(bool Value)
{
    if (Value == autoSizeFont_)
        return;
    if (!Value && (barCodeType_ == bcUPC_A || barCodeType_ == bcEAN_13)) {
        ShowWarning(LanguageText(languageBase() + UpcEanAutoSizeFont));
        return;
    }
    autoSizeFont_ = Value;
    AdjustAutoSize();
    refresh();
}

void TRepCustomBarCode::SetBearerBars(bool Value)
{
    if (Value == bearerBars_)
        return;
    if (Value && barCodeType_ != bcInt2of5) {
        ShowWarning(LanguageText(languageBase() + OnlyInt2of5BearerBars));
        return;
    }
    bearerBars_ = Value;
    AdjustAutoSize();
    refresh();
}

float TRepCustomBarCode::BarWidth() { return toUnits(barWidth_, false); }

void TRepCustomBarCode::SetBarWidth(float Value)
{
    const int thousandths = fromUnits(Value, false);
    // A stored width is taken without the limit checks: once assigned, it equals barWidth_ and the
    // next test returns.
    if (IsReading())
        barWidth_ = thousandths;
    if (thousandths == barWidth_)
        return;
    // The limits are compared in inches after rounding to thousandths of a millimetre: 102 is
    // 0.00402 inch and passes, 101 is 0.00398 and is refused.
    const float inches = MMThousandthsToUnits(thousandths, utInches, false, nullptr);
    const auto refuse = [this](int message, int limit) {
        // The limit in the report's unit, as few digits as a float holds.
        const String shown = FloatToStrF(toUnits(limit, false), ffGeneral, 7, 0);
        ShowWarning(Format(MessageToFormat(LanguageText(languageBase() + message)), {shown}));
    };
    if (inches < 0.004f) {
        refuse(BarWidthTooSmall, MinBarWidth);
        return;
    }
    if (inches > 0.1f) {
        refuse(BarWidthTooLarge, MaxBarWidth);
        return;
    }
    barWidth_ = thousandths;
    AdjustAutoSize();
    refresh();
}

void TRepCustomBarCode::SetWideBarRatio(float Value)
{
    // A ratio of zero or less is ignored without a warning.
    if (Value == wideBarRatio_ || Value <= 0)
        return;
    wideBarRatio_ = Value;
    AdjustAutoSize();
    refresh();
}

void TRepCustomBarCode::SetCalcCheckDigit(bool Value)
{
    if (Value == calcCheckDigit_)
        return;
    calcCheckDigit_ = Value;
    AdjustAutoSize();
    refresh();
}

void TRepCustomBarCode::SetOrientation(TRepBarCodeOrientation Value)
{
    orientation_ = Value;
    AdjustAutoSize();
    refresh();
}

void TRepCustomBarCode::SetPrintHumanReadable(bool Value)
{
    printHumanReadable_ = Value;
    AdjustAutoSize();
    refresh();
}

void TRepCustomBarCode::SetBarColor(TColor Value)
{
    // Bars and text share one colour. barColor_ is set before the font's, so that a FontChanged
    // caused by the next line finds both equal.
    barColor_ = Value;
    Font()->SetColor(Value);
    refresh();
}

// The other direction of SetBarColor: a colour chosen through the font is taken over by the bars.
void TRepCustomBarCode::FontChanged()
{
    if (Font()->Color() != barColor_)
        barColor_ = Font()->Color();
    TRepCustomComponent::FontChanged();
}

void TRepCustomBarCode::FillDrawCommand(TRepDrawCommand *DrawCommand)
{
    TRepCustomComponent::FillDrawCommand(DrawCommand);
    // The cast relies on the command being a TRepDrawBarCode: the constructor sets
    // DrawCommandClass to make one, and measureSymbol passes its own.
    auto *command = static_cast<TRepDrawBarCode *>(DrawCommand);
    command->Left = PrintRect.Left;
    command->Top = PrintRect.Top;
    command->Width = PrintRect.Right - PrintRect.Left;
    command->Height = PrintRect.Bottom - PrintRect.Top;
    command->Alignment = alignment_;
    command->AddOnCode = addOnCode_;
    command->AutoSize = AutoSize();
    command->AutoSizeFont = autoSizeFont_;
    command->BarCodeType = barCodeType_;
    command->BarColor = barColor_;
    command->BarWidth = barWidth_;
    command->BearerBars = bearerBars_;
    command->CalcCheckDigit = calcCheckDigit_;
    command->CodeOK = codeOK_;
    command->Color = Color();
    // GetData is virtual in effect: a data-aware bar code reads its field at this moment, while
    // CodeOK above is the verdict reached when data was last set.
    command->Data = GetData();
    command->SetFont(Font());
    command->Orientation = orientation_;
    command->PrintHumanReadable = printHumanReadable_;
    command->Transparent = Transparent();
    command->WideBarRatio = wideBarRatio_;
}

// Measures the symbol with the current settings and returns the command, which the bar code keeps
// and reuses; callers must not delete it.
TRepDrawBarCode *TRepCustomBarCode::measureSymbol()
{
    if (!measureCommand_)
        measureCommand_ = std::make_unique<TRepDrawBarCode>(nullptr);
    // FillDrawCommand takes its position and size from PrintRect, so the component's own size is
    // put there for the call and the real print position is restored afterwards.
    const TRect printRect = PrintRect;
    PrintRect = Rect(0, 0, mmWidth_, mmHeight_);
    FillDrawCommand(measureCommand_.get());
    PrintRect = printRect;
    TRepPrinter *printer = GetPrinter();
    TBitmap canvas;
    // The text is measured at the printer's resolution if there is one, otherwise at the screen's.
    // AdjustAutoSize must convert the pixels back by the same choice.
    canvas.Canvas()->Font()->SetPixelsPerInch(printer ? printer->GetPixelsPerInch().X : ScreenPixelsPerInch);
    // The checks have spoken when the data was set.
    measureCommand_->Printing = true;
    measureCommand_->MeasureOn(canvas.Canvas());
    return measureCommand_.get();
}

void TRepCustomBarCode::AdjustAutoSize()
{
    // During reading the stored bounds stand, and the settings may still be incomplete.
    if (IsReading())
        return;
    // Data that cannot be encoded keeps the size it had.
    if (AutoSize() && measureSymbol()->CodeOK) {
        TRepPrinter *printer = GetPrinter();
        // measureCommand_ holds the fresh result because the condition above has just run
        // measureSymbol; its CodeOK may have been cleared by the measuring.
        const TPoint size = measureCommand_->TurnedSize();
        const TRepUnitType unit = printer ? utPrinterPixels : utScreenPixels;
        // On a printer with 600 pixels per inch, a symbol 918 pixels wide is 1.53 inch, or 38862
        // thousandths of a millimetre. The left and top edges stay where they are.
        autoWidth_ = UnitsToMMThousandths(unit, false, printer, float(size.X));
        autoHeight_ = UnitsToMMThousandths(unit, true, printer, float(size.Y));
        SetBounds(mmLeft_, mmTop_, autoWidth_, autoHeight_);
    }
    InvalidateDesign();
}

// --- TRepBarCode ------------------------------------------------------------------------------

TRepBarCode::TRepBarCode(TComponent *AOwner) : TRepCustomBarCode(AOwner) {}

// --- TRepDBBarCode ----------------------------------------------------------------------------

TRepDBBarCode::TRepDBBarCode(TComponent *AOwner) : TRepCustomBarCode(AOwner) {}

String TRepDBBarCode::GetData()
{
    // Without data the designer shows a sample, while a printed report gets an empty string, so
    // that no sample code reaches the paper.
    if (!IsDataAvailable())
        return reportPrinting() ? String() : SampleData();
    TRepDataType dataType = dtString;
    try {
        dataType = DataPipeline()->GetFieldDataType(DataField());
    } catch (const std::exception &) {
        // An unknown field type is no reason to give up: the value is then formatted as a string.
        dataType = dtString;
    }
    try {
        Variant value;
        DataPipeline()->GetFieldValue(DataField(), value);
        // Null and the errors caught below end as an empty string, which checkData marks as not
        // encodable without a message.
        return value.IsNull() ? String() : FormatFieldValue(String(), dataType, value);
    } catch (const EDatabaseError &) {
    } catch (const EConvertError &) {
    } catch (const EVariantError &) {
    }
    return String();
}

// The text passed in is ignored; the field is read again, and SetData checks and measures the
// value.
void TRepDBBarCode::SetCaption(const String &) { SetData(GetData()); }

void TRepDBBarCode::SetDataField(const String &Value)
{
    TRepCustomBarCode::SetDataField(Value);
    // Acts as if the pipeline had changed, so that the design view takes its text from the new
    // field at once.
    DataPipelineNotify(DataPipeline(), pnChanged);
}

void TRepDBBarCode::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    TRepCustomBarCode::DataPipelineNotify(Pipeline, Operation);
    // Confined to design: outside it, or while the report prints, notifications do not touch the
    // data here.
    if ((States() & rsDesigning) && !reportPrinting() && (Operation == pnChanged || Operation == pnDestroying))
        SetData(GetData());
}
