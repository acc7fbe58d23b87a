#include "platform/print/pagedcontext_p.h"

#include "platform/core/qtstring_p.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Qt's PDF engine, behind the PDF file and the printer alike (a print job goes to CUPS as PDF),
// compresses each page through two buffers of 16 MB that it takes and frees again. glibc serves
// them from the top of its heap and, finding that much free there afterwards, gives it back to
// the kernel: every page then paid for growing and shrinking the heap by 32 MB and for the page
// faults after, more than for drawing and compressing it. The heap keeps up to 64 MB free at its
// top instead, and serves blocks up to 32 MB (where glibc's own adjustment stops), so that the
// buffers stay from one page to the next.
void keepPageBuffers()
{
#ifdef __GLIBC__
    static const bool kept = mallopt(M_MMAP_THRESHOLD, 32 << 20) && mallopt(M_TRIM_THRESHOLD, 64 << 20);
    (void)kept;
#endif
}

}  // namespace

TPagedContext::TPagedContext(std::unique_ptr<QPagedPaintDevice> device, bool monochrome)
    : device_(std::move(device)), monochrome_(monochrome)
{
    keepPageBuffers();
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
