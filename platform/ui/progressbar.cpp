/*
 * Wraps a Qt progress bar as a control; range and position are kept in the Qt widget alone and
 * read back from it.
 */
#include "platform/ui/control_p.h"
#include "platform/ui/progressbar.h"

#include <QProgressBar>

#include <algorithm>

namespace {
QProgressBar *barOf(const TProgressBar *bar) { return static_cast<QProgressBar *>(widgetOf(bar)); }
}  // namespace

TProgressBar::TProgressBar(TComponent *AOwner) : TWinControl(AOwner)
{
    auto *bar = new QProgressBar;
    bar->setTextVisible(false);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setRange(0, 100);
    bar->setValue(0);
    TControlPrivate::get(this)->setWidget(bar);
    SetBounds(0, 0, 150, 16);
}

int TProgressBar::Min() const { return barOf(this)->minimum(); }
void TProgressBar::SetMin(int value) { barOf(this)->setMinimum(value); }
int TProgressBar::Max() const { return barOf(this)->maximum(); }
void TProgressBar::SetMax(int value) { barOf(this)->setMaximum(value); }
int TProgressBar::Position() const { return barOf(this)->value(); }
// Qt ignores a value outside its range, so it is clamped first: 120 in a range of 0 to 100 becomes
// 100. The inner max keeps the upper bound from falling below the lower one, which std::clamp does
// not allow.
void TProgressBar::SetPosition(int value) { barOf(this)->setValue(std::clamp(value, Min(), std::max(Min(), Max()))); }
