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

// Whether a picture of width by height pixels is worth decoding from `bytes` bytes: within what
// Qt's own readers allocate for one, and past a few million pixels within what real compression
// gives for its bytes. A header of a few bytes may claim millions of pixels, whose decoding and
// conversion take seconds.
bool pictureSizeAllowed(qint64 width, qint64 height, qint64 bytes);
