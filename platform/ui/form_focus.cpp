// The form's side of the focus: ActiveControl, OnEnter/OnExit along the container chain,
// activation, and the dialog keys.
#include "platform/ui/form_p.h"

#include "platform/ui/app_p.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form_window_p.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

// Focus and activation ----------------------------------------------------------------------------------

void TCustomForm::SetActiveControl(TWinControl *control)
{
    if (!control) {
        wanted_ = nullptr;
        return;
    }
    if (Visible() && !creating_ && control->CanFocus())
        focusControl(control);
    else
        wanted_ = control;
}

void TCustomForm::forgetControl(TWinControl *control)
{
    if (focused_ == control)
        focused_ = nullptr;
    if (wanted_ == control)
        wanted_ = nullptr;
}

void TCustomForm::focusControl(TWinControl *control)
{
    if (showing_ || !d_->window()->isVisible()) {
        wanted_ = control;
        return;
    }
    wanted_ = nullptr;
    if (d_->sub)
        d_->sub->mdiArea()->setActiveSubWindow(d_->sub);
    else if (!d_->formWindow->isActiveWindow())
        d_->formWindow->activateWindow();
    // Qt moves the focus at once only inside the active window; elsewhere the move is recorded
    // for the platform here. Inside it the move has been handled, exit checks and all, by the
    // time setFocus returns, even when a check's message box took the activation meanwhile.
    const bool movedByQt = d_->window()->isActiveWindow();
    // The style frames a focused list or button only in a window the keyboard moved in; the
    // program putting the keyboard somewhere is such a move, or the clerk would not see where.
    d_->window()->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget *w = focusWidgetOf(control))
        w->setFocus(Qt::OtherFocusReason);
    if (!movedByQt)
        focusArrived(control);
}

namespace {
std::vector<TWinControl *> chainOf(TWinControl *control, const TCustomForm *form)
{
    std::vector<TWinControl *> chain;
    for (TWinControl *c = control; c && c != form; c = c->Parent())
        chain.push_back(c);
    return chain;  // the control first, then its containers
}
}  // namespace

void TCustomForm::enterFrom(TWinControl *common, TWinControl *to)
{
    auto chain = chainOf(to, this);
    auto stop = std::find(chain.begin(), chain.end(), common);
    for (auto it = std::make_reverse_iterator(stop); it != chain.rend(); ++it)
        (*it)->DoEnter();
}

bool TCustomForm::restoreFocus(TWinControl *arrived)
{
    if (showing_ || !focused_ || arrived == focused_ || !focused_->CanFocus())
        return false;
    QWidget *w = focusWidgetOf(focused_);
    if (!w)
        return false;
    w->setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

void TCustomForm::focusArrived(TWinControl *control)
{
    if (showing_ || !control || control == this || control == focused_)
        return;
    if (changingFocus_) {
        // A handler moved the focus while the previous move was running: record it only.
        focused_ = control;
        return;
    }
    TWinControl *old = focused_;
    TWinControl *common = nullptr;
    {
        auto oldChain = chainOf(old, this);
        for (TWinControl *c = control; c && c != this && !common; c = c->Parent())
            if (std::find(oldChain.begin(), oldChain.end(), c) != oldChain.end())
                common = c;
    }
    changingFocus_ = true;
    focused_ = control;
    wanted_ = nullptr;
    try {
        if (old)
            for (TWinControl *c : chainOf(old, this)) {
                if (c == common)
                    break;
                c->DoExit();
            }
    } catch (Exception &e) {
        // A failed exit check keeps the focus where it was.
        changingFocus_ = false;
        focused_ = old;
        if (old && focusWidgetOf(old))
            focusWidgetOf(old)->setFocus(Qt::OtherFocusReason);
        Application->HandleException(old, e);
        return;
    }
    changingFocus_ = false;
    if (focused_ != control)
        return;  // the exit handler sent the focus elsewhere; that move stands as it is
    Application->SafeCall(control, [&] { enterFrom(common, control); });
}

void TCustomForm::exitInPlace(TWinControl *control)
{
    if (changingFocus_ || control != focused_)
        return;
    changingFocus_ = true;
    try {
        control->DoExitInPlace();
    } catch (...) {
        changingFocus_ = false;
        throw;
    }
    changingFocus_ = false;
}

void TCustomForm::setActive(bool active)
{
    if (active_ == active)
        return;
    active_ = active;
    Application->SafeCall(this, [&] { active ? Activate() : Deactivate(); });
}

void TCustomForm::Activate() { fire(OnActivate, this); }

void TCustomForm::Deactivate() { fire(OnDeactivate, this); }

bool TCustomForm::dialogKey(WORD key)
{
    std::vector<TWinControl *> list;
    GetTabOrderList(list);
    for (TWinControl *c : list) {
        auto *button = dynamic_cast<TButton *>(c);
        if (!button || !button->CanFocus())
            continue;
        if ((key == VK_RETURN && button->Default()) || (key == VK_ESCAPE && button->Cancel())) {
            button->Click();
            return true;
        }
    }
    return false;
}

void PostNextDlgCtl(bool previous)
{
    QTimer::singleShot(0, qApp, [previous] {
        TCustomForm *form = Screen->ActiveForm();
        if (!form)
            return;
        Application->SafeCall(
            form, [&] { form->SelectNext(TCustomFormPrivate::get(form)->focusedControl(), !previous, true); });
    });
}
