/*
 * Draws a page's commands on a canvas, for the screen or the printer. RasterDrawCommand picks the
 * routine by the command's type, and the target converts thousandths of a millimetre and screen
 * pixels into its own pixels, with the zoom on the screen. Where a command goes is read from its
 * draw rectangle, already in the target's pixels, so that must be set before the call. Text,
 * shapes and lines leave their font, pen and brush on the canvas; images put the copy mode back.
 */
#include "reportengine/repRaster.h"

#include "platform/core/numeric.h"
#include "platform/gfx/canvas.h"
#include "reportengine/repBitmap.h"
#include "reportengine/repMeasure.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"
#include "reportengine/repWrap.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Wrapped text must have been broken into lines before; here it is only read. An unwrapped text is
// one line, and an empty one gives none.
std::vector<String> linesOf(TRepDrawText *command)
{
    std::vector<String> lines;
    if (command->WordWrap) {
        for (int i = 0; i < command->WrappedText()->Count(); ++i)
            lines.push_back(command->WrappedText()->Get(i));
    } else if (!command->Text.IsEmpty()) {
        lines.push_back(command->Text);
    }
    return lines;
}

// Where a picture of its own size goes in a box: stretched (keeping its proportions or not),
// centred, or at the top-left corner.
TRect layoutInBox(TRepDrawImage *command, TPoint box, TPoint picture)
{
    // One scale serves both sides: at 0.5 a picture of 200 by 100 becomes 100 by 50, at the
    // top-left corner of the box.
    if (command->Stretch && command->MaintainAspectRatio) {
        const float scale = AspectScale(picture.X, picture.Y, box.X, box.Y);
        return Rect(0, 0, int(Round(picture.X * scale)), int(Round(picture.Y * scale)));
    }
    if (command->Stretch)
        return Rect(0, 0, box.X, box.Y);
    // A picture larger than the box gets a negative offset, so it hangs over on both sides: 140
    // wide in a box of 100 starts at -20.
    if (command->Center)
        return Bounds((box.X - picture.X) / 2, (box.Y - picture.Y) / 2, picture.X, picture.Y);
    return Bounds(0, 0, picture.X, picture.Y);
}

TPoint screenBox(TRepDrawImage *command)
{
    // The box at screen resolution, without zoom; a bitmap for the printer and any picture for the
    // screen are laid out in it before they are scaled to the target.
    return {int(Trunc(MMThousandthsToUnits(command->Width, utScreenPixels, false, nullptr))),
            int(Trunc(MMThousandthsToUnits(command->Height, utScreenPixels, true, nullptr)))};
}

void drawImageOnPrinter(TRepDrawImage *command, TGraphic *graphic, const TRepRasterTarget &target, TCopyMode mode)
{
    TCanvas *canvas = target.Canvas;
    const TRect drawRect = command->GetDrawRect();
    if (auto *bitmap = dynamic_cast<TBitmap *>(graphic)) {
        const TPoint box = screenBox(command);
        const TRect layout = layoutInBox(command, box, {bitmap->Width(), bitmap->Height()});
        // A stretched bitmap goes to the printer straight from its own pixels; just the size of
        // the layout is converted. Any other is first drawn into a bitmap as large as the box,
        // which cuts off what hangs over, and that is then stretched over the rectangle.
        if (command->Stretch) {
            StretchBitmapToCanvas(canvas,
                                  Bounds(drawRect.Left, drawRect.Top, target.FromScreenPixels(layout.Width(), false),
                                         target.FromScreenPixels(layout.Height(), true)),
                                  bitmap);
            return;
        }
        TBitmap laidOut;
        laidOut.SetSize(box.X, box.Y);
        laidOut.Canvas()->Draw(layout.Left, layout.Top, bitmap);
        StretchBitmapToCanvas(canvas, drawRect, &laidOut);
        return;
    }
    // A direct drawing fills the whole rectangle, whatever Stretch, MaintainAspectRatio and Center
    // say. Bitmaps have returned above and do not get here.
    if (command->DirectDraw) {
        canvas->StretchDraw(drawRect, graphic);
        return;
    }
    // Unlike the bitmap's layout, this one is reckoned in the printer's pixels, box and picture
    // alike, as the drawing goes to a memory canvas of the rectangle's size.
    const TPoint box{target.Pixels(command->Width, false), target.Pixels(command->Height, true)};
    const TPoint picture{target.FromScreenPixels(graphic->Width(), false),
                         target.FromScreenPixels(graphic->Height(), true)};
    const int resolution = target.Device ? target.Device->GetPixelsPerInch().Y : ScreenPixelsPerInch;
    TRepDeviceCompatibleCanvas memory(canvas, resolution, drawRect.Width(), drawRect.Height());
    memory.Canvas()->StretchDraw(layoutInBox(command, box, picture), graphic);
    // The copy mode is passed on here because the picture was drawn on the memory canvas, not on
    // the target's.
    memory.CopyToDevice(drawRect, mode);
}

void drawImageOnScreen(TRepDrawImage *command, TGraphic *graphic, const TRepRasterTarget &target)
{
    // The layout is made at 100 per cent and then stretched to the draw rectangle, so the zoom
    // works once on the picture and its offsets together. The copy mode set by RasterDrawImage
    // works in this last step, not on the inner bitmap.
    const TPoint box = screenBox(command);
    TBitmap laidOut;
    laidOut.SetSize(box.X, box.Y);
    laidOut.Canvas()->StretchDraw(layoutInBox(command, box, {graphic->Width(), graphic->Height()}), graphic);
    target.Canvas->StretchDraw(command->GetDrawRect(), &laidOut);
}

}  // namespace

int TRepRasterTarget::Pixels(int Thousandths, bool Vertical) const
{
    if (!Screen)
        return int(Trunc(MMThousandthsToUnits(Thousandths, utPrinterPixels, Vertical, Device)));
    // Cut to whole pixels before the zoom, as screenBox does: 12.7 pixels at a zoom of 2 give 24,
    // not 25.
    const float screen = float(Trunc(MMThousandthsToUnits(Thousandths, utScreenPixels, Vertical, nullptr)));
    return int(Round(screen * (Vertical ? ZoomY : ZoomX)));
}

int TRepRasterTarget::FromScreenPixels(int ScreenPixels, bool Vertical) const
{
    // The printer's value is cut, not rounded: from a screen of 96 to a printer of 600 pixels per
    // inch, 2 pixels make 12.5 and give 12.
    if (!Screen)
        return int(Trunc(ScreenPixelsToUnits(ScreenPixels, utPrinterPixels, Vertical, Device)));
    return int(Round(ScreenPixels * (Vertical ? ZoomY : ZoomX)));
}

int LineThickness(float Weight, double PixelsPerInch)
{
    // The weight is in points, 72 to the inch: at 600 pixels per inch a weight of 1 gives 8. At 96
    // a weight of 0.25 rounds to 0 and is raised to one pixel, so that the line does not vanish.
    return std::max<int>(1, int(Round(PixelsPerInch * Weight / 72)));
}

bool RasterDrawCommand(TRepDrawCommand *Command, const TRepRasterTarget &Target)
{
    // A command of none of these four types, or a null one, draws nothing and answers false, which
    // leaves it to the caller.
    if (auto *text = dynamic_cast<TRepDrawText *>(Command))
        RasterDrawText(text, Target);
    else if (auto *shape = dynamic_cast<TRepDrawShape *>(Command))
        RasterDrawShape(shape, Target);
    else if (auto *line = dynamic_cast<TRepDrawLine *>(Command))
        RasterDrawLine(line, Target);
    else if (auto *image = dynamic_cast<TRepDrawImage *>(Command))
        RasterDrawImage(image, Target);
    else
        return false;
    return true;
}

namespace {

// The screen's font for a text: a font that prints in place of a screen font, its height
// scaled with the page; a height that rounds to nothing is one pixel.
int screenFontHeight(TRepDrawText *command, double scaleY)
{
    // Negative, as a font height that counts the characters without their internal leading. With
    // 96 pixels per inch, 12 points give -16, and a zoom of 1.5 makes that -24. Zero must not come
    // out, since it asks for a default height.
    const int height = -int(Round(command->Font()->Size() * double(ScreenPixelsPerInch) / 72));
    const int scaled = int(Round(height * scaleY));
    return scaled == 0 ? -1 : scaled;
}

// Pixel heights of any size: the canvas's font counts its height at 72 pixels per inch, where a
// point is a pixel.
void setPixelHeight(TFont *font, int height)
{
    font->SetPixelsPerInch(72);
    font->SetHeight(height);
}

// One pixel nearer to zero, whichever the sign: -16 becomes -15. Callers stop at a height of 1, so
// that zero is not reached.
int shrunk(int height) { return height < 0 ? height + 1 : height - 1; }

// Fits a memo of several lines into its rectangle on the screen: the font shrinks, pixel by
// pixel, until each line but the last is as wide as the rectangle; the lines share the height
// when that is near their own, else the leading and then the font give way. Answers the line
// height and how many lines are drawn.
void fitMemo(TCanvas *canvas, const std::vector<String> &lines, const std::vector<int> &stops, const TRect &rect,
             int leading, int &lineHeight, size_t &shown)
{
    TFont *font = canvas->Font();
    int height = font->Height();
    TRepCanvasMeasurer measurer(canvas);
    // The font does not grow back between lines, so a line that fitted still fits after a later
    // one has shrunk it. The measurer is given the font again after each change, to measure with
    // the new size.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        measurer.SetFont(font);
        while (std::abs(height) > 1 && TextExceedsWidth(lines[i], rect.Width(), &measurer, stops)) {
            height = shrunk(height);
            setPixelHeight(font, height);
            measurer.SetFont(font);
        }
    }
    // Not zero, as the caller comes here only with more than one line.
    const int count = int(lines.size());
    lineHeight = canvas->TextMetrics().Height + leading;
    const int shared = int(Round(double(rect.Height()) / count));
    // Near means within a tenth: six lines of 16 in a height of 100 share 17 each, and 17 is
    // taken.
    if (std::abs(shared - lineHeight) <= lineHeight / 10.0) {
        lineHeight = shared;
        return;
    }
    // For example, six lines of 20 with a leading of 3 in a height of 100 may take 16 each: the
    // leading goes first, down to a line of 17, and then the font shrinks.
    while (rect.Height() / count < lineHeight && std::abs(height) > 1) {
        if (leading > 0) {
            --leading;
        } else {
            height = shrunk(height);
            setPixelHeight(font, height);
        }
        lineHeight = canvas->TextMetrics().Height + leading;
    }
    // Even the smallest font is too high: the whole lines that fit are drawn and one more, which
    // may be cut. A height of 10 with lines of 3 shows 4.
    if (rect.Height() / count < lineHeight)
        shown = size_t(std::max(0, rect.Height() / std::max(1, lineHeight) + 1));
}

}  // namespace

void RasterDrawText(TRepDrawText *Command, const TRepRasterTarget &Target)
{
    TCanvas *canvas = Target.Canvas;
    std::vector<int> stops;
    if (Command->IsMemo) {
        // The stops come in pixels at 100 per cent, so the screen must still zoom them; the
        // printer's are ready as they are.
        TabStopsToPixels(Target.Screen ? utScreenPixels : utPrinterPixels, Command->TabStopPositions(), stops,
                         Target.Device);
        if (Target.Screen)
            for (int &stop : stops)
                stop = int(Round(stop * Target.ZoomX));
    }
    // On the screen the font is renamed and resized after the assignment, so it is set afresh for
    // each text; on the printer it is assigned only when it differs. The metrics below depend on
    // it and must be read afterwards.
    if (Target.Screen) {
        canvas->Font()->Assign(Command->Font());
        canvas->Font()->SetName(PrinterSafeFontName(Command->Font()->Name()));
        setPixelHeight(canvas->Font(), screenFontHeight(Command, Target.ZoomY));
    } else if (!canvas->Font()->SameAs(*Command->Font())) {
        canvas->Font()->Assign(Command->Font());
    }
    const TTextMetric metric = canvas->TextMetrics();
    // The screen keeps a memo's leading at its size on paper.
    const int leading = !Command->IsMemo ? metric.ExternalLeading
                        : Target.Screen
                            ? int(Trunc(MMThousandthsToUnits(Command->Leading, utScreenPixels, true, nullptr)))
                            : Target.Pixels(Command->Leading, true);
    int lineHeight = metric.Height + leading;

    TRect rect = Command->GetDrawRect();
    // A single line that sizes itself may be higher than its rectangle; without the extra height
    // TextRect would cut it.
    if (Command->AutoSize && !Command->WordWrap && !Command->Text.IsEmpty() && rect.Height() < lineHeight)
        rect.Bottom = rect.Top + lineHeight;
    const std::vector<String> lines = linesOf(Command);
    size_t shown = lines.size();
    if (Target.Screen && Command->IsMemo && lines.size() > 1)
        fitMemo(canvas, lines, stops, rect, leading, lineHeight, shown);
    // A font that came down to a pixel draws its lines as they are, within the rectangle.
    const bool tabbed = Command->IsMemo && !(Target.Screen && std::abs(canvas->Font()->Height()) <= 1);
    // Measures the same way as the line is drawn, with or without tabs, so that the alignment
    // comes out right.
    const auto widthOf = [&](const String &line) {
        return tabbed ? canvas->TabbedTextWidth(line, stops) : canvas->TextWidth(line);
    };
    // The rectangle closes around the widest line from the side the alignment holds: centred
    // between 100 and 300, a width of 80 gives 160 to 240. This comes before the fill, so the
    // background covers no more than the text's width.
    if (Command->AutoSize && !lines.empty()) {
        int widest = 0;
        for (const String &line : lines)
            widest = std::max(widest, widthOf(line));
        switch (Command->Alignment) {
        case taLeftJustify: rect.Right = rect.Left + widest; break;
        case taRightJustify: rect.Left = rect.Right - widest; break;
        case taCenter:
            rect.Left += int(Round((rect.Width() - widest) / 2.0L));
            rect.Right = rect.Left + widest;
            break;
        }
    }
    if (!Command->Transparent) {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(Command->Color);
        canvas->FillRect(rect);
    }
    // After the fill, so that the text itself does not paint a background over it.
    canvas->Brush()->SetStyle(bsClear);

    shown = std::min(shown, lines.size());
    for (size_t i = 0; i < shown; ++i) {
        const String &line = lines[i];
        const int y = rect.Top + int(i) * lineHeight;
        int x = rect.Left;
        // On paper a centred line loses half a pixel before rounding: a spare width of 7 puts it 3
        // pixels in, and on the screen 4.
        if (Command->Alignment == taRightJustify)
            x = rect.Right - widthOf(line);
        else if (Command->Alignment == taCenter)
            x = rect.Left + int(Round((rect.Width() - widthOf(line)) / 2.0L - (Target.Screen ? 0 : 0.5L)));
        // TextRect cuts the line at the rectangle; a single line that sizes itself on the screen
        // is drawn without that limit.
        if (tabbed)
            canvas->TabbedTextOut(x, y, line, stops);
        else if (Target.Screen && Command->AutoSize && !Command->IsMemo)
            canvas->TextOut(x, y, line);
        else
            canvas->TextRect(rect, x, y, line);
    }
    // On the screen a text that sizes itself tells where it went, for clicks on it.
    if (Target.Screen && Command->AutoSize) {
        // This changes the command itself: the bottom is reckoned from the lines really drawn,
        // while the top stays.
        Command->DrawLeft = rect.Left;
        Command->DrawRight = rect.Right;
        Command->DrawBottom = Command->DrawTop + int(shown) * lineHeight;
    }
}

void RasterDrawShape(TRepDrawShape *Command, const TRepRasterTarget &Target)
{
    TCanvas *canvas = Target.Canvas;
    canvas->Pen()->Assign(Command->Pen());
    canvas->Brush()->Assign(Command->Brush());
    const int width = Command->Pen()->Width();
    // The pen's width is in screen pixels, so the screen just zooms it; on the printer it is
    // converted and kept at one pixel or more.
    if (Target.Screen)
        canvas->Pen()->SetWidth(int(Round(width * Target.ZoomX)));
    else
        canvas->Pen()->SetWidth(std::max(1, Target.FromScreenPixels(width, false)));
    const TRect r = Command->GetDrawRect();
    switch (Command->ShapeType) {
    case stRectangle: canvas->Rectangle(r); break;
    case stRoundRect:
        // The corners are in thousandths of a millimetre, unlike the pen's width, and so go
        // through Pixels.
        canvas->RoundRect(r.Left, r.Top, r.Right, r.Bottom, Target.Pixels(Command->XCornerRound, false),
                          Target.Pixels(Command->YCornerRound, true));
        break;
    case stEllipse: canvas->Ellipse(r.Left, r.Top, r.Right, r.Bottom); break;
    default: break;  // squares and circles reach the page as rectangles and ellipses
    }
}

void RasterDrawLine(TRepDrawLine *Command, const TRepRasterTarget &Target)
{
    TCanvas *canvas = Target.Canvas;
    const bool across = Command->LinePosition == lpTop || Command->LinePosition == lpBottom;
    double pixelsPerInch = ScreenPixelsPerInch * Target.ZoomX;
    if (!Target.Screen && Target.Device) {
        // Thickness is measured across the line, so a horizontal line takes the vertical
        // resolution and an upright one the horizontal.
        const TPoint ppi = Target.Device->GetPixelsPerInch();
        pixelsPerInch = across ? ppi.Y : ppi.X;
    }
    const int thickness = LineThickness(Command->Weight, pixelsPerInch);
    canvas->Pen()->Assign(Command->Pen());
    // A thick line is made of strokes one pixel wide, side by side, so the pen keeps its colour
    // but not its width.
    canvas->Pen()->SetWidth(1);
    // Leaves a gap as wide as the line: with a thickness of 3, the first line takes rows 0 to 2
    // and the second 6 to 8. On the printer a pen of width 0 puts the second line two screen
    // pixels away instead.
    int second = 2 * thickness;
    if (!Target.Screen && Command->Pen()->Width() == 0)
        second = Target.FromScreenPixels(2, across);
    int right = Command->DrawRight;
    int bottom = Command->DrawBottom;
    // The bottom and right edges lie just past the last pixel of the rectangle; one step back
    // keeps the line inside on the screen.
    if (Target.Screen) {
        if (Command->LinePosition == lpBottom)
            --bottom;
        if (Command->LinePosition == lpRight)
            --right;
    }
    const int bands = Command->LineStyle == lsDouble ? 2 : 1;
    for (int band = 0; band < bands; ++band) {
        const int offset = band * second;
        // The strokes run inwards from the edge the line belongs to: down from the top, up from
        // the bottom, and likewise from the sides.
        for (int k = 0; k < thickness; ++k) {
            switch (Command->LinePosition) {
            case lpTop:
                canvas->MoveTo(Command->DrawLeft, Command->DrawTop + offset + k);
                canvas->LineTo(right, Command->DrawTop + offset + k);
                break;
            case lpBottom:
                canvas->MoveTo(Command->DrawLeft, bottom - offset - k);
                canvas->LineTo(right, bottom - offset - k);
                break;
            case lpLeft:
                canvas->MoveTo(Command->DrawLeft + offset + k, Command->DrawTop);
                canvas->LineTo(Command->DrawLeft + offset + k, bottom);
                break;
            case lpRight:
                canvas->MoveTo(right - offset - k, Command->DrawTop);
                canvas->LineTo(right - offset - k, bottom);
                break;
            }
        }
    }
}

void RasterDrawImage(TRepDrawImage *Command, const TRepRasterTarget &Target)
{
    TGraphic *graphic = Command->Picture()->Graphic();
    // Returns before the canvas is touched, so a command without a picture leaves no trace.
    if (!graphic || graphic->Empty())
        return;
    // With cmSrcAnd the white parts of the picture leave what is already on the page, which is how
    // it looks transparent; the canvas's own mode is put back below for the commands that follow.
    const TCopyMode mode = Command->Transparent ? cmSrcAnd : cmSrcCopy;
    const TCopyMode kept = Target.Canvas->CopyMode();
    Target.Canvas->SetCopyMode(mode);
    if (Target.Screen)
        drawImageOnScreen(Command, graphic, Target);
    else
        drawImageOnPrinter(Command, graphic, Target, mode);
    Target.Canvas->SetCopyMode(kept);
}
