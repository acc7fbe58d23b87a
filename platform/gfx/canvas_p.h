#pragma once
// The Qt side of a canvas: the image it draws on or the painter lent to it, and drawing with
// the canvas's pen, brush and font.

#include "platform/gfx/canvas.h"

#include <functional>

class QImage;
class QPainter;
class QPaintDevice;

class TCanvasPrivate {
public:
    explicit TCanvasPrivate(TCanvas *canvas) : q(canvas) {}
    static TCanvasPrivate *get(const TCanvas *canvas) { return canvas->d_.get(); }

    // Runs `draw` with a painter set up with the canvas's font, and its pen and brush where
    // asked; nothing happens without a surface.
    void paint(const std::function<void(QPainter &)> &draw, bool usePen, bool useBrush) const;
    // Where text is measured: the surface drawn on, when there is one.
    QPaintDevice *device() const;

    TCanvas *const q;
    // The image drawn on (not owned: a bitmap's pixels), one short-lived painter per call.
    QImage *image = nullptr;
    // A painter lent for the length of a paint event, which wins over the image; null: none.
    QPainter *painter = nullptr;
    // Told after each drawing on the image: the bitmap that owns it tells its picture's holder.
    std::function<void()> imageChanged;
};
