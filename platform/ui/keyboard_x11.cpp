// The lock keys' state from the X keyboard extension. A file of its own: the X headers define
// macros (None, Bool, KeyPress ...) that clash with Qt's and ours.
#include "platform/ui/keyboard_p.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

bool readX11Locks(bool &capsLock, bool &numLock)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return false;
    capsLock = (state.locked_mods & LockMask) != 0;
    // Num Lock is whichever modifier the keyboard's map gives it (usually Mod2).
    const unsigned numMask = XkbKeysymToModifiers(display, XK_Num_Lock);
    numLock = numMask != 0 && (state.locked_mods & numMask) != 0;
    return true;
}
