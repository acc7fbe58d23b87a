/*
 * Answers device queries from the geometry a derived context reports, and passes the context's one
 * painter to the selected canvas and back. The selection and the lending are remembered
 * separately, so either may come first. The paper helpers at the end turn a device mode into a
 * size and a Qt page layout.
 */
#include "platform/print/paintcontext_p.h"
#include "platform/gfx/canvas_p.h"

#include "platform/gfx/canvas.h"

#include <QPageSize>

int TPaintContext::GetDeviceCaps(int index) const
{
    const Geometry g = geometry();
    switch (index) {
    case HORZRES: return g.printable.width();
    case VERTRES: return g.printable.height();
    case LOGPIXELSX: return g.pixelsPerInch.x();
    case LOGPIXELSY: return g.pixelsPerInch.y();
    case PHYSICALWIDTH: return g.paper.width();
    case PHYSICALHEIGHT: return g.paper.height();
    case PHYSICALOFFSETX: return g.printable.left();
    case PHYSICALOFFSETY: return g.printable.top();
    // A monochrome device reports a palette of two entries; a colour one has none and answers -1
    // for its colours.
    case SIZEPALETTE: return g.monochrome ? 2 : 0;
    case NUMCOLORS: return g.monochrome ? 2 : -1;
    default: return 0;
    }
}

namespace {

// The page's painter draws for the canvas alone while a page is open.
void lendTo(TCanvas *canvas, QPainter *painter)
{
    TCanvasPrivate *d = TCanvasPrivate::get(canvas);
    // Null takes the painter away again and clears the flag with it.
    d->painter = painter;
    d->painterAlone = painter != nullptr;
}

}  // namespace

TPaintContext::~TPaintContext()
{
    // The painter dies with this object, so the canvas must not keep its address. A selected
    // canvas has to be alive here if a page is still lent.
    if (canvas_ && lent_)
        lendTo(canvas_, nullptr);
}

void TPaintContext::SelectCanvas(TCanvas *canvas)
{
    if (canvas_ && lent_)
        lendTo(canvas_, nullptr);
    canvas_ = canvas;
    // A canvas selected in the middle of a page can draw on it at once.
    if (canvas_ && lent_)
        lendTo(canvas_, &painter_);
}

void TPaintContext::lendPainter(bool lend)
{
    lent_ = lend;
    if (canvas_)
        lendTo(canvas_, lend ? &painter_ : nullptr);
}

TPoint DeviceModePaperSize(const TDeviceMode &mode)
{
    const unsigned both = DM_PAPERWIDTH | DM_PAPERLENGTH;
    // One measure alone, or one that is not positive, is ignored and the paper code decides.
    if ((mode.Fields & both) == both && mode.PaperWidth > 0 && mode.PaperLength > 0)
        return {mode.PaperWidth, mode.PaperLength};
    QPageSize::PageSizeId id = QPageSize::A4;
    if (mode.Fields & DM_PAPERSIZE) {
        const QPageSize::PageSizeId known = QPageSize::id(mode.PaperSize);
        // Codes outside 1 to 255, and those Qt does not know, leave A4 in place.
        if (mode.PaperSize > 0 && mode.PaperSize < DMPAPER_USER && known != QPageSize::Custom)
            id = known;
    }
    const QSizeF mm = QPageSize(id).size(QPageSize::Millimeter);
    // Millimetres to tenths: Letter, 215.9 by 279.4, becomes 2159 by 2794.
    return {qRound(mm.width() * 10), qRound(mm.height() * 10)};
}

QPageLayout pageLayoutFor(const TDeviceMode &mode, TPoint paperTenths, const QMarginsF &marginsMM)
{
    // A size within a fraction of a millimetre of a named paper takes that paper's name.
    const QPageSize size(QSizeF(paperTenths.X / 10.0, paperTenths.Y / 10.0), QPageSize::Millimeter);
    const bool landscape = (mode.Fields & DM_ORIENTATION) && mode.Orientation == DMORIENT_LANDSCAPE;
    // The size stays portrait; Qt turns it according to the orientation, so callers must not swap
    // it first.
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, marginsMM,
                       QPageLayout::Millimeter);
}
