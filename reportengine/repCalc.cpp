/*
 * Produces the printed text of two calculating components. TRepCalc shows dates, times, page
 * numbers or a custom value set by a handler, and TRepDBCalc derives a count, sum, minimum,
 * maximum or average from a pipeline field. Calculate updates the stored values, GetRawText turns
 * them into text, and ResetValue clears them. walkRecord lists the fields the page cache keeps, so
 * a page can be generated again from its saved start. In design, names stand in for custom and
 * database values.
 */
#include "reportengine/repCalc.h"

#include "platform/core/lists.h"
#include "platform/core/rtti.h"
#include "platform/core/variant.h"
#include "platform/db/dbcommon.h"
#include "reportengine/repBands.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repGroup.h"
#include "reportengine/repLang.h"
#include "reportengine/repRecordWalk.h"
#include "reportengine/repUtils.h"

namespace {

// Bytes kept per page by each class. A size must cover everything its walkRecord visits and may
// not exceed MaxWalkedRecordSize, which is 32 and already reached by the second one. A new field
// in a walk therefore needs a check of both.
constexpr int CalcRecordSize = 24;
constexpr int DBCalcRecordSize = 32;
// Message offsets: the names of the calculation kinds, of the accumulations, and "Custom".
constexpr int CalcTypeNames = 303;
constexpr int CustomName = 312;
constexpr int DBCalcTypeNames = 313;
constexpr int CalcTypesMenu = 115;

// The data type each kind prints its value as.
TRepDataType dataTypeOf(TRepCalcType type)
{
    // The page set kinds and ctPageNoDesc fall to the default because they yield composed text.
    // ctCustom starts as a string there too, until SetCustomType changes it.
    switch (type) {
    case ctDate: return dtDate;
    case ctDateTime:
    case ctPrintDateTime: return dtDateTime;
    case ctPageCount:
    case ctPageNo: return dtInteger;
    case ctTime: return dtTime;
    default: return dtString;
    }
}

// The lambda runs during static initialisation, which registers the properties before any layout
// is read; the bool exists only to trigger it.
const bool repCalcPublished = [] {
    using C = TRepCalc;
    PublishProperties<C, TRepCustomComponent>()
        .enumeration("Alignment", &C::Alignment, &C::SetAlignment, {"taLeftJustify", "taRightJustify", "taCenter"})
        .byDefault(taLeftJustify)
        .boolean("AutoSize", &C::AutoSize, &C::SetAutoSize)
        .byDefault(true)
        .enumeration("CalcType", &C::CalcType, &C::SetCalcType,
                     {"ctDate", "ctDateTime", "ctPrintDateTime", "ctPageCount", "ctPageSet", "ctPageSetDesc",
                      "ctPageNo", "ctPageNoDesc", "ctTime", "ctCustom"})
        .byDefault(ctDate)
        .integer("Color", &C::Color, [](C *c, int v) { c->SetColor(TColor(v)); })
        .byDefault(int(clWhite))
        .enumeration("CustomType", &C::CustomType, &C::SetCustomType,
                     {"dtBoolean", "dtDate", "dtTime", "dtDateTime", "dtInteger", "dtLongint", "dtDouble", "dtString",
                      "dtBLOB", "dtNotKnown", "dtMemo", "dtGraphic"})
        .string("DisplayFormat", &C::DisplayFormat, &C::SetDisplayFormat)
        .object("Font", [](C *c) -> TPersistent * { return c->Font(); })
        .boolean("Transparent", &C::Transparent, &C::SetTransparent)
        .byDefault(false)
        .boolean("Visible", &C::Visible, &C::SetVisible)
        .byDefault(true)
        .boolean("WordWrap", &C::WordWrap, &C::SetWordWrap)
        .byDefault(false)
        .floating("Height", &C::Height, &C::SetHeight)
        .floating("Left", &C::Left, &C::SetLeft)
        .floating("Top", &C::Top, &C::SetTop)
        .floating("Width", &C::Width, &C::SetWidth)
        // Read from old layouts, never written.
        .enumeration("DataType", [](C *) { return int(ftUnknown); }, &C::SetLegacyDataType,
                     {"ftUnknown", "ftString",     "ftSmallint", "ftInteger",     "ftWord",  "ftBoolean",
                      "ftFloat",   "ftCurrency",   "ftBCD",      "ftDate",        "ftTime",  "ftDateTime",
                      "ftBytes",   "ftVarBytes",   "ftAutoInc",  "ftBlob",        "ftMemo",  "ftGraphic",
                      "ftFmtMemo", "ftParadoxOle", "ftDBaseOle", "ftTypedBinary", "ftCursor"})
        .notStored();

    using D = TRepDBCalc;
    PublishProperties<D, TRepDBText>()
        .enumeration("DBCalcType", &D::DBCalcType, &D::SetDBCalcType,
                     {"dcCount", "dcSum", "dcMinimum", "dcMaximum", "dcAverage"})
        .byDefault(dcSum)
        .component<TRepGroup>(
            "ResetGroup", [](D *d) { return d->ResetGroup(); }, [](D *d, TRepGroup *g) { d->SetResetGroup(g); });
    return true;
}();

}  // namespace

// --- TRepCalc ---------------------------------------------------------------------------------

TRepCalc::TRepCalc(TComponent *AOwner) : TRepCustomText(AOwner), DateTimeValue(Now())
{
    SetRecordSize(CalcRecordSize);
    // FillDrawCommand casts to this class without a check, so the two must be changed together.
    DrawCommandClass = NewDrawCommand<TRepDrawCalc>;
}

void TRepCalc::SetCalcType(TRepCalcType Value)
{
    calcType_ = Value;
    // While a layout is read, the data type stays as it is, so a stored CustomType survives
    // whichever of the two properties comes first. Otherwise choosing a kind also sets its type:
    // ctPageNo gives dtInteger.
    if (!IsReading())
        customType_ = dataTypeOf(Value);
    PropertyChanged();
    LayoutChanged();
}

void TRepCalc::SetCustomType(TRepDataType Value)
{
    // Outside reading, only ctCustom has a free data type. For the other kinds it follows from the
    // kind, so the call is ignored without an error.
    if (!IsReading() && calcType_ != ctCustom)
        return;
    customType_ = Value;
    PropertyChanged();
    LayoutChanged();
}

// Translates the dataset field type of old layouts. Types without a case, such as ftMemo, leave
// the current data type alone.
void TRepCalc::SetLegacyDataType(int FieldType)
{
    switch (FieldType) {
    case ftString: customType_ = dtString; break;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftBytes: customType_ = dtInteger; break;
    case ftFloat:
    case ftCurrency: customType_ = dtDouble; break;
    case ftBoolean: customType_ = dtBoolean; break;
    case ftDate: customType_ = dtDate; break;
    case ftTime: customType_ = dtTime; break;
    case ftDateTime: customType_ = dtDateTime; break;
    default: break;
    }
}

void TRepCalc::ConvertFromVersion(int Version)
{
    TRepCustomText::ConvertFromVersion(Version);
    // In layouts before version 3000 the data type is derived from the kind, replacing whatever
    // reading has left in customType_.
    if (Version < 3000)
        customType_ = dataTypeOf(calcType_);
}

void TRepCalc::SetText(const String &Value)
{
    // The other kinds compute their text, so an assigned one is dropped. For ctCustom the type is
    // switched to string as well, because customValue returns StringValue only for dtString.
    if (calcType_ != ctCustom)
        return;
    StringValue = Value;
    customType_ = dtString;
    TRepCustomText::SetText(Value);
}

void TRepCalc::SetDisplayFormat(const String &Value)
{
    TRepCustomText::SetDisplayFormat(Value);
    // The caption shown in design is formatted text, so it has to be built anew with the new
    // format.
    if (States() & rsDesigning)
        SetCaption(GetText());
}

// Yields 1 when there is no band or report, or when no pages are being printed, so design views
// still have a number to show.
int TRepCalc::pageNo()
{
    TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
    return report && PrintingPages() ? report->GetPageNo() : 1;
}

int TRepCalc::pageCount()
{
    TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
    return report && PrintingPages() ? report->GetPageCount() : 1;
}

Variant TRepCalc::customValue()
{
    const String custom = LanguageText(GetLanguageIndex() + CustomName);
    // In design the localised name takes the place of a value. A name of Custom appears as
    // {Custom} when pages are printed with csDesigning set, and without braces on the design
    // surface.
    if (ComponentState() & csDesigning)
        return PrintingPages() ? "{" + custom + "}" : custom;
    if ((States() & rsDesigning) && !PrintingPages())
        return custom;
    switch (customType_) {
    case dtBoolean: return BooleanValue;
    case dtDate:
    case dtTime:
    case dtDateTime: return DateTimeValue;
    case dtInteger: return IntegerValue;
    case dtDouble: return DoubleValue;
    case dtString: return StringValue;
    // Types without a value field of their own, such as dtMemo or dtGraphic, give an empty string.
    default: return String();
    }
}

String TRepCalc::GetRawText()
{
    // With a handler attached, the value is first formatted without a pattern. The handler
    // receives DisplayFormat separately and can apply it itself.
    const String format = OnFormat ? String() : DisplayFormat();
    Variant value;
    String text;
    switch (calcType_) {
    case ctDate: value = Date(); break;
    case ctDateTime: value = Now(); break;
    case ctPrintDateTime: {
        TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
        // During printing the time comes from the report, while ctDateTime reads the clock at
        // every call. Without a report, or outside printing, the clock is used here too.
        value = report && PrintingPages() ? report->GetPrintDateTime() : Now();
        break;
    }
    case ctPageCount: value = pageCount(); break;
    case ctPageNo: value = pageNo(); break;
    case ctTime: value = Time(); break;
    case ctPageSet:
    case ctPageSetDesc:
    case ctPageNoDesc:
        // Composes finished text from both page numbers, which is why these three kinds bypass
        // FormatFieldValue below.
        CalcTypeText(calcType_, pageNo(), pageCount(), TDateTime(), GetLanguageIndex(), true, text);
        value = text;
        break;
    case ctCustom: value = customValue(); break;
    }
    // Must match the conditions under which customValue returns the placeholder name. That name is
    // not a value of customType_, so formatting it as a date or a number would make no sense.
    const bool plain =
        calcType_ == ctCustom && ((ComponentState() & csDesigning) || ((States() & rsDesigning) && !PrintingPages()));
    if (plain)
        text = value.AsString();
    else if (calcType_ != ctPageSet && calcType_ != ctPageSetDesc && calcType_ != ctPageNoDesc)
        text = FormatFieldValue(format, customType_, value);
    // Fired last, after the default text is complete, and for placeholders as well as real values.
    fire(OnFormat, this, DisplayFormat(), customType_, value, text);
    return text;
}

String TRepCalc::GetDescription()
{
    // Adds the kind's numeric value to the first name's offset, so the messages must stand in the
    // order of the enumeration. GetDesignChoices relies on the same order.
    return Name() + ": " + LanguageText(GetLanguageIndex() + CalcTypeNames + calcType_);
}

void TRepCalc::GetDesignChoices(TStrings *List)
{
    List->Clear();
    for (int type = ctDate; type <= ctCustom; ++type)
        List->Add(LanguageText(GetLanguageIndex() + CalcTypeNames + type));
}

String TRepCalc::GetDesignMenuCaption() { return LanguageText(GetLanguageIndex() + CalcTypesMenu); }

void TRepCalc::ResetValue()
{
    TRepCustomText::ResetValue();
    BooleanValue = false;
    // A reset date starts from the current time rather than from zero, as in the constructor.
    DateTimeValue = Now();
    IntegerValue = 0;
    DoubleValue = 0;
    StringValue = String();
}

void TRepCalc::Calculate()
{
    // Only custom values need a calculation step; the other kinds are computed in GetRawText when
    // the text is asked for.
    if (calcType_ != ctCustom || !PrintingPages())
        return;
    // Clearing comes before OnCalc, so a handler that adds to IntegerValue or DoubleValue starts
    // from 0.
    if (ResetPending)
        ResetValue();
    fire(OnCalc, this);
}

void TRepCalc::FillDrawCommand(TRepDrawCommand *DrawCommand)
{
    TRepCustomText::FillDrawCommand(DrawCommand);
    static_cast<TRepDrawCalc *>(DrawCommand)->CalcType = calcType_;
}

void TRepCalc::walkRecord(TRepRecordWalk &Walk)
{
    // The order of these calls is the byte layout of the record, with the base class's fields
    // first. One list serves both saving and restoring, so the two directions cannot drift apart.
    TRepCustomText::walkRecord(Walk);
    Walk.Flag(BooleanValue);
    Walk.Skip(2);
    Walk.Double(DateTimeValue.Value);
    Walk.Integer(IntegerValue);
    Walk.Double(DoubleValue);
}

// --- TRepDBCalc -------------------------------------------------------------------------------

TRepDBCalc::TRepDBCalc(TComponent *AOwner) : TRepDBText(AOwner) { SetRecordSize(DBCalcRecordSize); }

void TRepDBCalc::SetDBCalcType(TRepDBCalcType Value)
{
    dbCalcType_ = Value;
    if ((States() & rsDesigning) && !PrintingPages()) {
        DataPipelineNotify(DataPipeline(), pnChanged);
        PropertyChanged();
    }
    LayoutChanged();
}

void TRepDBCalc::SetBand(TRepBand *Band)
{
    TRepDBText::SetBand(Band);
    // While a layout is read, the stored ResetGroup must stand. Later, in design, moving the
    // component to a group band picks that band's group, and moving it to any other band clears
    // the group.
    if (!(States() & rsDesigning) || IsReading())
        return;
    auto *groupBand = dynamic_cast<TRepGroupBand *>(Band);
    SetResetGroup(groupBand ? groupBand->Group() : nullptr);
}

String TRepDBCalc::typeText()
{
    // A count needs no field and shows an asterisk; the other kinds show a question mark until a
    // field is chosen.
    const String field = !DataField().IsEmpty() ? DataField() : dbCalcType_ == dcCount ? String("*") : String("?");
    return LanguageText(GetLanguageIndex() + DBCalcTypeNames + dbCalcType_) + "(" + field + ")";
}

String TRepDBCalc::GetDescription() { return Name() + ": " + typeText(); }

String TRepDBCalc::GetRawText()
{
    if ((States() & rsDesigning) && !PrintingPages())
        return typeText();
    double x = value_;
    // For an average, value_ holds the sum and the division happens only here, so the stored sum
    // is never rounded by formatting. A sum of 30 with a count of 4 prints 7.5, and a count of 0
    // prints 0 instead of dividing.
    if (dbCalcType_ == dcAverage)
        x = count_ == 0 ? 0 : value_ / count_;
    String text = FormatFieldValue(OnFormat ? String() : DisplayFormat(), dtDouble, x);
    fire(OnFormat, this, DisplayFormat(), dtDouble, Variant(x), text);
    // Tests the number, not the text, and comes after OnFormat, so a zero is blanked even if the
    // handler supplied a text. A value of 0.001 that a format shows as 0 is not blanked.
    if (BlankWhenZero() && x == 0)
        text = String();
    return text;
}

void TRepDBCalc::ResetValue()
{
    TRepDBText::ResetValue();
    value_ = 0;
    count_ = 0;
    ResetPending = true;
}

void TRepDBCalc::AfterPlace()
{
    // Carried across the base call, so placing the component does not alter whether a reset is
    // pending.
    const bool reset = ResetPending;
    TRepDBText::AfterPlace();
    ResetPending = reset;
}

void TRepDBCalc::Calculate()
{
    TRepDataPipeline *pipeline = DataPipeline();
    // A count works without a field, but every kind needs a pipeline with records. Otherwise the
    // result is zero, and the method leaves before any event is fired.
    if (!pipeline || (DataField().IsEmpty() && dbCalcType_ != dcCount) || (pipeline->TraversalState() & tsNoRecords)) {
        value_ = 0;
        count_ = 0;
        return;
    }
    // The record number is the pipeline's count of records moved since its range began.
    const int recordNo = pipeline->TraversalCount();
    if (ResetPending) {
        ResetPending = false;
        startRecordNo_ = recordNo;
        ResetValue();
        fire(OnGroupBreak, this);
    }
    double v = 0;
    if (dbCalcType_ == dcCount) {
        // The count comes from record numbers, not from the number of calls, so calculating twice
        // on one record does not raise it.
        v = recordNo - startRecordNo_ + 1;
    } else {
        try {
            v = pipeline->GetFieldAsDouble(DataField());
        } catch (const Exception &error) {
            // An unreadable field counts as 0 and the calculation goes on, so count_ still
            // includes the record. During printing, the devices are also cancelled with the
            // error's message.
            v = 0;
            TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
            if (report && PrintingPages())
                report->CancelDevices(EPrintError(error.Message));
        }
    }
    switch (dbCalcType_) {
    case dcCount: value_ = v; break;
    case dcSum:
    case dcAverage: value_ += v; break;
    case dcMinimum:
        // The first value is taken unconditionally. Compared with the 0 left by a reset, a first
        // value of 5 would lose as a minimum, and -5 would lose as a maximum in the case below.
        if (count_ == 0 || v < value_)
            value_ = v;
        break;
    case dcMaximum:
        if (count_ == 0 || v > value_)
            value_ = v;
        break;
    }
    // Updated after the switch, because minimum and maximum recognise their first value by a
    // count_ of 0.
    count_ = recordNo - startRecordNo_ + 1;
    trackRepeats();
    fire(OnCalc, this);
}

void TRepDBCalc::walkRecord(TRepRecordWalk &Walk)
{
    TRepDBText::walkRecord(Walk);
    Walk.Skip(2);
    Walk.Double(count_);
    Walk.Double(value_);
    // Kept with the totals because the count is a difference from this number; without it, a page
    // generated again would count from the wrong record.
    Walk.Integer(startRecordNo_);
}
