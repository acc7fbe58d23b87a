#include "platform/ui/form.h"

#include "platform/core/qtstring.h"
#include "platform/ui/app.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form_window.h"
#include "platform/ui/menus.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMdiSubWindow>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

// Frees a Qt object once the current handlers have returned (Qt's deleteLater waits for an
// event loop level that our own loops may never return to).
void freeLater(QObject *object)
{
    QTimer::singleShot(0, qApp, [guard = QPointer<QObject>(object)] { delete guard.data(); });
}

TCustomForm *formOfSub(QMdiSubWindow *sub)
{
    return sub ? dynamic_cast<TCustomForm *>(TControl::fromWidget(sub->widget())) : nullptr;
}

TCustomForm *findMdiFrame()
{
    if (Application->MainForm() && Application->MainForm()->FormStyle() == fsMDIForm)
        return Application->MainForm();
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->FormStyle() == fsMDIForm)
            return Screen->Forms(i);
    return nullptr;
}

}  // namespace

TCustomForm::TCustomForm(TComponent *AOwner) : TWinControl(AOwner)
{
    window_ = new FormWindow(this);
    client_ = window_->client();
    setWidget(window_);
    setVisibleField(false);
    SetColor(clBtnFace);
    canvas_.Font()->Assign(Font());
    SetBounds(0, 0, 320, 240);
    Screen->addForm(this);
}

TCustomForm::~TCustomForm()
{
    doDestroy();
    Screen->removeForm(this);
    Application->forgetForm(this);
    if (mdiArea_) {
        // Children outlive their frame's window as hidden top-level windows.
        for (QMdiSubWindow *sub : mdiArea_->subWindowList())
            if (TCustomForm *child = formOfSub(sub))
                child->unhost();
    }
    window_->hide();
    if (sub_) {
        sub_->setWidget(nullptr);
        window_->setParent(nullptr);
        sub_->hide();
        freeLater(sub_);
        sub_ = nullptr;
    }
}

void TCustomForm::afterCreate()
{
    creating_ = false;
    Application->SafeCall(this, [this] { fire(OnCreate, this); });
    if (formStyle_ == fsMDIChild || Visible()) {
        setVisibleField(false);
        Show();
    }
}

void TCustomForm::doDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    Application->SafeCall(this, [this] { fire(OnDestroy, this); });
}

QWidget *TCustomForm::clientWidget() const { return client_; }

QWidget *TCustomForm::window() const
{
    return sub_ ? static_cast<QWidget *>(sub_) : static_cast<QWidget *>(window_);
}

// Frame metrics ------------------------------------------------------------------------------------

int TCustomForm::frameWidth() const
{
    switch (borderStyle_) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return 4;
    default: return 3;
    }
}

int TCustomForm::captionHeight() const
{
    switch (borderStyle_) {
    case bsNone: return 0;
    case bsToolWindow:
    case bsSizeToolWin: return 16;
    default: return 19;
    }
}

int TCustomForm::menuHeight() const { return menuBar_ ? 19 : 0; }

int TCustomForm::ClientWidth() const { return std::max(0, Width() - 2 * frameWidth()); }

int TCustomForm::ClientHeight() const
{
    return std::max(0, Height() - 2 * frameWidth() - captionHeight() - menuHeight());
}

void TCustomForm::applyBounds()
{
    const int innerW = ClientWidth();
    const int innerH = ClientHeight() + menuHeight();
    if (sub_) {
        const QMargins m = sub_->contentsMargins();
        const int title = sub_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub_);
        sub_->setGeometry(Left(), Top(), innerW + m.left() + m.right(),
                          innerH + std::max(m.top(), title) + m.bottom());
        window_->resize(innerW, innerH);
    } else {
        window_->move(Left(), Top());
        window_->resize(innerW, innerH);
    }
}

void TCustomForm::peerResized(int width, int height)
{
    const int outerW = width + 2 * frameWidth();
    const int outerH = height + 2 * frameWidth() + captionHeight();
    const QPoint pos = sub_ ? sub_->pos() : window_->pos();
    const TRect r = Bounds(pos.x(), pos.y(), outerW, outerH);
    if (r.Width() == Width() && r.Height() == Height())
        return;
    setBoundsField(r);
    boundsChanged(true);
}

TRect TCustomForm::AlignControls()
{
    const TRect rest = TWinControl::AlignControls();
    if (mdiArea_)
        mdiArea_->setGeometry(rest.Left, rest.Top, rest.Width(), rest.Height());
    return rest;
}

void TCustomForm::SetMinTrackSize(int width, int height)
{
    minTrackW_ = width;
    minTrackH_ = height;
    applyTrackSizes();
}

void TCustomForm::SetMaxTrackSize(int width, int height)
{
    maxTrackW_ = width;
    maxTrackH_ = height;
    applyTrackSizes();
}

void TCustomForm::applyTrackSizes()
{
    const int dw = 2 * frameWidth();
    const int dh = 2 * frameWidth() + captionHeight();
    window_->setMinimumSize(minTrackW_ > 0 ? std::max(0, minTrackW_ - dw) : 0,
                            minTrackH_ > 0 ? std::max(0, minTrackH_ - dh) : 0);
    window_->setMaximumSize(maxTrackW_ > 0 ? std::max(0, maxTrackW_ - dw) : QWIDGETSIZE_MAX,
                            maxTrackH_ > 0 ? std::max(0, maxTrackH_ - dh) : QWIDGETSIZE_MAX);
}

// Style, caption, menu ---------------------------------------------------------------------------

void TCustomForm::setText(const String &text)
{
    TWinControl::setText(text);
    window_->setWindowTitle(toQString(text));
    if (sub_)
        sub_->setWindowTitle(toQString(text));
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style)
{
    if (borderStyle_ == style)
        return;
    const int oldW = ClientWidth(), oldH = ClientHeight();
    borderStyle_ = style;
    // The client area keeps its size, as the window is created anew around it.
    setBoundsField(Bounds(Left(), Top(), 0, 0));
    SetBounds(Left(), Top(), oldW + 2 * frameWidth(), oldH + 2 * frameWidth() + captionHeight() + menuHeight());
    applyWindowFlags();
    applyTrackSizes();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons)
{
    borderIcons_ = icons;
    applyWindowFlags();
}

void TCustomForm::applyWindowFlags()
{
    Qt::WindowFlags flags = sub_ ? Qt::SubWindow : (borderStyle_ == bsDialog ? Qt::Dialog : Qt::Window);
    if (borderStyle_ == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_.Contains(biSystemMenu))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_.Contains(biMinimize) && borderStyle_ != bsDialog)
            flags |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_.Contains(biMaximize) && borderStyle_ != bsDialog)
            flags |= Qt::WindowMaximizeButtonHint;
        if (borderIcons_.Contains(biHelp))
            flags |= Qt::WindowContextHelpButtonHint;
    }
    if (formStyle_ == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    QWidget *target = sub_ ? static_cast<QWidget *>(sub_) : static_cast<QWidget *>(window_);
    const bool wasVisible = target->isVisible();
    target->setWindowFlags(flags);
    if (wasVisible)
        target->show();
}

void TCustomForm::SetFormStyle(TFormStyle style)
{
    if (formStyle_ == style)
        return;
    const TFormStyle old = formStyle_;
    formStyle_ = style;
    if (style == fsMDIForm && !mdiArea_) {
        mdiArea_ = new MdiClient(this, client_);
        mdiArea_->lower();
        QObject::connect(mdiArea_, &QMdiArea::subWindowActivated, mdiArea_,
                         [](QMdiSubWindow *) { Screen->syncFocus(); });
        Realign();
        mdiArea_->show();
    } else if (old == fsMDIForm && mdiArea_) {
        delete mdiArea_;
        mdiArea_ = nullptr;
    }
    if (creating_)
        return;
    // Switching while running moves the window to its new host and keeps it shown or hidden.
    const bool wasShown = window()->isVisible();
    if (style == fsMDIChild || old == fsMDIChild) {
        window()->hide();
        host();
        applyBounds();
        if (wasShown) {
            if (sub_)
                sub_->show();
            else
                window_->show();
        }
    } else {
        applyWindowFlags();
    }
}

void TCustomForm::host()
{
    if (formStyle_ == fsMDIChild) {
        if (sub_)
            return;
        TCustomForm *frame = findMdiFrame();
        if (!frame || !frame->mdiArea_)
            throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
        window_->hide();
        window_->setParent(nullptr);
        sub_ = frame->mdiArea_->addSubWindow(window_);
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        sub_->setWindowTitle(toQString(Caption()));
        applyColor();  // the sub-window hands its own palette down
        QPixmap noIcon(1, 1);
        noIcon.fill(Qt::transparent);
        sub_->setWindowIcon(QIcon(noIcon));
        // The form's size first: showing lays the widget out in the sub-window, whose default
        // size would otherwise come back through peerResized as the form's own.
        applyBounds();
        window_->show();
        applyWindowFlags();
    } else {
        unhost();
    }
}

void TCustomForm::unhost()
{
    if (!sub_)
        return;
    QMdiSubWindow *sub = sub_;
    sub_ = nullptr;
    sub->hide();
    sub->setWidget(nullptr);
    window_->setParent(nullptr);
    if (sub->mdiArea())
        sub->mdiArea()->removeSubWindow(sub);
    freeLater(sub);
    applyWindowFlags();
}

void TCustomForm::SetMenu(TMainMenu *menu)
{
    menu_ = menu;
    if (menuBar_) {
        window_->setMenuBar(nullptr, 0);
        delete menuBar_;
        menuBar_ = nullptr;
    }
    if (menu) {
        menuBar_ = menu->createMenuBar();
        window_->setMenuBar(menuBar_, menuHeight());
    }
    applyBounds();
    Realign();
}

void TCustomForm::SetWindowMenu(TMenuItem *item)
{
    if (windowMenu_)
        windowMenu_->beforePopup = nullptr;
    windowMenu_ = item;
    if (!item)
        return;
    item->beforePopup = [this, item](QMenu *menu) {
        // The menu's own items, then the current list of children.
        menu->clear();
        for (int i = 0; i < item->Count(); ++i)
            menu->addAction(item->Items(i)->action());
        const int count = MDIChildCount();
        if (count > 0)
            menu->addSeparator();
        for (int i = 0; i < count; ++i) {
            TCustomForm *child = MDIChildren(i);
            QAction *entry = menu->addAction(QString("&%1 %2").arg(i + 1).arg(toQString(child->Caption())));
            entry->setCheckable(true);
            entry->setChecked(child == ActiveMDIChild());
            QObject::connect(entry, &QAction::triggered, entry, [this, child] {
                if (Screen->hasForm(child))
                    Application->SafeCall(child, [child] { child->Show(); });
            });
        }
    };
}

// Showing ---------------------------------------------------------------------------------------------

void TCustomForm::placeOnFirstShow()
{
    shownOnce_ = true;
    TCustomForm *centreOn = nullptr;
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
        return;
    case poMainFormCenter: centreOn = Application->MainForm(); break;
    case poOwnerFormCenter: centreOn = dynamic_cast<TCustomForm *>(Owner()); break;
    default: return;
    }
    if (!centreOn || centreOn == this) {
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
        return;
    }
    SetBounds(centreOn->Left() + (centreOn->Width() - Width()) / 2,
              centreOn->Top() + (centreOn->Height() - Height()) / 2, Width(), Height());
}

void TCustomForm::showWindow()
{
    host();
    if (!shownOnce_)
        placeOnFirstShow();
    applyBounds();
    Realign();
    fire(OnShow, this);
    QWidget *w = window();
    switch (windowState_) {
    case wsMaximized: w->showMaximized(); break;
    case wsMinimized: w->showMinimized(); break;
    case wsNormal: w->show(); break;
    }
    w->raise();
    if (sub_)
        sub_->mdiArea()->setActiveSubWindow(sub_);
    else
        window_->activateWindow();
    if (wanted_ && wanted_->CanFocus())
        focusControl(wanted_);
    else if (!focused_)
        if (TWinControl *first = FindNextControl(nullptr, true, true, false))
            first->focusWidget()->setFocus(Qt::TabFocusReason);
}

void TCustomForm::SetVisible(bool visible)
{
    if (creating_) {
        setVisibleField(visible);
        return;
    }
    if (visible == Visible())
        return;
    setVisibleField(visible);
    if (visible) {
        try {
            showWindow();
        } catch (...) {
            setVisibleField(false);
            throw;
        }
        return;
    }
    fire(OnHide, this);
    window()->hide();
    Screen->syncFocus();
}

void TCustomForm::Show()
{
    SetVisible(true);
    BringToFront();
}

void TCustomForm::BringToFront()
{
    if (!Visible() || creating_)
        return;
    window()->raise();
    if (sub_)
        sub_->mdiArea()->setActiveSubWindow(sub_);
    else
        window_->activateWindow();
}

TWindowState TCustomForm::WindowState() const
{
    const QWidget *w = window();
    if (!w->isVisible())
        return windowState_;
    if (w->isMinimized())
        return wsMinimized;
    if (w->isMaximized())
        return wsMaximized;
    return wsNormal;
}

void TCustomForm::SetWindowState(TWindowState state)
{
    windowState_ = state;
    QWidget *w = window();
    if (!Visible() || creating_)
        return;
    switch (state) {
    case wsMaximized: w->showMaximized(); break;
    case wsMinimized: w->showMinimized(); break;
    case wsNormal: w->showNormal(); break;
    }
}

// Modal loop and closing ------------------------------------------------------------------------------

void TCustomForm::SetModalResult(TModalResult result)
{
    modalResult_ = result;
    if (modal_ && result != mrNone)
        if (auto *dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->wakeUp();
}

TModalResult TCustomForm::ShowModal()
{
    if (Visible() || !Enabled() || modal_ || formStyle_ == fsMDIChild)
        throw EInvalidOperation("Cannot make a visible window modal");
    modal_ = true;
    modalResult_ = mrNone;
    window_->setWindowModality(Qt::ApplicationModal);
    auto restore = [this] {
        modal_ = false;
        window_->setWindowModality(Qt::NonModal);
    };
    try {
        Show();
    } catch (...) {
        restore();
        throw;
    }
    QPointer<FormWindow> alive(window_);
    while (modalResult_ == mrNone) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!alive)
            return mrCancel;
        if (Application->Terminated())
            modalResult_ = mrCancel;
        else if (modalResult_ != mrNone)
            closeModal();
    }
    const TModalResult result = modalResult_;
    // Hidden first: Qt takes a window's modality change only while it is hidden.
    if (Visible()) {
        fire(OnHide, this);
        setVisibleField(false);
        window()->hide();
    }
    restore();
    Screen->syncFocus();
    return result;
}

void TCustomForm::closeModal()
{
    try {
        TCloseAction action = caNone;
        if (CloseQuery()) {
            action = caHide;
            fire(OnClose, this, action);
        }
        if (action == caNone)
            modalResult_ = mrNone;
        else if (action == caFree)
            Release();
    } catch (Exception &e) {
        modalResult_ = mrNone;
        Application->HandleException(this, e);
    }
}

bool TCustomForm::CloseQuery()
{
    if (formStyle_ == fsMDIForm)
        for (int i = 0; i < MDIChildCount(); ++i)
            if (!MDIChildren(i)->CloseQuery())
                return false;
    bool canClose = true;
    fire(OnCloseQuery, this, canClose);
    return canClose;
}

void TCustomForm::Close()
{
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    if (formStyle_ == fsMDIChild)
        action = borderIcons_.Contains(biMinimize) ? caMinimize : caNone;
    fire(OnClose, this, action);
    if (action == caNone)
        return;
    if (Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Release(); break;
    case caNone: break;
    }
}

void TCustomForm::closeRequested()
{
    Application->SafeCall(this, [this] { Close(); });
}

void TCustomForm::Release()
{
    QTimer::singleShot(0, qApp, [this, alive = QPointer<FormWindow>(window_)] {
        if (alive)
            delete this;
    });
}

// MDI -------------------------------------------------------------------------------------------------

int TCustomForm::MDIChildCount() const
{
    return mdiArea_ ? int(mdiArea_->subWindowList().size()) : 0;
}

TCustomForm *TCustomForm::MDIChildren(int index) const
{
    if (!mdiArea_)
        return nullptr;
    const auto list = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
    const int i = int(list.size()) - 1 - index;
    return i >= 0 && i < list.size() ? formOfSub(list[i]) : nullptr;
}

TCustomForm *TCustomForm::ActiveMDIChild() const
{
    return mdiArea_ ? formOfSub(mdiArea_->activeSubWindow()) : nullptr;
}

void TCustomForm::Cascade()
{
    // Each child keeps its size and steps down by its caption, the active one ending on top.
    const int count = MDIChildCount();
    TCustomForm *active = ActiveMDIChild();
    for (int i = count - 1, step = 0; i >= 0; --i) {
        TCustomForm *child = MDIChildren(i);
        if (child->WindowState() == wsMinimized)
            continue;
        child->SetWindowState(wsNormal);
        const int offset = step++ * (child->captionHeight() + child->frameWidth() + 1);
        child->SetBounds(offset, offset, child->Width(), child->Height());
        child->window()->raise();
    }
    if (active)
        mdiArea_->setActiveSubWindow(active->sub_);
}

void TCustomForm::Tile()
{
    if (mdiArea_)
        mdiArea_->tileSubWindows();
}

void TCustomForm::Next()
{
    if (mdiArea_)
        mdiArea_->activateNextSubWindow();
}

void TCustomForm::Previous()
{
    if (mdiArea_)
        mdiArea_->activatePreviousSubWindow();
}

// Painting ------------------------------------------------------------------------------------------------

void TCustomForm::paintClient(QWidget *area)
{
    if (!OnPaintClient)
        return;
    QPainter painter(area);
    canvas_.setPainter(&painter);
    Application->SafeCall(this, [&] {
        fire(OnPaintClient, this, &canvas_, Rect(0, 0, area->width(), area->height()));
    });
    canvas_.setPainter(nullptr);
}

void TCustomForm::paintForm(QWidget *area)
{
    if (!OnPaint)
        return;
    QPainter painter(area);
    canvas_.setPainter(&painter);
    Application->SafeCall(this, [&] { fire(OnPaint, this); });
    canvas_.setPainter(nullptr);
}
