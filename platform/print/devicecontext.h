#pragma once
// TDeviceContext: a surface that prints, as the platform's device contexts are: a printer (a
// context made for printing, or only for information), a PDF file, or pages rendered into
// bitmaps. Measures are in the device's pixels; the origin is the top-left corner of the area
// the device can print.

#include "platform/core/ansistring.h"
#include "platform/gfx/types.h"
#include "platform/print/devmode.h"

#include <functional>
#include <memory>

class TBitmap;
class TCanvas;

// What GetDeviceCaps answers.
enum : int {
    HORZRES = 8,            // printable width
    VERTRES = 10,           // printable height
    NUMCOLORS = 24,         // colours of the device's palette, -1 for more than 256
    LOGPIXELSX = 88,        // pixels per inch across
    LOGPIXELSY = 90,        // pixels per inch down
    SIZEPALETTE = 104,      // entries of the palette, 0 without one
    PHYSICALWIDTH = 110,    // the paper's width
    PHYSICALHEIGHT = 111,   // the paper's height
    PHYSICALOFFSETX = 112,  // from the paper's left edge to the printable area
    PHYSICALOFFSETY = 113,  // from the paper's top edge to the printable area
};

class TDeviceContext {
public:
    virtual ~TDeviceContext() = default;

    virtual int GetDeviceCaps(int index) const = 0;

    // A print job. Each call answers above 0 when it succeeded, as the platform's do.
    virtual int StartDoc(const String &documentName) = 0;
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int EndDoc() = 0;

    // New settings (paper, orientation, copies ...): at once between jobs, from the next page
    // on while one runs.
    virtual void Reset(const TDeviceMode &mode) = 0;

    // The canvas measures text at the device's resolution and draws on its pages from now on;
    // null lets the previous canvas go.
    virtual void SelectCanvas(TCanvas *canvas) = 0;
};

// How a device that renders into bitmaps looks: its resolution, the margin it cannot print
// (in its pixels, the same on every side), its colours, and where its paper sizes come from
// (tenths of a millimetre, portrait; DeviceModePaperSize when not given).
struct TRasterDeviceSpec {
    TPoint PixelsPerInch{300, 300};
    TPoint UnprintableMargin;
    bool Monochrome = false;
    std::function<TPoint(const TDeviceMode &)> PaperSize;
};

// Pages rendered into white bitmaps of the paper's size; each finished page goes to PageDone.
std::unique_ptr<TDeviceContext> CreateBitmapContext(const TDeviceMode &mode, const TRasterDeviceSpec &spec,
                                                    std::function<void(TBitmap &Page)> PageDone);

// A PDF file: shapes and lines as vectors, text as text with its fonts embedded. The file is
// written from the first page on; StartPage fails when it cannot be created.
std::unique_ptr<TDeviceContext> CreatePdfContext(const String &fileName, const TDeviceMode &mode, int pixelsPerInch);
