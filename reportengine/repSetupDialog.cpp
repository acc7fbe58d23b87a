/*
 * Runs the print-setup dialog on copies of the printer's names and device mode and writes them
 * back only when it is confirmed, so that cancelling changes nothing.
 */
#include "reportengine/repSetupDialog.h"

#include "platform/print/setupdialog.h"
#include "reportengine/repCustomPrinter.h"
#include "reportengine/repPrinterList.h"

bool TRepPrinterSetupDialog::Execute()
{
    TDeviceNames names;
    if (TRepPrinterInfo *info = PrinterList().Find(printer_->PrinterName()))
        names = info->GetDeviceNames();
    TDeviceMode mode;
    if (const std::unique_ptr<TDeviceMode> copy = printer_->GetDevModeCopy())
        mode = *copy;
    // A dialog of 400 by 300 on a screen of 1000 by 900 goes to 300, 200.
    const auto place = [](TPoint dialog, TPoint screen) {
        return TPoint{(screen.X - dialog.X) / 2, (screen.Y - dialog.Y) / 3};
    };
    if (!PrintSetupDialog(names, mode, place))
        return false;
    const String chosen = PrinterList().PrinterNameForDevice(names.Device);
    // The name is set only when another printer was chosen.
    if (chosen != printer_->GetResolvedPrinterName())
        printer_->SetPrinterName(chosen);
    printer_->SetDevMode(mode);
    return true;
}
