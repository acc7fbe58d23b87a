#pragma once
// A printer whose text measures do not depend on fonts: every character is CharWidth pixels
// wide, a tab moves to the next multiple of eight characters (or to the given stops), and a
// line is CellHeight pixels high, at a chosen resolution.

#include "reportengine/repMeasure.h"

class FixedWidthPrinter : public TRepMeasuringDevice, public TRepTextMeasurer {
public:
    explicit FixedWidthPrinter(int pixelsPerInch = 100, int charWidth = 10, int cellHeight = 20)
        : ppi_(pixelsPerInch), charWidth_(charWidth), cellHeight_(cellHeight)
    {
    }

    TPoint GetPixelsPerInch() override { return {ppi_, ppi_}; }
    TRepTextMeasurer *GetTextMeasurer() override { return this; }

    void SetFont(TFont *) override {}
    int CellHeight() override { return cellHeight_; }
    int TabbedTextWidth(const String &Text, const std::vector<int> &TabStops) override
    {
        int x = 0;
        for (const char16_t c : Text.utf16()) {
            if (c != u'\t') {
                x += charWidth_;
                continue;
            }
            int next = (x / (8 * charWidth_) + 1) * 8 * charWidth_;
            for (const int stop : TabStops)
                if (stop > x) {
                    next = stop;
                    break;
                }
            x = next;
        }
        return x;
    }

private:
    int ppi_;
    int charWidth_;
    int cellHeight_;
};
