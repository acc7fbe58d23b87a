#include "platform/gfx/canvas_p.h"
#include "platform/gfx/graphicsobject_p.h"

#include "platform/core/qtstring_p.h"
#include "platform/gfx/graphic_p.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

QRect toQRect(const TRect &r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Lays out a line's pieces between its tabs, calling Place with each piece and its offset;
// answers the line's width. Tab stops as the platform reads them: none puts one every eight
// average character widths, one stands every that many pixels, more stand at those positions
// (and the default ones after the last).
int layoutTabbed(const QFontMetrics &metrics, const QString &text, const std::vector<int> &tabStops,
                 const std::function<void(const QString &piece, int x)> &place)
{
    const int every = tabStops.size() == 1 ? std::max(1, tabStops.front()) : 8 * std::max(1, metrics.averageCharWidth());
    const auto nextStop = [&](int x) {
        if (tabStops.size() > 1)
            for (const int stop : tabStops)
                if (stop > x)
                    return stop;
        return (x / every + 1) * every;
    };
    int x = 0;
    const QStringList pieces = text.split(u'\t');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = nextStop(x);
        if (place)
            place(pieces[i], x);
        x += metrics.horizontalAdvance(pieces[i]);
    }
    return x;
}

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

TCanvas::TCanvas() : d_(std::make_unique<TCanvasPrivate>(this)) {}
TCanvas::~TCanvas() = default;

void TCanvasPrivate::paint(const std::function<void(QPainter &)> &draw, bool usePen, bool useBrush) const
{
    auto setup = [&](QPainter &p) {
        p.setPen(usePen ? toQPen(q->pen_) : QPen(Qt::NoPen));
        p.setBrush(useBrush ? toQBrush(q->brush_) : QBrush(Qt::NoBrush));
        p.setFont(toQFont(q->font_));
        if (q->pen_.Mode() == pmXor)
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    };
    if (painter) {
        painter->save();
        setup(*painter);
        draw(*painter);
        painter->restore();
        return;
    }
    if (!image || image->isNull())
        return;
    {
        QPainter p(image);
        setup(p);
        draw(p);
    }
    if (imageChanged)
        imageChanged();
}

void TCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = penPos_;
    d_->paint([&](QPainter &p) { p.drawLine(from.X, from.Y, x, y); }, true, false);
    penPos_ = {x, y};
}

// The platform's shapes include the left/top edge and exclude the right/bottom one.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    d_->paint([&](QPainter &p) { p.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }, true, true);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    d_->paint([&](QPainter &p) { p.drawRoundedRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1, x3 / 2.0, y3 / 2.0); },
          true, true);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    d_->paint([&](QPainter &p) { p.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }, true, true);
}

void TCanvas::FillRect(const TRect &r)
{
    if (brush_.Style() == bsClear)
        return;
    d_->paint([&](QPainter &p) { p.fillRect(toQRect(r), toQBrush(brush_)); }, false, false);
}

void TCanvas::FrameRect(const TRect &r)
{
    d_->paint([&](QPainter &p) {
        p.setPen(toQColor(brush_.Color()));
        p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
    }, false, false);
}

void TCanvas::DrawFocusRect(const TRect &r)
{
    d_->paint([&](QPainter &p) {
        QPen dotted(Qt::white, 1, Qt::CustomDashLine);
        dotted.setDashPattern({1, 1});
        p.setPen(dotted);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
    }, false, false);
}

void TCanvas::TextOut(int x, int y, const String &text)
{
    d_->paint([&](QPainter &p) {
        const QFontMetrics fm(p.font(), p.device());
        const QRect box(0, 0, fm.horizontalAdvance(toQString(text)), fm.height());
        p.translate(x, y);
        if (font_.Orientation() != 0)
            p.rotate(-font_.Orientation() / 10.0);
        if (brush_.Style() != bsClear)
            p.fillRect(box, toQColor(brush_.Color()));
        p.setPen(toQColor(font_.Color()));
        p.drawText(0, fm.ascent(), toQString(text));
        penPos_ = {x + box.width(), y};
    }, false, false);
}

void TCanvas::TextRect(const TRect &r, int x, int y, const String &text)
{
    d_->paint([&](QPainter &p) {
        p.setClipRect(toQRect(r));
        if (brush_.Style() != bsClear)
            p.fillRect(toQRect(r), toQColor(brush_.Color()));
        p.setPen(toQColor(font_.Color()));
        p.drawText(x, y + QFontMetrics(p.font(), p.device()).ascent(), toQString(text));
    }, false, false);
}

void TCanvas::DrawText(const TRect &r, const String &text, TAlignment alignment, bool wordBreak)
{
    int flags = Qt::AlignTop | Qt::TextExpandTabs | (wordBreak ? Qt::TextWordWrap : 0);
    flags |= alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    d_->paint([&](QPainter &p) {
        p.setPen(toQColor(font_.Color()));
        p.drawText(toQRect(r), flags, toQString(text));
    }, false, false);
}

QPaintDevice *TCanvasPrivate::device() const { return painter ? painter->device() : image; }

int TCanvas::TextWidth(const String &text) const
{
    return QFontMetrics(toQFont(font_), d_->device()).horizontalAdvance(toQString(text));
}

int TCanvas::TextHeight(const String &) const { return QFontMetrics(toQFont(font_), d_->device()).height(); }

TTextMetric TCanvas::TextMetrics() const
{
    const QFontMetrics metrics(toQFont(font_), d_->device());
    return {metrics.height(), metrics.ascent(), metrics.descent(), metrics.leading()};
}

void TCanvas::TabbedTextOut(int x, int y, const String &text, const std::vector<int> &tabStops)
{
    d_->paint([&](QPainter &p) {
        const QFontMetrics metrics(p.font(), p.device());
        p.setPen(toQColor(font_.Color()));
        layoutTabbed(metrics, toQString(text), tabStops,
                     [&](const QString &piece, int offset) { p.drawText(x + offset, y + metrics.ascent(), piece); });
    }, false, false);
}

int TCanvas::TabbedTextWidth(const String &text, const std::vector<int> &tabStops) const
{
    return layoutTabbed(QFontMetrics(toQFont(font_), d_->device()), toQString(text), tabStops, nullptr);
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
    const QImage source = imageOf(graphic);
    d_->paint([&](QPainter &p) {
        p.setCompositionMode(compositionFor(copyMode_));
        p.drawImage(toQRect(r), source);
    }, false, false);
}

void TCanvas::CopyRect(const TRect &dest, TCanvas *source, const TRect &sourceRect)
{
    if (!source || !TCanvasPrivate::get(source)->image)
        return;
    const QImage part = TCanvasPrivate::get(source)->image->copy(toQRect(sourceRect));
    d_->paint([&](QPainter &p) {
        p.setCompositionMode(compositionFor(copyMode_));
        p.drawImage(toQRect(dest), part);
    }, false, false);
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (!d_->image || !d_->image->valid(x, y))
        return clNone;
    return fromQColor(d_->image->pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color)
{
    if (!d_->image || !d_->image->valid(x, y))
        return;
    d_->image->setPixelColor(x, y, toQColor(color));
    if (d_->imageChanged)
        d_->imageChanged();
}
