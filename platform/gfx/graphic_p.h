#pragma once
// The Qt side of pictures: a graphic's pixels.

#include "platform/gfx/graphic.h"

#include <QImage>

class TGraphicPrivate {
public:
    static TGraphicPrivate *get(const TGraphic *graphic) { return graphic->d_.get(); }
    // Gives the bitmap these pixels (as 32-bit RGB) and announces the change.
    static void setImage(TBitmap *bitmap, const QImage &image);

    QImage image;
};

inline const QImage &imageOf(const TGraphic *graphic) { return TGraphicPrivate::get(graphic)->image; }
