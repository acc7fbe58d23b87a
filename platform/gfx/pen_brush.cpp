#include "platform/gfx/pen_brush.h"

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

QPen TPen::toQPen() const
{
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                              Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                              Qt::SolidLine};
    QPen pen(toQColor(color_));
    pen.setWidth(width_);
    pen.setStyle(styles[style_]);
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

QBrush TBrush::toQBrush() const
{
    static constexpr Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern,
                                                Qt::VerPattern, Qt::FDiagPattern,
                                                Qt::BDiagPattern, Qt::CrossPattern,
                                                Qt::DiagCrossPattern};
    return QBrush(toQColor(color_), styles[style_]);
}
