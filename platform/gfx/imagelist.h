#pragma once
// TImageList: a row of equally sized pictures picked by index (state pictures, tree bullets).

#include "platform/core/object.h"
#include "platform/gfx/graphic.h"

#include <QImage>

#include <vector>

class TImageList : public TComponent {
public:
    explicit TImageList(TComponent *AOwner) : TComponent(AOwner) {}

    int Width() const { return width_; }
    void SetWidth(int width);
    int Height() const { return height_; }
    void SetHeight(int height);
    int Count() const { return int(images_.size()); }

    // Adds the picture, cut into pieces of Width when it is a strip; returns the first index.
    int Add(TBitmap *image, TBitmap *mask = nullptr);
    // Loads a picture file and adds it like Add.
    int AddFromFile(const String &fileName);
    void Delete(int index);
    void Clear();
    // Copies picture `index` into `bitmap`; false when the index is out of range.
    bool GetBitmap(int index, TBitmap *bitmap) const;
    void Draw(TCanvas *canvas, int x, int y, int index) const;

    // Platform side.
    const QImage &image(int index) const { return images_.at(size_t(index)); }

private:
    int addImage(const QImage &image);
    int width_ = 16;
    int height_ = 16;
    std::vector<QImage> images_;
};
