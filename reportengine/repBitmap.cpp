/*
 * Converts platform bitmaps into the rows of a device-independent bitmap and carries pictures
 * drawn in memory to a device canvas. The header, the sizes and the pixel reader share one row
 * calculation, so a buffer sized by DIBSizes fits what ReadDIBBits writes while the bitmap keeps
 * its size.
 */
#include "reportengine/repBitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

void StretchBitmapToCanvas(TCanvas *Canvas, const TRect &Rect, TBitmap *Bitmap) { Canvas->StretchDraw(Rect, Bitmap); }

namespace {

// Every bitmap of the platform keeps its pixels as 32-bit RGB.
constexpr int BitmapBitsPerPixel = 32;

}  // namespace

int DIBRowBytes(int Width, int BitCount, int Alignment)
{
    // The mask rounds up correctly only when Alignment is a power of two. Five pixels of 24 bits
    // are 120 bits, rounded up to 128, so 16 bytes.
    return ((Width * BitCount + Alignment - 1) & ~(Alignment - 1)) / 8;
}

void InitBitmapInfoHeader(TBitmap *Bitmap, TRepBitmapInfoHeader &Header)
{
    Header = {};
    Header.Width = Bitmap->Width();
    Header.Height = Bitmap->Height();
    const int bits = Header.Planes * BitmapBitsPerPixel;
    Header.BitCount = std::uint16_t(bits == 16 || bits == 32 ? 24 : bits);
    Header.SizeImage = std::uint32_t(DIBRowBytes(Header.Width, Header.BitCount, 32) * std::abs(Header.Height));
}

void DIBSizes(TBitmap *Bitmap, int &InfoSize, int &ImageSize)
{
    TRepBitmapInfoHeader header;
    InitBitmapInfoHeader(Bitmap, header);
    // Only 8 bits or fewer bring a colour table; at 24 bits the header alone counts.
    InfoSize = header.BitCount <= 8 ? 40 + 4 * (1 << header.BitCount) : 40;
    ImageSize = int(header.SizeImage);
}

bool ReadDIBBits(TBitmap *Bitmap, TRepBitmapInfoHeader &Info, std::uint8_t *Bits)
{
    InitBitmapInfoHeader(Bitmap, Info);
    const int rowBytes = DIBRowBytes(Info.Width, Info.BitCount, 32);
    TCanvas *canvas = Bitmap->Canvas();
    for (int row = 0; row < Info.Height; ++row) {
        std::uint8_t *out = Bits + std::ptrdiff_t(row) * rowBytes;
        // Clears the whole row first, so the padding after the last pixel holds zeros.
        std::fill(out, out + rowBytes, std::uint8_t(0));
        // The first row written is the bottom line of the bitmap.
        const int y = Info.Height - 1 - row;
        for (int x = 0; x < Info.Width; ++x, out += 3) {
            const TColor color = canvas->Pixel(x, y);
            // The colour keeps red in its lowest byte: 0xFF8040 is stored as FF, 80, 40.
            out[0] = std::uint8_t(color >> 16);  // blue
            out[1] = std::uint8_t(color >> 8);   // green
            out[2] = std::uint8_t(color);        // red
        }
    }
    return Info.Height > 0 && Info.Width > 0;
}

TRepDeviceCompatibleCanvas::TRepDeviceCompatibleCanvas(TCanvas *Reference, int ReferencePixelsPerInch, int Width,
                                                       int Height)
    : reference_(Reference), referencePixelsPerInch_(ReferencePixelsPerInch), width_(Width), height_(Height)
{
    bitmap_.SetSize(Width, Height);  // white
    // Any later change of the font brings it back to the reference's resolution.
    Canvas()->Font()->OnChange = [this](TObject *) { MatchFontResolution(); };
    MatchFontResolution();
}

void TRepDeviceCompatibleCanvas::MatchFontResolution()
{
    // Sets the resolution only when it differs, so a change notice raised by the setting itself
    // ends here.
    if (Canvas()->Font()->PixelsPerInch() != referencePixelsPerInch_)
        Canvas()->Font()->SetPixelsPerInch(referencePixelsPerInch_);
}

void TRepDeviceCompatibleCanvas::CopyToDevice(const TRect &Rect, TCopyMode Mode)
{
    // The reference canvas belongs to the caller, so its copy mode is put back afterwards.
    const TCopyMode kept = reference_->CopyMode();
    reference_->SetCopyMode(Mode);
    // Pixel for pixel, as far as both reach.
    const int width = std::min(Rect.Width(), width_);
    const int height = std::min(Rect.Height(), height_);
    // Both rectangles have the same size, so nothing is stretched: a 300 wide target and a 200
    // wide bitmap copy 200 columns.
    reference_->CopyRect(Bounds(Rect.Left, Rect.Top, width, height), Canvas(), Bounds(0, 0, width, height));
    reference_->SetCopyMode(kept);
}
