#pragma once
// The Qt side of a form: the windows that show it, and the way in for the application, the
// screen and those windows to what the platform does to a form (creation, focus, activation,
// the dialog keys, closing, painting).

#include "platform/ui/control_p.h"
#include "platform/ui/form.h"

class FormWindow;
class MdiClient;
class QMdiSubWindow;
class QMenuBar;
class QWidget;

class TCustomFormPrivate {
public:
    explicit TCustomFormPrivate(TCustomForm *form) : q(form) {}
    static TCustomFormPrivate *get(const TCustomForm *form) { return form->d_.get(); }

    // The top-level window or MDI sub-window that shows the form.
    QWidget *window() const;

    // Loading is over: OnCreate, then the form shows when it is visible or an MDI child.
    void afterCreate() { q->afterCreate(); }
    // OnDestroy, once.
    void doDestroy() { q->doDestroy(); }
    void focusControl(TWinControl *control) { q->focusControl(control); }
    TWinControl *focusedControl() const { return q->focused_; }
    void forgetControl(TWinControl *control) { q->forgetControl(control); }
    void focusArrived(TWinControl *control) { q->focusArrived(control); }
    void exitInPlace(TWinControl *control) { q->exitInPlace(control); }
    bool restoreFocus(TWinControl *arrived) { return q->restoreFocus(arrived); }
    void setActive(bool active) { q->setActive(active); }
    bool dialogKey(WORD key) { return q->dialogKey(key); }
    // The window's close box.
    void closeRequested() { q->closeRequested(); }
    // OnPaintClient on an MDI frame's client area, OnPaint on the form's own.
    void paintClient(QWidget *area);
    void paintForm(QWidget *area);

    TCustomForm *const q;
    FormWindow *formWindow = nullptr;
    QWidget *client = nullptr;
    QMenuBar *menuBar = nullptr;
    MdiClient *mdiArea = nullptr;
    QMdiSubWindow *sub = nullptr;
};
