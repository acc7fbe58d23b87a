#pragma once
// TPrintSpooler: the workstation's printers as the platform's print spooler shows them. The
// spooler of the running program is the system's (CUPS, through Qt); tests put in one of their
// own with printers they describe (testkit/fakeprinters.h).

#include "platform/core/ansistring.h"
#include "platform/print/devicecontext.h"
#include "platform/print/devmode.h"

#include <map>
#include <memory>
#include <vector>

class TPrintSpooler;

// A printer as the spooler lists it; the other family also names its ports, separated by commas.
struct TPrinterEnumInfo {
    String PrinterName;
    String PortNames;
};

// What a driver reports of its papers and bins, list by list; a driver's lists need not pair.
struct TDriverCapabilities {
    std::vector<String> PaperNames;
    std::vector<int> Papers;
    std::vector<TPoint> PaperSizes;  // tenths of a millimetre, portrait
    std::vector<String> BinNames;
    std::vector<int> Bins;
};

// An open printer: its settings and its forms.
class TPrinterHandle {
public:
    TPrinterHandle(TPrintSpooler &spooler, const String &device) : spooler_(spooler), device_(device) {}

    const String &Device() const { return device_; }
    // The printer's current settings; false when its driver fails.
    bool DocumentProperties(TDeviceMode &mode);
    // Forms are kept by name, without regard to case.
    bool GetForm(const String &name, TFormInfo1 &form);
    bool AddForm(const TFormInfo1 &form);                      // false when the name is taken
    bool SetForm(const String &name, const TFormInfo1 &form);  // false when there is none

private:
    TPrintSpooler &spooler_;
    String device_;
};

class TPrintSpooler {
public:
    virtual ~TPrintSpooler() = default;

    // The NT family lists each printer once, by name, and keeps forms; the other family lists
    // one entry per port.
    virtual bool IsNTFamily() const = 0;
    virtual std::vector<TPrinterEnumInfo> EnumPrinters() = 0;
    // The device name of the default printer; empty when there is none.
    virtual String DefaultDevice() = 0;
    virtual TDriverCapabilities DeviceCapabilities(const String &device, const String &port) = 0;
    // A context of the device with the mode's settings (the printer's own without a mode);
    // null when the device cannot make one. It measures at once and prints once a document
    // starts: here a context made for information and one made for printing are the same.
    virtual std::unique_ptr<TDeviceContext> CreateDC(const String &driver, const String &device, const String &port,
                                                     const TDeviceMode *mode) = 0;

    // Opens a printer by its device name; null when the spooler has none of that name.
    std::unique_ptr<TPrinterHandle> OpenPrinter(const String &device);

    // The forms a program defined, by printer.
    const std::vector<TFormInfo1> &Forms(const String &device) { return forms_[device]; }

    // The paper a device mode asks for on this spooler's printer (tenths of a millimetre,
    // portrait): the form it names, its own width and length, a paper of the printer's own
    // code, or else DeviceModePaperSize.
    TPoint PaperSizeFor(const TDeviceMode &mode);

protected:
    friend class TPrinterHandle;
    virtual bool DocumentProperties(const String &device, TDeviceMode &mode) = 0;

private:
    std::map<String, std::vector<TFormInfo1>> forms_;
};

// The spooler of the program: the system's, unless one was put in.
TPrintSpooler &PrintSpooler();
// Puts in a spooler; null brings back the system's.
void SetPrintSpooler(std::unique_ptr<TPrintSpooler> spooler);
