/*
 * Passes what Qt reports about a form's windows on to the form. Close requests, Enter and Esc that
 * no control took, and painting go through TCustomFormPrivate, while a change of activation goes
 * to the application, which syncs the focus. FormWindow keeps the menu bar above the client widget
 * and places both again on each resize or menu change.
 */
#include "platform/ui/form_window_p.h"

#include "platform/ui/app_p.h"
#include "platform/ui/form_p.h"
#include "platform/ui/keyboard_p.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

FormWindow::FormWindow(TCustomForm *form) : form_(form), client_(new FormClient(form, this))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
}

void FormWindow::setMenuBar(QMenuBar *bar, int height)
{
    menuBar_ = bar;
    menuHeight_ = bar ? height : 0;
    if (bar)
        bar->setParent(this);
    layoutParts();
}

void FormWindow::layoutParts()
{
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, width(), menuHeight_);
        // Qt hides a widget when setParent moves it, so a newly set bar has to be shown again.
        menuBar_->show();
    }
    // With a height of 300 and a menu of 20, the client starts at 20 and is 280 high; without a
    // bar menuHeight_ is 0 and the client fills the window.
    client_->setGeometry(0, menuHeight_, width(), height() - menuHeight_);
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // The platform decides through CloseQuery and OnClose; Qt never closes the window itself.
    event->ignore();
    TCustomFormPrivate::get(form_)->closeRequested();
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys the focused control left alone arrive here: Enter and Esc for the dialog buttons.
    const WORD vk = vkFromQtKey(event->key());
    if ((vk == VK_RETURN || vk == VK_ESCAPE) && event->modifiers() == Qt::NoModifier) {
        bool clicked = false;
        Application->SafeCall(form_, [&] { clicked = TCustomFormPrivate::get(form_)->dialogKey(vk); });
        if (clicked)
            return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        TApplicationPrivate::syncFocus();
}

FormClient::FormClient(TCustomForm *form, QWidget *parent) : QWidget(parent), form_(form) {}

void FormClient::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    TCustomFormPrivate::get(form_)->paintForm(this);
}

MdiClient::MdiClient(TCustomForm *form, QWidget *parent) : QMdiArea(parent), form_(form)
{
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
}

void MdiClient::paintEvent(QPaintEvent *event)
{
    QMdiArea::paintEvent(event);
    // A QMdiArea is a scroll area whose visible surface is its viewport, so the form paints there,
    // over the background the base class has just drawn.
    TCustomFormPrivate::get(form_)->paintClient(viewport());
}
