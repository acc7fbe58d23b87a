#pragma once
// Pictures: TGraphic and its kinds (TBitmap with a canvas, TJPEGImage decoded with libjpeg),
// and TPicture, the holder that controls and parameters carry.

#include "platform/core/ansistring.h"
#include "platform/core/errors.h"
#include "platform/core/events.h"
#include "platform/core/object.h"
#include "platform/gfx/canvas.h"

#include <memory>
#include <string>

class TGraphicPrivate;
class TStream;

class TGraphic : public TPersistent {
public:
    TGraphic();
    ~TGraphic() override;

    TNotifyEvent OnChange;

    virtual int Width() const;
    virtual int Height() const;
    bool Empty() const;
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value) { transparent_ = value; }

    // Raises EInvalidGraphic when the file is missing or cannot be decoded.
    virtual void LoadFromFile(const String &fileName) = 0;
    void SaveToFile(const String &fileName) const;

protected:
    friend class TGraphicPrivate;
    void changed() { fire(OnChange, this); }
    // The pixels (platform/gfx/graphic_p.h).
    std::unique_ptr<TGraphicPrivate> d_;
    bool transparent_ = false;
};

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

class TBitmap : public TGraphic {
public:
    TBitmap();
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    // Keeps the pixels that still fit; new pixels are white.
    void SetSize(int width, int height);
    TCanvas *Canvas() { return &canvas_; }

    void LoadFromFile(const String &fileName) override;
    // Writes the bitmap as a BMP file.
    void SaveToStream(TStream &stream) const;
    void Assign(TPersistent *source) override;

private:
    TCanvas canvas_;
};

// The picture of a window's title bar and task button.
class TIcon : public TBitmap {
protected:
    // Streamed as a picture is: the property Data.
    void DefineProperties(TFiler *filer) override;
};

class TJPEGImage : public TGraphic {
public:
    void LoadFromFile(const String &fileName) override;
    // Decodes JPEG data; raises EInvalidGraphic when it is not a readable JPEG.
    void LoadFromBytes(const std::string &data);
    void Assign(TPersistent *source) override;
};

class TPicture : public TPersistent {
public:
    TNotifyEvent OnChange;

    TGraphic *Graphic() const { return graphic_.get(); }
    void SetGraphic(TGraphic *graphic);  // copies the graphic
    // The picture as a bitmap; a picture of another kind is converted, an empty one gets an
    // empty bitmap.
    TBitmap *Bitmap();
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // Chooses the kind by the extension (".jpg"/".jpeg" JPEG, anything else a bitmap).
    void LoadFromFile(const String &fileName);
    // A picture kept as the bytes of its file (a blob field): JPEG by its signature, else any
    // kind the platform reads. Raises EInvalidGraphic when they are no picture; none clear it.
    void LoadFromBytes(const std::string &data);
    void Assign(TPersistent *source) override;

protected:
    // Streamed as the property Data: the pixels as a PNG file.
    void DefineProperties(TFiler *filer) override;

private:
    void adopt(std::unique_ptr<TGraphic> graphic);
    std::unique_ptr<TGraphic> graphic_;
};
