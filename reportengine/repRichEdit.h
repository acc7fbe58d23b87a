#pragma once
// Rich text on a device: the platform's rich edit control as the rich-text components own it,
// the shared one the draw commands load their documents into, and the operations that lay out
// a range of characters in a rectangle of a device's pixels. The control lays out in twips, so
// a range breaks at the same character on every device of the same resolution.

#include "platform/gfx/types.h"
#include "platform/print/richedit.h"

class TCanvas;

using TRepRichEdit = TRichEdit;

// A range of characters as the control counts them: the first, and the end (not included).
struct TRepCharRange {
    int First = 0;
    int End = 0;
};

// The control the draw commands use, made on first use.
TRepRichEdit *SharedRichEdit();

// Lays the range out in Rect (pixels of a device of the resolution, converted to twips) and
// answers the first character that did not fit. With Render, the lines that fit are drawn onto
// the canvas, Rect mapped onto Target.
int RichTextRender(TRepRichEdit *Edit, TCanvas *Canvas, TPoint PixelsPerInch, bool Render, TRepCharRange Range,
                   const TRect &Rect, const TRect &Target);
int RichTextDraw(TRepRichEdit *Edit, TCanvas *Canvas, TPoint PixelsPerInch, TRepCharRange Range, const TRect &Rect,
                 const TRect &Target);
// Whether the range fits Rect: NextChar is the last character that fitted when it does not (a
// remainder of only CR LF still fits), and Height the height it takes, in the device's pixels.
bool RichTextMeasure(TRepRichEdit *Edit, TPoint PixelsPerInch, TRepCharRange Range, const TRect &Rect, int &NextChar,
                     int &Height);
// The least height in which the range fits, found to within a line of the font at its end.
int RichTextFitHeight(TRepRichEdit *Edit, TPoint PixelsPerInch, TRepCharRange Range, const TRect &Rect);
