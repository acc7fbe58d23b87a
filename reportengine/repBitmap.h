#pragma once
// Pictures on devices: a bitmap stretched onto a canvas, and a canvas in memory that matches a
// device, on which a picture is drawn at the device's resolution before it goes to the device.

#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"

// Stretches the bitmap onto the rectangle with the canvas's copy mode.
void StretchBitmapToCanvas(TCanvas *Canvas, const TRect &Rect, TBitmap *Bitmap);

// A white memory bitmap of a size in the device's pixels, with a canvas whose font counts at
// the device's resolution down.
class TRepDeviceCompatibleCanvas {
public:
    TRepDeviceCompatibleCanvas(TCanvas *Reference, int ReferencePixelsPerInch, int Width, int Height);

    TCanvas *Canvas() { return bitmap_.Canvas(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The font keeps its size in points at the reference's resolution.
    void MatchFontResolution();
    // Copies the memory bitmap from its origin onto the rectangle of the reference canvas.
    void CopyToDevice(const TRect &Rect, TCopyMode Mode);
    // Stretches a bitmap onto the memory bitmap.
    void StretchBitmap(const TRect &Rect, TBitmap *Bitmap) { StretchBitmapToCanvas(Canvas(), Rect, Bitmap); }

private:
    TCanvas *reference_;
    int referencePixelsPerInch_;
    TBitmap bitmap_;
    int width_;
    int height_;
};
