#pragma once
// TRepCustomPrinter: one printer of the list, with its printer handle, device mode and device
// context, all made on first use, and the print job on it: documents and pages. The device
// context follows the device mode; while a job runs the printer cannot change, and a new
// device mode takes effect at the next page.
//
// TRepPrinterCanvas draws on the printer's pages and keeps its font printable: at the
// printer's resolution, and black on a printer without colours.

#include "platform/core/events.h"
#include "platform/core/object.h"
#include "platform/gfx/canvas.h"
#include "platform/print/devicecontext.h"
#include "platform/print/devmode.h"
#include "reportengine/repMeasure.h"

#include <memory>

class TPrinterHandle;
class TRepCustomPrinter;
class TRepPrinterCapabilities;
class TRepPrinterInfo;

class TRepPrinterCanvas : public TCanvas {
public:
    explicit TRepPrinterCanvas(TRepCustomPrinter *Printer);

    TRepCustomPrinter *Printer() const { return printer_; }
    // The font keeps its size in points at the printer's resolution down; on a printer
    // without colours, a colour other than black and white becomes black.
    void AdjustFont();

private:
    TRepCustomPrinter *printer_;
    bool adjusting_ = false;
};

class TRepCustomPrinter : public TObject, public TRepMeasuringDevice {
public:
    TRepCustomPrinter();
    ~TRepCustomPrinter() override;

    TNotifyEvent OnSetupChange;

    const String &PrinterName() const { return printerName_; }
    // Not while printing. Another printer lets go of the handles of this one.
    void SetPrinterName(const String &Name);
    // The printer's name, or the default printer's name for "Default".
    String GetResolvedPrinterName() const;
    const String &DocumentName() const { return documentName_; }
    void SetDocumentName(const String &Name) { documentName_ = Name; }

    // The device context, made on demand; null when the printer cannot make one (it is not
    // tried again).
    TDeviceContext *GetHandle();
    TRepPrinterCanvas *GetCanvas();
    TPrinterHandle *GetPrinterHandle();
    // The printer's device mode, read from its driver on first use; null when the driver fails.
    const TDeviceMode *GetDevMode();
    std::unique_ptr<TDeviceMode> GetDevModeCopy();
    void SetDevMode(const TDeviceMode &Mode);
    // Not while printing: lets go of the device context, the device mode and the handle.
    void FreeHandles();
    TRepPrinterCapabilities *GetCapabilities();

    // The print job. A document name is cut to 31 characters.
    void BeginDoc();
    void NewPage();
    void EndPage();
    void EndDoc();
    // While printing: the device context takes the device mode again.
    void ResetDevice();
    bool Printing() const { return printing_; }
    int PageNumber() const { return pageNumber_; }

    // Measures of the device context (made first when there is none): pixels per inch (the
    // screen's without a context), the gutters (left, top, right, bottom) and colours.
    TPoint GetPixelsPerInch() override;
    TRepTextMeasurer *GetTextMeasurer() override;
    TRect GetPageGutters();
    bool IsColor();

    // The printer the device context was made for; none without a context.
    TRepPrinterInfo *ContextPrinter() const { return dcInfo_; }

    // The NT family: defines (or redefines) a user form of that name on the printer. Size and
    // area in thousandths of a millimetre.
    void AddOrSetForm(const String &Name, TPoint Size, const TRect &Area);
    // The print-setup dialog for this printer; on OK fires OnSetupChange.
    bool ShowSetupDialog();

private:
    void UpdateMetrics();
    void releaseContext();

    String printerName_ = "Default";
    String documentName_;
    std::unique_ptr<TRepPrinterCanvas> canvas_;
    std::unique_ptr<TDeviceContext> dc_;
    TRepPrinterInfo *dcInfo_ = nullptr;
    int pageNumber_ = 0;
    bool printing_ = false;
    bool pageStarted_ = false;
    bool devModeChanged_ = false;
    std::unique_ptr<TPrinterHandle> printerHandle_;
    std::unique_ptr<TDeviceMode> devMode_;
    std::unique_ptr<TRepCanvasMeasurer> measurer_;

    TPoint pixelsPerInch_{ScreenPixelsPerInch, ScreenPixelsPerInch};
    TPoint printableSize_;
    TPoint physicalSize_;
    TPoint physicalOffset_;
    TRect gutters_;
    bool color_ = true;
};
