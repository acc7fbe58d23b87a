/*
 * Paints a box through the program's OnPaint handler and turns a left button release into a click.
 * The inner widget lends its QPainter to the box's canvas and sets the clip rectangle just before
 * the handler runs, then takes both back.
 */
#include "platform/ui/control_p.h"
#include "platform/ui/paintbox.h"

#include "platform/gfx/canvas_p.h"
#include "platform/gfx/graphicsobject_p.h"
#include "platform/ui/app.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

class PaintBoxWidget : public QWidget {
public:
    explicit PaintBoxWidget(TPaintBox *box) : box_(box) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        const QRect r = event->rect();
        // What OnPaint leaves is the box's colour.
        if (box_->FillsBackground())
            painter.fillRect(r, toQColor(box_->Color()));
        // QRect's right() is the last pixel inside, while the box's rectangle ends one past it:
        // left 10 and width 5 give right() 14 and an edge of 15.
        box_->clipRect_ = Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        TCanvasPrivate::get(&box_->canvas_)->painter = &painter;
        Application->SafeCall(box_, [this] { fire(box_->OnPaint, box_); });
        // The painter is a local of this call, so the canvas must not keep its address.
        TCanvasPrivate::get(&box_->canvas_)->painter = nullptr;
        box_->clipRect_ = TRect();
    }

private:
    TPaintBox *box_;
};

TPaintBox::TPaintBox(TComponent *AOwner) : TGraphicControl(AOwner)
{
    TControlPrivate::get(this)->setWidget(new PaintBoxWidget(this));
    SetBounds(0, 0, 105, 105);
}

TPaintBox::~TPaintBox() = default;

void TPaintBox::RepaintRect(const TRect &Rect)
{
    widgetOf(this)->repaint(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()));
}

void TPaintBox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    // A release after dragging off the box does not click it.
    if (Button == mbLeft && X >= 0 && Y >= 0 && X < Width() && Y < Height())
        Click();
}
