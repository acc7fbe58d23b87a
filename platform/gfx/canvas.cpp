/*
 * Turns the canvas's drawing calls into QPainter calls on a lent painter or an image. Drawing goes
 * through TCanvasPrivate::paint, which picks the surface, has setUp bring the painter to the
 * canvas's pen, brush, font and mixing mode, and runs the caller's lambda; SetPixel alone writes
 * to the image directly. Text is placed and measured with the font, metrics and cell that made()
 * keeps for the current surface, so drawn and measured widths agree. Pixel, SetPixel and the
 * source side of CopyRect need an image and do nothing with a lent painter alone.
 */
#include "platform/gfx/canvas_p.h"
#include "platform/gfx/graphicsobject_p.h"

#include "platform/core/qtstring_p.h"
#include "platform/gfx/graphic_p.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

QRect toQRect(const TRect &r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Lays out a line's pieces between its tabs, calling Place with each piece and its offset;
// answers the line's width. Tab stops as the platform reads them: none puts one every eight
// average character widths, one stands every that many pixels, more stand at those positions
// (and the default ones after the last).
int layoutTabbed(const QFontMetrics &metrics, const QString &text, const std::vector<int> &tabStops,
                 const std::function<void(const QString &piece, int x)> &place)
{
    // The lower bound of 1 keeps a zero or negative stop from dividing by zero in nextStop.
    const int every =
        tabStops.size() == 1 ? std::max(1, tabStops.front()) : 8 * std::max(1, metrics.averageCharWidth());
    // The next stop lies strictly beyond x, so a tab always advances. With stops {50, 120} and a
    // default step of 48, x = 60 goes to 120, and x = 130, past the last, goes to (130 / 48 + 1) *
    // 48 = 144. The list is searched in its own order, so it must be ascending.
    const auto nextStop = [&](int x) {
        if (tabStops.size() > 1)
            for (const int stop : tabStops)
                if (stop > x)
                    return stop;
        return (x / every + 1) * every;
    };
    int x = 0;
    // A tab at either end yields an empty piece there, so a trailing tab still widens the line to
    // its stop.
    const QStringList pieces = text.split(u'\t');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = nextStop(x);
        // A null place only measures, which is how TabbedTextWidth uses it.
        if (place)
            place(pieces[i], x);
        x += metrics.horizontalAdvance(pieces[i]);
    }
    return x;
}

// The raster operations combine source and destination bits: with cmSrcAnd a white source pixel
// leaves the destination as it is and a black one turns it black. cmSrcCopy uses SourceOver, so
// transparent source pixels let the destination show through.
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
// Defined here, where TCanvasPrivate is complete, as the unique_ptr needs to delete it.
TCanvas::~TCanvas() = default;

// Compares with the painter's actual state, not with what was last set. Drawings such as FrameRect
// and DrawFocusRect change the pen or the composition themselves, and on a painter that is not
// restored the next call here puts those right.
void TCanvasPrivate::setUp(QPainter &p, Stroke stroke, bool useBrush) const
{
    // Each is set only when it differs: a painter takes every setting as a change of its state.
    const QPen pen = stroke == Stroke::Pen    ? toQPen(q->pen_)
                     : stroke == Stroke::Text ? QPen(toQColor(q->font_.Color()))
                                              : QPen(Qt::NoPen);
    if (p.pen() != pen)
        p.setPen(pen);
    const QBrush brush = useBrush ? toQBrush(q->brush_) : QBrush(Qt::NoBrush);
    if (p.brush() != brush)
        p.setBrush(brush);
    if (p.font() != font())
        p.setFont(font());
    // The pen's xor mode applies to whatever is drawn after this, fills and text included, unless
    // the drawing sets a composition of its own.
    const auto composition =
        q->pen_.Mode() == pmXor ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver;
    if (p.compositionMode() != composition)
        p.setCompositionMode(composition);
}

void TCanvasPrivate::paint(const std::function<void(QPainter &)> &draw, Stroke stroke, bool useBrush) const
{
    if (painter) {
        if (!painterAlone)
            painter->save();
        setUp(*painter, stroke, useBrush);
        draw(*painter);
        if (!painterAlone)
            painter->restore();
        return;
    }
    if (!image || image->isNull())
        return;
    {
        // The inner block ends the painter before imageChanged runs, so the listener finds the
        // image finished and no longer being painted on.
        QPainter p(image);
        setUp(p, stroke, useBrush);
        draw(p);
    }
    if (imageChanged)
        imageChanged();
}

// The initializers rely on the members' declaration order: cell and fit are made from the metrics
// member, which must exist before them.
TCanvasPrivate::MadeFont::MadeFont(FontKey key, const QFont &font, const QPaintDevice *on)
    : key(std::move(key)), font(font),
      metrics(font, on), cell{metrics.height(), metrics.ascent(), metrics.descent(), metrics.leading()}, fit(metrics)
{
}

// A short list with the most recently used font first. The key leaves out colour and orientation,
// since setUp and TextOut apply those to the painter, so changing them makes no new font. The
// returned reference holds until its entry is dropped from the list.
TCanvasPrivate::MadeFont &TCanvasPrivate::made() const
{
    constexpr size_t kept = 8;
    const TFont &f = q->font_;
    QPaintDevice *on = device();
    FontKey key{f.Name(), f.Height(), f.Style(), f.Pitch(), on, on ? on->logicalDpiY() : 0};
    if (!made_.empty() && made_.front()->key == key)
        return *made_.front();
    auto found = std::find_if(made_.begin(), made_.end(), [&](const auto &m) { return m->key == key; });
    if (found == made_.end()) {
        // The last entry is the one unused for longest, so it makes room for the ninth font.
        if (made_.size() == kept)
            made_.pop_back();
        made_.push_back(std::make_unique<MadeFont>(std::move(key), toQFont(f), on));
        found = made_.end() - 1;
    }
    // Moves the found entry to the front and keeps the others in order: A, B, C with C found
    // becomes C, A, B. Only the pointers move, so the MadeFont objects stay where they are.
    std::rotate(made_.begin(), found, found + 1);
    return *made_.front();
}

const QFont &TCanvasPrivate::font() const { return made().font; }

const QFontMetrics &TCanvasPrivate::metrics() const { return made().metrics; }

const TTextMetric &TCanvasPrivate::cell() const { return made().cell; }

bool TCanvasPrivate::fits(const QString &text, QPoint origin, const QRect &box) const
{
    return made().fit.inside(text, origin, box);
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

// x3 and y3 are the full width and height of the corner ellipse; Qt wants radii, hence the halves.
void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    d_->paint([&](QPainter &p) { p.drawRoundedRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1, x3 / 2.0, y3 / 2.0); }, true,
              true);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    d_->paint([&](QPainter &p) { p.drawEllipse(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }, true, true);
}

// A clear brush returns before paint, so imageChanged is not called either.
void TCanvas::FillRect(const TRect &r)
{
    if (brush_.Style() == bsClear)
        return;
    d_->paint([&](QPainter &p) { p.fillRect(toQRect(r), toQBrush(brush_)); }, false, false);
}

// Outlines with the brush's colour, not the pen's. The size less one keeps a one-pixel line inside
// r: a width of 10 from 0 covers columns 0 to 9.
void TCanvas::FrameRect(const TRect &r)
{
    d_->paint(
        [&](QPainter &p) {
            p.setPen(toQColor(brush_.Color()));
            p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
        },
        false, false);
}

void TCanvas::DrawFocusRect(const TRect &r)
{
    d_->paint(
        [&](QPainter &p) {
            QPen dotted(Qt::white, 1, Qt::CustomDashLine);
            dotted.setDashPattern({1, 1});
            p.setPen(dotted);
            // White xored with a pixel inverts its colour, which is what lets a second drawing
            // cancel the first.
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.drawRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1);
        },
        false, false);
}

void TCanvas::TextOut(int x, int y, const String &text)
{
    d_->paint(
        [&](QPainter &p) {
            const QString s = toQString(text);
            const TTextMetric &cell = d_->cell();
            const QRect box(0, 0, d_->metrics().horizontalAdvance(s), cell.Height);
            // Set inside the drawing, so without a surface the pen position stays put, unlike in
            // LineTo.
            penPos_ = {x + box.width(), y};
            if (font_.Orientation() == 0) {
                if (brush_.Style() != bsClear)
                    p.fillRect(box.translated(x, y), toQColor(brush_.Color()));
                // y is the top of the cell while Qt draws from the baseline, so the ascent is
                // added.
                p.drawText(x, y + cell.Ascent, s);
                return;
            }
            p.save();
            p.translate(x, y);
            // Orientation counts tenths of a degree counterclockwise and Qt turns clockwise: 900
            // becomes -90, and the text runs upwards from (x, y).
            p.rotate(-font_.Orientation() / 10.0);
            if (brush_.Style() != bsClear)
                p.fillRect(box, toQColor(brush_.Color()));
            p.drawText(0, cell.Ascent, s);
            p.restore();
        },
        TCanvasPrivate::Stroke::Text, false);
}

void TCanvas::TextRect(const TRect &r, int x, int y, const String &text)
{
    d_->paint(
        [&](QPainter &p) {
            const QString s = toQString(text);
            const QRect box = toQRect(r);
            if (brush_.Style() != bsClear)
                p.fillRect(box, toQColor(brush_.Color()));
            const QPoint origin(x, y + d_->cell().Ascent);
            // Only a text that reaches out of its rectangle needs the clip: a PDF or a printer
            // writes every clip into the page, and most texts fit. Lines under or through a text
            // run on over its blanks, which its glyphs' box leaves out.
            const bool lined = font_.Style().Contains(fsUnderline) || font_.Style().Contains(fsStrikeOut);
            if (!lined && d_->fits(s, origin, box)) {
                p.drawText(origin, s);
                return;
            }
            // paint does not restore a painter that is the canvas's alone, so the clip has to be
            // undone here.
            p.save();
            p.setClipRect(box);
            p.drawText(origin, s);
            p.restore();
        },
        TCanvasPrivate::Stroke::Text, false);
}

void TCanvas::DrawText(const TRect &r, const String &text, TAlignment alignment, bool wordBreak)
{
    int flags = Qt::AlignTop | Qt::TextExpandTabs | (wordBreak ? Qt::TextWordWrap : 0);
    flags |= alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    d_->paint([&](QPainter &p) { p.drawText(toQRect(r), flags, toQString(text)); }, TCanvasPrivate::Stroke::Text,
              false);
}

QPaintDevice *TCanvasPrivate::device() const { return painter ? painter->device() : image; }

int TCanvas::TextWidth(const String &text) const { return d_->metrics().horizontalAdvance(toQString(text)); }

int TCanvas::TextHeight(const String &) const { return d_->cell().Height; }

TTextMetric TCanvas::TextMetrics() const { return d_->cell(); }

// Fills no background and leaves the pen position alone, unlike TextOut.
void TCanvas::TabbedTextOut(int x, int y, const String &text, const std::vector<int> &tabStops)
{
    d_->paint(
        [&](QPainter &p) {
            const int ascent = d_->cell().Ascent;
            layoutTabbed(d_->metrics(), toQString(text), tabStops,
                         [&](const QString &piece, int offset) { p.drawText(x + offset, y + ascent, piece); });
        },
        TCanvasPrivate::Stroke::Text, false);
}

int TCanvas::TabbedTextWidth(const String &text, const std::vector<int> &tabStops) const
{
    return layoutTabbed(d_->metrics(), toQString(text), tabStops, nullptr);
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
    d_->paint(
        [&](QPainter &p) {
            // Replaces the composition setUp chose, so the copy mode counts here and the pen's
            // mode does not.
            p.setCompositionMode(compositionFor(copyMode_));
            p.drawImage(toQRect(r), source);
        },
        false, false);
}

void TCanvas::CopyRect(const TRect &dest, TCanvas *source, const TRect &sourceRect)
{
    if (!source || !TCanvasPrivate::get(source)->image)
        return;
    // Copied out before painting, so a canvas can copy overlapping parts of itself. The part is
    // stretched when dest has another size.
    const QImage part = TCanvasPrivate::get(source)->image->copy(toQRect(sourceRect));
    d_->paint(
        [&](QPainter &p) {
            p.setCompositionMode(compositionFor(copyMode_));
            p.drawImage(toQRect(dest), part);
        },
        false, false);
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
    // No painter runs here, so paint does not report the change and it is done by hand.
    if (d_->imageChanged)
        d_->imageChanged();
}
