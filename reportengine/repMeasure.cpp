/*
 * Measures text on a given canvas or, without one, on a canvas the measurer creates and owns;
 * SetFont decides the font for the measurements after it.
 */
#include "reportengine/repMeasure.h"

#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"

TRepCanvasMeasurer::TRepCanvasMeasurer(TCanvas *Canvas)
    : own_(Canvas ? nullptr : std::make_unique<TCanvas>()), canvas_(Canvas ? Canvas : own_.get())
{
}

// Defined here because destroying own_ needs the complete TCanvas.
TRepCanvasMeasurer::~TRepCanvasMeasurer() = default;

void TRepCanvasMeasurer::SetFont(TFont *Font) { canvas_->Font()->Assign(Font); }

int TRepCanvasMeasurer::CellHeight() { return canvas_->TextHeight(""); }

int TRepCanvasMeasurer::TabbedTextWidth(const String &Text, const std::vector<int> &TabStops)
{
    return canvas_->TabbedTextWidth(Text, TabStops);
}
