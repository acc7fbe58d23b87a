// The system's printers: CUPS, as Qt's print support lists them. Papers carry the platform's
// codes where Qt knows one; the others get codes of their own from 257 on, in the printer's
// order. Qt does not show a printer's trays, so drivers here list no bins.

#include "platform/print/pagedcontext_p.h"
#include "platform/print/systemspooler_p.h"

#include "platform/core/qtstring_p.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The platform's code of each of the printer's papers, in its order.
std::vector<int> paperCodes(const QList<QPageSize> &sizes)
{
    std::vector<int> codes;
    int own = DMPAPER_USER;
    for (const QPageSize &size : sizes)
        codes.push_back(size.windowsId() > 0 && size.windowsId() < DMPAPER_USER ? size.windowsId() : ++own);
    return codes;
}

int duplexOf(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexLongSide: return DMDUP_VERTICAL;
    case QPrinter::DuplexShortSide: return DMDUP_HORIZONTAL;
    default: return DMDUP_SIMPLEX;
    }
}

QPrinter::DuplexMode duplexMode(int duplex)
{
    switch (duplex) {
    case DMDUP_VERTICAL: return QPrinter::DuplexLongSide;
    case DMDUP_HORIZONTAL: return QPrinter::DuplexShortSide;
    default: return QPrinter::DuplexNone;
    }
}

bool monochrome(const QPrinterInfo &info)
{
    return !info.supportedColorModes().contains(QPrinter::Color);
}

class TPrinterContext : public TPagedContext {
public:
    TPrinterContext(const QPrinterInfo &info, const TDeviceMode &mode, std::function<TPoint(const TDeviceMode &)> paperSize)
        : TPagedContext(std::make_unique<QPrinter>(info, QPrinter::HighResolution), monochrome(info)),
          paperSize_(std::move(paperSize))
    {
        printer().setFullPage(false);
        applyMode(mode);
    }

protected:
    void nameDocument(const QString &name) override { printer().setDocName(name); }

    void applyMode(const TDeviceMode &mode) override
    {
        const QPageLayout layout = pageLayoutFor(mode, paperSize_(mode));
        printer().setPageSize(layout.pageSize());
        printer().setPageOrientation(layout.orientation());
        printer().setPageMargins(printer().pageLayout().minimumMargins(), printer().pageLayout().units());
        // Copies and sides are the job's: a page of a running job takes only its paper.
        if (printer().printerState() == QPrinter::Active)
            return;
        if (mode.Fields & DM_COPIES)
            printer().setCopyCount(std::max(1, mode.Copies));
        // Collated copies are printed by the engine, one run after the other.
        printer().setCollateCopies(false);
        if (mode.Fields & DM_DUPLEX)
            printer().setDuplex(duplexMode(mode.Duplex));
    }

private:
    QPrinter &printer() const { return static_cast<QPrinter &>(device()); }

    std::function<TPoint(const TDeviceMode &)> paperSize_;
};

class TSystemSpooler : public TPrintSpooler {
public:
    bool IsNTFamily() const override { return true; }

    std::vector<TPrinterEnumInfo> EnumPrinters() override
    {
        std::vector<TPrinterEnumInfo> printers;
        for (const QString &name : QPrinterInfo::availablePrinterNames())
            printers.push_back({fromQString(name), String()});
        return printers;
    }

    String DefaultDevice() override { return fromQString(QPrinterInfo::defaultPrinterName()); }

    TDriverCapabilities DeviceCapabilities(const String &device, const String &) override
    {
        TDriverCapabilities caps;
        const QPrinterInfo info = QPrinterInfo::printerInfo(toQString(device));
        if (info.isNull())
            return caps;
        const QList<QPageSize> sizes = info.supportedPageSizes();
        caps.Papers = paperCodes(sizes);
        for (const QPageSize &size : sizes) {
            const QSizeF mm = size.size(QPageSize::Millimeter);
            caps.PaperNames.push_back(fromQString(size.name()));
            caps.PaperSizes.push_back({qRound(mm.width() * 10), qRound(mm.height() * 10)});
        }
        return caps;
    }

    std::unique_ptr<TDeviceContext> CreateDC(const String &, const String &device, const String &,
                                             const TDeviceMode *mode) override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(toQString(device));
        if (info.isNull())
            return nullptr;
        TDeviceMode settings;
        if (mode)
            settings = *mode;
        else if (!DocumentProperties(device, settings))
            return nullptr;
        return std::make_unique<TPrinterContext>(info, settings, [this](const TDeviceMode &m) { return PaperSizeFor(m); });
    }

protected:
    bool DocumentProperties(const String &device, TDeviceMode &mode) override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(toQString(device));
        if (info.isNull())
            return false;
        const QList<QPageSize> sizes = info.supportedPageSizes();
        const std::vector<int> codes = paperCodes(sizes);
        const qsizetype current = sizes.indexOf(info.defaultPageSize());
        mode = TDeviceMode();
        mode.DeviceName = device;
        mode.Fields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DUPLEX;
        mode.PaperSize = current >= 0 ? codes[size_t(current)] : DMPAPER_A4;
        mode.Duplex = duplexOf(info.defaultDuplexMode());
        return true;
    }
};

}  // namespace

std::unique_ptr<TPrintSpooler> CreateSystemSpooler() { return std::make_unique<TSystemSpooler>(); }
