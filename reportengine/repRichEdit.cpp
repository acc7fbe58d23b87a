/*
 * Lays out, measures and draws ranges of rich text by passing each request to the control's
 * FormatRange, with the rectangle's size turned from device pixels into twips. Measuring passes no
 * canvas. When a whole range fits, the height it needs is found by trying smaller rectangles.
 */
#include "reportengine/repRichEdit.h"

#include "platform/core/numeric.h"
#include "platform/core/text.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest twip: 300 pixels at 600 per inch give 720.
int twips(int pixels, int pixelsPerInch) { return int(std::lround(double(pixels) * TwipsPerInch / pixelsPerInch)); }

}  // namespace

TRepRichEdit *SharedRichEdit()
{
    // Kept until the program ends.
    static TRepRichEdit *edit = new TRepRichEdit(nullptr);
    return edit;
}

int RichTextRender(TRepRichEdit *Edit, TCanvas *Canvas, TPoint PixelsPerInch, bool Render, TRepCharRange Range,
                   const TRect &Rect, const TRect &Target)
{
    return Edit->FormatRange(Range.First, Range.End, twips(Rect.Width(), PixelsPerInch.X),
                             twips(Rect.Height(), PixelsPerInch.Y), Render ? Canvas : nullptr, Target);
}

int RichTextDraw(TRepRichEdit *Edit, TCanvas *Canvas, TPoint PixelsPerInch, TRepCharRange Range, const TRect &Rect,
                 const TRect &Target)
{
    return RichTextRender(Edit, Canvas, PixelsPerInch, true, Range, Rect, Target);
}

bool RichTextMeasure(TRepRichEdit *Edit, TPoint PixelsPerInch, TRepCharRange Range, const TRect &Rect, int &NextChar,
                     int &Height)
{
    NextChar = RichTextRender(Edit, nullptr, PixelsPerInch, false, Range, Rect, Rect);
    if (NextChar >= Range.End) {
        Height = RichTextFitHeight(Edit, PixelsPerInch, Range, Rect);
        return true;
    }
    --NextChar;
    Height = Rect.Height();
    return Copy(Edit->Text(), NextChar + 1, Range.End - NextChar) == "\r\n";
}

int RichTextFitHeight(TRepRichEdit *Edit, TPoint PixelsPerInch, TRepCharRange Range, const TRect &Rect)
{
    // One line's height, from points to pixels: 10 points at 600 per inch give 83. It is the
    // search's tolerance and the least result. With a height of 1000 and text needing 300, hi goes
    // 1000, 500, 375, 312 and stops, since lo is 250. The answer is hi, the height known to fit.
    const int line = int(Round(PixelsPerInch.Y * std::fabs(Edit->FontSizeAt(Range.End)) / 72));
    int lo = 0, hi = Rect.Height();
    while (hi - lo > line) {
        const int mid = lo + (hi - lo) / 2;
        const TRect tested = ::Rect(Rect.Left, Rect.Top, Rect.Right, Rect.Top + mid);
        if (RichTextRender(Edit, nullptr, PixelsPerInch, false, Range, tested, tested) >= Range.End)
            hi = mid;
        else
            lo = mid;
    }
    return std::max(hi, line);
}
