#pragma once
// Platform side of the keyboard: conversions between Qt keys and virtual-key codes.

#include "platform/ui/keyboard.h"

#include <Qt>

#include <functional>

WORD vkFromQtKey(int qtKey);
int qtKeyFromVK(WORD vk);
TShiftState shiftStateFromQt(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers qtModifiersFromShift(TShiftState shift);
// Updates the Insert toggle from a key the application received.
void trackLockKey(int qtKey);
// Caps Lock and Num Lock of the X server's keyboard; false when the platform is not X.
bool readX11Locks(bool &capsLock, bool &numLock);
// Runs the handling of a key the application received; the keys that PostKeyPress injects
// meanwhile are sent right after it, ahead of any input already queued.
bool handleKeyThenInjected(const std::function<bool()> &handle);
