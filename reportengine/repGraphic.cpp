/*
 * Implements the graphics that print as one draw command: what they publish, how they react to
 * changes and how they fill the command. Any change of pen or brush arrives through OnChange at
 * the virtual GraphicChanged, where the shape derives its transparency and the line its weight
 * before the layout is used again. FillDrawCommand then turns the print rectangle and the current
 * look into the command. The line keeps two measures of one thickness, so its setters and its
 * change handler have to cooperate.
 */
#include "reportengine/repGraphic.h"

#include "platform/core/lists.h"
#include "platform/core/numeric.h"
#include "platform/core/rtti.h"
#include "platform/gfx/font.h"
#include "reportengine/repDrwCmd.h"
#include "reportengine/repLang.h"
#include "reportengine/repPublish.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"

#include <algorithm>

namespace {

// Sizes of a new graphic in screen pixels; the constructors convert them to the layout's own unit.
constexpr int NewGraphicPixels = 50;
constexpr int NewLineHeightPixels = 15;
// Message offsets of the design menus and choices.
constexpr int LineTypesMenu = 117;
constexpr int ShapeTypesMenu = 118;
// The first of a run of messages, one per shape: the shape's ordinal is added to it.
constexpr int ShapeNames = 318;
// These messages do not follow one another, so they are listed; their order is the order of the
// choices offered.
constexpr int LinePositionNames[] = {182, 325, 181, 327};

// What shapes and lines share of the published properties, in the order stored layouts list
// them, around their own.
template <typename C>
void publishPlacement(TPropertyPublisher<C> &properties)
{
    properties.boolean("ParentHeight", &C::ParentHeight, &C::SetParentHeight)
        .byDefault(false)
        .boolean("ParentWidth", &C::ParentWidth, &C::SetParentWidth)
        .byDefault(false);
}

template <typename C>
void publishShiftAndStretch(TPropertyPublisher<C> &properties)
{
    properties.boolean("ShiftWithParent", &C::ShiftWithParent, &C::SetShiftWithParent)
        .byDefault(false)
        .boolean("StretchWithParent", &C::StretchWithParent, &C::SetStretchWithParent)
        .byDefault(false);
}

// The constant exists for its initialiser, which publishes both classes before main starts. The
// calls are split up so that the shared groups fall between a class's own properties at the right
// places, since their order is that of stored layouts.
const bool repGraphicPublished = [] {
    auto shape = PublishProperties<TRepShape, TRepCustomComponent>();
    shape.object("Brush", [](TRepShape *s) -> TPersistent * { return s->Brush(); });
    publishPlacement(shape);
    shape.object("Pen", [](TRepShape *s) -> TPersistent * { return s->Pen(); });
    shape.boolean("ReprintOnOverFlow", &TRepShape::ReprintOnOverFlow, &TRepShape::SetReprintOnOverFlow)
        .byDefault(false);
    shape
        .enumeration("Shape", &TRepShape::Shape, &TRepShape::SetShape,
                     {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"})
        .byDefault(stRectangle);
    publishShiftAndStretch(shape);
    shape.boolean("Visible", &TRepShape::Visible, &TRepShape::SetVisible).byDefault(true);
    publishBounds(shape);

    auto line = PublishProperties<TRepLine, TRepCustomComponent>();
    line.object("Pen", [](TRepLine *l) -> TPersistent * { return l->Pen(); });
    publishPlacement(line);
    line.enumeration("Position", &TRepLine::Position, &TRepLine::SetPosition,
                     {"lpTop", "lpBottom", "lpLeft", "lpRight"})
        .byDefault(lpTop);
    line.boolean("ReprintOnOverFlow", &TRepLine::ReprintOnOverFlow, &TRepLine::SetReprintOnOverFlow).byDefault(false);
    publishShiftAndStretch(line);
    line.enumeration("Style", &TRepLine::Style, &TRepLine::SetStyle, {"lsSingle", "lsDouble"}).byDefault(lsSingle);
    line.boolean("Visible", &TRepLine::Visible, &TRepLine::SetVisible).byDefault(true);
    line.floating("Weight", &TRepLine::Weight, &TRepLine::SetWeight);
    publishBounds(line);
    return true;
}();

}  // namespace

// --- TRepCustomGraphic ------------------------------------------------------------------------

TRepCustomGraphic::TRepCustomGraphic(TComponent *AOwner) : TRepCustomComponent(AOwner)
{
    // The second argument of FromPixels chooses the axis: false for horizontal, true for vertical
    // measures.
    mmWidth_ = FromPixels(NewGraphicPixels, false);
    mmHeight_ = FromPixels(NewGraphicPixels, true);
    // The handlers hold this, and the call is virtual, so a change made directly on Brush() or
    // Pen() also reaches the override of a shape or line.
    brush_.OnChange = [this](TObject *) { GraphicChanged(); };
    pen_.OnChange = [this](TObject *) { GraphicChanged(); };
}

void TRepCustomGraphic::SetBrush(TBrush *Value)
{
    // Copies the values into the brush held here and does not keep the caller's object, so the
    // OnChange handler stays in place.
    brush_.Assign(Value);
    GraphicChanged();
}

void TRepCustomGraphic::SetPen(TPen *Value)
{
    pen_.Assign(Value);
    GraphicChanged();
}

void TRepCustomGraphic::GraphicChanged()
{
    // Only this base part is skipped while reading. The overrides go on after it returns, so a
    // shape's transparency and a line's weight still follow the values read.
    if (IsReading())
        return;
    InvalidateDesign();
    PropertyChanged();
    LayoutChanged();
}

void TRepCustomGraphic::GetBackground(TColor &Color, bool &Transparent)
{
    // The colour is given even for a clear brush, so a caller has to look at Transparent first.
    Color = brush_.Color();
    Transparent = brush_.Style() == bsClear;
}

void TRepCustomGraphic::GetFontColor(TColor &Color, bool &Transparent)
{
    Color = pen_.Color();
    Transparent = pen_.Style() == psClear;
}

void TRepCustomGraphic::SetBackground(TColor Color, bool Transparent)
{
    SetBrushBackground(brush_, Color, Transparent);
}

void TRepCustomGraphic::SetFontColor(TColor Color, bool Transparent) { SetPenColor(pen_, Color, Transparent); }

// The pen's OnChange reports the change; in a line it also makes the weight follow the new width.
void TRepCustomGraphic::SetLineWidth(int Value) { pen_.SetWidth(Value); }

// --- TRepShape --------------------------------------------------------------------------------

TRepShapeGeometry ShapeGeometry(TShapeType Shape, int PenWidth, int Width, int Height)
{
    // For a pen of 3 and a box of 100 by 60, half is 1 and the rectangle runs from 1,1 to 99,59. A
    // square has side 60, so dx is 20 and dy 0, giving 21,1 to 79,59. The corner rounding is 60 /
    // 4 = 15 in both cases.
    const int half = PenWidth / 2;
    TRepShapeGeometry g{half, half, Width - half, Height - half, 0};
    const int side = std::min(Width, Height);
    if (Shape == stSquare || Shape == stRoundSquare || Shape == stCircle) {
        const int dx = (Width - side) / 2;
        const int dy = (Height - side) / 2;
        g.X1 += dx;
        g.Y1 += dy;
        g.X2 -= dx;
        g.Y2 -= dy;
    }
    g.CornerRound = side / 4;
    return g;
}

TRepShape::TRepShape(TComponent *AOwner) : TRepCustomGraphic(AOwner)
{
    // FillDrawCommand casts to this class without a check, so the two have to be changed together.
    DrawCommandClass = NewDrawCommand<TRepDrawShape>;
}

void TRepShape::SetShape(TShapeType Value)
{
    shape_ = Value;
    GraphicChanged();
}

void TRepShape::GraphicChanged()
{
    TRepCustomGraphic::GraphicChanged();
    SetTransparent(Brush()->Style() == bsClear);
}

void TRepShape::FillDrawCommand(TRepDrawCommand *DrawCommand)
{
    TRepCustomGraphic::FillDrawCommand(DrawCommand);
    auto *command = static_cast<TRepDrawShape *>(DrawCommand);
    // The geometry is worked out in screen pixels, as in PaintDesign, and then converted back, so
    // print and design follow the same rounding.
    const TRepShapeGeometry g = ShapeGeometry(shape_, Pen()->Width(), ToPixels(PrintRect.Right - PrintRect.Left, false),
                                              ToPixels(PrintRect.Bottom - PrintRect.Top, true));
    command->SetBrush(Brush());
    command->SetPen(Pen());
    command->Left = PrintRect.Left + FromPixels(g.X1, false);
    command->Top = PrintRect.Top + FromPixels(g.Y1, true);
    // The difference of the converted edges, not the converted difference: Left plus Width then
    // lands exactly on the converted right edge, with no second rounding.
    command->Width = FromPixels(g.X2, false) - FromPixels(g.X1, false);
    command->Height = FromPixels(g.Y2, true) - FromPixels(g.Y1, true);
    command->XCornerRound = FromPixels(g.CornerRound, false);
    command->YCornerRound = FromPixels(g.CornerRound, true);
    // ShapeGeometry has already made the box square, so the command needs only the three general
    // forms.
    switch (shape_) {
    case stSquare: command->ShapeType = stRectangle; break;
    case stCircle: command->ShapeType = stEllipse; break;
    case stRoundSquare: command->ShapeType = stRoundRect; break;
    default: command->ShapeType = shape_; break;
    }
}

void TRepShape::GetDesignChoices(TStrings *List)
{
    List->Clear();
    // Relies on stRectangle and stCircle being the ends of the enumeration and on the messages
    // having the same order.
    for (int shape = stRectangle; shape <= stCircle; ++shape)
        List->Add(LanguageText(GetLanguageIndex() + ShapeNames + shape));
}

String TRepShape::GetDesignMenuCaption() { return LanguageText(GetLanguageIndex() + ShapeTypesMenu); }

// --- TRepLine ---------------------------------------------------------------------------------

TRepLine::TRepLine(TComponent *AOwner) : TRepCustomGraphic(AOwner)
{
    // Replaces the height the base constructor gave; the width stays.
    mmHeight_ = FromPixels(NewLineHeightPixels, true);
    initAutoSize(false);
    SetTransparent(true);
    DrawCommandClass = NewDrawCommand<TRepDrawLine>;
}

void TRepLine::SetPosition(TRepLinePositionType Value)
{
    position_ = Value;
    GraphicChanged();
}

void TRepLine::SetStyle(TRepLineStyleType Value)
{
    style_ = Value;
    GraphicChanged();
}

void TRepLine::SetWeight(float Value)
{
    // Setting the pen's width comes back through OnChange to GraphicChanged, which would replace
    // the weight with one computed from whole pixels. At 96 pixels per inch a weight of 1 gives
    // 1.33, so a pen of 1, which would read back as 0.75. The flag keeps the exact value.
    settingWeight_ = true;
    weight_ = Value;
    Pen()->SetWidth(int(Round(Value * ScreenPixelsPerInch / 72.0L)));
    // Recorded before the flag is cleared, so the GraphicChanged below finds the pen unchanged and
    // leaves the weight alone.
    penWidth_ = Pen()->Width();
    settingWeight_ = false;
    GraphicChanged();
}

void TRepLine::weightFromPen()
{
    penWidth_ = Pen()->Width();
    // The inverse of SetWeight, up to rounding: at 96 pixels per inch a pen of 2 gives 1.5 points.
    weight_ = float(double(penWidth_) / ScreenPixelsPerInch * 72);
}

void TRepLine::GraphicChanged()
{
    TRepCustomGraphic::GraphicChanged();
    // Only a new width counts. Without the comparison a change of colour alone would round a
    // weight that is not a whole number of pixels.
    if (!settingWeight_ && Pen()->Width() != penWidth_)
        weightFromPen();
}

void TRepLine::ConvertFromVersion(int Version)
{
    TRepCustomGraphic::ConvertFromVersion(Version);
    // For these layouts the pen's width decides, whatever weight is held.
    if (Version < 3000)
        weightFromPen();
}

void TRepLine::FillDrawCommand(TRepDrawCommand *DrawCommand)
{
    TRepCustomGraphic::FillDrawCommand(DrawCommand);
    auto *command = static_cast<TRepDrawLine *>(DrawCommand);
    command->LineStyle = style_;
    command->LinePosition = position_;
    // The whole box is passed on, with position, style and weight beside it, so unlike a shape the
    // line is not placed within its box here.
    command->Left = PrintRect.Left;
    command->Top = PrintRect.Top;
    command->Width = PrintRect.Right - PrintRect.Left;
    command->Height = PrintRect.Bottom - PrintRect.Top;
    command->SetPen(Pen());
    command->Weight = weight_;
}

void TRepLine::GetDesignChoices(TStrings *List)
{
    List->Clear();
    for (const int message : LinePositionNames)
        List->Add(LanguageText(GetLanguageIndex() + message));
}

String TRepLine::GetDesignMenuCaption() { return LanguageText(GetLanguageIndex() + LineTypesMenu); }
