#include "platform/gfx/font.h"

#include "platform/core/qtstring_p.h"

#include <QFont>

#include <algorithm>
#include <cmath>

int TFont::Height() const
{
    return -int(std::lround(double(size_) * pixelsPerInch_ / 72.0));
}

void TFont::SetHeight(int height)
{
    SetSize(int(std::lround(double(std::abs(height)) * 72.0 / pixelsPerInch_)));
}

bool TFont::SameAs(const TFont &o) const
{
    return name_ == o.name_ && size_ == o.size_ && color_ == o.color_ && style_ == o.style_ &&
           charset_ == o.charset_ && pitch_ == o.pitch_;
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
    name_ = font->name_;
    size_ = font->size_;
    color_ = font->color_;
    style_ = font->style_;
    charset_ = font->charset_;
    pitch_ = font->pitch_;
    fire(OnChange, this);
}

QFont TFont::toQFont() const
{
    QFont f(toQString(name_));
    f.setPixelSize(std::max(1, -Height()));
    f.setBold(style_.Contains(fsBold));
    f.setItalic(style_.Contains(fsItalic));
    f.setUnderline(style_.Contains(fsUnderline));
    f.setStrikeOut(style_.Contains(fsStrikeOut));
    f.setFixedPitch(pitch_ == fpFixed);
    return f;
}
