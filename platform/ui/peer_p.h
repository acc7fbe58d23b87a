#pragma once
// Platform side: the link from Qt widgets back to the controls, and the filter that turns the
// peers' Qt events into the controls' platform events.

#include <QObject>

class QWidget;
class TControl;

namespace peer {
void bind(QWidget *widget, TControl *control);
void unbind(QWidget *widget);
TControl *controlOf(const QWidget *widget);

// Installed on every peer: mouse, double click, resize and context menu.
class EventFilter : public QObject {
public:
    static EventFilter *instance();
    bool eventFilter(QObject *watched, QEvent *event) override;
};
}  // namespace peer
