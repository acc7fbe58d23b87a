/*
 * Holds the pixels of pictures as QImage and moves them between files, streams, bitmaps and the
 * TPicture holder. Bitmap pixels are replaced through setImage or SetSize, which store 32-bit RGB
 * and call changed(). A TPicture takes a new graphic only through adopt, after that graphic has
 * been filled, so a load that throws leaves the old picture in place and a successful one fires
 * OnChange once. Streaming writes PNG and reads back through LoadFromBytes.
 */
#include "platform/gfx/graphic_p.h"

#include "platform/gfx/canvas_p.h"

#include "platform/core/filer.h"
#include "platform/core/qtstring_p.h"
#include "platform/core/stream.h"

#include <functional>

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

// Both tests must pass, at four bytes a pixel for the first; a limit of zero or less means none.
// For example, 4096 by 4096 is 16777216 pixels: it takes 64 MB and needs at least 16384 bytes of
// data.
bool pictureSizeAllowed(qint64 width, qint64 height, qint64 bytes)
{
    // Any picture up to 2048 by 2048; a larger one needs a byte for every 1024 pixels, which a
    // blank page in PNG or JPEG still has to spare.
    constexpr qint64 FreePixels = 2048 * 2048, PixelsPerByte = 1024;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const qint64 pixels = width * height;
    return (limit <= 0 || pixels * 4 <= limit) && (pixels <= FreePixels || pixels <= bytes * PixelsPerByte);
}

TGraphic::TGraphic() : d_(std::make_unique<TGraphicPrivate>()) {}
TGraphic::~TGraphic() = default;

int TGraphic::Width() const { return d_->image.width(); }
int TGraphic::Height() const { return d_->image.height(); }
bool TGraphic::Empty() const { return d_->image.isNull(); }

void TGraphic::SaveToFile(const String &fileName) const
{
    if (!d_->image.save(toQString(fileName)))
        throw EInvalidGraphic("Cannot create file " + fileName);
}

TBitmap::TBitmap()
{
    // The canvas keeps the address of this QImage, so new pixels must be assigned into d_->image;
    // replacing d_ itself would leave the canvas with a dangling pointer. canvas_ is destroyed
    // before the base class's d_, so the pointer does not outlive the image.
    TCanvasPrivate::get(&canvas_)->image = &d_->image;
    // a drawing changes the bitmap, so that an image showing it repaints
    TCanvasPrivate::get(&canvas_)->imageChanged = [this] { changed(); };
}

void TBitmap::SetSize(int width, int height)
{
    if (width == Width() && height == Height())
        return;
    // Stays a null image when either side is zero or negative, which makes the bitmap empty.
    QImage resized;
    if (width > 0 && height > 0) {
        resized = QImage(width, height, QImage::Format_RGB32);
        resized.fill(Qt::white);
        if (!d_->image.isNull()) {
            // The inner block ends the painter before resized is moved away; a QPainter must not
            // outlive its device's use.
            QPainter p(&resized);
            p.drawImage(0, 0, d_->image);
        }
    }
    d_->image = std::move(resized);
    changed();
}

// The conversion drops any alpha channel. A null image empties the bitmap, and that too is
// announced.
void TGraphicPrivate::setImage(TBitmap *bitmap, const QImage &image)
{
    bitmap->d_->image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    bitmap->changed();
}

void TBitmap::LoadFromFile(const String &fileName)
{
    // Decoded into a local image first, so a failure leaves the present pixels alone.
    QImage loaded(toQString(fileName));
    if (loaded.isNull())
        throw EInvalidGraphic("Cannot load bitmap " + fileName);
    TGraphicPrivate::setImage(this, loaded);
}

void TBitmap::SaveToStream(TStream &stream) const
{
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // An empty bitmap writes no bytes and is not an error. Encoding goes to memory first, so a
    // failed one throws before anything reaches the stream.
    if (!d_->image.isNull() && !d_->image.save(&buffer, "BMP"))
        throw EInvalidGraphic("Bitmap image is not valid");
    stream.WriteBuffer(bmp.constData(), bmp.size());
}

void TBitmap::Assign(TPersistent *source)
{
    if (!source) {
        TGraphicPrivate::setImage(this, QImage());
        return;
    }
    if (auto *graphic = dynamic_cast<TGraphic *>(source)) {
        TGraphicPrivate::setImage(this, imageOf(graphic));
        transparent_ = graphic->Transparent();
        return;
    }
    TGraphic::Assign(source);
}

// Takes ownership and destroys the previous graphic, so pointers got earlier from Graphic() or
// Bitmap() become invalid. Changes made later to the new graphic are passed on as changes of the
// picture.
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
    // A JPEG stays a JPEG; any other kind, a TIcon included, becomes a plain TBitmap. The copy is
    // complete before adopt releases the old graphic, so the picture's own graphic may be passed
    // in.
    std::unique_ptr<TGraphic> copy;
    if (dynamic_cast<TJPEGImage *>(graphic))
        copy = std::make_unique<TJPEGImage>();
    else
        copy = std::make_unique<TBitmap>();
    copy->Assign(graphic);
    adopt(std::move(copy));
}

// The picture keeps ownership of the result. A conversion replaces the stored graphic and fires
// OnChange; later calls find the TBitmap and return it as it is.
TBitmap *TPicture::Bitmap()
{
    if (auto *bitmap = dynamic_cast<TBitmap *>(graphic_.get()))
        return bitmap;
    auto bitmap = std::make_unique<TBitmap>();
    if (graphic_)
        bitmap->Assign(graphic_.get());
    // Taken before the move, which leaves the unique_ptr empty.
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

void TPicture::LoadFromBytes(const std::string &data)
{
    if (data.empty()) {
        adopt(nullptr);
        return;
    }
    // FF D8 is the marker that opens a JPEG file. The size test comes first so that both bytes
    // exist.
    if (data.size() > 2 && static_cast<unsigned char>(data[0]) == 0xFF && static_cast<unsigned char>(data[1]) == 0xD8) {
        auto jpeg = std::make_unique<TJPEGImage>();
        jpeg->LoadFromBytes(data);
        adopt(std::move(jpeg));
        return;
    }
    // fromRawData does not copy, so data must stay alive and unchanged while the reader is in use.
    QByteArray bytes = QByteArray::fromRawData(data.data(), qsizetype(data.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size comes from the picture's header, so an oversized one is refused before read()
    // allocates and decodes its pixels.
    const QSize size = reader.size();
    if (size.isValid() && !pictureSizeAllowed(size.width(), size.height(), bytes.size()))
        throw EInvalidGraphic("Bitmap image is not valid");
    const QImage image = reader.read();
    if (image.isNull())
        throw EInvalidGraphic("Bitmap image is not valid");
    auto bitmap = std::make_unique<TBitmap>();
    TGraphicPrivate::setImage(bitmap.get(), image);
    adopt(std::move(bitmap));
}

void TPicture::Assign(TPersistent *source)
{
    if (!source) {
        adopt(nullptr);
        return;
    }
    // The graphic is copied, not shared, and a source picture without one clears this picture.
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

namespace {

// The property Data of a streamed picture: the pixels as a PNG file; what is read is given to
// Load as the bytes of a picture file.
void definePictureData(TFiler *filer, const TGraphic *graphic, const std::function<void(const std::string &)> &load)
{
    const auto write = [graphic](TStream &stream) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        imageOf(graphic).save(&buffer, "PNG");
        stream.WriteBuffer(png.constData(), png.size());
    };
    const auto read = [load](TStream &stream) {
        std::string bytes(size_t(stream.Size()), '\0');
        stream.ReadBuffer(bytes.data(), stream.Size());
        load(bytes);
    };
    // The last argument tells the filer whether there is data to write. The write function
    // dereferences graphic, so it must run only when that is true.
    filer->DefineBinaryProperty("Data", read, write, graphic && !graphic->Empty());
}

}  // namespace

void TPicture::DefineProperties(TFiler *filer)
{
    definePictureData(filer, graphic_.get(), [this](const std::string &bytes) { LoadFromBytes(bytes); });
}

void TIcon::DefineProperties(TFiler *filer)
{
    definePictureData(filer, this, [this](const std::string &bytes) {
        // A temporary TPicture recognises the format, and Assign copies the pixels before it is
        // destroyed. Empty data leaves its graphic null, which clears the icon.
        TPicture picture;
        picture.LoadFromBytes(bytes);
        Assign(picture.Graphic());
    });
}
