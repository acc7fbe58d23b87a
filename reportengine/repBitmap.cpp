#include "reportengine/repBitmap.h"

#include <algorithm>

void StretchBitmapToCanvas(TCanvas *Canvas, const TRect &Rect, TBitmap *Bitmap) { Canvas->StretchDraw(Rect, Bitmap); }

TRepDeviceCompatibleCanvas::TRepDeviceCompatibleCanvas(TCanvas *Reference, int ReferencePixelsPerInch, int Width,
                                                       int Height)
    : reference_(Reference), referencePixelsPerInch_(ReferencePixelsPerInch), width_(Width), height_(Height)
{
    bitmap_.SetSize(Width, Height);  // white
    Canvas()->Font()->OnChange = [this](TObject *) { MatchFontResolution(); };
    MatchFontResolution();
}

void TRepDeviceCompatibleCanvas::MatchFontResolution()
{
    if (Canvas()->Font()->PixelsPerInch() != referencePixelsPerInch_)
        Canvas()->Font()->SetPixelsPerInch(referencePixelsPerInch_);
}

void TRepDeviceCompatibleCanvas::CopyToDevice(const TRect &Rect, TCopyMode Mode)
{
    const TCopyMode kept = reference_->CopyMode();
    reference_->SetCopyMode(Mode);
    // Pixel for pixel, as far as both reach.
    const int width = std::min(Rect.Width(), width_);
    const int height = std::min(Rect.Height(), height_);
    reference_->CopyRect(Bounds(Rect.Left, Rect.Top, width, height), Canvas(), Bounds(0, 0, width, height));
    reference_->SetCopyMode(kept);
}
