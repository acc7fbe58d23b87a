#pragma once
// TImageList: a row of equally sized pictures picked by index (state pictures, tree bullets).

#include "platform/core/object.h"
#include "platform/gfx/graphic.h"

#include <memory>

class TImageListPrivate;

class TImageList : public TComponent {
public:
    explicit TImageList(TComponent *AOwner);
    ~TImageList() override;

    int Width() const { return width_; }
    void SetWidth(int width);
    int Height() const { return height_; }
    void SetHeight(int height);
    int Count() const;

    // Adds the picture, cut into pieces of Width when it is a strip; returns the first index.
    int Add(TBitmap *image, TBitmap *mask = nullptr);
    // Loads a picture file and adds it like Add.
    int AddFromFile(const String &fileName);
    void Delete(int index);
    void Clear();
    // Copies picture `index` into `bitmap`; false when the index is out of range.
    bool GetBitmap(int index, TBitmap *bitmap) const;
    void Draw(TCanvas *canvas, int x, int y, int index) const;

private:
    friend class TImageListPrivate;
    int width_ = 16;
    int height_ = 16;
    // The pictures (platform/gfx/imagelist_p.h).
    std::unique_ptr<TImageListPrivate> d_;
};
