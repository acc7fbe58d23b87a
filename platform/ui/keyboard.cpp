#include "platform/ui/keyboard.h"

#include "platform/ui/keyboard_p.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <vector>

namespace {

std::optional<TShiftState> shiftOverride;
bool insertMode = true;

// A key the program injects while it handles a key it received waits for the end of that
// handling and then follows at once. Posted, it would come behind the keys already queued: a
// clerk typing ahead on a busy machine, Enter then the next field's text, would see the text land
// in the field the Enter leaves.
struct InjectedKey {
    QPointer<QWidget> target;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
struct KeyFrame {
    int loopLevel;  // a modal loop inside the handling posts its own keys as before
    std::vector<InjectedKey> injected;
};
std::vector<KeyFrame> keyFrames;

struct KeyPair {
    WORD vk;
    int qt;
};

constexpr KeyPair keyTable[] = {
    {VK_BACK, Qt::Key_Backspace},   {VK_TAB, Qt::Key_Tab},         {VK_RETURN, Qt::Key_Return},
    {VK_SHIFT, Qt::Key_Shift},      {VK_CONTROL, Qt::Key_Control}, {VK_MENU, Qt::Key_Alt},
    {VK_CAPITAL, Qt::Key_CapsLock}, {VK_ESCAPE, Qt::Key_Escape},   {VK_SPACE, Qt::Key_Space},
    {VK_PRIOR, Qt::Key_PageUp},     {VK_NEXT, Qt::Key_PageDown},   {VK_END, Qt::Key_End},
    {VK_HOME, Qt::Key_Home},        {VK_LEFT, Qt::Key_Left},       {VK_UP, Qt::Key_Up},
    {VK_RIGHT, Qt::Key_Right},      {VK_DOWN, Qt::Key_Down},       {VK_INSERT, Qt::Key_Insert},
    {VK_DELETE, Qt::Key_Delete},    {VK_NUMLOCK, Qt::Key_NumLock},
};

}  // namespace

WORD vkFromQtKey(int qtKey)
{
    if (qtKey == Qt::Key_Enter)
        return VK_RETURN;
    if (qtKey == Qt::Key_Backtab)
        return VK_TAB;
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return WORD(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return WORD(VK_F1 + (qtKey - Qt::Key_F1));
    for (const auto &k : keyTable)
        if (k.qt == qtKey)
            return k.vk;
    return 0;
}

int qtKeyFromVK(WORD vk)
{
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk;
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + (vk - VK_F1);
    for (const auto &k : keyTable)
        if (k.vk == vk)
            return k.qt;
    return Qt::Key_unknown;
}

TShiftState shiftStateFromQt(Qt::KeyboardModifiers m)
{
    TShiftState s;
    if (m & Qt::ShiftModifier)
        s.Include(ssShift);
    if (m & Qt::ControlModifier)
        s.Include(ssCtrl);
    if (m & Qt::AltModifier)
        s.Include(ssAlt);
    return s;
}

Qt::KeyboardModifiers qtModifiersFromShift(TShiftState s)
{
    Qt::KeyboardModifiers m;
    if (s.Contains(ssShift))
        m |= Qt::ShiftModifier;
    if (s.Contains(ssCtrl))
        m |= Qt::ControlModifier;
    if (s.Contains(ssAlt))
        m |= Qt::AltModifier;
    return m;
}

TShiftState GetShiftState()
{
    if (shiftOverride)
        return *shiftOverride;
    // The modifiers as of the input event being handled, not as the keyboard is now: Shift+F8
    // read after the user (or a loaded machine's queue) has already let go of Shift is still
    // Shift+F8, never F8.
    return shiftStateFromQt(QGuiApplication::keyboardModifiers());
}

bool ShiftDown() { return GetShiftState().Contains(ssShift); }
bool CtrlDown() { return GetShiftState().Contains(ssCtrl); }
bool AltDown() { return GetShiftState().Contains(ssAlt); }

TLockState GetLockState()
{
    TLockState state;
    state.Insert = insertMode;
    // Counting the lock keys that pass would go wrong as soon as one is pressed while another
    // program has the keyboard: only the server knows.
    bool caps = false, num = false;
    if (readX11Locks(caps, num)) {
        state.CapsLock = caps;
        state.NumLock = num;
    }
    return state;
}

void trackLockKey(int qtKey)
{
    if (qtKey == Qt::Key_Insert)
        insertMode = !insertMode;
}

void PostKeyPress(WORD key, TShiftState shift)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return;
    InjectedKey injected{target, qtKeyFromVK(key), qtModifiersFromShift(shift), {}};
    if (key == VK_TAB)
        injected.text = "\t";
    else if (key == VK_RETURN)
        injected.text = "\r";
    else if (key >= '0' && key <= 'Z')
        injected.text = QChar(key);
    if (!keyFrames.empty() && keyFrames.back().loopLevel == QThread::currentThread()->loopLevel()) {
        keyFrames.back().injected.push_back(injected);
        return;
    }
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, injected.key, injected.modifiers, injected.text));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, injected.key, injected.modifiers, injected.text));
}

bool handleKeyThenInjected(const std::function<bool()> &handle)
{
    keyFrames.push_back({QThread::currentThread()->loopLevel(), {}});
    bool handled = false;
    try {
        handled = handle();
    } catch (...) {
        keyFrames.pop_back();
        throw;
    }
    const std::vector<InjectedKey> injected = std::move(keyFrames.back().injected);
    keyFrames.pop_back();
    for (const InjectedKey &k : injected) {
        // The key follows the focus it was posted for: once the key's own handling has moved the
        // focus (a window's Enter that focuses a button itself), it is dropped.
        if (!k.target || k.target != QApplication::focusWidget())
            continue;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, k.key, k.modifiers, k.text);
            QCoreApplication::sendEvent(k.target, &event);
        }
    }
    return handled;
}

namespace Keyboard {
void SetShiftStateOverride(std::optional<TShiftState> state) { shiftOverride = state; }
}  // namespace Keyboard
