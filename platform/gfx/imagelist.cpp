/*
 * Keeps a row of equally sized images with transparency and hands them out by index. Add and
 * AddFromFile both end in TImageListPrivate::add, which cuts a strip into pieces; GetBitmap and
 * Draw turn a piece into a TBitmap, which holds plain RGB. Set the width and height before adding,
 * since changing either one clears the list.
 */
#include "platform/gfx/imagelist_p.h"

#include "platform/gfx/graphic_p.h"

#include <QPainter>

TImageList::TImageList(TComponent *AOwner) : TComponent(AOwner), d_(std::make_unique<TImageListPrivate>()) {}
TImageList::~TImageList() = default;

int TImageList::Count() const { return int(d_->images.size()); }

void TImageList::SetWidth(int width)
{
    // The stored pieces were cut to the old width and would no longer match.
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

int TImageListPrivate::add(const TImageList *list, const QImage &image)
{
    if (image.isNull())
        return -1;
    const int first = int(images.size());
    // With a width of 16, a strip of 70 pixels gives 4 pieces and its last 6 columns are left out;
    // an image of 10 pixels still gives one piece, transparent on the right. The inner max
    // prevents a division by zero.
    const int pieces = std::max(1, image.width() / std::max(1, list->width_));
    for (int i = 0; i < pieces; ++i) {
        QImage piece(list->width_, list->height_, QImage::Format_ARGB32);
        piece.fill(Qt::transparent);
        QPainter p(&piece);
        p.drawImage(0, 0, image, i * list->width_, 0, list->width_, list->height_);
        images.push_back(piece);
    }
    return first;
}

int TImageList::Add(TBitmap *image, TBitmap *) { return image ? d_->add(this, imageOf(image)) : -1; }

int TImageList::AddFromFile(const String &fileName)
{
    TPicture picture;
    picture.LoadFromFile(fileName);
    return d_->add(this, imageOf(picture.Graphic()));
}

// Later pictures move down by one, so indexes kept elsewhere change their meaning.
void TImageList::Delete(int index)
{
    if (index >= 0 && index < Count())
        d_->images.erase(d_->images.begin() + index);
}

void TImageList::Clear() { d_->images.clear(); }

bool TImageList::GetBitmap(int index, TBitmap *bitmap) const
{
    if (!bitmap || index < 0 || index >= Count())
        return false;
    TGraphicPrivate::setImage(bitmap, d_->images[size_t(index)]);
    return true;
}

void TImageList::Draw(TCanvas *canvas, int x, int y, int index) const
{
    // An index out of range, such as -1, draws nothing.
    if (!canvas || index < 0 || index >= Count())
        return;
    TBitmap bitmap;
    TGraphicPrivate::setImage(&bitmap, d_->images[size_t(index)]);
    canvas->Draw(x, y, &bitmap);
}
