#pragma once
// How the devices that draw (printer, screen, and the PDF and PNG files, which print as a
// printer does) draw each kind of command, once they have set its draw rectangle in their
// pixels. The printer's rules and the screen's differ in a few places: how a centred line is
// rounded, how a pen's width and a line's thickness are scaled, and how pictures reach the
// surface.

#include "reportengine/repDrwCmd.h"

class TCanvas;
class TRepMeasuringDevice;

struct TRepRasterTarget {
    TCanvas *Canvas = nullptr;
    // The resolution measures convert at (printer pixels); the screen's rules use the screen's
    // pixels times the zoom instead.
    TRepMeasuringDevice *Device = nullptr;
    bool Screen = false;
    double ZoomX = 1;
    double ZoomY = 1;

    // A measure in thousandths of a millimetre as device pixels, cut toward zero.
    int Pixels(int Thousandths, bool Vertical) const;
    // A measure in screen pixels at 100 per cent as device pixels.
    int FromScreenPixels(int ScreenPixels, bool Vertical) const;
};

// By class: text (calculated text too), shape, line and picture answer true; anything else
// is not drawn here and answers false.
bool RasterDrawCommand(TRepDrawCommand *Command, const TRepRasterTarget &Target);
void RasterDrawText(TRepDrawText *Command, const TRepRasterTarget &Target);
void RasterDrawShape(TRepDrawShape *Command, const TRepRasterTarget &Target);
void RasterDrawLine(TRepDrawLine *Command, const TRepRasterTarget &Target);
void RasterDrawImage(TRepDrawImage *Command, const TRepRasterTarget &Target);

// A line's thickness in device pixels: Round(PixelsPerInch × Weight / 72), at least one.
int LineThickness(float Weight, double PixelsPerInch);
