/*
 * Ties draw commands to their page, copies them and describes them to the streaming system. A
 * static initializer publishes the properties and registers the classes. The link between command
 * and page changes only in SetPage, so reading from a stream and destruction both go through it.
 * Assign runs from base to derived: each class lets its parent copy first, then adds its own
 * fields if the source is of its class. Drawing is handed to the device unless a class overrides
 * Draw.
 */
#include "reportengine/repDrwCmd.h"

#include "platform/core/errors.h"
#include "platform/core/filer.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "reportengine/repDevice.h"
#include "reportengine/repLang.h"
#include "reportengine/repPage.h"

namespace {

// The published properties in stream order with their defaults, and the classes a page is
// copied and read with.
const bool repDrwCmdRegistered = [] {
    // A stored font keeps its size in points; the height in pixels follows from it.
    PublishProperties<TRepFont, TFont>()
        .integer("Height", &TRepFont::Height, &TRepFont::SetHeight)
        .notStored()
        .integer("Size", &TRepFont::Size, &TRepFont::SetSize);

    using Cmd = TRepDrawCommand;
    // DrawLeft to DrawBottom are not published, so a command read back has no usable GetDrawRect
    // until a device sets them.
    PublishProperties<Cmd>()
        .integer("Left", &Cmd::Left, &Cmd::Left)
        .integer("Height", &Cmd::Height, &Cmd::Height)
        .integer("Top", &Cmd::Top, &Cmd::Top)
        .integer("Width", &Cmd::Width, &Cmd::Width);

    using Txt = TRepDrawText;
    // The defaults repeat the initializers in the class. Change both together: a property left out
    // of a stream because it has its default gets its value from the constructor. SourceComponent
    // is not published, so it survives Assign but not a stream.
    PublishProperties<Txt, Cmd>()
        .enumeration("Alignment", &Txt::Alignment, &Txt::Alignment, {"taLeftJustify", "taRightJustify", "taCenter"})
        .byDefault(taLeftJustify)
        .boolean("AutoSize", &Txt::AutoSize, &Txt::AutoSize)
        .byDefault(false)
        .integer("Color", &Txt::Color, &Txt::Color)
        .byDefault(int(clWhite))
        .object("Font", [](Txt *t) -> TPersistent * { return t->Font(); })
        .boolean("IsMemo", &Txt::IsMemo, &Txt::IsMemo)
        .byDefault(false)
        .integer("Leading", &Txt::Leading, &Txt::Leading)
        .byDefault(0)
        .object("TabStopPositions", [](Txt *t) -> TPersistent * { return t->TabStopPositions(); })
        .string("Text", &Txt::Text, &Txt::Text)
        .boolean("Transparent", &Txt::Transparent, &Txt::Transparent)
        .byDefault(false)
        .boolean("WordWrap", &Txt::WordWrap, &Txt::WordWrap)
        .byDefault(false)
        .object("WrappedText", [](Txt *t) -> TPersistent * { return t->WrappedText(); })
        .boolean("BandSave", &Txt::BandSave, &Txt::BandSave)
        .byDefault(false)
        .integer("BandSaveNo", &Txt::BandSaveNo, &Txt::BandSaveNo)
        .byDefault(0)
        .boolean("ComponentSave", &Txt::ComponentSave, &Txt::ComponentSave)
        .byDefault(false)
        .integer("ComponentSaveNo", &Txt::ComponentSaveNo, &Txt::ComponentSaveNo)
        .byDefault(0)
        .integer("SaveLength", &Txt::SaveLength, &Txt::SaveLength)
        .byDefault(0);

    PublishProperties<TRepDrawCalc, Txt>()
        .enumeration("CalcType", &TRepDrawCalc::CalcType, &TRepDrawCalc::CalcType,
                     {"ctDate", "ctDateTime", "ctPrintDateTime", "ctPageCount", "ctPageSet", "ctPageSetDesc",
                      "ctPageNo", "ctPageNoDesc", "ctTime", "ctCustom"})
        .byDefault(ctDate);

    using Shp = TRepDrawShape;
    PublishProperties<Shp, Cmd>()
        .object("Brush", [](Shp *s) -> TPersistent * { return s->Brush(); })
        .object("Pen", [](Shp *s) -> TPersistent * { return s->Pen(); })
        .enumeration("ShapeType", &Shp::ShapeType, &Shp::ShapeType,
                     {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"})
        .byDefault(stRectangle)
        .integer("XCornerRound", &Shp::XCornerRound, &Shp::XCornerRound)
        .byDefault(0)
        .integer("YCornerRound", &Shp::YCornerRound, &Shp::YCornerRound)
        .byDefault(0);

    using Lin = TRepDrawLine;
    PublishProperties<Lin, Cmd>()
        .enumeration("LinePosition", &Lin::LinePosition, &Lin::LinePosition, {"lpTop", "lpBottom", "lpLeft", "lpRight"})
        .byDefault(lpTop)
        .enumeration("LineStyle", &Lin::LineStyle, &Lin::LineStyle, {"lsSingle", "lsDouble"})
        .byDefault(lsSingle)
        .object("Pen", [](Lin *l) -> TPersistent * { return l->Pen(); })
        .floating("Weight", &Lin::Weight, &Lin::Weight);

    using Img = TRepDrawImage;
    PublishProperties<Img, Cmd>()
        .boolean("Center", &Img::Center, &Img::Center)
        .byDefault(false)
        .boolean("MaintainAspectRatio", &Img::MaintainAspectRatio, &Img::MaintainAspectRatio)
        .byDefault(false)
        .object("Picture", [](Img *i) -> TPersistent * { return i->Picture(); })
        .boolean("Scale", &Img::Scale, &Img::Scale)
        .byDefault(false)
        .boolean("Stretch", &Img::Stretch, &Img::Stretch)
        .byDefault(false)
        .boolean("Transparent", &Img::Transparent, &Img::Transparent)
        .byDefault(false)
        .boolean("DirectDraw", &Img::DirectDraw, &Img::DirectDraw)
        .byDefault(false);

    // The document is stored as the property RTFStream (DefineProperties).
    using Rtf = TRepDrawRichText;
    PublishProperties<Rtf, Cmd>()
        .integer("Color", &Rtf::Color, &Rtf::Color)
        .integer("EndCharPos", &Rtf::EndCharPos, &Rtf::EndCharPos)
        .byDefault(-1)
        .object("RichTextStream", [](Rtf *r) -> TPersistent * { return r->RichTextStream(); })
        .notStored()
        .integer("StartCharPos", &Rtf::StartCharPos, &Rtf::StartCharPos)
        .byDefault(-1)
        .boolean("Transparent", &Rtf::Transparent, &Rtf::Transparent);

    // The base TRepDrawCommand is not registered. A new kind needs its own line here, or a page
    // holding one cannot be copied or read back by class name.
    RegisterClass<TRepDrawText>();
    RegisterClass<TRepDrawCalc>();
    RegisterClass<TRepDrawShape>();
    RegisterClass<TRepDrawLine>();
    RegisterClass<TRepDrawImage>();
    RegisterClass<TRepDrawRichText>();
    return true;
}();

}  // namespace

// The derived part of the command is already destroyed here, so RemoveDrawCommand may use it as a
// plain TRepDrawCommand only.
TRepDrawCommand::~TRepDrawCommand() { SetPage(nullptr); }

// Leaves the old page, stores the new one, then joins it. Page() therefore still answers the old
// page during RemoveDrawCommand and already the new one during AddDrawCommand. Null only detaches.
void TRepDrawCommand::SetPage(TRepPage *Page)
{
    if (Page == page_)
        return;
    if (page_)
        page_->RemoveDrawCommand(this);
    page_ = Page;
    if (page_)
        page_->AddDrawCommand(this);
}

// The command passes itself, so the device decides how to draw it; Device must not be null.
// TRepDrawRichText overrides this and draws on the device's canvas itself.
bool TRepDrawCommand::Draw(TRepDevice *Device) { return Device->DrawCommand(this); }

void TRepDrawCommand::Assign(TPersistent *Source)
{
    auto *source = dynamic_cast<TRepDrawCommand *>(Source);
    if (!source) {
        // A source of another kind is left to TComponent; the derived Assign methods then fail
        // their own cast and copy nothing.
        TComponent::Assign(Source);
        return;
    }
    // The copy holds the source's device pixels until a device sets its own. Redraw is not copied.
    DrawLeft = source->DrawLeft;
    DrawRight = source->DrawRight;
    DrawTop = source->DrawTop;
    DrawBottom = source->DrawBottom;
    Left = source->Left;
    Height = source->Height;
    OnClick = source->OnClick;
    Tag = source->Tag;
    Top = source->Top;
    Width = source->Width;
}

TComponent *TRepDrawCommand::GetParentComponent() const { return page_; }

// A parent that is no page, null included, is ignored and leaves the current page in place.
void TRepDrawCommand::SetParentComponent(TComponent *Value)
{
    if (auto *page = dynamic_cast<TRepPage *>(Value))
        SetPage(page);
}

// Padding with blanks makes text order equal number order, as a blank sorts before a digit: 9
// becomes seven blanks and a 9, 10 becomes six blanks and 10, so 9 comes first. This holds for
// numbers from 0 up to eight digits; a longer one widens its field and shifts the rest.
String TRepDrawText::GetSaveKey() const { return Format("%8d%8d", {BandSaveNo, ComponentSaveNo}); }

void TRepDrawText::Assign(TPersistent *Source)
{
    TRepDrawCommand::Assign(Source);
    auto *source = dynamic_cast<TRepDrawText *>(Source);
    if (!source)
        return;
    Alignment = source->Alignment;
    AutoSize = source->AutoSize;
    Color = source->Color;
    // The font and the two lists are filled through Assign, so each command keeps its own objects.
    // SourceComponent below is a plain pointer, and both commands then name the same component.
    SetFont(source->Font());
    IsMemo = source->IsMemo;
    Leading = source->Leading;
    SetTabStopPositions(source->TabStopPositions());
    Text = source->Text;
    Transparent = source->Transparent;
    WordWrap = source->WordWrap;
    SetWrappedText(source->WrappedText());
    BandSave = source->BandSave;
    BandSaveNo = source->BandSaveNo;
    ComponentSave = source->ComponentSave;
    ComponentSaveNo = source->ComponentSaveNo;
    SaveLength = source->SaveLength;
    SourceComponent = source->SourceComponent;
}

// IsPageDependent answers true for every kind, so this test is what keeps dates, times and page
// numbers as they were made. True means the text was made anew, even if it reads the same as
// before. A command without a page keeps its text.
bool TRepDrawCalc::UpdateText()
{
    if (CalcType != ctPageCount && CalcType != ctPageSet && CalcType != ctPageSetDesc)
        return false;
    const TRepPage *page = Page();
    if (!page)
        return false;
    CalcTypeText(CalcType, page->PageNo, page->PageCount, page->PrintDateTime, page->LanguageIndex, true, Text);
    return true;
}

void TRepDrawCalc::Assign(TPersistent *Source)
{
    TRepDrawText::Assign(Source);
    if (auto *source = dynamic_cast<TRepDrawCalc *>(Source))
        CalcType = source->CalcType;
}

void TRepDrawShape::Assign(TPersistent *Source)
{
    TRepDrawCommand::Assign(Source);
    auto *source = dynamic_cast<TRepDrawShape *>(Source);
    if (!source)
        return;
    // Brush and pen are copied into this command's own members, so the two shapes can be changed
    // independently.
    SetBrush(source->Brush());
    SetPen(source->Pen());
    ShapeType = source->ShapeType;
    XCornerRound = source->XCornerRound;
    YCornerRound = source->YCornerRound;
}

void TRepDrawLine::Assign(TPersistent *Source)
{
    TRepDrawCommand::Assign(Source);
    auto *source = dynamic_cast<TRepDrawLine *>(Source);
    if (!source)
        return;
    LinePosition = source->LinePosition;
    LineStyle = source->LineStyle;
    SetPen(source->Pen());
    Weight = source->Weight;
}

void TRepDrawImage::Assign(TPersistent *Source)
{
    TRepDrawCommand::Assign(Source);
    auto *source = dynamic_cast<TRepDrawImage *>(Source);
    if (!source)
        return;
    Center = source->Center;
    MaintainAspectRatio = source->MaintainAspectRatio;
    SetPicture(source->Picture());
    Scale = source->Scale;
    Stretch = source->Stretch;
    Transparent = source->Transparent;
    DirectDraw = source->DirectDraw;
}

void TRepDrawRichText::Assign(TPersistent *Source)
{
    TRepDrawCommand::Assign(Source);
    auto *source = dynamic_cast<TRepDrawRichText *>(Source);
    if (!source)
        return;
    Color = source->Color;
    EndCharPos = source->EndCharPos;
    StartCharPos = source->StartCharPos;
    Transparent = source->Transparent;
    // Writing starts at the end, so what is already held stays in front: 100 bytes here and 40 in
    // the source leave 140. The source's stream position moves as well.
    richTextStream_.Seek(0, soFromEnd);
    source->richTextStream_.SetPosition(0);
    richTextStream_.CopyFrom(&source->richTextStream_, 0);
}

// The two lambdas must mirror each other. The final true has the property written even for an
// empty document, as a count of 0 with nothing after it; a document of 100 bytes takes 104.
void TRepDrawRichText::DefineProperties(TFiler *Filer)
{
    const auto write = [this](TStream &Stream) {
        const auto count = std::int32_t(richTextStream_.Size());
        Stream.WriteBuffer(&count, 4);
        Stream.WriteBuffer(richTextStream_.Memory(), count);
    };
    const auto read = [this](TStream &Stream) {
        std::int32_t count = 0;
        Stream.ReadBuffer(&count, 4);
        // A count beyond the bytes that follow it is a damaged stream, not a shorter document.
        if (count < 0 || count > Stream.Size() - Stream.Position())
            throw EReadError(PlatformText::ReadError);
        // Cleared only once the count has passed, so a refused stream leaves the former document
        // in place.
        richTextStream_.Clear();
        // To CopyFrom a count of 0 means the whole source, as Assign uses it, so an empty document
        // must skip the call.
        if (count > 0)
            richTextStream_.CopyFrom(&Stream, count);
        richTextStream_.SetPosition(0);
    };
    Filer->DefineBinaryProperty("RTFStream", read, write, true);
}
