#pragma once
// Platform side: a widget that the control paints itself (panels, bevels, status bars, images).

#include <QPainter>
#include <QWidget>

#include <functional>

class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(std::function<void(QPainter &)> paint) : paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paint_(painter);
    }

private:
    std::function<void(QPainter &)> paint_;
};

// The platform's 3-D frame: light top-left and dark bottom-right edges (or the reverse).
void drawFrame3D(QPainter &painter, QRect rect, const QColor &topLeft, const QColor &bottomRight,
                 int width);
