/*
 * Holds the settings as plain values, whose setters all go through the base class's setField. The
 * colour is kept in the base class, which each constructor gives its starting value: black for
 * lines, white for fills.
 */
#pragma once
// TPen and TBrush: the line and fill settings of a canvas.

#include "platform/gfx/graphicsobject.h"

// The order matters: the value indexes the style table in toQPen, and the published names are
// listed in the same order.
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode { pmCopy, pmNot, pmXor, pmMerge, pmMask };
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TPen : public TGraphicsObject {
public:
    TPen() : TGraphicsObject(clBlack) {}
    int Width() const { return width_; }
    void SetWidth(int width) { setField(width_, width); }
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle style) { setField(style_, style); }
    TPenMode Mode() const { return mode_; }
    void SetMode(TPenMode mode) { setField(mode_, mode); }

    void Assign(TPersistent *source) override;

private:
    // These starting values must agree with the defaults published for TPen.
    int width_ = 1;
    TPenStyle style_ = psSolid;
    TPenMode mode_ = pmCopy;
};

class TBrush : public TGraphicsObject {
public:
    TBrush() : TGraphicsObject(clWhite) {}
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle style) { setField(style_, style); }

    void Assign(TPersistent *source) override;

private:
    TBrushStyle style_ = bsSolid;
};
