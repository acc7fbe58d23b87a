/*
 * Lists the workstation's printers and looks them up by name or by device. A lookup of "Default"
 * asks the spooler for its default device, finds the entry with that device and searches on by
 * that entry's name. The list owns its entries, so pointers from Find hold until FreePrinterList.
 * Papers and bins are read from the driver the first time a printer is asked for them, and
 * normalized before they are handed out.
 */
#include "reportengine/repPrinterList.h"

#include "platform/core/text.h"
#include "platform/print/spooler.h"

namespace {

std::unique_ptr<TRepPrinterList> &printerList()
{
    static std::unique_ptr<TRepPrinterList> list;
    return list;
}

void addNames(TStrings &list, const std::vector<String> &names, int maxLength)
{
    for (const String &name : names)
        list.Add(Copy(name, 1, maxLength));
}

void addCodes(TStrings &list, const std::vector<int> &codes)
{
    for (const int code : codes)
        list.Add(IntToStr(code));
}

}  // namespace

TRepPrinterCapabilities *TRepPrinterInfo::GetCapabilities()
{
    if (capabilities_)
        return capabilities_.get();
    capabilities_ = std::make_unique<TRepPrinterCapabilities>();
    TRepPrinterCapabilities &c = *capabilities_;
    c.PrinterName = DeviceName;
    const TDriverCapabilities driver = PrintSpooler().DeviceCapabilities(DeviceName, PortName);
    // The platform's buffers hold 64 characters of a paper name and 24 of a bin name.
    addNames(c.PaperNames, driver.PaperNames, 64);
    addCodes(c.PaperCodes, driver.Papers);
    for (const TPoint &size : driver.PaperSizes) {
        c.PaperWidths.Add(IntToStr(size.X));
        c.PaperHeights.Add(IntToStr(size.Y));
    }
    addNames(c.BinNames, driver.BinNames, 24);
    addCodes(c.BinCodes, driver.Bins);
    // The driver's lists may differ in length up to here; these two calls make them pair.
    NormalizePapers(c);
    NormalizeBins(c);
    return capabilities_.get();
}

TDeviceNames TRepPrinterInfo::GetDeviceNames() const { return {DriverName, DeviceName, PortName, false}; }

TRepPrinterList::TRepPrinterList()
{
    TPrintSpooler &spooler = PrintSpooler();
    const std::vector<TPrinterEnumInfo> printers = spooler.EnumPrinters();
    // Without printers the list stays empty, without even the "Default" entry, and Find answers
    // null.
    if (printers.empty())
        return;
    const auto add = [this](const String &name, const String &device, const String &port) {
        auto info = std::make_unique<TRepPrinterInfo>();
        info->DisplayName = name;
        info->DeviceName = device;
        info->PortName = port;
        entries_.emplace_back(name, std::move(info));
    };
    // Has no device name, which is how the lookups tell it from a real printer.
    add("Default", String(), String());
    TStringList ports;
    for (const TPrinterEnumInfo &printer : printers) {
        if (spooler.IsNTFamily()) {
            add(printer.PrinterName, printer.PrinterName, String());
            continue;
        }
        // A printer on the ports "LPT1:,FILE:" gets two entries with the same device name.
        SplitCommaList(printer.PortNames, &ports);
        for (int i = 0; i < ports.Count(); ++i)
            add(Format("%s on %s", {printer.PrinterName, ports[i]}), printer.PrinterName, ports[i]);
    }
}

TRepPrinterInfo *TRepPrinterList::Find(const String &Name) const
{
    if (entries_.empty())
        return nullptr;
    const String name = Name == "Default" ? DefaultPrinterName() : Name;
    // The "Default" entry has no device.
    for (const auto &[entry, info] : entries_)
        if (!info->DeviceName.IsEmpty() && SameText(entry, name))
            return info.get();
    return nullptr;
}

String TRepPrinterList::DefaultPrinterName() const { return PrinterNameForDevice(PrintSpooler().DefaultDevice()); }

String TRepPrinterList::PrinterNameForDevice(const String &Device) const
{
    // Entries for several ports share a device, so the first port's entry stands for it, also when
    // the default printer is looked up.
    for (const auto &[entry, info] : entries_)
        if (!info->DeviceName.IsEmpty() && info->DeviceName == Device)
            return entry;
    return String();
}

TRepPrinterList &PrinterList()
{
    // After FreePrinterList the next call reads the printers anew, and entries obtained earlier
    // are gone.
    if (!printerList())
        printerList() = std::make_unique<TRepPrinterList>();
    return *printerList();
}

void FreePrinterList() { printerList().reset(); }
