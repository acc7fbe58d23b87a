/*
 * Carries a print job from its opening to its close and holds the printer's canvas in between.
 * Pages arrive through ReceivePage, which gives the printer the page's own setup, starts a sheet
 * and draws the commands, turned into printer pixels first. At the end of a run the count of
 * collated copies decides whether the pages are asked for again or the document is closed, so
 * EndJob can be entered again from within itself.
 */
#include "reportengine/repPrinterDevice.h"

#include "platform/core/numeric.h"
#include "platform/core/rtti.h"
#include "platform/core/text.h"
#include "reportengine/repPage.h"
#include "reportengine/repPrinter.h"
#include "reportengine/repPublisher.h"
#include "reportengine/repRaster.h"
#include "reportengine/repUnits.h"

namespace {

const bool repPrinterDeviceRegistered = [] {
    RegisterClass<TRepPrinterDevice>();
    return true;
}();

}  // namespace

TRepPrinterDevice::TRepPrinterDevice(TComponent *AOwner)
    : TRepRasterDevice(AOwner), printer_(std::make_unique<TRepPrinter>())
{
}

// Defined here, where TRepPrinter is a complete type; the header just declares its name, and the
// unique_ptr could not delete it there.
TRepPrinterDevice::~TRepPrinterDevice() = default;

void TRepPrinterDevice::StartJob()
{
    if (Busy())
        return;
    TRepRasterDevice::StartJob();
    UpdateStatus(nullptr);
    if (BeginDocOnStartJob)
        printer_->BeginDoc();
    canvas_ = printer_->GetCanvas();
}

void TRepPrinterDevice::ReceivePage(TRepPage *Page)
{
    TRepRasterDevice::ReceivePage(Page);
    if (!Busy() || !PageInRange())
        return;
    // Comes before the test for skipped drawing, so progress is shown for undrawn pages too.
    UpdateStatus(Page);
    if (SkipDrawing())
        return;
    StartPrinterPage(Page);
    DrawPage(Page);
    EndPrinterPage(Page);
}

void TRepPrinterDevice::StartPrinterPage(TRepPage *Page)
{
    // The setup goes in before the sheet is started, so the page gets its own paper and
    // orientation.
    printer_->AssignSetup(Page->PrinterSetup());
    printer_->NewPage();
    const TRect gutters = printer_->GetPageGutters();
    // Moves positions counted from the paper's edge to the canvas, which starts inside the
    // gutters: with a left gutter of 100 pixels, x 300 on the paper is drawn at 200.
    offsetX_ = -gutters.Left;
    offsetY_ = -gutters.Top;
    // Taken from the first page alone: set again in a repeated run, the count would start over and
    // the copies never end.
    if (firstPagePending_) {
        if (Page->PrinterSetup()->Collation())
            copiesLeft_ = Page->PrinterSetup()->Copies();
        firstPagePending_ = false;
    }
}

void TRepPrinterDevice::EndPrinterPage(TRepPage *) { printer_->EndPage(); }

void TRepPrinterDevice::EndJob()
{
    // With 3 collated copies this call lowers the count to 2 and runs the pages, the EndJob of
    // that run lowers it to 1 and runs them again, and the innermost one gets true and closes the
    // document. The outer calls get false and leave, so it is closed once.
    if (!Busy() || !NextCopy())
        return;
    if (EndDocOnEndJob)
        printer_->EndDoc();
    canvas_ = nullptr;
    TRepRasterDevice::EndJob();
}

bool TRepPrinterDevice::NextCopy()
{
    if (copiesLeft_ <= 1)
        return true;
    --copiesLeft_;
    // The nested cycle finds the device busy (its StartJob does nothing) and comes back here
    // from its EndJob.
    RequestPages();
    return false;
}

void TRepPrinterDevice::CancelJob()
{
    // What was printed so far goes out.
    printer_->EndDoc();
    canvas_ = nullptr;
    TRepRasterDevice::CancelJob();
}

void TRepPrinterDevice::ComputeDrawRect(TRepDrawCommand *Command)
{
    TRepPrinter *printer = printer_.get();
    const auto x = [printer](int v) { return int(Trunc(MMThousandthsToUnits(v, utPrinterPixels, false, printer))); };
    const auto y = [printer](int v) { return int(Trunc(MMThousandthsToUnits(v, utPrinterPixels, true, printer))); };
    Command->DrawLeft = x(Command->Left) + offsetX_;
    Command->DrawTop = y(Command->Top) + offsetY_;
    // The far edges convert the sum, not the width alone, so that neighbours meet on the same
    // pixel. At 600 dots per inch, 1000 plus 1000 thousandths gives 47, where two separate cuts
    // would give 23 + 23 = 46.
    Command->DrawRight = x(Command->Left + Command->Width) + offsetX_;
    Command->DrawBottom = y(Command->Top + Command->Height) + offsetY_;
}

bool TRepPrinterDevice::DrawCommand(TRepDrawCommand *Command)
{
    ComputeDrawRect(Command);
    if (auto *text = dynamic_cast<TRepDrawText *>(Command))
        DrawText(text);
    else if (auto *shape = dynamic_cast<TRepDrawShape *>(Command))
        DrawShape(shape);
    else if (auto *line = dynamic_cast<TRepDrawLine *>(Command))
        DrawLine(line);
    else if (auto *image = dynamic_cast<TRepDrawImage *>(Command))
        DrawImage(image);
    else
        return false;
    return true;
}

namespace {

TRepRasterTarget printerTarget(TCanvas *canvas, TRepPrinter *printer)
{
    TRepRasterTarget target;
    target.Canvas = canvas;
    target.Device = printer;
    return target;
}

}  // namespace

TRepRasterTarget TRepPrinterDevice::CommandTarget(TRepDrawCommand *Command)
{
    if (!canvas_)
        return {};
    ComputeDrawRect(Command);
    return printerTarget(canvas_, printer_.get());
}

void TRepPrinterDevice::DrawShape(TRepDrawShape *Command)
{
    RasterDrawShape(Command, printerTarget(canvas_, printer_.get()));
}
void TRepPrinterDevice::DrawLine(TRepDrawLine *Command)
{
    RasterDrawLine(Command, printerTarget(canvas_, printer_.get()));
}
void TRepPrinterDevice::DrawImage(TRepDrawImage *Command)
{
    RasterDrawImage(Command, printerTarget(canvas_, printer_.get()));
}
void TRepPrinterDevice::DrawText(TRepDrawText *Command)
{
    RasterDrawText(Command, printerTarget(canvas_, printer_.get()));
}

void TRepPrinterDevice::UpdateStatus(TRepPage *Page) { ShowProgress(Page, printer_->GetResolvedPrinterName()); }
