// The module of Qt's print support: QPrinter and QPrinterInfo behind the interface the platform
// loads it by.
#include "platform/ui/printsupport_p.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The cast has no run-time check, so the device has to be a QPrinter, such as NewPrinter returns.
QPrinter &printerOf(QPagedPaintDevice &device) { return static_cast<QPrinter &>(device); }

// Holds no state of its own: its methods ask Qt or act on the printer passed in, so one constant
// object can serve all callers.
class TModule : public TQtPrintSupport {
public:
    QStringList PrinterNames() const override { return QPrinterInfo::availablePrinterNames(); }

    QString DefaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }

    std::optional<TPrinterInfo> PrinterInfo(const QString &name) const override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        // Qt answers an unknown name with a null info, which becomes an empty optional instead of
        // a record with blank fields.
        if (info.isNull())
            return std::nullopt;
        TPrinterInfo out;
        out.PageSizes = info.supportedPageSizes();
        out.DefaultPageSize = info.defaultPageSize();
        out.DefaultDuplex = duplexOf(info.defaultDuplexMode());
        out.Colour = info.supportedColorModes().contains(QPrinter::Color);
        return out;
    }

    std::unique_ptr<QPagedPaintDevice> NewPrinter(const QString &name) const override
    {
        auto printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
        // With full page off, the origin lies at the corner of the printable area and not at the
        // corner of the paper.
        printer->setFullPage(false);
        return printer;
    }

    void SetDocName(QPagedPaintDevice &printer, const QString &name) const override
    {
        printerOf(printer).setDocName(name);
    }

    bool JobStarted(const QPagedPaintDevice &printer) const override
    {
        // Qt sets the state to Active when a painter begins on the printer, so a printer that was
        // only created and configured answers false.
        return static_cast<const QPrinter &>(printer).printerState() == QPrinter::Active;
    }

    void SetCopyCount(QPagedPaintDevice &printer, int copies) const override
    {
        printerOf(printer).setCopyCount(copies);
    }

    void SetCollateCopies(QPagedPaintDevice &printer, bool collate) const override
    {
        printerOf(printer).setCollateCopies(collate);
    }

    void SetDuplex(QPagedPaintDevice &printer, TDuplex duplex) const override
    {
        printerOf(printer).setDuplex(duplex == TDuplex::LongSide    ? QPrinter::DuplexLongSide
                                     : duplex == TDuplex::ShortSide ? QPrinter::DuplexShortSide
                                                                    : QPrinter::DuplexNone);
    }

private:
    // DuplexAuto has no counterpart in TDuplex and is reported as None, like DuplexNone.
    static TDuplex duplexOf(QPrinter::DuplexMode mode)
    {
        switch (mode) {
        case QPrinter::DuplexLongSide: return TDuplex::LongSide;
        case QPrinter::DuplexShortSide: return TDuplex::ShortSide;
        default: return TDuplex::None;
        }
    }
};

}  // namespace

// C linkage keeps the name unmangled and default visibility exports it, so that dlsym finds it
// under exactly this text; a renamed function must be renamed in the loader too.
extern "C" __attribute__((visibility("default"))) const TQtPrintSupport *zepik_qt_print_support()
{
    // Built on the first call and owned by the module, so the caller must not delete it.
    static const TModule module;
    return &module;
}
