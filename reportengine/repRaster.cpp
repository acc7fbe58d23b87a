#include "reportengine/repRaster.h"

#include "platform/core/numeric.h"
#include "platform/gfx/canvas.h"
#include "reportengine/repBitmap.h"
#include "reportengine/repMeasure.h"
#include "reportengine/repUnits.h"
#include "reportengine/repUtils.h"

#include <algorithm>
#include <vector>

namespace {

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
    if (command->Stretch && command->MaintainAspectRatio) {
        const float scale = AspectScale(picture.X, picture.Y, box.X, box.Y);
        return Rect(0, 0, int(Round(picture.X * scale)), int(Round(picture.Y * scale)));
    }
    if (command->Stretch)
        return Rect(0, 0, box.X, box.Y);
    if (command->Center)
        return Bounds((box.X - picture.X) / 2, (box.Y - picture.Y) / 2, picture.X, picture.Y);
    return Bounds(0, 0, picture.X, picture.Y);
}

TPoint screenBox(TRepDrawImage *command)
{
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
    if (command->DirectDraw) {
        canvas->StretchDraw(drawRect, graphic);
        return;
    }
    const TPoint box{target.Pixels(command->Width, false), target.Pixels(command->Height, true)};
    const TPoint picture{target.FromScreenPixels(graphic->Width(), false), target.FromScreenPixels(graphic->Height(), true)};
    const int resolution = target.Device ? target.Device->GetPixelsPerInch().Y : ScreenPixelsPerInch;
    TRepDeviceCompatibleCanvas memory(canvas, resolution, drawRect.Width(), drawRect.Height());
    memory.Canvas()->StretchDraw(layoutInBox(command, box, picture), graphic);
    memory.CopyToDevice(drawRect, mode);
}

void drawImageOnScreen(TRepDrawImage *command, TGraphic *graphic, const TRepRasterTarget &target)
{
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
    const float screen = float(Trunc(MMThousandthsToUnits(Thousandths, utScreenPixels, Vertical, nullptr)));
    return int(Round(screen * (Vertical ? ZoomY : ZoomX)));
}

int TRepRasterTarget::FromScreenPixels(int ScreenPixels, bool Vertical) const
{
    if (!Screen)
        return int(Trunc(ScreenPixelsToUnits(ScreenPixels, utPrinterPixels, Vertical, Device)));
    return int(Round(ScreenPixels * (Vertical ? ZoomY : ZoomX)));
}

int LineThickness(float Weight, double PixelsPerInch)
{
    return std::max<int>(1, int(Round(PixelsPerInch * Weight / 72)));
}

bool RasterDrawCommand(TRepDrawCommand *Command, const TRepRasterTarget &Target)
{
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

void RasterDrawText(TRepDrawText *Command, const TRepRasterTarget &Target)
{
    TCanvas *canvas = Target.Canvas;
    std::vector<int> stops;
    if (Command->IsMemo) {
        TabStopsToPixels(Target.Screen ? utScreenPixels : utPrinterPixels, Command->TabStopPositions(), stops,
                         Target.Device);
        if (Target.Screen)
            for (int &stop : stops)
                stop = int(Round(stop * Target.ZoomX));
    }
    if (!canvas->Font()->SameAs(*Command->Font()))
        canvas->Font()->Assign(Command->Font());
    const TTextMetric metric = canvas->TextMetrics();
    const int lineHeight =
        metric.Height + (Command->IsMemo ? Target.Pixels(Command->Leading, true) : metric.ExternalLeading);

    TRect rect = Command->GetDrawRect();
    if (Command->AutoSize && !Command->WordWrap && !Command->Text.IsEmpty() && rect.Height() < lineHeight)
        rect.Bottom = rect.Top + lineHeight;
    const std::vector<String> lines = linesOf(Command);
    const auto widthOf = [&](const String &line) {
        return Command->IsMemo ? canvas->TabbedTextWidth(line, stops) : canvas->TextWidth(line);
    };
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
    canvas->Brush()->SetStyle(bsClear);

    for (size_t i = 0; i < lines.size(); ++i) {
        const String &line = lines[i];
        const int y = rect.Top + int(i) * lineHeight;
        int x = rect.Left;
        if (Command->Alignment == taRightJustify)
            x = rect.Right - widthOf(line);
        else if (Command->Alignment == taCenter)
            x = rect.Left + int(Round((rect.Width() - widthOf(line)) / 2.0L - (Target.Screen ? 0 : 0.5L)));
        if (Command->IsMemo)
            canvas->TabbedTextOut(x, y, line, stops);
        else if (Target.Screen && Command->AutoSize)
            canvas->TextOut(x, y, line);
        else
            canvas->TextRect(rect, x, y, line);
    }
}

void RasterDrawShape(TRepDrawShape *Command, const TRepRasterTarget &Target)
{
    TCanvas *canvas = Target.Canvas;
    canvas->Pen()->Assign(Command->Pen());
    canvas->Brush()->Assign(Command->Brush());
    const int width = Command->Pen()->Width();
    if (Target.Screen)
        canvas->Pen()->SetWidth(int(Round(width * Target.ZoomX)));
    else
        canvas->Pen()->SetWidth(std::max(1, Target.FromScreenPixels(width, false)));
    const TRect r = Command->GetDrawRect();
    switch (Command->ShapeType) {
    case stRectangle: canvas->Rectangle(r); break;
    case stRoundRect:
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
        const TPoint ppi = Target.Device->GetPixelsPerInch();
        pixelsPerInch = across ? ppi.Y : ppi.X;
    }
    const int thickness = LineThickness(Command->Weight, pixelsPerInch);
    canvas->Pen()->Assign(Command->Pen());
    canvas->Pen()->SetWidth(1);
    int second = 2 * thickness;
    if (!Target.Screen && Command->Pen()->Width() == 0)
        second = Target.FromScreenPixels(2, across);
    int right = Command->DrawRight;
    int bottom = Command->DrawBottom;
    if (Target.Screen) {
        if (Command->LinePosition == lpBottom)
            --bottom;
        if (Command->LinePosition == lpRight)
            --right;
    }
    const int bands = Command->LineStyle == lsDouble ? 2 : 1;
    for (int band = 0; band < bands; ++band) {
        const int offset = band * second;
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
    if (!graphic || graphic->Empty())
        return;
    const TCopyMode mode = Command->Transparent ? cmSrcAnd : cmSrcCopy;
    const TCopyMode kept = Target.Canvas->CopyMode();
    Target.Canvas->SetCopyMode(mode);
    if (Target.Screen)
        drawImageOnScreen(Command, graphic, Target);
    else
        drawImageOnPrinter(Command, graphic, Target, mode);
    Target.Canvas->SetCopyMode(kept);
}
