#pragma once
// The Qt side of a canvas: the image it draws on or the painter lent to it, and drawing with
// the canvas's pen, brush and font.

#include "platform/gfx/canvas.h"
#include "platform/gfx/textfit_p.h"

#include <QFont>
#include <QFontMetrics>

#include <functional>
#include <memory>
#include <vector>

class QImage;
class QPainter;
class QPaintDevice;

class TCanvasPrivate {
public:
    explicit TCanvasPrivate(TCanvas *canvas) : q(canvas) {}
    static TCanvasPrivate *get(const TCanvas *canvas) { return canvas->d_.get(); }

    // What a drawing strokes with: nothing, the canvas's pen, or the font's colour (text).
    enum class Stroke { None, Pen, Text };
    // Runs `draw` with a painter set up with the canvas's font, the stroke and, where asked,
    // its brush; nothing happens without a surface. A drawing that changes the painter's
    // transform or clip sets them back itself.
    void paint(const std::function<void(QPainter &)> &draw, Stroke stroke, bool useBrush) const;
    void paint(const std::function<void(QPainter &)> &draw, bool usePen, bool useBrush) const
    {
        paint(draw, usePen ? Stroke::Pen : Stroke::None, useBrush);
    }
    // Where text is measured: the surface drawn on, when there is one.
    QPaintDevice *device() const;
    // The canvas's font in Qt's terms, and its metrics on that surface; made again only when
    // the font or the surface changes, since texts are drawn and measured far more often.
    const QFont &font() const;
    const QFontMetrics &metrics() const;
    // The font's cell on that surface, kept with the metrics: Qt looks its font engine up again
    // for every one of these it is asked.
    const TTextMetric &cell() const;
    // Whether a text drawn with that font from `origin` stays inside `box`.
    bool fits(const QString &text, QPoint origin, const QRect &box) const;

    TCanvas *const q;
    // The image drawn on (not owned: a bitmap's pixels), one short-lived painter per call.
    QImage *image = nullptr;
    // A painter lent for the length of a paint event, which wins over the image; null: none.
    QPainter *painter = nullptr;
    // The lent painter draws for this canvas alone (a print job's page): the canvas leaves its
    // pen, brush and font on it from one drawing to the next rather than saving and restoring
    // them around each, since a PDF or a printer writes every change of them into the page.
    bool painterAlone = false;
    // Told after each drawing on the image: the bitmap that owns it tells its picture's holder.
    std::function<void()> imageChanged;

private:
    void setUp(QPainter &p, Stroke stroke, bool useBrush) const;

    // What the font and its metrics were made from.
    struct FontKey {
        String name;
        int height = 0;
        TFontStyles style;
        TFontPitch pitch = fpDefault;
        const QPaintDevice *device = nullptr;
        int dpi = 0;
        bool operator==(const FontKey &) const = default;
    };
    // A font made for a surface: Qt's font, its metrics and cell there, and its letters' boxes.
    struct MadeFont {
        MadeFont(FontKey key, const QFont &font, const QPaintDevice *on);
        MadeFont(const MadeFont &) = delete;  // the fit measures with these metrics
        MadeFont &operator=(const MadeFont &) = delete;
        FontKey key;
        QFont font;
        QFontMetrics metrics;
        TTextMetric cell;
        TTextFit fit;  // keeps the boxes of the letters it has measured
    };
    // The font in use, made anew only for a font not among the last few: a page's texts take
    // turns with a handful of fonts, and a font made again measures every letter again.
    MadeFont &made() const;
    mutable std::vector<std::unique_ptr<MadeFont>> made_;  // the last used first
};
