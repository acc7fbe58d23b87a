#pragma once
// TApplication and TScreen: the program object that owns the forms and data modules, runs the
// message loop and handles exceptions that escape event handlers; and the screen, which knows
// the forms, the active form and control, and the mouse cursor.

#include "platform/core/ansistring.h"
#include "platform/core/errors.h"
#include "platform/core/events.h"
#include "platform/core/object.h"
#include "platform/ui/control.h"

#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

class TCustomForm;
class TForm;
class TDataModule;

// The message codes the application's message hook sees.
inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_KEYUP = 0x0101;
inline constexpr unsigned WM_CHAR = 0x0102;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;
inline constexpr unsigned WM_RBUTTONUP = 0x0205;
inline constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
inline constexpr unsigned WM_MBUTTONDOWN = 0x0207;
inline constexpr unsigned WM_MBUTTONUP = 0x0208;
inline constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;
// The system's regional settings (date format, separators) changed.
inline constexpr unsigned WM_WININICHANGE = 0x001A;

// The help commands of TApplication::HelpCommand.
inline constexpr int HELP_CONTEXT = 0x0001;
inline constexpr int HELP_QUIT = 0x0002;
inline constexpr int HELP_CONTENTS = 0x0003;
inline constexpr int HELP_HELPONHELP = 0x0004;
inline constexpr int HELP_FORCEFILE = 0x0009;
inline constexpr int HELP_FINDER = 0x000B;
inline constexpr int HELP_COMMAND = 0x0102;

// One queued input message: the window it goes to, the code, and for keys the virtual key in
// WParam; for mouse messages the position in the window packed into LParam (x low, y high).
struct TMsg {
    HWND hwnd = nullptr;
    unsigned message = 0;
    std::intptr_t wParam = 0;
    std::intptr_t lParam = 0;
};
inline int LoWord(std::intptr_t v) { return int(std::int16_t(v & 0xFFFF)); }
inline int HiWord(std::intptr_t v) { return int(std::int16_t((v >> 16) & 0xFFFF)); }

using TMessageEvent = std::function<void(TMsg &Msg, bool &Handled)>;
// A hook of the main window sees the messages that concern the whole program.
using TWindowHook = std::function<void(unsigned Message)>;
using TExceptionEvent = std::function<void(TObject *Sender, Exception &E)>;

class TApplication : public TComponent {
public:
    // Sets up the Qt application (once per process; no QApplication may exist before, or the
    // platform's message hooks are missing) and the global Application and Screen.
    static void Initialize(int &argc, char **argv);
    // The end of the program block: frees the forms and data modules (the last created first,
    // each with its OnDestroy), then the screen and the Qt application.
    static void Finalize();

    // The program's name in message boxes (windows keep their own captions).
    String Title() const { return title_; }
    void SetTitle(const String &title);
    String ExeName() const;
    String HelpFile;
    TForm *MainForm() const { return mainForm_; }
    bool Terminated() const { return terminated_; }
    String Hint() const { return hint_; }
    void SetHint(const String &hint);

    // Creates a form or data module owned by the application by the platform's protocol (see
    // CreateComponent). The first form created becomes the main form.
    template <typename T>
    void CreateForm(T *&reference);

    // Runs the message loop until Terminate or the main form closes; returns at once when there
    // is no main form.
    void Run();
    void Terminate();
    void ProcessMessages();
    // Shows the main window again and brings it to the front.
    void Restore();
    void Minimize();

    // Runs `action` and routes an exception it raises to HandleException. Every handler that Qt
    // starts goes through here.
    void SafeCall(TObject *sender, const std::function<void()> &action);
    // Inside a catch block: hands the exception being handled to HandleException (objects
    // that are not exceptions are shown as "Unknown exception").
    void HandleCurrentException(TObject *sender);
    // The platform's handler for an exception that escaped an event handler: EAbort is silent;
    // otherwise OnException when assigned, else ShowException. The program goes on.
    void HandleException(TObject *sender, Exception &e);
    void ShowException(Exception &e);
    // Shows a message box with the application's title; the platform's Application.MessageBox.
    int MessageBox(const String &text, const String &caption, int flags);

    // The help stand-in: the help is the HTML file named like HelpFile (".html" beside it),
    // opened with the desktop's viewer for every command that shows help (contents, finder,
    // context, forced open, help on help); a macro (HELP_COMMAND) only finds the file, as the
    // viewer does its own searching. Without a HelpFile nothing happens; when the file is
    // missing the operator is told so. Returns whether the help is there.
    bool HelpCommand(int command, std::intptr_t data);
    bool HelpContext(int context);
    // The system command for context help: the next click on a control opens the help at the
    // context of the control's form; Esc or a click outside the forms ends the mode.
    void EnterContextHelp();
    bool InContextHelp() const;

    // Whether the program follows the system's regional settings when they change; controls
    // that show dates hear of a change through their main-window hook only while it is set.
    bool UpdateFormatSettings = true;
    // Hooks are kept per owner; unhooking removes the owner's hooks.
    void HookMainWindow(TObject *owner, TWindowHook hook);
    void UnhookMainWindow(TObject *owner);
    // The system's announcement that the regional settings changed (the new values are in
    // FormatSettings() already): the hooks receive WM_WININICHANGE.
    void SettingChange();

    TMessageEvent OnMessage;
    TExceptionEvent OnException;
    TNotifyEvent OnHint;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

private:
    TApplication();
    ~TApplication() override;
    friend class ZApplicationPrivate;
    friend class TApplicationPrivate;
    // Called for every input message before it is delivered.
    bool dispatchMessage(TMsg &msg);
    void registerMainForm(TForm *form);
    void forgetForm(TCustomForm *form);

    String title_;
    String hint_;
    TForm *mainForm_ = nullptr;
    std::vector<std::pair<TObject *, TWindowHook>> mainWindowHooks_;
    bool terminated_ = false;
    bool running_ = false;
};

extern TApplication *Application;

class TScreen : public TComponent {
public:
    // The forms, the most recently active first; forms that were never active follow in the
    // order they were created.
    int FormCount() const { return int(forms_.size()); }
    TCustomForm *Forms(int index) const { return forms_.at(size_t(index)); }
    int DataModuleCount() const { return int(dataModules_.size()); }
    TDataModule *DataModules(int index) const { return dataModules_.at(size_t(index)); }

    TCustomForm *ActiveForm() const { return activeForm_; }
    TWinControl *ActiveControl() const { return activeControl_; }

    TCursor Cursor() const { return cursor_; }
    // crDefault takes every override back; calls from other threads are ignored.
    void SetCursor(TCursor cursor);

    int Width() const;
    int Height() const;
    // Fixed at 96 on every machine and offscreen, so pixel layouts and font sizes agree.
    int PixelsPerInch() const { return 96; }

    // Fire after the active control or form changed, with ActiveControl / ActiveForm already
    // updated; every focus move inside the application counts, form switches included.
    TNotifyEvent OnActiveControlChange;
    TNotifyEvent OnActiveFormChange;

private:
    TScreen();
    friend class TApplication;
    friend class TApplicationPrivate;
    void addForm(TCustomForm *form);
    void removeForm(TCustomForm *form);
    bool hasForm(const TCustomForm *form) const;
    void forgetControl(TWinControl *control);
    void addDataModule(TDataModule *module);
    void removeDataModule(TDataModule *module);
    // Works out the active form and control from Qt's focus and activation and fires the
    // platform's events for what changed.
    void syncFocus();
    void setActiveForm(TCustomForm *form);

    std::vector<TCustomForm *> forms_;
    std::vector<TDataModule *> dataModules_;
    TCustomForm *activeForm_ = nullptr;
    TWinControl *activeControl_ = nullptr;
    TCursor cursor_ = crDefault;
    bool syncing_ = false;
};

extern TScreen *Screen;

// Sets Screen->Cursor for the life of the guard and puts the previous cursor back, so nested
// waits keep the outer cursor.
class TCursorGuard {
public:
    explicit TCursorGuard(TCursor cursor);
    ~TCursorGuard();
    TCursorGuard(const TCursorGuard &) = delete;
    TCursorGuard &operator=(const TCursorGuard &) = delete;

private:
    TCursor previous_;
};

// The platform's creation protocol for forms and data modules: the reference is set before the
// constructor runs (so code in the constructor and in OnCreate can use the global); the object
// and the components its constructor creates are loading while it sets their properties
// (IsLoading() is true there); then each is Loaded, the load state cleared, and OnCreate fires.
// If the constructor or a Loaded raises, the object is freed, the reference cleared and the
// exception passed on. An exception in OnCreate goes to the application's exception handler,
// as every event handler's does, and the object is kept.
template <typename T>
T *CreateComponent(T *&reference, TComponent *owner);
// The same protocol for an object that no global refers to (a dialog the caller frees).
template <typename T>
T *Construct(TComponent *owner)
{
    T *object = nullptr;
    return CreateComponent(object, owner);
}

// Implementation ---------------------------------------------------------------------------------

namespace detail {
// Runs the steps after construction: the end of loading, OnCreate, and showing a visible form.
void afterConstruction(TComponent *component);
void registerCreated(TComponent *component);
}  // namespace detail

template <typename T>
T *CreateComponent(T *&reference, TComponent *owner)
{
    static_assert(std::is_base_of_v<TComponent, T>);
    void *memory = T::operator new(sizeof(T));
    T *object = static_cast<T *>(memory);
    reference = object;
    try {
        TComponent::LoadNextConstructed();
        ::new (memory) T(owner);
    } catch (...) {
        reference = nullptr;
        T::operator delete(memory);
        throw;
    }
    try {
        detail::afterConstruction(object);
    } catch (...) {
        reference = nullptr;
        delete object;
        throw;
    }
    return object;
}

template <typename T>
void TApplication::CreateForm(T *&reference)
{
    CreateComponent(reference, this);
    detail::registerCreated(reference);
}
