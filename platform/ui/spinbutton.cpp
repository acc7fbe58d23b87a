/*
 * Builds the control from a plain widget holding two auto-repeating tool buttons that never take
 * the focus. A click goes through SafeCall to UpClick or DownClick, which fire the matching event.
 */
#include "platform/ui/control_p.h"
#include "platform/ui/spinbutton.h"

#include "platform/ui/app.h"

#include <QToolButton>
#include <QWidget>

namespace {

QToolButton *arrowButton(QWidget *parent, Qt::ArrowType arrow)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    return button;
}

// Index 0 is the up button and 1 the down one because the constructor creates them in that order;
// boundsChanged relies on it.
QToolButton *buttonOf(const TSpinButton *spin, int index)
{
    return widgetOf(spin)->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly).at(index);
}

}  // namespace

TSpinButton::TSpinButton(TComponent *AOwner) : TWinControl(AOwner)
{
    auto *peer = new QWidget;
    TControlPrivate::get(this)->setWidget(peer);
    QToolButton *up = arrowButton(peer, Qt::UpArrow);
    QToolButton *down = arrowButton(peer, Qt::DownArrow);
    QObject::connect(up, &QToolButton::clicked, peer, [this] { Application->SafeCall(this, [this] { UpClick(); }); });
    QObject::connect(down, &QToolButton::clicked, peer,
                     [this] { Application->SafeCall(this, [this] { DownClick(); }); });
    SetBounds(0, 0, 20, 25);
}

void TSpinButton::UpClick() { fire(OnUpClick, this); }

void TSpinButton::DownClick() { fire(OnDownClick, this); }

void TSpinButton::boundsChanged(bool resized)
{
    TWinControl::boundsChanged(resized);
    // The lower button takes the odd pixel: a height of 25 gives 12 and 13.
    const int upper = Height() / 2;
    buttonOf(this, 0)->setGeometry(0, 0, Width(), upper);
    buttonOf(this, 1)->setGeometry(0, upper, Width(), Height() - upper);
}
