// A file of its own: the X headers define macros (None, Bool, KeyPress ...) that clash with Qt's.
#include "keymap.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace e2e {

void addToKeyboardMap(const std::string &display, const std::u32string &text)
{
    static Display *x = XOpenDisplay(display.c_str());
    static std::set<char32_t> mapped;
    if (!x) {
        std::fprintf(stderr, "e2e: cannot open the display %s\n", display.c_str());
        std::abort();
    }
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
    for (const char32_t c : text) {
        if (c < 0x80 || mapped.count(c))
            continue;
        while (code >= first && !free(code))
            --code;
        if (code < first) {
            std::fprintf(stderr, "e2e: no free key left in the keyboard map\n");
            std::abort();
        }
        // The character on both levels, so that Shift makes no other of it. Unicode keysyms are
        // the code point with 0x01000000 added.
        KeySym symbols[2] = {KeySym(0x01000000 | c), KeySym(0x01000000 | c)};
        XChangeKeyboardMapping(x, code, 2, symbols, 1);
        map[(code - first) * perKey] = symbols[0];
        mapped.insert(c);
    }
    XFree(map);
    XSync(x, False);
}

}  // namespace e2e
