#pragma once
// TRepPageDef: the size and margins of a page, in thousandths of a millimetre. Every generated
// page carries one; the engine reads its printable area from it.

#include "platform/core/object.h"
#include "platform/gfx/types.h"

class TRepPageDef : public TPersistent {
public:
    int mmHeight = 0;
    int mmWidth = 0;
    int mmMarginLeft = 0;
    int mmMarginRight = 0;
    int mmMarginTop = 0;
    int mmMarginBottom = 0;

    // Copies the six measures of another page definition; any other source raises the
    // platform's assignment error.
    void Assign(TPersistent *Source) override;
    bool SameAs(const TRepPageDef &Other) const;

    // The area inside the margins.
    TRect PrintableRect() const;
    int PrintableHeight() const { return mmHeight - mmMarginTop - mmMarginBottom; }
    int PrintableWidth() const { return mmWidth - mmMarginLeft - mmMarginRight; }

    // In screen pixels, cut toward zero.
    int PrintableWidthPixels() const;
    int HeightPixels() const;
    int WidthPixels() const;
};
