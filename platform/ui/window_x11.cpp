// Whether a window manager runs on the X display. A file of its own: the X headers define macros
// (None, Bool, KeyPress ...) that clash with Qt's and ours.
#include "platform/ui/form_window_p.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The window a window-valued property of `window` names; None when it has none or the window is
// gone (Qt's display ignores the error).
Window windowProperty(Display *display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1)
        named = *reinterpret_cast<const Window *>(data);
    if (data)
        XFree(data);
    return named;
}

}  // namespace

bool windowManagerRuns()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return true;  // not X: the platform plugin keeps the window states itself
    // A window manager of today's desktops names a window of its own on the root window, and that
    // window names itself: a manager that has quit leaves the root's mark behind, but not its window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    const Window supporting = windowProperty(display, DefaultRootWindow(display), check);
    return supporting != None && windowProperty(display, supporting, check) == supporting;
}
