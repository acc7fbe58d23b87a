#pragma once
// TFont: name, size in points, colour and style of text. Sizes map to pixels at the font's
// resolution: the screen's fixed 96 pixels per inch, so a form looks the same on every display
// (and offscreen), unless a printer's canvas sets its own.

#include "platform/core/ansistring.h"
#include "platform/gfx/graphicsobject.h"
#include "platform/gfx/types.h"

inline constexpr int ScreenPixelsPerInch = 96;

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

enum TFontPitch { fpDefault, fpVariable, fpFixed };

using TFontCharset = unsigned char;
inline constexpr TFontCharset ANSI_CHARSET = 0;
inline constexpr TFontCharset DEFAULT_CHARSET = 1;
inline constexpr TFontCharset EASTEUROPE_CHARSET = 238;

class TFont : public TGraphicsObject {
public:
    TFont() : TGraphicsObject(clWindowText) {}

    const String &Name() const { return name_; }
    void SetName(const String &name) { setField(name_, name); }
    int Size() const { return size_; }
    void SetSize(int points) { setField(size_, points); }
    // The platform's Height: negative = character height in pixels (size in points at the
    // font's pixels per inch).
    int Height() const;
    void SetHeight(int height);
    // The resolution Height counts in. Changing it keeps the size in points.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { setField(pixelsPerInch_, pixelsPerInch); }
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style) { setField(style_, style); }
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset charset) { setField(charset_, charset); }
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch pitch) { setField(pitch_, pitch); }
    // The angle of the text's base line in tenths of a degree, counter-clockwise: TextOut turns
    // the text about its top-left corner.
    int Orientation() const { return orientation_; }
    void SetOrientation(int tenths) { setField(orientation_, tenths); }

    // Copies the look of another font; this font keeps its own pixels per inch.
    void Assign(TPersistent *source) override;
    bool SameAs(const TFont &other) const;

private:
    String name_ = "Arial";
    int size_ = 8;
    TFontStyles style_;
    TFontCharset charset_ = DEFAULT_CHARSET;
    TFontPitch pitch_ = fpDefault;
    int orientation_ = 0;
    int pixelsPerInch_ = ScreenPixelsPerInch;
};
