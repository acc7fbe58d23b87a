#pragma once
// The Qt side of an image list: its pictures.

#include "platform/gfx/imagelist.h"

#include <QImage>

#include <vector>

class TImageListPrivate {
public:
    static TImageListPrivate *get(const TImageList *list) { return list->d_.get(); }
    // Adds the picture, cut into pieces of the list's width; returns the first index, -1 for
    // an empty picture.
    int add(const TImageList *list, const QImage &image);

    std::vector<QImage> images;
};

inline const QImage &imageOf(const TImageList *list, int index)
{
    return TImageListPrivate::get(list)->images.at(size_t(index));
}
