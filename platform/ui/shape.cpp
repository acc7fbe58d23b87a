/*
 * Gives the shape a widget whose paint event lends a QPainter to a temporary canvas and draws one
 * rectangle with the shape's pen and brush. A change to either one schedules a repaint through its
 * OnChange.
 */
#include "platform/ui/control_p.h"
#include "platform/ui/shape.h"

#include "platform/gfx/canvas.h"
#include "platform/gfx/canvas_p.h"

#include <QPainter>
#include <QWidget>

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(TShape *shape) : shape_(shape) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        TCanvas canvas;
        TCanvasPrivate::get(&canvas)->painter = &painter;
        canvas.Pen()->Assign(&shape_->pen_);
        canvas.Brush()->Assign(&shape_->brush_);
        // A wide pen stays inside the shape: its middle runs half its width in from the edge.
        const int pen = shape_->pen_.Width(), at = pen / 2;
        // A 3-pixel pen on a 65-pixel side gives at 1 and shrink 2, so the rectangle runs from 1
        // to 64.
        const int shrink = pen == 0 ? 0 : pen - 1;
        canvas.Rectangle(at, at, at + width() - shrink, at + height() - shrink);
        TCanvasPrivate::get(&canvas)->painter = nullptr;
    }

private:
    TShape *shape_;
};

TShape::TShape(TComponent *AOwner) : TGraphicControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(new ShapeWidget(this));
    SetBounds(0, 0, 65, 65);
    const auto repaint = [this](TObject *) { widgetOf(this)->update(); };
    pen_.OnChange = repaint;
    brush_.OnChange = repaint;
}

TShape::~TShape() = default;
