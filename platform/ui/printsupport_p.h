#pragma once
// Qt's print support (the system's printers and QPrinter) is a module of its own,
// loaded when the program first asks for a printer: the program and its login start without
// that library and the ones it brings. The module knows only Qt; what it gives is below.

#include <QList>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TQtPrintSupport {
public:
    enum class TDuplex { None, LongSide, ShortSide };

    struct TPrinterInfo {
        QList<QPageSize> PageSizes;
        QPageSize DefaultPageSize;
        TDuplex DefaultDuplex = TDuplex::None;
        bool Colour = false;
    };

    virtual ~TQtPrintSupport() = default;

    virtual QStringList PrinterNames() const = 0;
    virtual QString DefaultPrinterName() const = 0;
    // Nothing when the system has no printer of that name.
    virtual std::optional<TPrinterInfo> PrinterInfo(const QString &name) const = 0;

    // A device that prints on the printer at its own resolution, within its printable area.
    virtual std::unique_ptr<QPagedPaintDevice> NewPrinter(const QString &name) const = 0;
    // What a printer made by NewPrinter takes besides its pages.
    virtual void SetDocName(QPagedPaintDevice &printer, const QString &name) const = 0;
    virtual bool JobStarted(const QPagedPaintDevice &printer) const = 0;
    virtual void SetCopyCount(QPagedPaintDevice &printer, int copies) const = 0;
    virtual void SetCollateCopies(QPagedPaintDevice &printer, bool collate) const = 0;
    virtual void SetDuplex(QPagedPaintDevice &printer, TDuplex duplex) const = 0;
};

// The module's print support, loaded on the first call; raises Exception when it cannot be.
const TQtPrintSupport &QtPrintSupport();
