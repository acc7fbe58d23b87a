#include "platform/print/pagedcontext_p.h"

#include "platform/core/qtstring_p.h"

TPagedContext::TPagedContext(std::unique_ptr<QPagedPaintDevice> device, bool monochrome)
    : device_(std::move(device)), monochrome_(monochrome)
{
}

TPagedContext::~TPagedContext()
{
    // The painter must let go of the device before the device goes.
    EndDoc();
}

int TPagedContext::StartDoc(const String &documentName)
{
    if (docOpen_)
        return 0;
    nameDocument(toQString(documentName));
    docOpen_ = true;
    pages_ = 0;
    return 1;
}

int TPagedContext::StartPage()
{
    if (!docOpen_ || pageOpen_)
        return 0;
    if (pending_)
        applyMode(*pending_);
    pending_.reset();
    if (pages_ == 0 ? !painter_.begin(device_.get()) : !device_->newPage())
        return 0;
    pageOpen_ = true;
    ++pages_;
    lendPainter(true);
    return 1;
}

int TPagedContext::EndPage()
{
    if (!pageOpen_)
        return 0;
    pageOpen_ = false;
    lendPainter(false);
    return 1;
}

int TPagedContext::EndDoc()
{
    if (!docOpen_)
        return 0;
    EndPage();
    docOpen_ = false;
    pending_.reset();
    return !painter_.isActive() || painter_.end() ? 1 : 0;
}

void TPagedContext::Reset(const TDeviceMode &mode)
{
    if (docOpen_)
        pending_ = mode;
    else
        applyMode(mode);
}

TPaintContext::Geometry TPagedContext::geometry() const
{
    const QPageLayout layout = device_->pageLayout();
    const QPoint dpi(device_->logicalDpiX(), device_->logicalDpiY());
    // Points are 1/72 inch; the device may count more pixels across than down.
    const auto pixels = [&](const QRectF &points) {
        return QRect(qRound(points.left() * dpi.x() / 72), qRound(points.top() * dpi.y() / 72),
                     qRound(points.width() * dpi.x() / 72), qRound(points.height() * dpi.y() / 72));
    };
    const QRect paper = pixels(layout.fullRect(QPageLayout::Point));
    return {dpi, paper.size(), pixels(layout.paintRect(QPageLayout::Point)), monochrome_};
}
