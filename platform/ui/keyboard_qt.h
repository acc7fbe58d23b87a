#pragma once
// Platform side of the keyboard: conversions between Qt keys and virtual-key codes.

#include "platform/ui/keyboard.h"

#include <Qt>

WORD vkFromQtKey(int qtKey);
int qtKeyFromVK(WORD vk);
TShiftState shiftStateFromQt(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers qtModifiersFromShift(TShiftState shift);
// Updates the lock toggles from a key the application received.
void trackLockKey(int qtKey);
