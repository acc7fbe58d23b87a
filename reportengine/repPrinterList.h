#pragma once
// The workstation's printers as the engine lists them: one entry per printer (per port on the
// other platform family), and in front of them "Default", which stands for whichever printer
// is the default one. The list and each printer's papers are read once per program run.

#include "platform/core/ansistring.h"
#include "platform/print/devmode.h"
#include "reportengine/repPapers.h"

#include <memory>
#include <utility>
#include <vector>

class TRepPrinterInfo : public TObject {
public:
    // Absent names are empty.
    String DriverName;
    String DeviceName;
    String PortName;
    String DisplayName;
    // Cleared when a device context could not be made: none is tried again.
    bool CanCreateDC = true;

    // Read from the driver on first use, then kept.
    TRepPrinterCapabilities *GetCapabilities();
    // The names that start the print-setup dialog on this printer.
    TDeviceNames GetDeviceNames() const;

private:
    std::unique_ptr<TRepPrinterCapabilities> capabilities_;
};

class TRepPrinterList : public TObject {
public:
    TRepPrinterList();

    int Count() const { return int(entries_.size()); }
    const String &Name(int Index) const { return entries_[size_t(Index)].first; }
    TRepPrinterInfo *Info(int Index) const { return entries_[size_t(Index)].second.get(); }

    // The printer of that name, case ignored; "Default" finds the default printer, so the
    // "Default" entry itself is never found. None for an unknown name.
    TRepPrinterInfo *Find(const String &Name) const;
    // The entry of the default printer; empty when there is none.
    String DefaultPrinterName() const;
    // The first entry whose device name is exactly Device; empty when there is none.
    String PrinterNameForDevice(const String &Device) const;

private:
    std::vector<std::pair<String, std::unique_ptr<TRepPrinterInfo>>> entries_;
};

// The program's printer list, made on first use.
TRepPrinterList &PrinterList();
// Frees the list (FreePrinters frees it with the shared printer).
void FreePrinterList();
