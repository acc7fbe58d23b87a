#include "platform/gfx/graphicsobject_p.h"

#include <QBrush>
#include <QPen>

void TPen::Assign(TPersistent *source)
{
    if (auto *pen = dynamic_cast<TPen *>(source)) {
        color_ = pen->color_;
        width_ = pen->width_;
        style_ = pen->style_;
        mode_ = pen->mode_;
        fire(OnChange, this);
        return;
    }
    TPersistent::Assign(source);
}

QPen toQPen(const TPen &source)
{
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                              Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                              Qt::SolidLine};
    QPen pen(toQColor(source.Color()));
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
    static constexpr Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern,
                                                Qt::VerPattern, Qt::FDiagPattern,
                                                Qt::BDiagPattern, Qt::CrossPattern,
                                                Qt::DiagCrossPattern};
    return QBrush(toQColor(brush.Color()), styles[brush.Style()]);
}
