/*
 * Draws each toolbar picture from a few canvas primitives instead of loading images. PaintGlyph
 * first floods the bitmap with the transparent colour, then the case for the glyph paints over it
 * with the page, arrow and bar helpers. The helpers set the colours they need but leave them set,
 * so a case that goes on drawing chooses its own again.
 */
#include "reportengine/repGlyphs.h"

#include "platform/gfx/canvas.h"
#include "platform/gfx/graphic.h"

namespace {

constexpr TColor Transparent = clOlive;

void page(TCanvas *canvas, int left, int top, int right, int bottom)
{
    canvas->Pen()->SetColor(clBlack);
    canvas->Brush()->SetColor(clWhite);
    canvas->Rectangle(left, top, right, bottom);
}

// A solid triangle pointing left or right, its tip at x.
void arrow(TCanvas *canvas, int x, bool right)
{
    // Five columns, each two pixels taller than the one before: LineTo leaves out its end point,
    // so the tip covers row 8 alone and the last column rows 4 to 12.
    canvas->Pen()->SetColor(clNavy);
    for (int i = 0; i < 5; ++i) {
        const int column = right ? x - i : x + i;
        canvas->MoveTo(column, 8 - i);
        canvas->LineTo(column, 9 + i);
    }
}

void bar(TCanvas *canvas, int x)
{
    canvas->Brush()->SetColor(clNavy);
    canvas->FillRect(Rect(x, 3, x + 2, 14));
}

}  // namespace

void PaintGlyph(TRepGlyph Glyph, TBitmap *Bitmap)
{
    Bitmap->SetSize(16, 16);
    TCanvas *canvas = Bitmap->Canvas();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Transparent);
    // Column 0 stays in this colour in all the glyphs, which keeps the bottom-left pixel the
    // transparent one.
    canvas->FillRect(Rect(0, 0, 16, 16));
    canvas->Pen()->SetWidth(1);
    switch (Glyph) {
    case rgPrint:
        page(canvas, 4, 1, 12, 8);
        canvas->Brush()->SetColor(clSilver);
        canvas->Pen()->SetColor(clBlack);
        // The body goes over the foot of the upper sheet, and the printed sheet after it over the
        // body, so this order makes the paper seem to pass through.
        canvas->Rectangle(1, 7, 15, 13);
        page(canvas, 4, 11, 12, 15);
        canvas->Brush()->SetColor(clLime);
        canvas->FillRect(Rect(12, 8, 14, 10));
        break;
    case rgWholePage:
        page(canvas, 3, 1, 13, 15);
        canvas->Pen()->SetColor(clGray);
        for (int y = 4; y < 13; y += 2) {
            canvas->MoveTo(5, y);
            canvas->LineTo(11, y);
        }
        break;
    case rgPageWidth:
        page(canvas, 1, 3, 15, 16);
        canvas->Pen()->SetColor(clNavy);
        canvas->MoveTo(2, 6);
        canvas->LineTo(14, 6);
        canvas->MoveTo(2, 5);
        canvas->LineTo(2, 8);
        canvas->MoveTo(13, 5);
        canvas->LineTo(13, 8);
        break;
    case rg100Percent:
        page(canvas, 1, 1, 15, 15);
        canvas->Font()->SetName("Arial");
        canvas->Font()->SetSize(6);
        canvas->Font()->SetColor(clNavy);
        // Lets the page show behind the letters; the solid style is set again at the start of the
        // next call.
        canvas->Brush()->SetStyle(bsClear);
        canvas->TextOut(2, 3, "1:1");
        break;
    case rgFirstPage:
        bar(canvas, 3);
        arrow(canvas, 6, false);
        break;
    case rgPriorPage: arrow(canvas, 5, false); break;
    case rgNextPage: arrow(canvas, 10, true); break;
    case rgLastPage:
        arrow(canvas, 9, true);
        bar(canvas, 11);
        break;
    }
}
