#pragma once
// Measuring text as a device will print it. Lines are broken where the printer breaks them, so
// text is measured on the printer's canvas at the printer's resolution whenever the printer is
// there, and at the screen's resolution otherwise. A measurer is the one seam between the
// engine and the fonts: tests put in one with fixed character widths.

#include "platform/core/ansistring.h"
#include "platform/gfx/types.h"

#include <memory>
#include <vector>

class TCanvas;
class TFont;

class TRepTextMeasurer {
public:
    virtual ~TRepTextMeasurer() = default;

    virtual void SetFont(TFont *Font) = 0;
    // The character cell height (ascent plus descent) of the font, in device pixels.
    virtual int CellHeight() = 0;
    // The width of one line of text with its tabs expanded, in device pixels. Tab stops are
    // positions from the start of the text: none puts one every eight average character
    // widths, a single one every that many pixels.
    virtual int TabbedTextWidth(const String &Text, const std::vector<int> &TabStops) = 0;
};

// Measures on a canvas: the printer's, or its own at the screen's resolution.
class TRepCanvasMeasurer : public TRepTextMeasurer {
public:
    explicit TRepCanvasMeasurer(TCanvas *Canvas = nullptr);
    ~TRepCanvasMeasurer() override;

    void SetFont(TFont *Font) override;
    int CellHeight() override;
    int TabbedTextWidth(const String &Text, const std::vector<int> &TabStops) override;

private:
    std::unique_ptr<TCanvas> own_;
    TCanvas *canvas_;
};

// What unit conversions and line breaking use of a printer: its resolution and its canvas.
// The engine's printer implements it.
class TRepMeasuringDevice {
public:
    virtual ~TRepMeasuringDevice() = default;

    // Pixels per inch across (X) and down (Y); the screen's while the device is not available.
    virtual TPoint GetPixelsPerInch() = 0;
    // The measurer of the device's canvas; null while the device is not available.
    virtual TRepTextMeasurer *GetTextMeasurer() = 0;
};
