// A file of its own: the X headers define macros (None, Bool, KeyPress ...) that clash with Qt's.
#include "desktop.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace e2e {

void closeWindow(Window window)
{
    static ::Display *x = XOpenDisplay(display().c_str());
    if (!x) {
        std::fprintf(stderr, "e2e: cannot open the display %s\n", display().c_str());
        std::abort();
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.id;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, window.id, False, NoEventMask, &event);
    XSync(x, False);
}

}  // namespace e2e
