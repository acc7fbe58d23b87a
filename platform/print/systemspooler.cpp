// The system's printers: CUPS, as Qt's print support lists them. Papers carry the platform's
// codes where Qt knows one; the others get codes of their own from 257 on, in the printer's
// order. Qt does not show a printer's trays, so drivers here list no bins.

#include "platform/print/pagedcontext_p.h"
#include "platform/print/systemspooler_p.h"

#include "platform/core/qtstring_p.h"
#include "platform/ui/printsupport_p.h"

namespace {

using TDuplex = TQtPrintSupport::TDuplex;

// The platform's code of each of the printer's papers, in its order.
std::vector<int> paperCodes(const QList<QPageSize> &sizes)
{
    std::vector<int> codes;
    // Incremented before use, so the first code given out is DMPAPER_USER + 1. An A4 sheet between
    // two sizes without a code of Qt's gives 257, 9, 258. Such codes hold only for this printer
    // and this order of its papers.
    int own = DMPAPER_USER;
    for (const QPageSize &size : sizes)
        codes.push_back(size.windowsId() > 0 && size.windowsId() < DMPAPER_USER ? size.windowsId() : ++own);
    return codes;
}

// Vertical turns the sheet on its long side, horizontal on its short one; whatever else Qt reports
// counts as one-sided. duplexMode is the way back.
int duplexOf(TDuplex duplex)
{
    switch (duplex) {
    case TDuplex::LongSide: return DMDUP_VERTICAL;
    case TDuplex::ShortSide: return DMDUP_HORIZONTAL;
    default: return DMDUP_SIMPLEX;
    }
}

TDuplex duplexMode(int duplex)
{
    switch (duplex) {
    case DMDUP_VERTICAL: return TDuplex::LongSide;
    case DMDUP_HORIZONTAL: return TDuplex::ShortSide;
    default: return TDuplex::None;
    }
}

std::optional<TQtPrintSupport::TPrinterInfo> printerInfo(const String &device)
{
    return QtPrintSupport().PrinterInfo(toQString(device));
}

// A context on one of Qt's printers. It gets a mode's paper size through paperSize_, because the
// spooler knows the printer's own codes and the program's forms.
class TPrinterContext : public TPagedContext {
public:
    TPrinterContext(const String &device, bool monochrome, const TDeviceMode &mode,
                    std::function<TPoint(const TDeviceMode &)> paperSize)
        : TPagedContext(QtPrintSupport().NewPrinter(toQString(device)), monochrome), paperSize_(std::move(paperSize))
    {
        // paperSize_ must be set by now, as applyMode calls it. Within a constructor the call runs
        // this class's applyMode, not an override in a derived class.
        applyMode(mode);
    }

protected:
    void nameDocument(const QString &name) override { QtPrintSupport().SetDocName(device(), name); }

    void applyMode(const TDeviceMode &mode) override
    {
        const QPageLayout layout = pageLayoutFor(mode, paperSize_(mode));
        QPagedPaintDevice &printer = device();
        printer.setPageSize(layout.pageSize());
        printer.setPageOrientation(layout.orientation());
        // Comes after size and orientation, because the least margins belong to the layout just
        // set. They are in that layout's units, so the same units go with them.
        printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());
        // Copies and sides are the job's: a page of a running job takes only its paper.
        const TQtPrintSupport &support = QtPrintSupport();
        if (support.JobStarted(printer))
            return;
        // A setting the mode does not mark in Fields leaves the printer as it is. A marked count
        // of 0 or less prints one copy.
        if (mode.Fields & DM_COPIES)
            support.SetCopyCount(printer, std::max(1, mode.Copies));
        // Collated copies are printed by the engine, one run after the other.
        support.SetCollateCopies(printer, false);
        if (mode.Fields & DM_DUPLEX)
            support.SetDuplex(printer, duplexMode(mode.Duplex));
    }

private:
    std::function<TPoint(const TDeviceMode &)> paperSize_;
};

class TSystemSpooler : public TPrintSpooler {
public:
    bool IsNTFamily() const override { return true; }

    std::vector<TPrinterEnumInfo> EnumPrinters() override
    {
        std::vector<TPrinterEnumInfo> printers;
        for (const QString &name : QtPrintSupport().PrinterNames())
            printers.push_back({fromQString(name), String()});
        return printers;
    }

    String DefaultDevice() override { return fromQString(QtPrintSupport().DefaultPrinterName()); }

    TDriverCapabilities DeviceCapabilities(const String &device, const String &) override
    {
        TDriverCapabilities caps;
        const auto info = printerInfo(device);
        if (!info)
            return caps;
        // paperCodes and the loop below go through PageSizes in the same order, so entry i of the
        // three lists is one paper. PaperSizeFor relies on that when it finds a size by the place
        // of its code.
        caps.Papers = paperCodes(info->PageSizes);
        for (const QPageSize &size : info->PageSizes) {
            const QSizeF mm = size.size(QPageSize::Millimeter);
            caps.PaperNames.push_back(fromQString(size.name()));
            // Rounded, not cut off, since the product may fall just short of a whole number:
            // Letter, 215.9 by 279.4 mm, gives 2159 by 2794.
            caps.PaperSizes.push_back({qRound(mm.width() * 10), qRound(mm.height() * 10)});
        }
        return caps;
    }

    std::unique_ptr<TDeviceContext> CreateDC(const String &, const String &device, const String &,
                                             const TDeviceMode *mode) override
    {
        const auto info = printerInfo(device);
        if (!info)
            return nullptr;
        TDeviceMode settings;
        if (mode)
            settings = *mode;
        else if (!DocumentProperties(device, settings))
            return nullptr;
        // The context calls back into this spooler for each mode it applies. Forms added later
        // therefore count, and the spooler must outlive the context.
        return std::make_unique<TPrinterContext>(device, !info->Colour, settings,
                                                 [this](const TDeviceMode &m) { return PaperSizeFor(m); });
    }

protected:
    bool DocumentProperties(const String &device, TDeviceMode &mode) override
    {
        const auto info = printerInfo(device);
        if (!info)
            return false;
        const std::vector<int> codes = paperCodes(info->PageSizes);
        const qsizetype current = info->PageSizes.indexOf(info->DefaultPageSize);
        // Reached only once the printer is found, so a failure leaves the caller's mode alone.
        // Orientation and copies stay at TDeviceMode's defaults.
        mode = TDeviceMode();
        mode.DeviceName = device;
        mode.Fields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DUPLEX;
        // The default size has the same place in codes as in PageSizes; one that is not in the
        // list gives A4.
        mode.PaperSize = current >= 0 ? codes[size_t(current)] : DMPAPER_A4;
        mode.Duplex = duplexOf(info->DefaultDuplex);
        return true;
    }
};

}  // namespace

std::unique_ptr<TPrintSpooler> CreateSystemSpooler() { return std::make_unique<TSystemSpooler>(); }
