/*
 * Keeps a page's size and its four margins in thousandths of a millimetre, publishes them for
 * storage and derives the printable area and the screen sizes from them. Pixel sizes are computed
 * on each call, so nothing needs refreshing when a measure changes.
 */
#include "reportengine/repPageDef.h"

#include "platform/core/numeric.h"
#include "platform/core/rtti.h"
#include "reportengine/repUnits.h"

namespace {

// Cuts off fractions of a pixel; vertical tells the conversion which axis is meant.
int screenPixels(int thousandths, bool vertical)
{
    return int(Trunc(MMThousandthsToUnits(thousandths, utScreenPixels, vertical, nullptr)));
}

// Stored in this order.
const bool repPageDefPublished = [] {
    PublishProperties<TRepPageDef>()
        .integer("mmHeight", &TRepPageDef::mmHeight, &TRepPageDef::mmHeight)
        .integer("mmWidth", &TRepPageDef::mmWidth, &TRepPageDef::mmWidth)
        .integer("mmMarginLeft", &TRepPageDef::mmMarginLeft, &TRepPageDef::mmMarginLeft)
        .integer("mmMarginRight", &TRepPageDef::mmMarginRight, &TRepPageDef::mmMarginRight)
        .integer("mmMarginTop", &TRepPageDef::mmMarginTop, &TRepPageDef::mmMarginTop)
        .integer("mmMarginBottom", &TRepPageDef::mmMarginBottom, &TRepPageDef::mmMarginBottom);
    return true;
}();

}  // namespace

void TRepPageDef::Assign(TPersistent *Source)
{
    const auto *other = dynamic_cast<TRepPageDef *>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    mmHeight = other->mmHeight;
    mmWidth = other->mmWidth;
    mmMarginLeft = other->mmMarginLeft;
    mmMarginRight = other->mmMarginRight;
    mmMarginTop = other->mmMarginTop;
    mmMarginBottom = other->mmMarginBottom;
}

// A new measure has to be added here, in Assign and in the published list, or comparing, copying
// or storing would pass over it.
bool TRepPageDef::SameAs(const TRepPageDef &o) const
{
    return mmHeight == o.mmHeight && mmWidth == o.mmWidth && mmMarginLeft == o.mmMarginLeft &&
           mmMarginRight == o.mmMarginRight && mmMarginTop == o.mmMarginTop && mmMarginBottom == o.mmMarginBottom;
}

TRect TRepPageDef::PrintableRect() const
{
    // Right and bottom are positions, not sizes: a page 210000 wide and 297000 high with margins
    // of 10000 gives 10000, 10000, 200000, 287000.
    return Rect(mmMarginLeft, mmMarginTop, mmWidth - mmMarginRight, mmHeight - mmMarginBottom);
}

int TRepPageDef::PrintableWidthPixels() const { return screenPixels(PrintableWidth(), false); }
int TRepPageDef::HeightPixels() const { return screenPixels(mmHeight, true); }
int TRepPageDef::WidthPixels() const { return screenPixels(mmWidth, false); }
