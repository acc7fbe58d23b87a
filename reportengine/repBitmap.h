#pragma once
// Pictures on devices: a bitmap stretched onto a canvas, a bitmap read as a device-independent
// bitmap (header and rows of pixels), and a canvas in memory that matches a device, on which a
// picture is drawn at the device's resolution before it goes to the device.

#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"

#include <cstdint>

// Stretches the bitmap onto the rectangle with the canvas's copy mode, colour on colour (each
// target pixel takes the nearest source pixel). The platform's bitmaps and canvases are all
// 32-bit colour without a palette, so there is no palette to realise and never a device of 8
// bits or fewer, for which halftone stretching would be chosen.
void StretchBitmapToCanvas(TCanvas *Canvas, const TRect &Rect, TBitmap *Bitmap);

// The header of a device-independent bitmap (40 bytes as stored).
struct TRepBitmapInfoHeader {
    std::uint32_t Size = 40;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint16_t Planes = 1;
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = 0;
    std::uint32_t SizeImage = 0;
    std::int32_t XPelsPerMeter = 0;
    std::int32_t YPelsPerMeter = 0;
    std::uint32_t ClrUsed = 0;
    std::uint32_t ClrImportant = 0;
};

// The bytes of one row of Width pixels of BitCount bits, padded to Alignment bits.
int DIBRowBytes(int Width, int BitCount, int Alignment);
// The header of the bitmap as a device-independent bitmap: its size, one plane, 24 bits a
// pixel for the platform's 32-bit pixels (16 and 32 are carried as 24), no compression.
void InitBitmapInfoHeader(TBitmap *Bitmap, TRepBitmapInfoHeader &Header);
// The bytes of the header with its colour table (one of four bytes for each colour of 8 bits or
// fewer), and of the pixels.
void DIBSizes(TBitmap *Bitmap, int &InfoSize, int &ImageSize);
// Fills the header and Bits (ImageSize bytes of DIBSizes) with the pixels: rows from the bottom
// up, each blue, green, red and padded to four bytes. True when rows were read.
bool ReadDIBBits(TBitmap *Bitmap, TRepBitmapInfoHeader &Info, std::uint8_t *Bits);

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
