// Pages rendered into bitmaps as a device context.

#include "platform/print/paintcontext_p.h"
#include "platform/gfx/graphic_p.h"

#include "platform/gfx/graphic.h"

#include <QImage>

namespace {

// Two flags keep the order of calls: a page opens only inside a document, one at a time, and a
// call out of turn returns 0 and changes nothing.
class TBitmapContext : public TPaintContext {
public:
    TBitmapContext(const TDeviceMode &mode, const TRasterDeviceSpec &spec, std::function<void(TBitmap &)> pageDone)
        : mode_(mode), spec_(spec), pageDone_(std::move(pageDone))
    {
        // Filled in here so that geometry() can call it without a check.
        if (!spec_.PaperSize)
            spec_.PaperSize = DeviceModePaperSize;
    }
    // A page still open is dropped: its receiver may not be there any more.
    ~TBitmapContext() override
    {
        // The painter belongs to the base class and outlives page_, so it has to end here, while
        // its image still exists.
        if (pageOpen_) {
            lendPainter(false);
            painter_.end();
        }
    }

    int StartDoc(const String &) override
    {
        if (docOpen_)
            return 0;
        docOpen_ = true;
        return 1;
    }

    int StartPage() override
    {
        if (!docOpen_ || pageOpen_)
            return 0;
        // Measured once per page, so a Reset while the page is open shows only from the next one.
        const Geometry g = geometry();
        page_ = QImage(g.paper, QImage::Format_RGB32);
        page_.fill(Qt::white);
        // Saved pages tell their resolution.
        page_.setDotsPerMeterX(qRound(g.pixelsPerInch.x() / 0.0254));
        page_.setDotsPerMeterY(qRound(g.pixelsPerInch.y() / 0.0254));
        // An image of no size cannot be painted on; the page then stays closed and the call fails.
        if (!painter_.begin(&page_))
            return 0;
        // Moves the origin to the printable corner. The clip is set afterwards and so is given in
        // the moved coordinates, starting at 0, 0.
        painter_.translate(g.printable.topLeft());
        painter_.setClipRect(QRect(QPoint(), g.printable.size()));
        pageOpen_ = true;
        lendPainter(true);
        return 1;
    }

    int EndPage() override
    {
        if (!pageOpen_)
            return 0;
        // The canvas gives the painter back before it ends, and the painter ends before the image
        // is handed on.
        pageOpen_ = false;
        lendPainter(false);
        painter_.end();
        TBitmap page;
        TGraphicPrivate::setImage(&page, page_);
        page_ = QImage();
        // The bitmap is a local, so the receiver must copy what it wants to keep.
        if (pageDone_)
            pageDone_(page);
        return 1;
    }

    int EndDoc() override
    {
        if (!docOpen_)
            return 0;
        // Finishes a page left open, which still reaches the receiver; without one it does
        // nothing.
        EndPage();
        docOpen_ = false;
        return 1;
    }

    // A page keeps the settings it started with.
    void Reset(const TDeviceMode &mode) override { mode_ = mode; }

protected:
    Geometry geometry() const override
    {
        TPoint tenths = spec_.PaperSize(mode_);
        // Swapped before the resolution is applied, so that the horizontal resolution still
        // measures across the turned page.
        if ((mode_.Fields & DM_ORIENTATION) && mode_.Orientation == DMORIENT_LANDSCAPE)
            std::swap(tenths.X, tenths.Y);
        const QPoint dpi(spec_.PixelsPerInch.X, spec_.PixelsPerInch.Y);
        // 254 tenths of a millimetre make an inch: A4, 2100 by 2970, at 300 pixels per inch gives
        // 2480 by 3508.
        const QSize paper(qRound(tenths.X * dpi.x() / 254.0), qRound(tenths.Y * dpi.y() / 254.0));
        const QPoint margin(spec_.UnprintableMargin.X, spec_.UnprintableMargin.Y);
        // The margin comes off both sides: 50 pixels leave 2380 of 2480.
        const QRect printable(margin, paper - QSize(2 * margin.x(), 2 * margin.y()));
        return {dpi, paper, printable, spec_.Monochrome};
    }

private:
    TDeviceMode mode_;
    TRasterDeviceSpec spec_;
    std::function<void(TBitmap &)> pageDone_;
    QImage page_;
    bool docOpen_ = false;
    bool pageOpen_ = false;
};

}  // namespace

std::unique_ptr<TDeviceContext> CreateBitmapContext(const TDeviceMode &mode, const TRasterDeviceSpec &spec,
                                                    std::function<void(TBitmap &Page)> PageDone)
{
    return std::make_unique<TBitmapContext>(mode, spec, std::move(PageDone));
}
