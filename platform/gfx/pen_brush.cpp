/*
 * Publishes the stored properties of pens and brushes, copies one pen or brush to another, and
 * translates both into their Qt counterparts. The translations look styles up by enumeration
 * value, so their tables depend on the order in which the enumerations are declared.
 */
#include "platform/gfx/graphicsobject_p.h"

#include "platform/core/rtti.h"

#include <QBrush>
#include <QPen>

namespace {

// Stored in this order.
const bool penAndBrushPublished = [] {
    // The names follow the declaration order of the enumerations, and the defaults repeat the
    // values a new pen or brush starts with.
    PublishProperties<TPen>()
        .integer("Color", &TPen::Color, &TPen::SetColor)
        .byDefault(int(clBlack))
        .enumeration("Mode", &TPen::Mode, &TPen::SetMode, {"pmCopy", "pmNot", "pmXor", "pmMerge", "pmMask"})
        .byDefault(int(pmCopy))
        .enumeration("Style", &TPen::Style, &TPen::SetStyle,
                     {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"})
        .byDefault(int(psSolid))
        .integer("Width", &TPen::Width, &TPen::SetWidth)
        .byDefault(1);
    PublishProperties<TBrush>()
        .integer("Color", &TBrush::Color, &TBrush::SetColor)
        .byDefault(int(clWhite))
        .enumeration("Style", &TBrush::Style, &TBrush::SetStyle,
                     {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross",
                      "bsDiagCross"})
        .byDefault(int(bsSolid));
    return true;
}();

}  // namespace

void TPen::Assign(TPersistent *source)
{
    // Only another pen is copied here; any other source, null included, goes on to the base class.
    if (auto *pen = dynamic_cast<TPen *>(source)) {
        color_ = pen->color_;
        width_ = pen->width_;
        style_ = pen->style_;
        mode_ = pen->mode_;
        // The fields are written directly, so OnChange fires once, when the whole pen is in place,
        // even if nothing differed.
        fire(OnChange, this);
        return;
    }
    TPersistent::Assign(source);
}

QPen toQPen(const TPen &source)
{
    // Indexed by TPenStyle without a range check: psClear (5) gives NoPen, and psInsideFrame (6)
    // is drawn as a plain solid line.
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine,  Qt::DashDotLine,
                                              Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
    QPen pen(toQColor(source.Color()));
    // Qt draws a width of 0 as one pixel whatever the scale. The pen's mode is not carried over.
    pen.setWidth(source.Width());
    pen.setStyle(styles[source.Style()]);
    return pen;
}

void TBrush::Assign(TPersistent *source)
{
    if (auto *brush = dynamic_cast<TBrush *>(source)) {
        color_ = brush->color_;
        style_ = brush->style_;
        fire(OnChange, this);
        return;
    }
    TPersistent::Assign(source);
}

QBrush toQBrush(const TBrush &brush)
{
    // Indexed by TBrushStyle, so a new style needs an entry at its own position: bsClear (1) gives
    // NoBrush.
    static constexpr Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                                Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                                Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(toQColor(brush.Color()), styles[brush.Style()]);
}
