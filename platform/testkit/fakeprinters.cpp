/*
 * Stands in for the system's print spooler with printers described by the test and records what is
 * printed on them. FakePrinters installs a FakeSpooler, whose CreateDC hands out a
 * RecordingContext for a printer found by name. That context passes the work on to a bitmap
 * context and files the pages, their settings and the document's end under Documents in the
 * spooler. The contexts hold a reference to the spooler, so it must outlive them.
 */
#include "platform/testkit/fakeprinters.h"

namespace testkit {

namespace {

// A device context that keeps what is printed on it for the test.
class RecordingContext : public TDeviceContext {
public:
    RecordingContext(FakeSpooler &spooler, const FakePrinter &printer, const TDeviceMode &mode)
        : spooler_(spooler), mode_(mode)
    {
        TRasterDeviceSpec spec;
        spec.PixelsPerInch = printer.PixelsPerInch;
        spec.UnprintableMargin = printer.UnprintableMargin;
        spec.Monochrome = printer.Monochrome;
        spec.PaperSize = [&spooler](const TDeviceMode &m) { return spooler.PaperSizeFor(m); };
        pages_ = CreateBitmapContext(mode, spec, [this](TBitmap &page) {
            // A copy is kept, so the recorded page does not depend on the bitmap context's own
            // page object.
            auto copy = std::make_unique<TBitmap>();
            copy->Assign(&page);
            document().Pages.push_back(std::move(copy));
        });
    }

    int GetDeviceCaps(int index) const override { return pages_->GetDeviceCaps(index); }
    int StartDoc(const String &name) override
    {
        if (pages_->StartDoc(name) <= 0)
            return 0;
        spooler_.Documents.push_back(FakeDocument{name, {}, {}, false});
        // An index rather than a pointer, since a later push_back may move the elements of
        // Documents. The first document gets 0; the -1 held before StartDoc is no valid index.
        document_ = int(spooler_.Documents.size()) - 1;
        return 1;
    }
    int StartPage() override
    {
        const int started = pages_->StartPage();
        // The entry is a copy, so a Reset before the next page leaves this page's settings as they
        // were.
        if (started > 0)
            document().PageModes.push_back(mode_);
        return started;
    }
    int EndPage() override { return pages_->EndPage(); }
    int EndDoc() override
    {
        const int ended = pages_->EndDoc();
        if (ended > 0)
            document().Ended = true;
        return ended;
    }
    void Reset(const TDeviceMode &mode) override
    {
        mode_ = mode;
        pages_->Reset(mode);
    }
    void SelectCanvas(TCanvas *canvas) override { pages_->SelectCanvas(canvas); }

private:
    FakeDocument &document() { return spooler_.Documents[size_t(document_)]; }

    FakeSpooler &spooler_;
    TDeviceMode mode_;
    int document_ = -1;
    std::unique_ptr<TDeviceContext> pages_;
};

}  // namespace

FakePrinter LaserPrinter(const String &name)
{
    FakePrinter printer;
    printer.Name = name;
    printer.Driver.PaperNames = {"Letter", "A4", "Legal", "A5", "Custom"};
    printer.Driver.Papers = {1, 9, 5, 11, 256};
    // The three paper lists match by position: A4 is number 9 and measures 2100 by 2970 tenths of
    // a millimetre, that is 210 by 297 mm.
    printer.Driver.PaperSizes = {{2159, 2794}, {2100, 2970}, {2159, 3556}, {1480, 2100}, {0, 0}};
    printer.Driver.BinNames = {"Default", "Upper tray", "Manual feed"};
    printer.Driver.Bins = {7, 1, 4};
    printer.Settings.Fields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE | DM_DUPLEX;
    printer.Settings.PaperSize = 9;
    printer.Settings.DefaultSource = 7;
    return printer;
}

std::vector<TPrinterEnumInfo> FakeSpooler::EnumPrinters()
{
    std::vector<TPrinterEnumInfo> list;
    for (const FakePrinter &printer : Printers)
        list.push_back({printer.Name, printer.Ports});
    return list;
}

TDriverCapabilities FakeSpooler::DeviceCapabilities(const String &device, const String &)
{
    const FakePrinter *printer = find(device);
    return printer ? printer->Driver : TDriverCapabilities();
}

bool FakeSpooler::DocumentProperties(const String &device, TDeviceMode &mode)
{
    const FakePrinter *printer = find(device);
    // On failure the caller's mode is left untouched.
    if (!printer || printer->SettingsFail)
        return false;
    mode = printer->Settings;
    mode.DeviceName = device;
    return true;
}

std::unique_ptr<TDeviceContext> FakeSpooler::CreateDC(const String &, const String &device, const String &,
                                                      const TDeviceMode *mode)
{
    const FakePrinter *printer = find(device);
    if (!printer || printer->ContextFails)
        return nullptr;
    TDeviceMode settings = printer->Settings;
    // A caller's mode replaces the printer's settings whole; the two are not merged.
    if (mode)
        settings = *mode;
    settings.DeviceName = device;
    ++ContextsMade;
    return std::make_unique<RecordingContext>(*this, *printer, settings);
}

// Returns the first printer of that name, or null; the pointer holds only until Printers is
// changed.
FakePrinter *FakeSpooler::find(const String &device)
{
    for (FakePrinter &printer : Printers)
        if (printer.Name == device)
            return &printer;
    return nullptr;
}

FakePrinters::FakePrinters(std::vector<FakePrinter> printers)
{
    auto spooler = std::make_unique<FakeSpooler>();
    spooler->Printers = std::move(printers);
    if (!spooler->Printers.empty())
        spooler->Default = spooler->Printers.front().Name;
    // Taken before the move, which leaves the local pointer null.
    spooler_ = spooler.get();
    SetPrintSpooler(std::move(spooler));
}

FakePrinters::~FakePrinters() { SetPrintSpooler(nullptr); }

}  // namespace testkit
