#pragma once
// TShape: a rectangle drawn with its pen and filled with its brush, over what lies below it when
// the brush is clear. A pen in pmXor mode inverts what it crosses, so that a frame drawn over a
// designer's surface shows on any colour.

#include "platform/gfx/pen_brush.h"
#include "platform/ui/control.h"

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent *AOwner);
    ~TShape() override;

    // Changes to either repaint the shape.
    TPen *Pen() { return &pen_; }
    TBrush *Brush() { return &brush_; }
    // The cursor shown while the shape is dragged.
    TCursor DragCursor() const { return dragCursor_; }
    void SetDragCursor(TCursor Value) { dragCursor_ = Value; }

private:
    friend class ShapeWidget;
    TPen pen_;
    TBrush brush_;
    TCursor dragCursor_ = crDrag;
};
