#include "platform/gfx/imagelist.h"

#include <QPainter>

void TImageList::SetWidth(int width)
{
    if (width_ != width)
        Clear();
    width_ = width;
}

void TImageList::SetHeight(int height)
{
    if (height_ != height)
        Clear();
    height_ = height;
}

int TImageList::addImage(const QImage &image)
{
    if (image.isNull())
        return -1;
    const int first = Count();
    const int pieces = std::max(1, image.width() / std::max(1, width_));
    for (int i = 0; i < pieces; ++i) {
        QImage piece(width_, height_, QImage::Format_ARGB32);
        piece.fill(Qt::transparent);
        QPainter p(&piece);
        p.drawImage(0, 0, image, i * width_, 0, width_, height_);
        images_.push_back(piece);
    }
    return first;
}

int TImageList::Add(TBitmap *image, TBitmap *)
{
    return image ? addImage(image->toImage()) : -1;
}

int TImageList::AddFromFile(const String &fileName)
{
    TPicture picture;
    picture.LoadFromFile(fileName);
    return addImage(picture.Graphic()->toImage());
}

void TImageList::Delete(int index)
{
    if (index >= 0 && index < Count())
        images_.erase(images_.begin() + index);
}

void TImageList::Clear() { images_.clear(); }

bool TImageList::GetBitmap(int index, TBitmap *bitmap) const
{
    if (!bitmap || index < 0 || index >= Count())
        return false;
    bitmap->setImage(images_[size_t(index)]);
    return true;
}

void TImageList::Draw(TCanvas *canvas, int x, int y, int index) const
{
    if (!canvas || index < 0 || index >= Count())
        return;
    TBitmap bitmap;
    bitmap.setImage(images_[size_t(index)]);
    canvas->Draw(x, y, &bitmap);
}
