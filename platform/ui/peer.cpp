/*
 * Links Qt widgets to their controls and passes the widgets' events on as control events. Binding
 * records the pair in a shared map and installs one common filter, which looks the control up
 * again for each event. Unbinding removes only the map entry, after which the filter lets that
 * widget's events pass untouched. An event is held back from the widget only when it asks for a
 * context menu and the control has one.
 */
#include "platform/ui/peer_p.h"

#include "platform/ui/app.h"
#include "platform/ui/control_p.h"
#include "platform/ui/keyboard_p.h"
#include "platform/ui/menus.h"

#include <QContextMenuEvent>
#include <QHash>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWidget>

namespace peer {

namespace {
QHash<const QWidget *, TControl *> &registry()
{
    static QHash<const QWidget *, TControl *> map;
    return map;
}

TMouseButton buttonOf(Qt::MouseButton b)
{
    if (b == Qt::RightButton)
        return mbRight;
    if (b == Qt::MiddleButton)
        return mbMiddle;
    // Any other button, such as the extra side buttons of a mouse, is reported as the left one.
    return mbLeft;
}

// Qt's buttons() tells what is held after the event, so a press includes its own button and a
// release does not: letting go of left while right is down gives ssRight alone.
TShiftState shiftOf(const QMouseEvent *e)
{
    TShiftState s = shiftStateFromQt(e->modifiers());
    if (e->buttons() & Qt::LeftButton)
        s.Include(ssLeft);
    if (e->buttons() & Qt::RightButton)
        s.Include(ssRight);
    if (e->buttons() & Qt::MiddleButton)
        s.Include(ssMiddle);
    return s;
}
}  // namespace

void bind(QWidget *widget, TControl *control)
{
    registry().insert(widget, control);
    widget->installEventFilter(EventFilter::instance());
}

// The map holds bare pointers and does not notice a widget's end, so the entry has to be removed
// before the widget's address can be used again.
void unbind(QWidget *widget) { registry().remove(widget); }

// Climbs through the parents, so an unbound inner widget yields the control of its nearest bound
// ancestor; null when there is none.
TControl *controlOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (TControl *c = registry().value(w))
            return c;
    }
    return nullptr;
}

EventFilter *EventFilter::instance()
{
    static EventFilter filter;
    return &filter;
}

bool EventFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The cast is unchecked and holds because bind installs the filter on widgets only.
    auto *widget = static_cast<QWidget *>(watched);
    TControl *control = registry().value(widget);
    if (!control)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        const QPoint p = e->position().toPoint();
        Application->SafeCall(control, [&] {
            TControlPrivate::get(control)->mouseDown(buttonOf(e->button()), shiftOf(e), p.x(), p.y());
        });
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        const QPoint p = e->position().toPoint();
        Application->SafeCall(
            control, [&] { TControlPrivate::get(control)->mouseUp(buttonOf(e->button()), shiftOf(e), p.x(), p.y()); });
        break;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        const QPoint p = e->position().toPoint();
        Application->SafeCall(control, [&] { TControlPrivate::get(control)->mouseMove(shiftOf(e), p.x(), p.y()); });
        break;
    }
    case QEvent::MouseButtonDblClick:
        Application->SafeCall(control, [&] { TControlPrivate::get(control)->dblClick(); });
        break;
    case QEvent::Resize: {
        auto *e = static_cast<QResizeEvent *>(event);
        TControlPrivate::get(control)->peerResized(e->size().width(), e->size().height());
        break;
    }
    case QEvent::Enter:
        // The long part of the hint under the mouse goes to the application (status bar).
        Application->SetHint(GetLongHint(control->Hint()));
        break;
    case QEvent::Leave: Application->SetHint(String()); break;
    case QEvent::ContextMenu:
        if (TPopupMenu *menu = control->PopupMenu()) {
            auto *e = static_cast<QContextMenuEvent *>(event);
            // The menu's handlers learn which control it pops up on.
            menu->PopupComponent = control;
            Application->SafeCall(control, [&] { menu->Popup(e->globalPos().x(), e->globalPos().y()); });
            // Returning true keeps the request from the widget's own context menu handling.
            return true;
        }
        break;
    default: break;
    }
    return false;
}

}  // namespace peer
