// A file of its own: the X headers define macros (None, Bool, KeyPress ...) that clash with Qt's.
#include "keymap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace e2e {

namespace {

// The test's own connection, told of every change of the keyboard map (XKB's map notices: a
// client of the keyboard extension gets no core ones).
Display *connection(const std::string &display)
{
    static Display *x = XOpenDisplay(display.c_str());
    static const bool told = x && XkbSelectEvents(x, XkbUseCoreKbd, XkbMapNotifyMask, XkbMapNotifyMask);
    if (!told) {
        std::fprintf(stderr, "e2e: cannot open the display %s with its keyboard extension\n", display.c_str());
        std::abort();
    }
    return x;
}

int keyboardEventType(Display *x)
{
    static const int type = [x] {
        int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        return XkbQueryExtension(x, &opcode, &event, &error, &major, &minor) ? event : -1;
    }();
    return type;
}

}  // namespace

void addToKeyboardMap(const std::string &display, const std::vector<KeyLetters> &letters)
{
    Display *x = connection(display);
    static std::set<char32_t> mapped;
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(x, &first, &last);
    KeySym *map = XGetKeyboardMapping(x, KeyCode(first), last - first + 1, &perKey);
    auto free = [&](int code) {
        for (int i = 0; i < perKey; ++i)
            if (map[(code - first) * perKey + i] != NoSymbol)
                return false;
        return true;
    };
    int code = last;
    for (const KeyLetters &pair : letters) {
        if ((pair.Plain < 0x80 && pair.Shifted < 0x80) || mapped.count(pair.Plain))
            continue;
        while (code >= first && !free(code))
            --code;
        if (code < first) {
            std::fprintf(stderr, "e2e: no free key left in the keyboard map\n");
            std::abort();
        }
        // Unicode keysyms are the code point with 0x01000000 added.
        KeySym symbols[2] = {KeySym(0x01000000 | pair.Plain), KeySym(0x01000000 | pair.Shifted)};
        XChangeKeyboardMapping(x, code, 2, symbols, 1);
        map[(code - first) * perKey] = symbols[0];
        mapped.insert({pair.Plain, pair.Shifted});
    }
    XFree(map);
    XSync(x, False);
}

int keyboardMapChanges(const std::string &display)
{
    Display *x = connection(display);
    XSync(x, False);
    int changes = 0;
    for (XEvent event; XCheckTypedEvent(x, keyboardEventType(x), &event);)
        changes += reinterpret_cast<const XkbAnyEvent &>(event).xkb_type == XkbMapNotify;
    return changes;
}

}  // namespace e2e
