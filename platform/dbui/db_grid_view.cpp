/*
 * Translates Qt events into calls on the grid, which keeps the state and makes the decisions.
 * Calls into the grid run through Application->SafeCall with the grid as the object concerned, and
 * positions are in viewport pixels. Painting goes the same way: paintEvent opens a painter on the
 * viewport and the grid draws with it.
 */
#include "platform/ui/control_p.h"
#include "platform/ui/painted_widget_p.h"
#include "platform/dbui/db_grid_view_p.h"

#include "platform/dbui/db_grid.h"
#include "platform/ui/app.h"
#include "platform/ui/keyboard_p.h"
#include "platform/core/qtstring_p.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

GridView::GridView(TDBGrid *grid) : grid_(grid)
{
    setFocusPolicy(Qt::StrongFocus);
    // A click lands on the viewport, but the focus goes to the view itself, whose hasFocus() the
    // grid asks when it paints the selection.
    viewport()->setFocusProxy(this);
    // Moves without a button show the sizing cursor over the title row's column edges.
    viewport()->setMouseTracking(true);
    // The bar's width is taken off at all times, so the columns' room doesn't change with the
    // number of records.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // actionTriggered comes before the bar's value changes, with sliderPosition already moved. The
    // grid gets both, so it can tell a line or page step from a drag.
    QObject::connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
        Application->SafeCall(grid_, [&] { grid_->VerticalScroll(action, verticalScrollBar()->sliderPosition()); });
    });
    // The horizontal bar is an ordinary pixel or column position to Qt, so its new value is
    // enough; the signal also comes when code sets the value.
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
                     [this](int value) { Application->SafeCall(grid_, [&] { grid_->HorizontalScroll(value); }); });
}

QSize GridView::viewSize() const
{
    // This size already leaves out the vertical bar, which is always on, but not the horizontal
    // one, which shows as needed. That one is taken off here when it has a range to scroll: 200
    // high with a bar of 16 leaves 184.
    QSize size = maximumViewportSize();
    const QScrollBar *across = horizontalScrollBar();
    if (across->maximum() > across->minimum())
        size.rheight() -= across->sizeHint().height();
    return size;
}

bool GridView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        String text;
        TRect cell;
        Application->SafeCall(grid_, [&] { text = grid_->CutTextAt(help->pos().x(), help->pos().y(), cell); });
        if (!text.IsEmpty()) {
            // gone once the mouse leaves the cell it tells of
            QToolTip::showText(help->globalPos(), toQString(text), viewport(),
                               QRect(cell.Left, cell.Top, cell.Width(), cell.Height()));
            return true;
        }
        // Over a text that fits, or over no cell, an earlier hint is taken down and the event goes
        // on to the base class.
        QToolTip::hideText();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void GridView::paintEvent(QPaintEvent *)
{
    // A scroll area paints on its viewport, not on itself. The painter lives only for this event.
    TPainter painter(viewport());
    Application->SafeCall(grid_, [&] { grid_->Paint(painter); });
}

void GridView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    Application->SafeCall(grid_, [&] { grid_->ViewResized(); });
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    const TShiftState shift = shiftStateFromQt(event->modifiers());
    Application->SafeCall(grid_, [&] {
        // The grid acts on the press first, so a mouse-down handler finds it after that. Only the
        // left button does this.
        if (event->button() == Qt::LeftButton)
            grid_->MouseDownAt(p.x(), p.y());
        TControlPrivate::get(grid_)->mouseDown(event->button() == Qt::RightButton ? mbRight : mbLeft, shift, p.x(),
                                               p.y());
    });
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    const TShiftState shift = shiftStateFromQt(event->modifiers());
    Application->SafeCall(grid_, [&] {
        // On release the order is reversed: the handler runs before the grid finishes its own
        // work.
        TControlPrivate::get(grid_)->mouseUp(event->button() == Qt::RightButton ? mbRight : mbLeft, shift, p.x(),
                                             p.y());
        if (event->button() == Qt::LeftButton)
            grid_->MouseUpAt(p.x(), p.y());
    });
}

void GridView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    bool overEdge = false;
    // The grid's answer only picks the cursor: the sizing cursor over a column edge, the inherited
    // one elsewhere.
    Application->SafeCall(grid_, [&] { overEdge = grid_->MouseMoveAt(p.x(), p.y()); });
    if (overEdge)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
}

void GridView::mouseDoubleClickEvent(QMouseEvent *)
{
    // Qt sends this in place of the second press, so MouseDownAt has run for the first click only.
    Application->SafeCall(grid_, [&] { TControlPrivate::get(grid_)->dblClick(); });
}

void GridView::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch is 120 units: 240 gives 2 steps, -120 gives -1.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        Application->SafeCall(grid_, [&] { grid_->WheelSteps(steps); });
    // Accepted even without a step, so the wheel doesn't scroll a parent as well.
    event->accept();
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    // The grid handled the keys it wants before Qt saw them; the rest belong to the form.
    event->ignore();
}

void GridView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The highlight depends on the focus, so gaining it needs a repaint, as losing it does below.
    viewport()->update();
}

void GridView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
