#pragma once
// The keyboard as the platform presents it: virtual-key codes, the Shift/Ctrl/Alt state read
// at the moment of the call, the Caps Lock / Num Lock / Insert toggles (Qt has no query for
// them, so they are tracked from the keys that pass through the application), and the posted
// key that moves the focus on after an Enter.

#include "platform/gfx/types.h"

#include <cstdint>
#include <optional>

using WORD = std::uint16_t;

// Virtual-key codes used by the program.
inline constexpr WORD VK_BACK = 8;
inline constexpr WORD VK_TAB = 9;
inline constexpr WORD VK_RETURN = 13;
inline constexpr WORD VK_SHIFT = 16;
inline constexpr WORD VK_CONTROL = 17;
inline constexpr WORD VK_MENU = 18;
inline constexpr WORD VK_CAPITAL = 20;
inline constexpr WORD VK_ESCAPE = 27;
inline constexpr WORD VK_SPACE = 32;
inline constexpr WORD VK_PRIOR = 33;
inline constexpr WORD VK_NEXT = 34;
inline constexpr WORD VK_END = 35;
inline constexpr WORD VK_HOME = 36;
inline constexpr WORD VK_LEFT = 37;
inline constexpr WORD VK_UP = 38;
inline constexpr WORD VK_RIGHT = 39;
inline constexpr WORD VK_DOWN = 40;
inline constexpr WORD VK_INSERT = 45;
inline constexpr WORD VK_DELETE = 46;
inline constexpr WORD VK_F1 = 112;
inline constexpr WORD VK_F2 = 113;
inline constexpr WORD VK_F3 = 114;
inline constexpr WORD VK_F4 = 115;
inline constexpr WORD VK_F5 = 116;
inline constexpr WORD VK_F6 = 117;
inline constexpr WORD VK_F7 = 118;
inline constexpr WORD VK_F8 = 119;
inline constexpr WORD VK_F9 = 120;
inline constexpr WORD VK_F10 = 121;
inline constexpr WORD VK_F11 = 122;
inline constexpr WORD VK_F12 = 123;
inline constexpr WORD VK_NUMLOCK = 144;
inline constexpr WORD VK_DECIMAL = 110;
// Letters and digits are their upper-case character codes ('A' = 65, '0' = 48).

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

// Shift, Ctrl and Alt held right now.
TShiftState GetShiftState();
bool ShiftDown();
bool CtrlDown();
bool AltDown();

// Caps Lock and Num Lock as the keyboard holds them, read from the X server; unknown where the
// windowing system does not tell (the offscreen platform). The Insert toggle is the program's
// own, kept from the keys it receives, and starts on (insert mode).
struct TLockState {
    std::optional<bool> CapsLock;
    std::optional<bool> NumLock;
    bool Insert = true;
};
TLockState GetLockState();

// Injects a key press (down and up) for the focused control. Injected while the program handles
// a key it received, it follows that key at once; otherwise it arrives after the messages that
// are already queued.
void PostKeyPress(WORD key, TShiftState shift = {});

namespace Keyboard {
// Test seam: fixes the state GetShiftState reports; std::nullopt goes back to the real state.
void SetShiftStateOverride(std::optional<TShiftState> state);
}  // namespace Keyboard
