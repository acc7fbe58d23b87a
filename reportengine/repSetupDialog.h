#pragma once
// TRepPrinterSetupDialog: the platform's print-setup dialog for one printer, a third of the
// way down the screen and centred across. What the user chose becomes the printer's name and
// device mode.

#include "platform/core/object.h"

class TRepCustomPrinter;

class TRepPrinterSetupDialog : public TComponent {
public:
    TRepPrinterSetupDialog(TComponent *AOwner, TRepCustomPrinter *Printer) : TComponent(AOwner), printer_(Printer) {}

    TRepCustomPrinter *Printer() const { return printer_; }
    // True when the user pressed OK.
    bool Execute();

private:
    TRepCustomPrinter *printer_;
};
