/*
 * Keeps a form and its Qt windows in step. A form counts its size with frame measures of its own,
 * and applyBounds and peerResized translate between that and Qt's sizes. FormWindow holds the
 * content and either stands alone or sits in a QMdiSubWindow. During creation visibility is just
 * recorded; afterCreate then fires OnCreate and shows the form through SetVisible and showWindow,
 * which hosts, places, sizes and focuses it in that order. Closing asks CloseQuery and then
 * OnClose, from Close or, for a modal form, from the loop in ShowModal.
 */
#include "platform/ui/form_p.h"
#include "platform/gfx/canvas_p.h"
#include "platform/gfx/graphic_p.h"

#include "platform/core/qtstring_p.h"
#include "platform/ui/app_p.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form_window_p.h"
#include "platform/ui/peer_p.h"
#include "platform/ui/menus_p.h"

#include <algorithm>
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
    // The QPointer turns null if the object is deleted before the timer fires, and the delete then
    // does nothing.
    QTimer::singleShot(0, qApp, [guard = QPointer<QObject>(object)] { delete guard.data(); });
}

// Gives null for a null sub-window and for one whose content does not belong to a form.
TCustomForm *formOfSub(QMdiSubWindow *sub)
{
    return sub ? dynamic_cast<TCustomForm *>(peer::controlOf(sub->widget())) : nullptr;
}

// The main form wins when it is a frame; otherwise the first frame in Screen's list is taken, and
// null means there is none.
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

TCustomForm::TCustomForm(TComponent *AOwner) : TWinControl(AOwner), d_(std::make_unique<TCustomFormPrivate>(this))
{
    d_->formWindow = new FormWindow(this);
    d_->client = d_->formWindow->client();
    TControlPrivate::get(this)->client = d_->client;
    TControlPrivate::get(this)->setWidget(d_->formWindow);
    setVisibleField(false);
    SetColor(clBtnFace);
    canvas_.Font()->Assign(Font());
    SetBounds(0, 0, 320, 240);
    // A hosted form has two Qt windows that carry an icon, so a change goes to both. An empty icon
    // becomes a null QIcon.
    icon_.OnChange = [this](TObject *) {
        const QIcon icon = icon_.Empty() ? QIcon() : QIcon(QPixmap::fromImage(imageOf(&icon_)));
        d_->formWindow->setWindowIcon(icon);
        if (d_->sub)
            d_->sub->setWindowIcon(icon);
    };
    TApplicationPrivate::addForm(this);
}

TCustomForm::~TCustomForm()
{
    // Does nothing when BeforeDestruction has already run it, as destroyed_ is set by then.
    doDestroy();
    TApplicationPrivate::removeForm(this);
    TApplicationPrivate::forgetForm(this);
    if (d_->mdiArea) {
        // Children outlive their frame's window as hidden top-level windows.
        for (QMdiSubWindow *sub : d_->mdiArea->subWindowList())
            if (TCustomForm *child = formOfSub(sub))
                child->unhost();
    }
    d_->formWindow->hide();
    if (d_->sub) {
        // The form's window is taken out before the sub-window is freed, because a Qt parent
        // deletes its children along with itself.
        d_->sub->setWidget(nullptr);
        d_->formWindow->setParent(nullptr);
        d_->sub->hide();
        freeLater(d_->sub);
        d_->sub = nullptr;
    }
}

// Ends the creation phase, in which SetVisible stores the flag without showing anything. The field
// is cleared again before Show, since SetVisible returns early when the flag already has the
// wanted value. An MDI child is shown whatever its flag says.
void TCustomForm::afterCreate()
{
    creating_ = false;
    Application->SafeCall(this, [this] { fire(OnCreate, this); });
    if (formStyle_ == fsMDIChild || Visible()) {
        setVisibleField(false);
        Show();
    }
}

// OnDestroy fires while its handlers can still use the form's own class; the destructor fires it
// only for a form freed other than with delete.
void TCustomForm::BeforeDestruction() { doDestroy(); }

// The flag is set before the event fires, so a handler that leads back here does not fire
// OnDestroy a second time.
void TCustomForm::doDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    Application->SafeCall(this, [this] { fire(OnDestroy, this); });
}

// The outermost Qt window, the one to show, hide, raise or maximise. Its identity changes in
// host() and unhost(), so a pointer from before such a call may name the wrong widget afterwards.
QWidget *TCustomFormPrivate::window() const
{
    return sub ? static_cast<QWidget *>(sub) : static_cast<QWidget *>(formWindow);
}

// Frame metrics ------------------------------------------------------------------------------------

int TCustomForm::frameWidth() const
{
    // These widths are the form's own fixed measures and not those of the desktop's frame. Width
    // and Height include them, and every conversion between outer and client size must use the
    // same values.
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

// Depends on the menu bar already being stored in d_->menuBar; before that it returns 0.
int TCustomForm::menuHeight() const { return d_->menuBar ? 19 : 0; }

int TCustomForm::ClientWidth() const { return std::max(0, Width() - 2 * frameWidth()); }

int TCustomForm::ClientHeight() const
{
    // A bsSizeable form 240 high has 240 - 8 - 19 = 213 for its client area, and 194 once a menu
    // bar takes another 19. A form smaller than its frame gets 0 and not a negative size.
    return std::max(0, Height() - 2 * frameWidth() - captionHeight() - menuHeight());
}

// Carries the form's bounds over to Qt. The menu bar lies inside FormWindow, so its height is
// added back to the client height here.
void TCustomForm::applyBounds()
{
    const int innerW = ClientWidth();
    const int innerH = ClientHeight() + menuHeight();
    if (d_->sub) {
        const QMargins m = d_->sub->contentsMargins();
        // The sub-window's top margin and the style's title bar height describe the same strip, so
        // the larger of the two is used and not their sum.
        const int title = d_->sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, d_->sub);
        d_->sub->setGeometry(Left(), Top(), innerW + m.left() + m.right(),
                             innerH + std::max(m.top(), title) + m.bottom());
        d_->formWindow->resize(innerW, innerH);
    } else {
        d_->formWindow->move(Left(), Top());
        d_->formWindow->resize(innerW, innerH);
    }
}

// The way back from applyBounds, for a size that came from Qt. The height already contains the
// menu bar, so only frame and caption are added: 312 by 213 inside a bsSizeable frame gives 320 by
// 240.
void TCustomForm::peerResized(int width, int height)
{
    const int outerW = width + 2 * frameWidth();
    const int outerH = height + 2 * frameWidth() + captionHeight();
    const QPoint pos = d_->sub ? d_->sub->pos() : d_->formWindow->pos();
    const TRect r = Bounds(pos.x(), pos.y(), outerW, outerH);
    // An unchanged size ends here, which stops the echo of applyBounds' own resize from starting
    // another round of layout. A change of position alone is not taken over either.
    if (r.Width() == Width() && r.Height() == Height())
        return;
    setBoundsField(r);
    boundsChanged(true);
}

// The MDI area gets the rectangle the aligned controls leave free, so toolbars and status bars
// stay outside it.
TRect TCustomForm::AlignControls()
{
    const TRect rest = TWinControl::AlignControls();
    if (d_->mdiArea)
        d_->mdiArea->setGeometry(rest.Left, rest.Top, rest.Width(), rest.Height());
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

// Track sizes are outer sizes, while Qt limits FormWindow without the frame. A minimum of 200 by
// 150 on a bsSizeable form becomes 192 by 123. Zero or less means no limit. The result depends on
// the border style, so SetBorderStyle calls this again.
void TCustomForm::applyTrackSizes()
{
    const int dw = 2 * frameWidth();
    const int dh = 2 * frameWidth() + captionHeight();
    d_->formWindow->setMinimumSize(minTrackW_ > 0 ? std::max(0, minTrackW_ - dw) : 0,
                                   minTrackH_ > 0 ? std::max(0, minTrackH_ - dh) : 0);
    d_->formWindow->setMaximumSize(maxTrackW_ > 0 ? std::max(0, maxTrackW_ - dw) : QWIDGETSIZE_MAX,
                                   maxTrackH_ > 0 ? std::max(0, maxTrackH_ - dh) : QWIDGETSIZE_MAX);
}

// Style, caption, menu ---------------------------------------------------------------------------

void TCustomForm::setText(const String &text)
{
    TWinControl::setText(text);
    d_->formWindow->setWindowTitle(toQString(text));
    if (d_->sub)
        d_->sub->setWindowTitle(toQString(text));
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style)
{
    if (borderStyle_ == style)
        return;
    // Read before borderStyle_ changes, because the client size is computed from the current
    // style. Going from bsSizeable to bsNone turns a 320 by 240 form without a menu into one of
    // 312 by 213.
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
    Qt::WindowFlags flags = d_->sub ? Qt::SubWindow : (borderStyle_ == bsDialog ? Qt::Dialog : Qt::Window);
    if (borderStyle_ == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint switches off Qt's default title bar buttons, so the window gets just
        // the ones added below.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_.Contains(biSystemMenu))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // A bsDialog form gets no minimise or maximise button, even when its border icons ask for
        // them.
        if (borderIcons_.Contains(biMinimize) && borderStyle_ != bsDialog)
            flags |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_.Contains(biMaximize) && borderStyle_ != bsDialog)
            flags |= Qt::WindowMaximizeButtonHint;
        if (borderIcons_.Contains(biHelp))
            flags |= Qt::WindowContextHelpButtonHint;
    }
    if (formStyle_ == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    QWidget *target = d_->sub ? static_cast<QWidget *>(d_->sub) : static_cast<QWidget *>(d_->formWindow);
    // Qt hides a widget when its window flags are set, so a visible one has to be shown again
    // afterwards.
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
    // The area is made as soon as the form becomes a frame, even during creation, because host()
    // of a child needs it to exist.
    if (style == fsMDIForm && !d_->mdiArea) {
        d_->mdiArea = new MdiClient(this, d_->client);
        d_->mdiArea->lower();
        QObject::connect(d_->mdiArea, &QMdiArea::subWindowActivated, d_->mdiArea,
                         [](QMdiSubWindow *) { TApplicationPrivate::syncFocus(); });
        Realign();
        d_->mdiArea->show();
    } else if (old == fsMDIForm && d_->mdiArea) {
        delete d_->mdiArea;
        d_->mdiArea = nullptr;
    }
    // During creation the style is only stored; showWindow calls host(), which applies it.
    if (creating_)
        return;
    // Switching while running moves the window to its new host and keeps it shown or hidden.
    const bool wasShown = d_->window()->isVisible();
    // Only a change to or from fsMDIChild needs another host. The old window is hidden first,
    // since window() names a different widget after host().
    if (style == fsMDIChild || old == fsMDIChild) {
        d_->window()->hide();
        host();
        applyBounds();
        if (wasShown) {
            if (d_->sub)
                d_->sub->show();
            else
                d_->formWindow->show();
        }
    } else {
        applyWindowFlags();
    }
}

// Puts the form's window where its style wants it. A second call changes nothing for a child that
// already has its sub-window, so showWindow can call it on each showing.
void TCustomForm::host()
{
    if (formStyle_ == fsMDIChild) {
        if (d_->sub)
            return;
        TCustomForm *frame = findMdiFrame();
        if (!frame || !frame->d_->mdiArea)
            throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
        d_->formWindow->hide();
        d_->formWindow->setParent(nullptr);
        d_->sub = frame->d_->mdiArea->addSubWindow(d_->formWindow);
        // addSubWindow marks the sub-window it creates for deletion on close. The form decides
        // when it goes, so the mark is taken off.
        d_->sub->setAttribute(Qt::WA_DeleteOnClose, false);
        d_->sub->setWindowTitle(toQString(Caption()));
        applyColor();  // the sub-window hands its own palette down
        // A transparent pixel is an icon that is not null, which keeps the title bar from falling
        // back to a default picture.
        QPixmap noIcon(1, 1);
        noIcon.fill(Qt::transparent);
        d_->sub->setWindowIcon(QIcon(noIcon));
        // The form's size first: showing lays the widget out in the sub-window, whose default
        // size would otherwise come back through peerResized as the form's own.
        applyBounds();
        d_->formWindow->show();
        applyWindowFlags();
    } else {
        unhost();
    }
}

// Makes the form's window a top-level one again and leaves it hidden; showing it is up to the
// caller.
void TCustomForm::unhost()
{
    if (!d_->sub)
        return;
    QMdiSubWindow *sub = d_->sub;
    // Cleared first, so that anything called from here on, applyWindowFlags included, treats the
    // form as a top-level window.
    d_->sub = nullptr;
    sub->hide();
    // Without this the form's window would be deleted together with the sub-window.
    sub->setWidget(nullptr);
    d_->formWindow->setParent(nullptr);
    if (sub->mdiArea())
        sub->mdiArea()->removeSubWindow(sub);
    freeLater(sub);
    applyWindowFlags();
}

void TCustomForm::SetMenu(TMainMenu *menu)
{
    menu_ = menu;
    if (d_->menuBar) {
        d_->formWindow->setMenuBar(nullptr, 0);
        delete d_->menuBar;
        d_->menuBar = nullptr;
    }
    if (menu) {
        // Stored before menuHeight() is called below, which gives 19 only when a menu bar is
        // present.
        d_->menuBar = createMenuBar(menu);
        d_->formWindow->setMenuBar(d_->menuBar, menuHeight());
    }
    // The outer size stays as it is, so adding a menu takes its height from the client area;
    // Realign then lays the controls out in what is left.
    applyBounds();
    Realign();
}

void TCustomForm::SetWindowMenu(TMenuItem *item)
{
    // The hook holds this form and the old item, so it is removed from an item that is no longer
    // the window menu.
    if (windowMenu_)
        TMenuItemPrivate::get(windowMenu_)->beforePopup = nullptr;
    windowMenu_ = item;
    if (!item)
        return;
    // The list is built anew at each popup, so it needs no update when children open, close or
    // change their captions.
    TMenuItemPrivate::get(item)->beforePopup = [this, item](QMenu *menu) {
        // The menu's own items, then the current list of children.
        menu->clear();
        for (int i = 0; i < item->Count(); ++i)
            menu->addAction(actionOf(item->Items(i)));
        const int count = MDIChildCount();
        if (count > 0)
            menu->addSeparator();
        for (int i = 0; i < count; ++i) {
            TCustomForm *child = MDIChildren(i);
            // The ampersand makes the number the access key: the first child, captioned Orders, is
            // listed as "1 Orders" with the 1 underlined.
            QAction *entry = menu->addAction(QString("&%1 %2").arg(i + 1).arg(toQString(child->Caption())));
            entry->setCheckable(true);
            entry->setChecked(child == ActiveMDIChild());
            QObject::connect(entry, &QAction::triggered, entry, [child] {
                // The child may have been freed since the menu was filled, so its pointer is
                // checked against the live forms before it is used.
                if (TApplicationPrivate::hasForm(child))
                    Application->SafeCall(child, [child] { child->Show(); });
            });
        }
    };
}

// Showing ---------------------------------------------------------------------------------------------

void TCustomForm::placeOnFirstShow()
{
    // Set even when the position needs no centring, so later showings keep the place the user or
    // the program gave the form.
    shownOnce_ = true;
    TCustomForm *centreOn = nullptr;
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        // A child window is placed in its frame's client area: centred there.
        if (TCustomForm *frame = Application->MainForm(); formStyle_ == fsMDIChild && frame && frame != this) {
            // The lower bound of 0 keeps the title bar reachable when the child is larger than the
            // frame's client area.
            SetBounds(std::max(0, (frame->ClientWidth() - Width()) / 2),
                      std::max(0, (frame->ClientHeight() - Height()) / 2), Width(), Height());
            return;
        }
        // A form 320 wide on a screen 1280 wide gets its left edge at (1280 - 320) / 2 = 480.
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
        return;
    case poMainFormCenter: centreOn = Application->MainForm(); break;
    case poOwnerFormCenter: centreOn = dynamic_cast<TCustomForm *>(Owner()); break;
    default: return;
    }
    // With no form to centre on, or when that form is this one, the screen is used.
    if (!centreOn || centreOn == this) {
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
        return;
    }
    SetBounds(centreOn->Left() + (centreOn->Width() - Width()) / 2,
              centreOn->Top() + (centreOn->Height() - Height()) / 2, Width(), Height());
}

namespace {

// Where no window manager maximises a top-level window, it covers the screen's available area
// itself, and gets its size back when it is restored.
constexpr const char *normalGeometry = "zepikNormalGeometry";

void showMaximized(QWidget *w)
{
    const bool ownMaximising = w->isWindow() && !windowManagerRuns();
    // Saved only if nothing is stored yet. Maximising twice would otherwise overwrite the normal
    // size with the maximised one.
    if (ownMaximising && !w->property(normalGeometry).isValid())
        w->setProperty(normalGeometry, w->geometry());
    w->showMaximized();
    if (ownMaximising)
        w->setGeometry(w->screen()->availableGeometry());
}

// The control of the form that has Qt's focus, if any.
TWinControl *controlWithQtFocus(const TCustomForm *form)
{
    // Climbs from the focused widget's control through its parents, because the focus may sit on a
    // part inside a control. A control on another form does not count.
    for (TControl *c = peer::controlOf(QApplication::focusWidget()); c && c != form; c = c->Parent())
        if (auto *control = dynamic_cast<TWinControl *>(c); control && GetParentForm(control) == form)
            return control;
    return nullptr;
}

void showNormal(QWidget *w)
{
    w->showNormal();
    if (const QVariant normal = w->property(normalGeometry); normal.isValid()) {
        // An invalid QVariant removes the property, so the next maximising saves a fresh size.
        w->setProperty(normalGeometry, QVariant());
        w->setGeometry(normal.toRect());
    }
}

}  // namespace

void TCustomForm::showWindow()
{
    {
        // While Qt shows, maximises and activates the window it moves the focus on its own, from
        // control to control; none of those moves is the clerk's, and none runs an exit check.
        showing_ = true;
        // Clears the flag on every way out of the block, including an exception from host() when
        // no frame exists.
        struct EndShowing {
            bool &flag;
            ~EndShowing() { flag = false; }
        } endShowing{showing_};
        host();
        if (!shownOnce_)
            placeOnFirstShow();
        applyBounds();
        Realign();
        // Fires before Qt shows the window, and windowState_ is read after it, so a state chosen
        // in the handler takes effect at once.
        fire(OnShow, this);
        QWidget *w = d_->window();
        switch (windowState_) {
        case wsMaximized: showMaximized(w); break;
        case wsMinimized: w->showMinimized(); break;
        case wsNormal: w->show(); break;
        }
        w->raise();
        if (d_->sub)
            d_->sub->mdiArea()->setActiveSubWindow(d_->sub);
        else
            d_->formWindow->activateWindow();
    }
    // The window is up: the focus goes to the control chosen for it, else stays where Qt left
    // it, else goes back to the one that had it before the form was hidden, else to the first in
    // the tab order.
    TWinControl *target = wanted_ && wanted_->CanFocus() ? wanted_ : controlWithQtFocus(this);
    if (!target && focused_ && focused_->CanFocus())
        target = focused_;
    // A control is focused only after the block above has cleared showing_, so this move counts as
    // a real one.
    if (target)
        focusControl(target);
    else if (TWinControl *first = FindNextControl(nullptr, true, true, false))
        focusWidgetOf(first)->setFocus(Qt::TabFocusReason);
    TApplicationPrivate::syncFocus();
}

// During creation this only stores the flag. Later, a real change shows or hides the window, and a
// repeated value does nothing.
void TCustomForm::SetVisible(bool visible)
{
    if (creating_) {
        setVisibleField(visible);
        return;
    }
    if (visible == Visible())
        return;
    // Set before showWindow, so handlers that run during the showing already see the form as
    // visible. If showing fails the flag is taken back and the exception goes on to the caller.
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
    d_->window()->hide();
    TApplicationPrivate::syncFocus();
}

// On a form that is already visible, SetVisible returns at once and just the raising and
// activating remain.
void TCustomForm::Show()
{
    SetVisible(true);
    BringToFront();
}

void TCustomForm::BringToFront()
{
    if (!Visible() || creating_)
        return;
    d_->window()->raise();
    if (d_->sub)
        d_->sub->mdiArea()->setActiveSubWindow(d_->sub);
    else
        d_->formWindow->activateWindow();
}

// A visible window is asked directly, because the user can minimise or maximise it without
// SetWindowState. A hidden one reports the state it will be shown in.
TWindowState TCustomForm::WindowState() const
{
    const QWidget *w = d_->window();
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
    QWidget *w = d_->window();
    // For a hidden form the stored state is enough, as showWindow applies it.
    if (!Visible() || creating_)
        return;
    switch (state) {
    case wsMaximized: showMaximized(w); break;
    case wsMinimized: w->showMinimized(); break;
    case wsNormal: showNormal(w); break;
    }
}

// Modal loop and closing ------------------------------------------------------------------------------

void TCustomForm::SetModalResult(TModalResult result)
{
    modalResult_ = result;
    // Wakes the loop in ShowModal, which may be waiting for events and would otherwise not notice
    // the result until the next one.
    if (modal_ && result != mrNone)
        if (auto *dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->wakeUp();
}

// Shows the form and runs an event loop of its own until a modal result stands. The form must be
// hidden, enabled, not already modal and not an MDI child.
TModalResult TCustomForm::ShowModal()
{
    if (Visible() || !Enabled() || modal_ || formStyle_ == fsMDIChild)
        throw EInvalidOperation("Cannot make a visible window modal");
    modal_ = true;
    // Reset before Show, so that a result set by an OnShow handler is kept.
    modalResult_ = mrNone;
    // The window that was active gets the activation back when the dialog ends, as on the platform.
    // Right after another dialog that activation may still be on its way: that window is meant.
    static QPointer<QWidget> handedBack;
    QPointer<QWidget> before(QApplication::activeWindow() ? QApplication::activeWindow() : handedBack.data());
    d_->formWindow->setWindowModality(Qt::ApplicationModal);
    auto restore = [this] {
        modal_ = false;
        d_->formWindow->setWindowModality(Qt::NonModal);
    };
    try {
        Show();
    } catch (...) {
        restore();
        throw;
    }
    QPointer<FormWindow> alive(d_->formWindow);
    while (modalResult_ == mrNone) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The form can be freed by a handler during processEvents. Its members must not be touched
        // then, so the method leaves without restoring anything.
        if (!alive)
            return mrCancel;
        // When the application ends, the loop stops with mrCancel and does not ask closeModal, so
        // no handler can hold it open.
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
        d_->window()->hide();
    }
    restore();
    if (before && before->isVisible()) {
        before->activateWindow();
        handedBack = before;
    }
    TApplicationPrivate::syncFocus();
    return result;
}

// Decides whether a modal result stands. A refusal by CloseQuery, caNone from OnClose or an
// exception sets the result back to mrNone, and the loop in ShowModal goes on. Release only queues
// the deletion, so ShowModal can still finish its work on the form.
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

// A frame asks its children before itself. The first refusal ends the round, and the frame's own
// OnCloseQuery is then not fired.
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
    // A modal form is not closed here: the result makes ShowModal's loop call closeModal, which
    // asks the same questions once.
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    // A child is minimised by default if it has a minimise button and otherwise stays open;
    // OnClose can choose another action.
    if (formStyle_ == fsMDIChild)
        action = borderIcons_.Contains(biMinimize) ? caMinimize : caNone;
    fire(OnClose, this, action);
    if (action == caNone)
        return;
    // Closing the main form ends the application, whichever action other than caNone was chosen.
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

// Deletes the form from a timer, so a handler of the form can call this and still return into a
// live object. If the form's window is gone by then, nothing is deleted.
void TCustomForm::Release()
{
    QTimer::singleShot(0, qApp, [this, alive = QPointer<FormWindow>(d_->formWindow)] {
        if (alive)
            delete this;
    });
}

// MDI -------------------------------------------------------------------------------------------------

int TCustomForm::MDIChildCount() const { return d_->mdiArea ? int(d_->mdiArea->subWindowList().size()) : 0; }

// Index 0 is the most recently activated child, because Qt lists the activation history with the
// newest last. With A, B and C activated in that order, index 0 gives C and index 2 gives A; an
// index out of range gives null.
TCustomForm *TCustomForm::MDIChildren(int index) const
{
    if (!d_->mdiArea)
        return nullptr;
    const auto list = d_->mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    const int i = int(list.size()) - 1 - index;
    return i >= 0 && i < list.size() ? formOfSub(list[i]) : nullptr;
}

TCustomForm *TCustomForm::ActiveMDIChild() const
{
    return d_->mdiArea ? formOfSub(d_->mdiArea->activeSubWindow()) : nullptr;
}

void TCustomForm::Cascade()
{
    // Each child keeps its size and steps down by its caption, the active one ending on top.
    const int count = MDIChildCount();
    // Remembered before the windows are moved and raised, so the same child can be activated at
    // the end.
    TCustomForm *active = ActiveMDIChild();
    // Runs from the least recently used child to the most recent, which is raised last. Minimised
    // children are skipped and use up no step. For bsSizeable children a step is 19 + 4 + 1 = 24,
    // giving offsets 0, 24, 48.
    for (int i = count - 1, step = 0; i >= 0; --i) {
        TCustomForm *child = MDIChildren(i);
        if (child->WindowState() == wsMinimized)
            continue;
        child->SetWindowState(wsNormal);
        const int offset = step++ * (child->captionHeight() + child->frameWidth() + 1);
        child->SetBounds(offset, offset, child->Width(), child->Height());
        child->d_->window()->raise();
    }
    if (active)
        d_->mdiArea->setActiveSubWindow(active->d_->sub);
}

void TCustomForm::Tile()
{
    if (d_->mdiArea)
        d_->mdiArea->tileSubWindows();
}

void TCustomForm::Next()
{
    if (d_->mdiArea)
        d_->mdiArea->activateNextSubWindow();
}

void TCustomForm::Previous()
{
    if (d_->mdiArea)
        d_->mdiArea->activatePreviousSubWindow();
}

// Painting ------------------------------------------------------------------------------------------------

void TCustomFormPrivate::paintClient(QWidget *area)
{
    if (!q->OnPaintClient)
        return;
    QPainter painter(area);
    // The painter lives only for this call, so the canvas holds it just while the handler runs and
    // lets go of it before it is destroyed.
    TCanvasPrivate::get(&q->canvas_)->painter = &painter;
    Application->SafeCall(q,
                          [&] { fire(q->OnPaintClient, q, &q->canvas_, Rect(0, 0, area->width(), area->height())); });
    TCanvasPrivate::get(&q->canvas_)->painter = nullptr;
}

// Works as paintClient does, but for OnPaint, whose handler gets no rectangle and draws on the
// form's canvas.
void TCustomFormPrivate::paintForm(QWidget *area)
{
    if (!q->OnPaint)
        return;
    QPainter painter(area);
    TCanvasPrivate::get(&q->canvas_)->painter = &painter;
    Application->SafeCall(q, [&] { fire(q->OnPaint, q); });
    TCanvasPrivate::get(&q->canvas_)->painter = nullptr;
}
