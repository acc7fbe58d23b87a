#pragma once
// Printers that a test describes: their drivers' papers and bins, their settings and
// resolution. Pages printed on them are rendered into bitmaps and kept, with the name of each
// document, for the test to look at.

#include "platform/gfx/graphic.h"
#include "platform/print/spooler.h"

#include <memory>
#include <vector>

namespace testkit {

struct FakePrinter {
    String Name;
    String Ports;                // the other family lists printers by port ("LPT1:,FILE:")
    TDriverCapabilities Driver;  // as the driver reports them, paired or not
    TDeviceMode Settings;        // the printer's current settings (its name is filled in)
    TPoint PixelsPerInch{300, 300};
    TPoint UnprintableMargin;  // device pixels on every side
    bool Monochrome = false;
    bool SettingsFail = false;  // the driver reports an error for the device mode
    bool ContextFails = false;  // no device context can be made
};

struct FakeDocument {
    String Name;
    std::vector<std::unique_ptr<TBitmap>> Pages;
    std::vector<TDeviceMode> PageModes;  // the settings each page started with
    bool Ended = false;
};

// A laser printer of the NT family at 300 pixels per inch: Letter, A4, Legal and A5, the
// driver's custom size, and three trays; A4 portrait, one copy.
FakePrinter LaserPrinter(const String &name);

class FakeSpooler : public TPrintSpooler {
public:
    std::vector<FakePrinter> Printers;
    bool NTFamily = true;
    String Default;  // the default printer's device name
    std::vector<FakeDocument> Documents;
    int ContextsMade = 0;

    bool IsNTFamily() const override { return NTFamily; }
    std::vector<TPrinterEnumInfo> EnumPrinters() override;
    String DefaultDevice() override { return Default; }
    TDriverCapabilities DeviceCapabilities(const String &device, const String &port) override;
    std::unique_ptr<TDeviceContext> CreateDC(const String &driver, const String &device, const String &port,
                                             const TDeviceMode *mode) override;

protected:
    bool DocumentProperties(const String &device, TDeviceMode &mode) override;

private:
    FakePrinter *find(const String &device);
};

// Puts in a spooler with these printers (the first is the default) for the lifetime of the
// object, and the system's spooler back after.
class FakePrinters {
public:
    explicit FakePrinters(std::vector<FakePrinter> printers = {});
    ~FakePrinters();
    FakePrinters(const FakePrinters &) = delete;
    FakePrinters &operator=(const FakePrinters &) = delete;

    FakeSpooler &spooler() { return *spooler_; }

private:
    FakeSpooler *spooler_;
};

}  // namespace testkit
