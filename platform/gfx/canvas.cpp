#include "platform/gfx/canvas.h"

#include "platform/core/qtstring.h"
#include "platform/gfx/graphic.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

QRect toQRect(const TRect &r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

QPainter::CompositionMode compositionFor(TCopyMode mode)
{
    switch (mode) {
    case cmSrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case cmSrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case cmSrcInvert: return QPainter::RasterOp_SourceXorDestination;
    case cmSrcCopy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

}  // namespace

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::paint(const std::function<void(QPainter &)> &draw, bool usePen, bool useBrush) const
{
    auto setup = [&](QPainter &p) {
        p.setPen(usePen ? pen_.toQPen() : QPen(Qt::NoPen));
        p.setBrush(useBrush ? brush_.toQBrush() : QBrush(Qt::NoBrush));
        p.setFont(font_.toQFont());
        if (pen_.Mode() == pmXor)
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    };
    if (painter_) {
        painter_->save();
        setup(*painter_);
        draw(*painter_);
        painter_->restore();
        return;
    }
    if (!image_ || image_->isNull())
        return;
    QPainter p(image_);
    setup(p);
    draw(p);
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = penPos_;
    paint([&](QPainter &p) { p.drawLine(from.X, from.Y, x, y); }, true, false);
    penPos_ = {x, y};
}

// The platform's shapes include the left/top edge and exclude the right/bottom one.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    paint([&](QPainter &p) { p.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }, true, true);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    paint([&](QPainter &p) { p.drawRoundedRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1, x3 / 2.0, y3 / 2.0); },
          true, true);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    paint([&](QPainter &p) { p.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }, true, true);
}

void TCanvas::FillRect(const TRect &r)
{
    if (brush_.Style() == bsClear)
        return;
    paint([&](QPainter &p) { p.fillRect(toQRect(r), brush_.toQBrush()); }, false, false);
}

void TCanvas::FrameRect(const TRect &r)
{
    paint([&](QPainter &p) {
        p.setPen(toQColor(brush_.Color()));
        p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
    }, false, false);
}

void TCanvas::DrawFocusRect(const TRect &r)
{
    paint([&](QPainter &p) {
        QPen dotted(Qt::white, 1, Qt::CustomDashLine);
        dotted.setDashPattern({1, 1});
        p.setPen(dotted);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
    }, false, false);
}

void TCanvas::TextOut(int x, int y, const String &text)
{
    paint([&](QPainter &p) {
        const QFontMetrics fm(p.font());
        const QRect box(x, y, fm.horizontalAdvance(toQString(text)), fm.height());
        if (brush_.Style() != bsClear)
            p.fillRect(box, toQColor(brush_.Color()));
        p.setPen(toQColor(font_.Color()));
        p.drawText(x, y + fm.ascent(), toQString(text));
        penPos_ = {x + box.width(), y};
    }, false, false);
}

void TCanvas::TextRect(const TRect &r, int x, int y, const String &text)
{
    paint([&](QPainter &p) {
        p.setClipRect(toQRect(r));
        if (brush_.Style() != bsClear)
            p.fillRect(toQRect(r), toQColor(brush_.Color()));
        p.setPen(toQColor(font_.Color()));
        p.drawText(x, y + QFontMetrics(p.font()).ascent(), toQString(text));
    }, false, false);
}

int TCanvas::TextWidth(const String &text) const
{
    return QFontMetrics(font_.toQFont()).horizontalAdvance(toQString(text));
}

int TCanvas::TextHeight(const String &) const { return QFontMetrics(font_.toQFont()).height(); }

int TCanvas::TabbedTextWidth(const String &text, const std::vector<int> &tabStops) const
{
    const QFontMetrics metrics(font_.toQFont());
    const int flags = Qt::TextSingleLine | Qt::TextExpandTabs;
    if (tabStops.size() > 1) {
        std::vector<int> positions(tabStops);
        positions.push_back(0);  // Qt reads the positions up to a zero
        return metrics.size(flags, toQString(text), 0, positions.data()).width();
    }
    const int distance = tabStops.empty() ? 8 * metrics.averageCharWidth() : tabStops.front();
    return metrics.size(flags, toQString(text), distance).width();
}

void TCanvas::Draw(int x, int y, TGraphic *graphic)
{
    if (!graphic || graphic->Empty())
        return;
    StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}

void TCanvas::StretchDraw(const TRect &r, TGraphic *graphic)
{
    if (!graphic || graphic->Empty())
        return;
    const QImage source = graphic->toImage();
    paint([&](QPainter &p) {
        p.setCompositionMode(compositionFor(copyMode_));
        p.drawImage(toQRect(r), source);
    }, false, false);
}

void TCanvas::CopyRect(const TRect &dest, TCanvas *source, const TRect &sourceRect)
{
    if (!source || !source->image_)
        return;
    const QImage part = source->image_->copy(toQRect(sourceRect));
    paint([&](QPainter &p) {
        p.setCompositionMode(compositionFor(copyMode_));
        p.drawImage(toQRect(dest), part);
    }, false, false);
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (!image_ || !image_->valid(x, y))
        return clNone;
    return fromQColor(image_->pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    if (image_ && image_->valid(x, y))
        image_->setPixelColor(x, y, toQColor(color));
}
