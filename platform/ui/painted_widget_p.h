#pragma once
// Platform side: a widget that the control paints itself (panels, bevels, status bars, images).

#include <QPainter>
#include <QWidget>

#include <functional>

// The painter a control's own painting code draws with: Qt's, under a name of the platform's so
// that the controls' public headers can declare that code without naming Qt.
class TPainter : public QPainter {
public:
    using QPainter::QPainter;
};

class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(std::function<void(TPainter &)> paint) : paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        TPainter painter(this);
        paint_(painter);
    }

private:
    std::function<void(TPainter &)> paint_;
};

// The platform's 3-D frame: light top-left and dark bottom-right edges (or the reverse).
void drawFrame3D(QPainter &painter, QRect rect, const QColor &topLeft, const QColor &bottomRight, int width);
