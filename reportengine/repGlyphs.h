#pragma once
// The pictures on the preview's toolbar buttons, drawn here: a printer, three page zooms and
// the four arrows of page navigation. 16 by 16 pixels; the bottom-left pixel's colour is the
// transparent one.

class TBitmap;

enum TRepGlyph { rgPrint, rgWholePage, rgPageWidth, rg100Percent, rgFirstPage, rgPriorPage, rgNextPage, rgLastPage };

void PaintGlyph(TRepGlyph Glyph, TBitmap *Bitmap);
