#include "platform/gfx/graphic.h"

#include "platform/core/qtstring_p.h"

#include <QFileInfo>
#include <QPainter>

void TGraphic::SaveToFile(const String &fileName) const
{
    if (!image_.save(toQString(fileName)))
        throw EInvalidGraphic("Cannot create file " + fileName);
}

TBitmap::TBitmap() { canvas_.setImage(&image_); }

void TBitmap::SetSize(int width, int height)
{
    if (width == Width() && height == Height())
        return;
    QImage resized;
    if (width > 0 && height > 0) {
        resized = QImage(width, height, QImage::Format_RGB32);
        resized.fill(Qt::white);
        if (!image_.isNull()) {
            QPainter p(&resized);
            p.drawImage(0, 0, image_);
        }
    }
    image_ = std::move(resized);
    changed();
}

void TBitmap::setImage(const QImage &image)
{
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    changed();
}

void TBitmap::LoadFromFile(const String &fileName)
{
    QImage loaded(toQString(fileName));
    if (loaded.isNull())
        throw EInvalidGraphic("Cannot load bitmap " + fileName);
    setImage(loaded);
}

void TBitmap::Assign(TPersistent *source)
{
    if (!source) {
        setImage(QImage());
        return;
    }
    if (auto *graphic = dynamic_cast<TGraphic *>(source)) {
        setImage(graphic->toImage());
        transparent_ = graphic->Transparent();
        return;
    }
    TGraphic::Assign(source);
}

void TPicture::adopt(std::unique_ptr<TGraphic> graphic)
{
    graphic_ = std::move(graphic);
    if (graphic_)
        graphic_->OnChange = [this](TObject *) { fire(OnChange, this); };
    fire(OnChange, this);
}

void TPicture::SetGraphic(TGraphic *graphic)
{
    if (!graphic) {
        adopt(nullptr);
        return;
    }
    std::unique_ptr<TGraphic> copy;
    if (dynamic_cast<TJPEGImage *>(graphic))
        copy = std::make_unique<TJPEGImage>();
    else
        copy = std::make_unique<TBitmap>();
    copy->Assign(graphic);
    adopt(std::move(copy));
}

TBitmap *TPicture::Bitmap()
{
    if (auto *bitmap = dynamic_cast<TBitmap *>(graphic_.get()))
        return bitmap;
    auto bitmap = std::make_unique<TBitmap>();
    if (graphic_)
        bitmap->Assign(graphic_.get());
    TBitmap *result = bitmap.get();
    adopt(std::move(bitmap));
    return result;
}

void TPicture::LoadFromFile(const String &fileName)
{
    const QString suffix = QFileInfo(toQString(fileName)).suffix().toLower();
    std::unique_ptr<TGraphic> graphic;
    if (suffix == "jpg" || suffix == "jpeg")
        graphic = std::make_unique<TJPEGImage>();
    else
        graphic = std::make_unique<TBitmap>();
    graphic->LoadFromFile(fileName);
    adopt(std::move(graphic));
}

void TPicture::Assign(TPersistent *source)
{
    if (!source) {
        adopt(nullptr);
        return;
    }
    if (auto *picture = dynamic_cast<TPicture *>(source)) {
        SetGraphic(picture->Graphic());
        return;
    }
    if (auto *graphic = dynamic_cast<TGraphic *>(source)) {
        SetGraphic(graphic);
        return;
    }
    TPersistent::Assign(source);
}
