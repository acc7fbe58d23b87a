#pragma once
// TRepPrinter: a printer with a page setup of its own, which it keeps on the printer's device
// mode: every change of the setup is applied at once, and the device mode is read back into
// the setup after the user changed it in a dialog.
//
// SharedPrinter is the program's one printer for measuring and for the preview; there is none
// while the workstation has no printer.

#include "reportengine/repCustomPrinter.h"
#include "reportengine/repPrinterSetup.h"

class TRepPrinter : public TRepCustomPrinter {
public:
    TRepPrinter();

    TRepPrinterSetup *PrinterSetup() { return &setup_; }
    // Takes the setup unless the printer already prints with one equal to it.
    void AssignSetup(TRepPrinterSetup *Setup);
    // Puts the setup on the device mode: printer, document name, paper, orientation, copies
    // (one when the setup collates: the engine prints each copy), duplex and bin.
    void ApplySetup();
    // Reads the device mode back into the setup, and answers it.
    TRepPrinterSetup *ReadSetup();
    // The platform's code of the setup's paper on this printer; 256 for a size of its own.
    int GetPaperCode();
    // The setup's paper, portrait, in tenths of a millimetre.
    TPoint GetPaperSizeTenths();

private:
    TRepPrinterSetup setup_;
};

TRepPrinter *SharedPrinter();
// Frees the shared printer and the printer list; they are made again on next use.
void FreePrinters();
