#pragma once
// TPaintBox: an area the program paints itself: OnPaint draws on its Canvas whenever a part of
// it must be shown again, over the box's colour (unless the box says otherwise). It takes clicks
// like a button.

#include "platform/gfx/canvas.h"
#include "platform/ui/control.h"

class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent *AOwner);
    ~TPaintBox() override;

    // Draws on the box while OnPaint runs.
    TCanvas *Canvas() { return &canvas_; }
    // The part being painted, in the box's pixels, while OnPaint runs.
    const TRect &ClipRect() const { return clipRect_; }
    // Paints that part of the box now.
    void RepaintRect(const TRect &Rect);
    TNotifyEvent OnPaint;

protected:
    // Whether the box is filled with its colour before OnPaint; a box that is to show what lies
    // beneath it where it paints nothing answers false.
    virtual bool FillsBackground() const { return true; }
    // A left button let go over the box clicks it (after OnMouseUp).
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    friend class PaintBoxWidget;
    TCanvas canvas_;
    TRect clipRect_;
};
