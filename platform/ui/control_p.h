#pragma once
// The Qt side of controls: each control's peer widget, where its children's peers live, which
// widget takes its focus, and the way in for the events Qt delivers to the peer. The platform's
// sources and tests include this; business code sees only control.h.

#include "platform/ui/control.h"

#include <functional>

class QWidget;

class TControlPrivate {
public:
    explicit TControlPrivate(TControl *control) : q(control) {}
    static TControlPrivate *get(const TControl *control) { return control->d_.get(); }

    // The peer: made by the control's constructor and owned by the control.
    void setWidget(QWidget *peer);

    // Qt's input, delivered to the control's handlers.
    void mouseDown(TMouseButton button, TShiftState shift, int x, int y) { q->MouseDown(button, shift, x, y); }
    void mouseUp(TMouseButton button, TShiftState shift, int x, int y) { q->MouseUp(button, shift, x, y); }
    void mouseMove(TShiftState shift, int x, int y) { q->MouseMove(shift, x, y); }
    void dblClick() { q->DblClick(); }
    void peerResized(int width, int height) { q->peerResized(width, height); }

    TControl *const q;
    QWidget *widget = nullptr;
    // Where child controls' peers live (a form's client area, a tab strip's page); null: the peer.
    QWidget *client = nullptr;
    // The widget that takes the focus for the control (a radio group's checked button); empty:
    // the peer.
    std::function<QWidget *()> focusTarget;
    // Whether the control takes Tab itself instead of moving the focus; empty: it does not.
    std::function<bool()> takesTab;
};

inline QWidget *widgetOf(const TControl *control) { return TControlPrivate::get(control)->widget; }
QWidget *clientWidgetOf(const TControl *control);
QWidget *focusWidgetOf(const TControl *control);
bool wantsTab(const TControl *control);
