// JPEG decoding with libjpeg: the wallpapers and photographs the program loads.
#include "platform/gfx/graphic_p.h"
#include "platform/gfx/libjpeg_p.h"

#include "platform/core/qtstring_p.h"

#include <QFile>

#include <csetjmp>

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1); }

void onMessage(j_common_ptr) {}

// Returns a null image when the data is not a readable JPEG, or one larger than its bytes allow
// (a few bytes of header may claim 65500 by 65500 pixels).
// Kept free of C++ objects with destructors between setjmp and the decoding calls, as longjmp
// requires; the image is reached through a volatile pointer, whose value a longjmp keeps.
QImage decode(const TLibJpeg &jpeg, const unsigned char *data, unsigned long size)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg.std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    QImage *volatile image = nullptr;
    if (setjmp(errors.jump)) {
        jpeg.destroy_decompress(&info);
        delete image;
        return QImage();
    }
    jpeg.CreateDecompress(&info, JPEG_LIB_VERSION, sizeof info);
    jpeg.mem_src(&info, data, size);
    jpeg.read_header(&info, TRUE);
    // The size is checked before decompression starts: a progressive picture is decoded whole
    // there, at the size its header claims.
    if (!pictureSizeAllowed(info.image_width, info.image_height, qint64(size)))
        std::longjmp(errors.jump, 1);
    info.out_color_space = JCS_RGB;
    jpeg.start_decompress(&info);
    image = new QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (image->isNull())
        std::longjmp(errors.jump, 1);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(int(info.output_scanline));
        jpeg.read_scanlines(&info, &row, 1);
    }
    jpeg.finish_decompress(&info);
    jpeg.destroy_decompress(&info);
    QImage result = image->convertToFormat(QImage::Format_RGB32);
    delete image;
    return result;
}

}  // namespace

void TJPEGImage::LoadFromBytes(const std::string &data)
{
    const TLibJpeg *jpeg = LibJpeg();
    if (!jpeg)
        throw EInvalidGraphic("JPEG error: libjpeg cannot be loaded");
    QImage decoded = decode(*jpeg, reinterpret_cast<const unsigned char *>(data.data()), data.size());
    if (decoded.isNull())
        throw EInvalidGraphic("JPEG error");
    d_->image = std::move(decoded);
    changed();
}

void TJPEGImage::LoadFromFile(const String &fileName)
{
    QFile file(toQString(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw EInvalidGraphic("Cannot open file " + fileName);
    const QByteArray bytes = file.readAll();
    LoadFromBytes(std::string(bytes.constData(), size_t(bytes.size())));
}

void TJPEGImage::Assign(TPersistent *source)
{
    if (auto *graphic = dynamic_cast<TGraphic *>(source)) {
        d_->image = imageOf(graphic);
        changed();
        return;
    }
    TGraphic::Assign(source);
}
