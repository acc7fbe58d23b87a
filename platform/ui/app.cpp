#include "platform/ui/app_p.h"

#include "platform/core/qtstring_p.h"
#include "platform/gfx/graphicsobject_p.h"
#include "platform/ui/cursors_p.h"
#include "platform/ui/datamodule.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_p.h"
#include "platform/ui/peer_p.h"
#include "platform/ui/keyboard_p.h"
#include "platform/ui/mnemonics_p.h"
#include "platform/ui/properties.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QThread>
#include <QWhatsThis>
#include <QWidget>

TApplication *Application = nullptr;
TScreen *Screen = nullptr;

// The Qt application: every input message passes the platform's hooks first, and no exception
// ever leaves an event handler into Qt.
class ZApplicationPrivate : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;

private:
    bool guarded(QObject *receiver, QEvent *event);
    bool shortcutOverride(QWidget *widget, QKeyEvent *event);
    bool keyDown(QWidget *widget, QKeyEvent *event);
    bool keyPress(QWidget *widget, QKeyEvent *event);
    bool keyRelease(QWidget *widget, QKeyEvent *event);
    bool mouse(QWidget *widget, QMouseEvent *event);
    bool contextHelp(QWidget *widget, QEvent *event);

    // An Alt key whose key-down went out at its shortcut override, and whether the form took it.
    struct EarlyKeyDown {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool taken;
    };
    std::optional<EarlyKeyDown> earlyKeyDown_;
};

namespace {

// Why the focus last came into a widget: a click, a key, or Qt's own choice.
Qt::FocusReason lastFocusInReason = Qt::OtherFocusReason;

TWinControl *windowedControlOf(QWidget *widget)
{
    for (TControl *c = peer::controlOf(widget); c; c = c->Parent())
        if (auto *w = dynamic_cast<TWinControl *>(c))
            return w;
    return nullptr;
}

// Where a key goes: the focused control and its form. While the focus sits on a frame itself (its
// client area or a child's window frame), the frame's active child has it, as on the platform; a
// dialog of the frame's, such as a message box, is a window of its own and keeps its keys.
struct KeyTarget {
    TWinControl *control = nullptr;
    TCustomForm *form = nullptr;
};

KeyTarget keyTargetOf(QWidget *widget)
{
    KeyTarget target;
    target.control = windowedControlOf(widget);
    target.form = target.control ? GetParentForm(target.control) : nullptr;
    if (target.form && target.control == target.form && widget->window() == widgetOf(target.form)->window())
        if (TCustomForm *child = target.form->ActiveMDIChild())
            target.control = target.form = child;
    return target;
}

HWND handleOf(QWidget *widget)
{
    TWinControl *c = windowedControlOf(widget);
    return c ? c->Handle() : widget;
}

// Runs a key handler on the form first when it previews keys, then on the control; returns
// whether a handler swallowed the key (set it to 0). A handler that raised ends the key as the
// platform ends a message whose handler failed: it goes no further (and is not delivered again
// as the key press that follows a shortcut check).
template <typename Key, typename Handler>
bool keyHandled(TCustomForm *form, TWinControl *control, Key &key, Handler handler)
{
    bool raised = true;
    Application->SafeCall(control, [&] {
        if (form->KeyPreview && control != form)
            handler(form, key);
        if (key)
            handler(control, key);
        raised = false;
    });
    return raised || !key;
}

// Ctrl+F4 closes the window it is typed in before the window sees the key, as the MDI frame
// closes its active child; a window of its own closes the same way unless it is modal (its
// buttons end it) or the main window.
bool closesWindow(TCustomForm *form, WORD key, TShiftState shift)
{
    if (key != VK_F4 || shift != TShiftState{ssCtrl} || form->Modal() || form == Application->MainForm())
        return false;
    Application->SafeCall(form, [form] { form->Close(); });
    return true;
}

}  // namespace

bool ZApplicationPrivate::guarded(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!Application)
            throw;
        Application->HandleCurrentException(nullptr);
        return true;
    }
}

bool ZApplicationPrivate::notify(QObject *receiver, QEvent *event)
{
    if (Application && receiver->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(receiver);
        switch (event->type()) {
        case QEvent::KeyPress:
            return handleKeyThenInjected([&] { return keyPress(widget, static_cast<QKeyEvent *>(event)); });
        case QEvent::KeyRelease:
            return handleKeyThenInjected([&] { return keyRelease(widget, static_cast<QKeyEvent *>(event)); });
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (mouse(widget, static_cast<QMouseEvent *>(event)))
                return true;
            break;
        case QEvent::WhatsThis: return contextHelp(widget, event);
        case QEvent::ShortcutOverride:
            if (handleKeyThenInjected([&] { return shortcutOverride(widget, static_cast<QKeyEvent *>(event)); })) {
                event->accept();
                return true;
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            if (event->type() == QEvent::FocusIn)
                lastFocusInReason = static_cast<QFocusEvent *>(event)->reason();
            const bool handled = guarded(receiver, event);
            if (auto *control = dynamic_cast<TWinControl *>(peer::controlOf(widget)))
                Application->SafeCall(control, [control, event] {
                    if (event->type() == QEvent::FocusIn)
                        control->WMSetFocus();
                    else
                        control->WMKillFocus();
                });
            return handled;
        }
        default: break;
        }
    }
    return guarded(receiver, event);
}

bool ZApplicationPrivate::mouse(QWidget *widget, QMouseEvent *event)
{
    // WM_xBUTTONDOWN, WM_xBUTTONUP and WM_xBUTTONDBLCLK of each button follow one another.
    unsigned message = WM_MOUSEMOVE;
    if (event->type() != QEvent::MouseMove) {
        const unsigned first = event->button() == Qt::RightButton    ? WM_RBUTTONDOWN
                               : event->button() == Qt::MiddleButton ? WM_MBUTTONDOWN
                                                                     : WM_LBUTTONDOWN;
        message = first + (event->type() == QEvent::MouseButtonRelease    ? 1
                           : event->type() == QEvent::MouseButtonDblClick ? 2
                                                                          : 0);
    }
    // As on the platform, a control without a window of its own gets no message: its windowed
    // parent does, at the point in the parent's coordinates.
    const HWND handle = handleOf(widget);
    QPoint p = event->position().toPoint();
    if (auto *window = static_cast<QWidget *>(handle); window != widget && window->isAncestorOf(widget))
        p = widget->mapTo(window, p);
    TMsg msg{handle, message, 0, std::intptr_t((p.x() & 0xFFFF) | ((p.y() & 0xFFFF) << 16))};
    return Application->dispatchMessage(msg);
}

// A click in context-help mode asks for the help of the clicked control's form.
bool ZApplicationPrivate::contextHelp(QWidget *widget, QEvent *event)
{
    TWinControl *control = windowedControlOf(widget);
    TCustomForm *form = control ? GetParentForm(control) : nullptr;
    if (!form)
        return guarded(widget, event);
    event->accept();
    QWhatsThis::leaveWhatsThisMode();
    Application->SafeCall(form, [form] { Application->HelpContext(form->HelpContext); });
    return true;
}

// Alt and a letter reach the form before the main menu, as on the platform: the form previewing
// keys and the focused control see the key-down first, then the form's own captions; the key
// goes to the menu only when none of them wants it.
bool ZApplicationPrivate::shortcutOverride(QWidget *widget, QKeyEvent *event)
{
    earlyKeyDown_.reset();
    const auto [control, form] = keyTargetOf(widget);
    if (!form || !isMnemonicKey(event))
        return false;
    // the captions are looked at before a handler may close the form
    const bool caption = formMnemonic(widgetOf(form), event, false);
    const bool taken = keyDown(widget, event);
    earlyKeyDown_ = EarlyKeyDown{event->key(), event->modifiers(), taken};
    return taken || caption;
}

// The key-down of a key press: the application's message hook, then the form when it previews
// keys and the focused control; true when one of them took the key.
bool ZApplicationPrivate::keyDown(QWidget *widget, QKeyEvent *event)
{
    WORD key = vkFromQtKey(event->key());
    TMsg msg{handleOf(widget), WM_KEYDOWN, key, 0};
    if (Application->dispatchMessage(msg))
        return true;
    if (!event->isAutoRepeat())
        trackLockKey(event->key());
    const auto [control, form] = keyTargetOf(widget);
    const TShiftState shift = shiftStateFromQt(event->modifiers());
    if (form && closesWindow(form, key, shift))
        return true;
    // keys without a virtual-key code of ours (letters of other alphabets) only type
    return form && key && keyHandled(form, control, key, [&](TWinControl *c, WORD &k) { c->KeyDown(k, shift); });
}

bool ZApplicationPrivate::keyPress(QWidget *widget, QKeyEvent *event)
{
    const std::optional<EarlyKeyDown> early = std::exchange(earlyKeyDown_, std::nullopt);
    const bool keyDownSent = early && early->key == event->key() && early->modifiers == event->modifiers();
    if (keyDownSent && early->taken)
        return true;
    if (!keyDownSent && keyDown(widget, event))
        return true;
    const auto [control, form] = keyTargetOf(widget);
    if (!form)
        return guarded(widget, event);
    const WORD key = vkFromQtKey(event->key());
    const TShiftState shift = shiftStateFromQt(event->modifiers());

    if (shift.Contains(ssAlt) && formMnemonic(widgetOf(form), event, true))
        return true;

    // F1 left alone opens the help at the form's context.
    if (key == VK_F1) {
        Application->HelpContext(form->HelpContext);
        return true;
    }

    // Key-press with the character; a changed character is delivered instead.
    const QString text = event->text();
    char16_t ch = text.size() == 1 ? char16_t(text.at(0).unicode()) : 0;
    if (ch) {
        const char16_t original = ch;
        if (keyHandled(form, control, ch, [](TWinControl *c, char16_t &k) { c->KeyPress(k); }))
            return true;
        if (ch != original) {
            QKeyEvent changed(QEvent::KeyPress,
                              QChar(ch).isLetterOrNumber() ? QChar(ch).toUpper().unicode() : event->key(),
                              event->modifiers(), QString(QChar(ch)), event->isAutoRepeat());
            return guarded(widget, &changed);
        }
    }

    // Tab follows the platform's tab order, not Qt's focus chain.
    if (key == VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt) && !wantsTab(control)) {
        Application->SafeCall(form, [&, form = form, control = control] {
            form->SelectNext(control == form ? nullptr : control, !shift.Contains(ssShift), true);
        });
        return true;
    }
    return guarded(widget, event);
}

bool ZApplicationPrivate::keyRelease(QWidget *widget, QKeyEvent *event)
{
    WORD key = vkFromQtKey(event->key());
    TMsg msg{handleOf(widget), WM_KEYUP, key, 0};
    if (Application->dispatchMessage(msg))
        return true;
    const auto [control, form] = keyTargetOf(widget);
    if (form && key) {
        const TShiftState shift = shiftStateFromQt(event->modifiers());
        if (keyHandled(form, control, key, [&](TWinControl *c, WORD &k) { c->KeyUp(k, shift); }))
            return true;
    }
    return guarded(widget, event);
}

// TApplication ------------------------------------------------------------------------------------------

TApplication::TApplication() : TComponent(nullptr) {}

// The forms and data modules go while the application's handlers still exist.
TApplication::~TApplication() { DestroyComponents(); }

void TApplication::Initialize(int &argc, char **argv)
{
    if (Application)
        return;
    if (!qApp)
        new ZApplicationPrivate(argc, argv);
    Application = new TApplication;
    Screen = new TScreen;
    // A disabled control greys its text in the desk's grey text colour, as the platform does: the
    // style's own pale grey all but vanishes on a button face ("..." of a pick button).
    QPalette palette = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, toQColor(clGrayText));
    QApplication::setPalette(palette);
    RegisterControlProperties();
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *) { Screen->syncFocus(); });
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive || state == Qt::ApplicationInactive)
            Application->SafeCall(Application, [state] {
                fire(state == Qt::ApplicationActive ? Application->OnActivate : Application->OnDeactivate, Application);
            });
    });
}

void TApplication::Finalize()
{
    if (!Application)
        return;
    delete Application;
    Application = nullptr;
    delete Screen;
    Screen = nullptr;
    delete qApp;
}

void TApplication::SetTitle(const String &title) { title_ = title; }

String TApplication::ExeName() const { return fromQString(QCoreApplication::applicationFilePath()); }

void TApplication::SetHint(const String &hint)
{
    if (hint_ == hint)
        return;
    hint_ = hint;
    SafeCall(this, [this] { fire(OnHint, this); });
}

void TApplication::registerMainForm(TForm *form)
{
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::forgetForm(TCustomForm *form)
{
    if (static_cast<TCustomForm *>(mainForm_) == form)
        mainForm_ = nullptr;
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    running_ = true;
    SafeCall(mainForm_, [this] { mainForm_->Show(); });
    while (!terminated_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    running_ = false;
}

void TApplication::Terminate()
{
    terminated_ = true;
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::HookMainWindow(TObject *owner, TWindowHook hook)
{
    mainWindowHooks_.emplace_back(owner, std::move(hook));
}

void TApplication::UnhookMainWindow(TObject *owner)
{
    std::erase_if(mainWindowHooks_, [owner](const auto &entry) { return entry.first == owner; });
}

void TApplication::SettingChange()
{
    // A hook may free other hooked objects: each runs only while its owner is still hooked.
    const auto hooks = mainWindowHooks_;
    for (const auto &entry : hooks) {
        const bool hooked = std::any_of(mainWindowHooks_.begin(), mainWindowHooks_.end(),
                                        [&](const auto &other) { return other.first == entry.first; });
        if (hooked)
            SafeCall(this, [&entry] { entry.second(WM_WININICHANGE); });
    }
}

void TApplication::Restore()
{
    if (!mainForm_)
        return;
    QWidget *w = TCustomFormPrivate::get(mainForm_)->window();
    if (w->isMinimized())
        w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
}

void TApplication::Minimize()
{
    if (mainForm_)
        TCustomFormPrivate::get(mainForm_)->window()->showMinimized();
}

void TApplication::SafeCall(TObject *sender, const std::function<void()> &action)
{
    try {
        action();
    } catch (...) {
        HandleCurrentException(sender);
    }
}

void TApplication::HandleCurrentException(TObject *sender)
{
    try {
        throw;
    } catch (EAbort &) {
    } catch (Exception &e) {
        HandleException(sender, e);
    } catch (std::exception &e) {
        Exception wrapped(e.what());
        HandleException(sender, wrapped);
    } catch (...) {
        Exception wrapped("Unknown exception");
        HandleException(sender, wrapped);
    }
}

void TApplication::HandleException(TObject *sender, Exception &e)
{
    if (dynamic_cast<EAbort *>(&e))
        return;
    if (!OnException) {
        ShowException(e);
        return;
    }
    try {
        OnException(sender, e);
    } catch (EAbort &) {
    } catch (Exception &inner) {
        ShowException(inner);
    } catch (std::exception &inner) {
        Exception wrapped(inner.what());
        ShowException(wrapped);
    } catch (...) {
    }
}

void TApplication::ShowException(Exception &e)
{
    String msg = e.Message;
    // The platform ends the message with a full stop unless it ends with punctuation already.
    if (!msg.IsEmpty() && msg[msg.Length()] > u'.')
        msg += u'.';
    ::MessageBox(msg, title_, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const String &text, const String &caption, int flags)
{
    return ::MessageBox(text, caption, flags);
}

bool TApplication::dispatchMessage(TMsg &msg)
{
    if (!OnMessage)
        return false;
    bool handled = false;
    SafeCall(this, [&] { OnMessage(msg, handled); });
    return handled;
}

// TScreen -------------------------------------------------------------------------------------------------

TScreen::TScreen() : TComponent(nullptr) {}

int TScreen::Width() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}

int TScreen::Height() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 768;
}

void TScreen::SetCursor(TCursor cursor)
{
    // Only the user-interface thread changes the cursor; other threads' waits show nothing.
    if (cursor == cursor_ || QThread::currentThread() != qApp->thread())
        return;
    cursor_ = cursor;
    if (cursor == crDefault) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(qtCursorShape(cursor));
    } else {
        QGuiApplication::setOverrideCursor(qtCursorShape(cursor));
    }
}

void TScreen::addForm(TCustomForm *form) { forms_.push_back(form); }

void TScreen::removeForm(TCustomForm *form)
{
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    if (activeForm_ == form) {
        activeForm_ = nullptr;
        activeControl_ = nullptr;
    }
    if (activeControl_ && GetParentForm(activeControl_) == form)
        activeControl_ = nullptr;
}

bool TScreen::hasForm(const TCustomForm *form) const
{
    return std::find(forms_.begin(), forms_.end(), form) != forms_.end();
}

void TScreen::forgetControl(TWinControl *control)
{
    if (activeControl_ == control)
        activeControl_ = nullptr;
}

void TScreen::addDataModule(TDataModule *module) { dataModules_.push_back(module); }

void TScreen::removeDataModule(TDataModule *module)
{
    dataModules_.erase(std::remove(dataModules_.begin(), dataModules_.end(), module), dataModules_.end());
}

void TScreen::setActiveForm(TCustomForm *form)
{
    if (form == activeForm_)
        return;
    TCustomForm *old = activeForm_;
    activeForm_ = form;
    forms_.erase(std::find(forms_.begin(), forms_.end(), form));
    forms_.insert(forms_.begin(), form);
    if (old && hasForm(old))
        TCustomFormPrivate::get(old)->setActive(false);
    TCustomFormPrivate::get(form)->setActive(true);
    Application->SafeCall(this, [this] { fire(OnActiveFormChange, this); });
}

void TScreen::syncFocus()
{
    QWidget *focus = QApplication::focusWidget();
    TCustomForm *form = nullptr;
    TWinControl *control = nullptr;
    if (focus) {
        control = windowedControlOf(focus);
        form = control ? GetParentForm(control) : nullptr;
    }
    if (!form) {
        // The focus is outside the forms (a message box, a menu) or nowhere: nothing changes,
        // unless a form window itself became active.
        QWidget *active = QApplication::activeWindow();
        if (!active || (focus && focus->window() != active))
            return;
        form = dynamic_cast<TCustomForm *>(peer::controlOf(active));
        if (!form)
            return;
        if (TCustomForm *child = form->ActiveMDIChild())
            form = child;
        control = nullptr;
    }
    if (control == form && form->ActiveMDIChild()) {
        // The focus sits on the frame's client area or a child's window frame: the child counts.
        form = form->ActiveMDIChild();
        control = nullptr;
    }
    if (!hasForm(form))
        return;
    const bool reactivated = form != activeForm_;
    setActiveForm(form);
    // A form activated again (after a dialog, from another window) gives the focus back to the
    // control that had it, wherever Qt put it, unless the clerk clicked a control to come back.
    if (reactivated && lastFocusInReason != Qt::MouseFocusReason &&
        TCustomFormPrivate::get(form)->restoreFocus(control == form ? nullptr : control))
        return;
    if (control && control != form)
        TCustomFormPrivate::get(form)->focusArrived(control);
    TWinControl *now = TCustomFormPrivate::get(form)->focusedControl();
    if (now != activeControl_ && activeForm_ == form) {
        activeControl_ = now;
        Application->SafeCall(this, [this] { fire(OnActiveControlChange, this); });
    }
}

TCursorGuard::TCursorGuard(TCursor cursor) : previous_(Screen->Cursor()) { Screen->SetCursor(cursor); }
TCursorGuard::~TCursorGuard() { Screen->SetCursor(previous_); }

// Creation protocol and data modules -----------------------------------------------------------------------

namespace detail {
void afterConstruction(TComponent *component)
{
    component->EndLoad();
    if (auto *form = dynamic_cast<TCustomForm *>(component))
        TCustomFormPrivate::get(form)->afterCreate();
    else if (auto *module = dynamic_cast<TDataModule *>(component))
        TApplicationPrivate::afterCreate(module);
}

void registerCreated(TComponent *component)
{
    if (auto *form = dynamic_cast<TForm *>(component))
        TApplicationPrivate::registerMainForm(form);
}
}  // namespace detail

TDataModule::TDataModule(TComponent *AOwner) : TComponent(AOwner) { TApplicationPrivate::addDataModule(this); }

TDataModule::~TDataModule()
{
    doDestroy();
    TApplicationPrivate::removeDataModule(this);
}

void TDataModule::afterCreate()
{
    Application->SafeCall(this, [this] { fire(OnCreate, this); });
}

// As for a form: OnDestroy fires while the handlers can still use the module's own class.
void TDataModule::BeforeDestruction() { doDestroy(); }

void TDataModule::doDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    Application->SafeCall(this, [this] { fire(OnDestroy, this); });
}
