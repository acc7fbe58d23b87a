#pragma once
// TRepDrawBarCode: a bar code on the page. It encodes its data into pixel columns at the
// resolution of the device that draws it, works out the symbol's size from them, and draws the
// bars, the bearer bars and the human-readable line in one of four directions. On a printer
// (and the files that print as one) the command takes the printed symbol's size; the preview
// shows that size too, drawn at the screen's resolution.

#include "platform/core/alignment.h"
#include "platform/gfx/color.h"
#include "platform/gfx/types.h"
#include "reportengine/repDrwCmd.h"

#include <string>

class TBitmap;
class TCanvas;

class TRepDrawBarCode : public TRepDrawCommand {
public:
    explicit TRepDrawBarCode(TComponent *AOwner) : TRepDrawCommand(AOwner) {}

    // Where the human-readable text of Interleaved 2 of 5, Code 128, Code 39 and POSTNET goes.
    TAlignment Alignment = taLeftJustify;
    // A 2- or 5-digit supplement of UPC-A and EAN-13.
    String AddOnCode;
    bool AutoSize = true;
    bool AutoSizeFont = true;
    TRepBarCodeType BarCodeType = bcCode39;
    TColor BarColor = clBlack;
    int BarWidth = 254;  // the narrow element, thousandths of a millimetre
    bool BearerBars = false;
    bool CalcCheckDigit = true;
    // Cleared when the data cannot be encoded: only the background is drawn.
    bool CodeOK = true;
    TColor Color = clWhite;
    String Data;
    TRepBarCodeOrientation Orientation = orLeftToRight;
    bool PrintHumanReadable = true;
    bool Transparent = false;
    float WideBarRatio = 3;

    TRepFont *Font() { return &font_; }
    void SetFont(TFont *Value) { font_.Assign(Value); }

    // The unturned symbol in device pixels, and the room left free before and after the bars.
    int SymbolWidth = 0;
    int SymbolHeight = 0;
    int QuietZone = 0;
    // Set while a printer draws: no message is shown then.
    bool Printing = false;
    // A column per character: "1" bar, "0" space; POSTNET "2" full and "1" half height.
    std::string AddOnModules;
    std::string Modules;

    // Printer-like devices and the screen draw it; other devices answer false.
    bool Draw(TRepDevice *Device) override;
    // Measures the symbol into SymbolWidth, SymbolHeight and QuietZone at the resolution and,
    // when DoDraw, draws it with its (turned) top-left corner at (X, Y).
    virtual void Render(TCanvas *Canvas, int X, bool DoDraw, TPoint PixelsPerInch, int Y);
    void Encode(TPoint PixelsPerInch);
    void EncodeAddOn(TPoint PixelsPerInch);
    // Encodes and measures at the canvas's resolution without drawing.
    void MeasureOn(TCanvas *Canvas);
    // Encodes at the resolution and draws the turned symbol into the bitmap, sized to it and
    // white below.
    void RenderBitmap(TBitmap *Bitmap, TPoint PixelsPerInch);
    // The symbol's size on the page: its length along the bars' sequence and its thickness,
    // turned with the orientation.
    TPoint TurnedSize() const;
    double BarWidthInches() const;
    // An information box, unless printing.
    void ShowBarCodeMessage(const String &Text);

    void Assign(TPersistent *Source) override;

private:
    // The narrow module in pixels at the resolution that runs along the bars' sequence.
    int moduleWidth(TPoint PixelsPerInch) const;
    int languageBase() const;

    TRepFont font_;
};
