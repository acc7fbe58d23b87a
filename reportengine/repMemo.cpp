/*
 * Breaks a memo's text into the lines of each page and hands them to a text draw command.
 * CalculateStretch asks the derived memo for its text, wraps it from startPosition_ into
 * pageLines_ and sets the printed height and OverFlow; FillDrawCommand then copies those lines, so
 * it has to come after. startPosition_ is what one page leaves for the next and is part of the
 * page record. TRepMemo takes the text from its own lines, TRepDBMemo from a handler or a pipeline
 * field, and both read it anew at each request.
 */
#include "reportengine/repMemo.h"

#include "platform/core/filer.h"
#include "platform/core/numeric.h"
#include "platform/core/rtti.h"
#include "reportengine/repBand.h"
#include "reportengine/repCustomReport.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repLang.h"
#include "reportengine/repLegacy.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repRecordWalk.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"
#include "reportengine/repWrap.h"

#include <exception>

namespace {

// An offset within a language block, added to the memo's language index: 43399 in the English
// block.
constexpr int ErrorLoadingMemoMessage = 399;

// The properties both memos publish, in the order stored layouts list them.
template <typename C>
TPropertyPublisher<C> publishMemo()
{
    // The measures in the report's unit are published but not stored. The leading is stored by
    // DefineProperties instead, as "mmLeading" in thousandths, so a change of unit does not touch
    // it.
    auto properties = PublishProperties<C, TRepCustomMemo>();
    properties
        .enumeration("Alignment", &C::Alignment, &C::SetAlignment, {"taLeftJustify", "taRightJustify", "taCenter"})
        .byDefault(taLeftJustify)
        .boolean("CharWrap", &C::CharWrap, &C::SetCharWrap)
        .byDefault(false)
        .integer("Color", &C::Color, [](C *c, int v) { c->SetColor(TColor(v)); })
        .byDefault(int(clWhite))
        .object("Font", [](C *c) -> TPersistent * { return c->Font(); })
        .floating("Leading", &C::Leading, &C::SetLeading)
        .notStored()
        .event("OnDrawCommandClick", &C::OnDrawCommandClick)
        .event("OnDrawCommandCreate", &C::OnDrawCommandCreate)
        .boolean("ReprintOnOverFlow", &C::ReprintOnOverFlow, &C::SetReprintOnOverFlow)
        .byDefault(false)
        .boolean("ShiftWithParent", &C::ShiftWithParent, &C::SetShiftWithParent)
        .byDefault(false)
        .boolean("Stretch", &C::Stretch, &C::SetStretch)
        .byDefault(false)
        .floating("BottomOffset", &C::BottomOffset, &C::SetBottomOffset)
        .notStored()
        .floating("OverFlowOffset", &C::OverFlowOffset, &C::SetOverFlowOffset)
        .notStored()
        // Layouts keep the stops in thousandths.
        .object("TabStopPositions", [](C *c) -> TPersistent * { return c->mmTabStopPositions(); })
        .boolean("Transparent", &C::Transparent, &C::SetTransparent)
        .byDefault(false)
        .boolean("Visible", &C::Visible, &C::SetVisible)
        .byDefault(true)
        .floating("Height", &C::Height, &C::SetHeight)
        .notStored()
        .floating("Left", &C::Left, &C::SetLeft)
        .notStored()
        .floating("Top", &C::Top, &C::SetTop)
        .notStored()
        .floating("Width", &C::Width, &C::SetWidth)
        .notStored();
    return properties;
}

// The constant exists for its initializer, which registers the properties during static
// initialization. TRepCustomMemo comes first because the two memos name it as their base.
const bool repMemoPublished = [] {
    PublishProperties<TRepCustomMemo, TRepStretchable>();
    publishMemo<TRepMemo>()
        .string("Caption", &TRepMemo::Caption, &TRepMemo::SetCaption)
        .object("Lines", [](TRepMemo *m) -> TPersistent * { return m->Lines(); });
    using D = TRepDBMemo;
    // Neither Lines nor Caption is published here: the text belongs to the data, and a layout
    // keeps only where it comes from.
    publishMemo<D>()
        .boolean(
            "AutoDisplay", [](D *d) { return d->AutoDisplay; }, [](D *d, bool v) { d->AutoDisplay = v; })
        .byDefault(true)
        .string("DataField", &D::DataField, &D::SetDataField)
        .component<TRepDataPipeline>(
            "DataPipeline", [](D *d) { return d->DataPipeline(); },
            [](D *d, TRepDataPipeline *p) { d->SetDataPipeline(p); })
        .boolean("ParentDataPipeline", &D::ParentDataPipeline, &D::SetParentDataPipeline)
        .byDefault(true);
    return true;
}();

}  // namespace

// --- TRepCustomMemo ---------------------------------------------------------------------------

TRepCustomMemo::TRepCustomMemo(TComponent *AOwner) : TRepStretchable(AOwner)
{
    // Has to agree with walkRecord: the stretchable's 12 bytes and 4 for startPosition_.
    SetRecordSize(MemoRecordSize);
    DrawCommandClass = NewDrawCommand<TRepDrawText>;
}

void TRepCustomMemo::SetCharWrap(bool Value)
{
    // A memo without a band, or whose band has no report, counts as not printing and can be
    // changed.
    TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
    if ((report && report->Printing()) || Value == charWrap_)
        return;
    charWrap_ = Value;
    PropertyChanged();
    LayoutChanged();
}

float TRepCustomMemo::Leading() { return toUnits(leading_, true); }

// While a layout is being read the number is kept as it stands, without its fraction: 2.7 becomes
// 2. Its unit depends on the layout's version, which ConvertFromVersion deals with; converting
// here as well would scale an old leading twice.
void TRepCustomMemo::SetLeading(float Value)
{
    if (IsReading()) {
        leading_ = int(Trunc(Value));
        return;
    }
    leading_ = fromUnits(Value, true);
    PropertyChanged();
    LayoutChanged();
}

// The result is a converted copy that the next call overwrites. Changing it does not change the
// memo; new stops go through SetTabStopPositions, or in thousandths into mmTabStopPositions.
TStrings *TRepCustomMemo::TabStopPositions()
{
    tabStopsInUnits_.Assign(&tabStopPositions_);
    ValueListToUnits(&tabStopsInUnits_, Units(), false, GetPrinter());
    return &tabStopsInUnits_;
}

void TRepCustomMemo::SetTabStopPositions(TStrings *Value)
{
    tabStopPositions_.Assign(Value);
    // Stops that come while a layout is read are taken as thousandths already, so they are not
    // converted.
    if (IsReading())
        return;
    ValueListFromUnits(&tabStopPositions_, Units(), false, GetPrinter());
    PropertyChanged();
    LayoutChanged();
}

void TRepCustomMemo::SetLines(TStrings *Value)
{
    lines_.Assign(Value);
    LoadText();
}

void TRepCustomMemo::FontChanged()
{
    TRepStretchable::FontChanged();
    // Another font changes the line height, and with it the height of a stretching memo; one that
    // does not stretch keeps its designed height.
    if (Stretch())
        LayoutChanged();
}

void TRepCustomMemo::PrepareForGeneration()
{
    TRepStretchable::PrepareForGeneration();
    // A run that ended in the middle of a text leaves a position behind, and the next run would
    // start printing there.
    startPosition_ = 0;
}

void TRepCustomMemo::ConvertFromVersion(int Version)
{
    TRepStretchable::ConvertFromVersion(Version);
    // leading_ still holds the raw number from the layout here. The limit is in the form
    // VersionNumberOf gives, where "2.5" is 2500 and "3" is 3000.
    if (Version < 3000)
        leading_ = UnitsToMMThousandths(utScreenPixels, true, nullptr, float(leading_));
}

void TRepCustomMemo::CalculateStretch()
{
    // For a memo that goes on from the page before, this text is fetched again and startPosition_
    // is an index into it, so the text has to be the same on each page it runs over.
    const String text = GetMemoText();
    if (!(StretchAllowed() && Stretch())) {
        // What does not fit the designed height is not printed.
        startPosition_ = 0;
        WrapTextLines(text, PrintRect, Font(), leading_, true, &pageLines_, &tabStopPositions_, GetPrinter(),
                      startPosition_, charWrap_);
        SetPrintedHeight(mmHeight());
        OverFlow = false;
        return;
    }
    WrapTextLines(text, PrintRect, Font(), leading_, true, &pageLines_, &tabStopPositions_, GetPrinter(),
                  startPosition_, charWrap_);
    // Only the line height is wanted from this call; the number of lines comes from the wrapping,
    // which stops earlier when the text ends.
    int lineHeight = 0;
    LinesFittingHeight(Font(), leading_, PrintRect.Bottom - PrintRect.Top, lineHeight, GetPrinter());
    const int used = pageLines_.Count() * lineHeight;
    // After the wrapping startPosition_ tells where the unprinted text begins: 320 in a text of
    // 500 characters leaves a rest, 500 does not. An empty text fails the test too, as 0 is not
    // below 0.
    if (startPosition_ >= 0 && startPosition_ < text.Length()) {
        // The rest goes on on the next page. A page too low for one line keeps the position,
        // so that nothing prints twice.
        OverFlow = true;
        SetPrintedHeight(used);
        return;
    }
    OverFlow = false;
    // Without lines the printed height is left as it was, not set to 0.
    if (pageLines_.Count() > 0)
        SetPrintedHeight(used);
    // The next text this memo prints has to begin at its start.
    startPosition_ = 0;
}

void TRepCustomMemo::FillDrawCommand(TRepDrawCommand *DrawCommand)
{
    TRepStretchable::FillDrawCommand(DrawCommand);
    // The cast relies on DrawCommandClass, which the constructor sets to make TRepDrawText
    // commands.
    auto *command = static_cast<TRepDrawText *>(DrawCommand);
    command->Alignment = Alignment();
    command->Color = Color();
    command->Left = PrintRect.Left;
    command->Top = PrintRect.Top;
    command->Width = PrintRect.Right - PrintRect.Left;
    command->Height = PrintRect.Bottom - PrintRect.Top;
    command->SetFont(Font());
    command->IsMemo = true;
    command->Leading = leading_;
    command->Transparent = Transparent();
    command->WordWrap = true;
    command->SetTabStopPositions(&tabStopPositions_);
    command->SetWrappedText(&pageLines_);
}

void TRepCustomMemo::walkRecord(TRepRecordWalk &Walk)
{
    // The base goes first, so that the position follows its 12 bytes; another order would change
    // the record's layout.
    TRepStretchable::walkRecord(Walk);
    Walk.Integer(startPosition_);
}

void TRepCustomMemo::DefineProperties(TFiler *Filer)
{
    TRepStretchable::DefineProperties(Filer);
    // Without an ancestor, or with one of another class, the cast gives null and no inherited
    // leading is passed on.
    auto *ancestor = dynamic_cast<TRepCustomMemo *>(Filer->Ancestor());
    DefineMeasure(Filer, "mmLeading", leading_, ancestor ? &ancestor->leading_ : nullptr);
    IgnoreLegacyProperty(Filer, "Position", lvNumber);
}

// --- TRepMemo ---------------------------------------------------------------------------------

TRepMemo::TRepMemo(TComponent *AOwner) : TRepCustomMemo(AOwner) {}

// Callers get the live list and can change it without the memo being told. GetTextStream therefore
// loads the text again, but only SetLines reports the change.
TStrings *TRepMemo::GetLines()
{
    LoadText();
    return &lines_;
}

void TRepMemo::SetLines(TStrings *Value)
{
    TRepCustomMemo::SetLines(Value);
    PropertyChanged();
    LayoutChanged();
}

void TRepMemo::LoadText() { textStream_ = lines_.Text(); }

String TRepMemo::GetTextStream()
{
    LoadText();
    return textStream_;
}

// --- TRepDBMemo -------------------------------------------------------------------------------

TRepDBMemo::TRepDBMemo(TComponent *AOwner) : TRepCustomMemo(AOwner) {}

void TRepDBMemo::SetDataField(const String &Value)
{
    TRepCustomMemo::SetDataField(Value);
    LoadText();
}

// Each call fetches the text again, and so does GetLines, so OnGetMemo can run several times for
// one record.
String TRepDBMemo::GetTextStream()
{
    refresh();
    return textStream_;
}

TStrings *TRepDBMemo::GetLines()
{
    refresh();
    return &lines_;
}

void TRepDBMemo::refresh()
{
    textStream_ = String();
    lines_.Clear();
    if (!OnGetMemo) {
        LoadText();
        return;
    }
    // The handler gets an empty list and replaces the field altogether: neither the pipeline nor
    // AutoDisplay is looked at.
    OnGetMemo(this, &lines_);
    textStream_ = lines_.Text();
}

void TRepDBMemo::LoadText()
{
    if (!AutoDisplay)
        return;
    textStream_ = String();
    lines_.Clear();
    // In the designer the field is read only when data is shown or pages are being generated;
    // otherwise the memo stays empty.
    const bool designing = (States() & rsDesigning) && !(States() & rsShowData) && !IsGenerating();
    if (designing || DataField().IsEmpty() || !DataPipeline())
        return;
    try {
        if (!DataPipeline()->IsActive())
            return;
        lines_.SetText(DataPipeline()->GetFieldAsString(DataField()));
        // Taken back from the lines, not from the field, so that each line ends in CR LF, the last
        // one too.
        textStream_ = lines_.Text();
    } catch (const std::exception &) {
        // The message goes into the lines only. The printed text stays empty, so a failed read
        // does not put the message on the page.
        lines_.Clear();
        lines_.Add(LanguageText(GetLanguageIndex() + ErrorLoadingMemoMessage));
        textStream_ = String();
    }
}

void TRepDBMemo::DataPipelineNotify(TRepDataPipeline *Pipeline, int Operation)
{
    TRepCustomMemo::DataPipelineNotify(Pipeline, Operation);
    TRepCustomReport *report = Band() ? Band()->Report() : nullptr;
    // Outside the designer nothing needs loading here, because the text is fetched when it is
    // asked for.
    if ((States() & rsDesigning) && !(report && report->Printing()) &&
        (Operation == pnChanged || Operation == pnDestroying))
        LoadText();
}
