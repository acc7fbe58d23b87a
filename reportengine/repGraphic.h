#pragma once
// The boxes and rules of the print forms:
//
//   TRepCustomGraphic  a pen and a brush; a change of either is a change of the layout
//   TRepShape          a rectangle, square, rounded rectangle or square, ellipse or circle in
//                      its box; a clear brush makes it transparent (an outline only)
//   TRepLine           a single or double rule along one edge of its box, its thickness in
//                      points (Weight) kept in step with the pen's width in screen pixels
//
// Both keep the size the layout gives them and print as one draw command each.

#include "platform/gfx/pen_brush.h"
#include "platform/gfx/types.h"
#include "reportengine/repCtrls.h"

class TStrings;

class TRepCustomGraphic : public TRepCustomComponent {
public:
    explicit TRepCustomGraphic(TComponent *AOwner);

    TBrush *Brush() { return &brush_; }
    virtual void SetBrush(TBrush *Value);
    TPen *Pen() { return &pen_; }
    virtual void SetPen(TPen *Value);
    // The look changed: the layout is made afresh (not while being read).
    virtual void GraphicChanged();

    // For a designer's colour buttons the brush is the background, the pen the line colour:
    // none is a clear brush or pen, a colour makes a clear one solid.
    void GetBackground(TColor &Color, bool &Transparent) override;
    void GetFontColor(TColor &Color, bool &Transparent) override;
    void SetBackground(TColor Color, bool Transparent) override;
    void SetFontColor(TColor Color, bool Transparent) override;
    void SetLineWidth(int Value) override;
    bool CanSetFontColor() override { return false; }

protected:
    // The menu of shapes and rules: order, parent size, position, the flags named "mni" +
    // Prefix + the property.
    TRepDesignMenuItems graphicItems(const String &Prefix);

private:
    TBrush brush_;
    TPen pen_;
};

// Where a shape is drawn in its box of Width by Height screen pixels, and how round its corners
// are: inset by half the pen, squares and circles centred on the shorter side.
struct TRepShapeGeometry {
    int X1, Y1, X2, Y2;
    int CornerRound;
};
TRepShapeGeometry ShapeGeometry(TShapeType Shape, int PenWidth, int Width, int Height);

class TRepShape : public TRepCustomGraphic {
public:
    explicit TRepShape(TComponent *AOwner);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType Value);

    void GraphicChanged() override;
    void FillDrawCommand(TRepDrawCommand *DrawCommand) override;
    void GetDesignChoices(TStrings *List) override;
    String GetDesignMenuCaption() override;
    // The shape as it prints, in the design control's pixels.
    void PaintDesign(TCanvas *Canvas) override;

protected:
    TRepDesignMenuItems DesignMenuItems() override;

private:
    TShapeType shape_ = stRectangle;
};

class TRepLine : public TRepCustomGraphic {
public:
    explicit TRepLine(TComponent *AOwner);

    TRepLinePositionType Position() const { return position_; }
    void SetPosition(TRepLinePositionType Value);
    TRepLineStyleType Style() const { return style_; }
    void SetStyle(TRepLineStyleType Value);
    // Points of 1/72 inch; the pen's width follows in screen pixels.
    float Weight() const { return weight_; }
    void SetWeight(float Value);

    // A pen whose width was changed gives the weight.
    void GraphicChanged() override;
    void FillDrawCommand(TRepDrawCommand *DrawCommand) override;
    void ConvertFromVersion(int Version) override;
    bool CanSetColor() override { return false; }
    void GetDesignChoices(TStrings *List) override;
    String GetDesignMenuCaption() override;
    // The rule as one-pixel lines, as thick as its weight, twice for a double one.
    void PaintDesign(TCanvas *Canvas) override;
    // A white rule paints nothing over the white of the design bitmap.
    bool UsesDesignBitmap() override { return Pen()->Color() != clWhite; }

protected:
    TRepDesignMenuItems DesignMenuItems() override;

private:
    void weightFromPen();

    int penWidth_ = 1;
    TRepLinePositionType position_ = lpTop;
    bool settingWeight_ = false;
    TRepLineStyleType style_ = lsSingle;
    float weight_ = 0.75f;
};
