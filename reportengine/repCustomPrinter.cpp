/*
 * Runs print jobs on one printer through a device context that GetHandle makes on demand and
 * releaseContext drops again. Nearly everything passes through GetHandle: it finds the printer in
 * the list, creates the context from the device mode, selects the canvas and reads the metrics. A
 * job goes BeginDoc, NewPage, EndPage, EndDoc, and calls out of that order return without effect.
 * The flag printing_ locks the printer name and the handles, and turns a change of device mode
 * into a reset at the next page.
 */
#include "reportengine/repCustomPrinter.h"

#include "platform/core/text.h"
#include "platform/gfx/color.h"
#include "platform/print/spooler.h"
#include "reportengine/repPrinterList.h"
#include "reportengine/repSetupDialog.h"

TRepPrinterCanvas::TRepPrinterCanvas(TRepCustomPrinter *Printer) : printer_(Printer)
{
    Font()->OnChange = [this](TObject *) { AdjustFont(); };
}

// The guard is needed because changing the font here can fire OnChange, which calls this again.
// Asking for the resolution can also create the context, and GetHandle then calls this method too.
// A colour turned to black is overwritten and does not come back on a colour printer.
void TRepPrinterCanvas::AdjustFont()
{
    if (adjusting_)
        return;
    adjusting_ = true;
    const int resolution = printer_->GetPixelsPerInch().Y;
    if (Font()->PixelsPerInch() != resolution)
        Font()->SetPixelsPerInch(resolution);
    const TColor color = ColorToRGB(Font()->Color());
    if (!printer_->IsColor() && color != clBlack && color != clWhite)
        Font()->SetColor(clBlack);
    adjusting_ = false;
}

TRepCustomPrinter::TRepCustomPrinter() = default;

TRepCustomPrinter::~TRepCustomPrinter()
{
    // FreeHandles does nothing while printing_ is set, so the flag must be cleared first.
    printing_ = false;
    FreeHandles();
}

void TRepCustomPrinter::SetPrinterName(const String &Name)
{
    if (printing_)
        return;
    // If the new name leads to the same list entry as the present context, the context and handles
    // are kept.
    if (PrinterList().Find(Name) != dcInfo_)
        FreeHandles();
    printerName_ = Name;
}

String TRepCustomPrinter::GetResolvedPrinterName() const
{
    return printerName_ == "Default" ? PrinterList().DefaultPrinterName() : printerName_;
}

// The platform here makes one kind of context for a printer; it prints once a document
// starts, as a context made only for information does after it was reset for printing.
TDeviceContext *TRepCustomPrinter::GetHandle()
{
    if (dc_)
        return dc_.get();
    TRepPrinterInfo *info = PrinterList().Find(printerName_);
    if (!info || !info->CanCreateDC)
        return nullptr;
    dc_ = PrintSpooler().CreateDC(info->DriverName, info->DeviceName, info->PortName, GetDevMode());
    dcInfo_ = info;
    if (!dc_) {
        // The mark is on the list's entry, not on this object, so other users of that entry see it
        // too.
        info->CanCreateDC = false;
        return nullptr;
    }
    dc_->SelectCanvas(canvas_.get());
    // The metrics must be read before the font is adjusted, since AdjustFont takes the resolution
    // and the colour ability from them.
    UpdateMetrics();
    if (canvas_)
        canvas_->AdjustFont();
    return dc_.get();
}

TRepPrinterCanvas *TRepCustomPrinter::GetCanvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<TRepPrinterCanvas>(this);
        if (dc_)
            dc_->SelectCanvas(canvas_.get());
        canvas_->AdjustFont();
    }
    return canvas_.get();
}

void TRepCustomPrinter::releaseContext()
{
    // The canvas outlives the context, so it is detached before the context is destroyed.
    // GetHandle selects it into the next one.
    if (dc_)
        dc_->SelectCanvas(nullptr);
    dc_.reset();
    dcInfo_ = nullptr;
    measurer_.reset();
}

TPrinterHandle *TRepCustomPrinter::GetPrinterHandle()
{
    if (!printerHandle_)
        if (TRepPrinterInfo *info = PrinterList().Find(printerName_))
            printerHandle_ = PrintSpooler().OpenPrinter(info->DeviceName);
    return printerHandle_.get();
}

const TDeviceMode *TRepCustomPrinter::GetDevMode()
{
    if (!devMode_)
        if (TPrinterHandle *handle = GetPrinterHandle()) {
            auto mode = std::make_unique<TDeviceMode>();
            // A mode the driver failed to fill is dropped, so the next call asks the driver again.
            if (handle->DocumentProperties(*mode))
                devMode_ = std::move(mode);
        }
    return devMode_.get();
}

std::unique_ptr<TDeviceMode> TRepCustomPrinter::GetDevModeCopy()
{
    const TDeviceMode *mode = GetDevMode();
    return mode ? std::make_unique<TDeviceMode>(*mode) : nullptr;
}

// Outside a job the context is dropped and GetHandle makes one from the new mode. During a job the
// mode is stored at once, but the context takes it only when NewPage sees the flag.
void TRepCustomPrinter::SetDevMode(const TDeviceMode &Mode)
{
    if (printing_)
        devModeChanged_ = true;
    else
        releaseContext();
    devMode_ = std::make_unique<TDeviceMode>(Mode);
}

void TRepCustomPrinter::FreeHandles()
{
    if (printing_)
        return;
    releaseContext();
    devMode_.reset();
    printerHandle_.reset();
}

TRepPrinterCapabilities *TRepCustomPrinter::GetCapabilities()
{
    TRepPrinterInfo *info = PrinterList().Find(printerName_);
    return info ? info->GetCapabilities() : nullptr;
}

void TRepCustomPrinter::BeginDoc()
{
    if (printing_)
        return;
    // This must be set before ResetDevice, which returns at once when no job is running.
    printing_ = true;
    pageNumber_ = 0;
    pageStarted_ = false;
    ResetDevice();
    if (TDeviceContext *dc = GetHandle())
        dc->StartDoc(Copy(documentName_, 1, 31));
}

void TRepCustomPrinter::NewPage()
{
    if (!printing_ || pageStarted_)
        return;
    pageStarted_ = true;
    // A device context can be reset only between pages, so this comes before StartPage.
    if (devModeChanged_)
        ResetDevice();
    if (TDeviceContext *dc = GetHandle())
        dc->StartPage();
    ++pageNumber_;
}

void TRepCustomPrinter::EndPage()
{
    if (!printing_ || !pageStarted_)
        return;
    pageStarted_ = false;
    if (dc_)
        dc_->EndPage();
}

void TRepCustomPrinter::EndDoc()
{
    if (!printing_)
        return;
    // Closes a page that is still open, so the document does not end in the middle of one.
    EndPage();
    if (TDeviceContext *dc = GetHandle())
        dc->EndDoc();
    releaseContext();
    printing_ = false;
    pageStarted_ = false;
    pageNumber_ = 0;
}

void TRepCustomPrinter::ResetDevice()
{
    if (!printing_)
        return;
    devModeChanged_ = false;
    TDeviceContext *dc = GetHandle();
    if (!dc)
        return;
    if (const TDeviceMode *mode = GetDevMode())
        dc->Reset(*mode);
    UpdateMetrics();
    if (canvas_)
        canvas_->AdjustFont();
}

void TRepCustomPrinter::UpdateMetrics()
{
    if (!dc_)
        return;
    pixelsPerInch_ = {dc_->GetDeviceCaps(LOGPIXELSX), dc_->GetDeviceCaps(LOGPIXELSY)};
    printableSize_ = {dc_->GetDeviceCaps(HORZRES), dc_->GetDeviceCaps(VERTRES)};
    physicalSize_ = {dc_->GetDeviceCaps(PHYSICALWIDTH), dc_->GetDeviceCaps(PHYSICALHEIGHT)};
    physicalOffset_ = {dc_->GetDeviceCaps(PHYSICALOFFSETX), dc_->GetDeviceCaps(PHYSICALOFFSETY)};
    gutters_ = {physicalOffset_.X, physicalOffset_.Y, printableSize_.X - physicalOffset_.X - physicalSize_.X,
                printableSize_.Y - physicalOffset_.Y - physicalSize_.Y};
    // False only when the NT family reports two palette entries and two colours. Other platforms
    // count as colour.
    color_ =
        !(PrintSpooler().IsNTFamily() && dc_->GetDeviceCaps(SIZEPALETTE) == 2 && dc_->GetDeviceCaps(NUMCOLORS) == 2);
}

TPoint TRepCustomPrinter::GetPixelsPerInch()
{
    if (!GetHandle())
        return {ScreenPixelsPerInch, ScreenPixelsPerInch};
    return pixelsPerInch_;
}

// The measurer goes when the context is released, so callers should ask again rather than keep the
// pointer.
TRepTextMeasurer *TRepCustomPrinter::GetTextMeasurer()
{
    if (!GetHandle())
        return nullptr;
    if (!measurer_)
        measurer_ = std::make_unique<TRepCanvasMeasurer>(GetCanvas());
    return measurer_.get();
}

// GetHandle is called only to fill the metrics. If it fails, the last values read, or the initial
// ones, are returned.
TRect TRepCustomPrinter::GetPageGutters()
{
    GetHandle();
    return gutters_;
}

bool TRepCustomPrinter::IsColor()
{
    GetHandle();
    return color_;
}

void TRepCustomPrinter::AddOrSetForm(const String &Name, TPoint Size, const TRect &Area)
{
    if (!PrintSpooler().IsNTFamily())
        return;
    TPrinterHandle *handle = GetPrinterHandle();
    if (!handle)
        return;
    const TFormInfo1 form{FORM_USER, Name, Size, Area};
    TFormInfo1 existing;
    if (handle->GetForm(Name, existing))
        handle->SetForm(Name, form);
    else
        handle->AddForm(form);
}

bool TRepCustomPrinter::ShowSetupDialog()
{
    TRepPrinterSetupDialog dialog(nullptr, this);
    const bool accepted = dialog.Execute();
    if (accepted)
        fire(OnSetupChange, this);
    return accepted;
}
