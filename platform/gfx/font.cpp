/*
 * Publishes the properties of TFont for streaming, converts between points and pixels, compares
 * and copies fonts, and builds the matching QFont. The size in points is the stored value; Height
 * is worked out from it and the pixels per inch on each call, and SetHeight goes back through
 * SetSize. toQFont takes its pixel size from Height, so rounding happens in one place.
 */
#include "platform/gfx/font.h"
#include "platform/gfx/graphicsobject_p.h"

#include "platform/core/qtstring_p.h"
#include "platform/core/rtti.h"

#include <QFont>

#include <algorithm>
#include <cmath>

namespace {

// Stored in this order; the size follows from the height.
const bool fontPublished = [] {
    // Runs while the program's static objects are initialised. The lists of names follow the order
    // of the enumerators in TFontPitch and TFontStyle.
    PublishProperties<TFont>()
        .integer("Charset", &TFont::Charset, &TFont::SetCharset)
        .byDefault(int(DEFAULT_CHARSET))
        .integer("Color", &TFont::Color, &TFont::SetColor)
        .integer("Height", &TFont::Height, &TFont::SetHeight)
        .string("Name", &TFont::Name, &TFont::SetName)
        .enumeration("Pitch", &TFont::Pitch, &TFont::SetPitch, {"fpDefault", "fpVariable", "fpFixed"})
        .byDefault(int(fpDefault))
        .integer("Size", &TFont::Size, &TFont::SetSize)
        .notStored()
        .set("Style", &TFont::Style, &TFont::SetStyle, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
    return true;
}();

}  // namespace

// At 96 pixels per inch, 8 points are 10.67 pixels, which gives -11.
int TFont::Height() const { return -int(std::lround(double(size_) * pixelsPerInch_ / 72.0)); }

// The sign is dropped, so 11 and -11 both give 8 points (8.25 rounded). Points are whole numbers,
// so Height may read back changed: -10 is 7.5 points, stored as 8, and reads as -11.
void TFont::SetHeight(int height) { SetSize(int(std::lround(double(std::abs(height)) * 72.0 / pixelsPerInch_))); }

// Leaves out pixelsPerInch_, which Assign does not copy either; the two lists of fields must stay
// in step, or Assign would skip a real difference.
bool TFont::SameAs(const TFont &o) const
{
    return name_ == o.name_ && size_ == o.size_ && color_ == o.color_ && style_ == o.style_ && charset_ == o.charset_ &&
           pitch_ == o.pitch_ && orientation_ == o.orientation_;
}

void TFont::Assign(TPersistent *source)
{
    auto *font = dynamic_cast<TFont *>(source);
    if (!font) {
        TPersistent::Assign(source);
        return;
    }
    if (SameAs(*font))
        return;
    // The fields are written directly, not through the setters, so that OnChange fires once, when
    // the whole font is in place.
    name_ = font->name_;
    size_ = font->size_;
    color_ = font->color_;
    style_ = font->style_;
    charset_ = font->charset_;
    pitch_ = font->pitch_;
    orientation_ = font->orientation_;
    fire(OnChange, this);
}

QFont toQFont(const TFont &font)
{
    InstallFontSubstitutes();
    QFont f(toQString(font.Name()));
    // Height is zero for a size of 0, and Qt accepts only pixel sizes above zero. The orientation
    // is not part of the QFont.
    f.setPixelSize(std::max(1, -font.Height()));
    f.setBold(font.Style().Contains(fsBold));
    f.setItalic(font.Style().Contains(fsItalic));
    f.setUnderline(font.Style().Contains(fsUnderline));
    f.setStrikeOut(font.Style().Contains(fsStrikeOut));
    f.setFixedPitch(font.Pitch() == fpFixed);
    return f;
}
