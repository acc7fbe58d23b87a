/*
 * Paints a range of a stored rich text document on a raster device. The device supplies a target
 * with a canvas; the document is loaded into one shared editor, the background is filled, and
 * RichTextDraw renders the character range. A target that is not a screen uses one rectangle for
 * layout and drawing, while a screen target is laid out in the printer's pixels and drawn into its
 * own rectangle.
 */
#include "reportengine/repDrwCmd.h"

#include "platform/core/numeric.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/font.h"
#include "reportengine/repDevice.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repRaster.h"
#include "reportengine/repRichEdit.h"
#include "reportengine/repUnits.h"

bool TRepDrawRichText::Draw(TRepDevice *Device)
{
    auto *raster = dynamic_cast<TRepRasterDevice *>(Device);
    if (!raster)
        return false;
    const TRepRasterTarget target = raster->CommandTarget(this);
    if (!target.Canvas)
        return false;
    TRepRichEdit *edit = SharedRichEdit();
    // Assign leaves the position at the end after appending, so the stream is rewound before
    // loading.
    richTextStream_.SetPosition(0);
    try {
        edit->LoadFromStream(&richTextStream_);
    } catch (const ERichTextError &) {
        // A document that cannot be read prints nothing but its background.
        edit->Clear();
    }
    const TRect rect = GetDrawRect();
    if (!Transparent) {
        target.Canvas->Brush()->SetStyle(bsSolid);
        target.Canvas->Brush()->SetColor(Color);
        target.Canvas->FillRect(rect);
    }
    const TRepCharRange range{StartCharPos, EndCharPos};
    if (!target.Screen) {
        const TPoint resolution =
            target.Device ? target.Device->GetPixelsPerInch() : TPoint{ScreenPixelsPerInch, ScreenPixelsPerInch};
        RichTextDraw(edit, target.Canvas, resolution, range, rect, rect);
        return true;
    }
    // The preview breaks the lines where the printer does: laid out in the rectangle the printer
    // gives the command, drawn scaled onto the screen's.
    TRepPrinter *printer = SharedPrinter();
    const TPoint resolution = printer ? printer->GetPixelsPerInch() : TPoint{ScreenPixelsPerInch, ScreenPixelsPerInch};
    const TRepUnitType unit = printer ? utPrinterPixels : utScreenPixels;
    // A width of 25400 is one inch, so a 600 dpi printer gives 600 pixels here.
    const TRect printed = Rect(0, 0, int(Trunc(MMThousandthsToUnits(Width, unit, false, printer))),
                               int(Trunc(MMThousandthsToUnits(Height, unit, true, printer))));
    RichTextDraw(edit, target.Canvas, resolution, range, printed, rect);
    return true;
}
