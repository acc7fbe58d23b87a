/*
 * Shows contents that can be larger than the box and decides itself when each scroll bar appears.
 * A change of range, visibility, border or box size leads to updateScrollBars, which sets the bar
 * policies, sizes the contents widget and realigns the controls if that size changed. The scroll
 * positions are kept by Qt's own bars.
 */
#include "platform/ui/control_p.h"
#include "platform/ui/scrollbox.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// The box's window: the contents are sized by the platform, and a new size of the box lays them
// out again.
class ScrollArea : public QScrollArea {
public:
    explicit ScrollArea(std::function<void()> resized) : resized_(std::move(resized))
    {
        // Keeps Qt from fitting the contents to the viewport, which would undo the size set by
        // updateScrollBars.
        setWidgetResizable(false);
        setWidget(new QWidget);
        widget()->setAutoFillBackground(false);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        resized_();
    }

private:
    std::function<void()> resized_;
};

ScrollArea *areaOf(const TScrollBox *box) { return static_cast<ScrollArea *>(widgetOf(box)); }

QScrollBar *barOf(const TScrollBox *box, bool vertical)
{
    return vertical ? areaOf(box)->verticalScrollBar() : areaOf(box)->horizontalScrollBar();
}

}  // namespace

void TControlScrollBar::SetRange(int value)
{
    range_ = std::max(0, value);
    box_->updateScrollBars();
}

int TControlScrollBar::Position() const { return barOf(box_, vertical_)->value(); }

// Qt limits the value to the bar's current range, so Position may read back a different number.
void TControlScrollBar::SetPosition(int value) { barOf(box_, vertical_)->setValue(value); }

void TControlScrollBar::SetVisible(bool value)
{
    visible_ = value;
    box_->updateScrollBars();
}

bool TControlScrollBar::IsScrollBarVisible() const
{
    const QScrollArea *area = areaOf(box_);
    // Reads the policy and not the bar's visible state, so the answer also holds while the box
    // itself is hidden.
    return (vertical_ ? area->verticalScrollBarPolicy() : area->horizontalScrollBarPolicy()) == Qt::ScrollBarAlwaysOn;
}

TScrollBox::TScrollBox(TComponent *AOwner) : TWinControl(AOwner)
{
    auto *area = new ScrollArea([this] { updateScrollBars(); });
    TControlPrivate::get(this)->setWidget(area);
    TControlPrivate::get(this)->client = area->widget();
    SetBounds(0, 0, 185, 41);
    // Has to follow setWidget, because it reaches the scroll area through the control's widget.
    SetBorderStyle(bsSingle);
}

TScrollBox::~TScrollBox() = default;

void TScrollBox::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    areaOf(this)->setFrameShape(style == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
    updateScrollBars();
}

int TScrollBox::ClientWidth() const { return areaOf(this)->viewport()->width(); }

int TScrollBox::ClientHeight() const { return areaOf(this)->viewport()->height(); }

// Uses the size of the whole contents and not of the viewport, so aligned controls also span the
// part scrolled out of view.
TRect TScrollBox::alignRect() const
{
    const QWidget *contents = areaOf(this)->widget();
    return Rect(0, 0, contents->width(), contents->height());
}

void TScrollBox::updateScrollBars()
{
    ScrollArea *area = areaOf(this);
    // This is the viewport's size as if no bar were shown, so the outcome does not depend on the
    // bars left from the previous call.
    const QSize full = area->maximumViewportSize();
    const int barWidth = area->verticalScrollBar()->sizeHint().width();
    const int barHeight = area->horizontalScrollBar()->sizeHint().height();
    bool horizontal = horz_.Visible() && horz_.Range() > full.width();
    bool vertical = vert_.Visible() && vert_.Range() > full.height();
    // A bar that shows takes room from the other direction, which may then need its own.
    int width = full.width() - (vertical ? barWidth : 0);
    int height = full.height() - (horizontal ? barHeight : 0);
    // With a view of 100 by 100, bars 16 thick and ranges of 90 and 150, the vertical bar leaves a
    // width of 84; 90 no longer fits, so the horizontal bar shows too and the height drops to 84.
    if (!horizontal && horz_.Visible() && horz_.Range() > width) {
        horizontal = true;
        height = full.height() - barHeight;
    }
    if (!vertical && vert_.Visible() && vert_.Range() > height) {
        vertical = true;
        width = full.width() - barWidth;
    }
    area->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A direction with a bar takes its full range, the other the room that is left, which is held
    // at zero in a box smaller than a bar.
    const QSize contents(horizontal ? horz_.Range() : std::max(0, width),
                         vertical ? vert_.Range() : std::max(0, height));
    if (area->widget()->size() != contents) {
        area->widget()->resize(contents);
        Realign();
    }
}
