#pragma once
// The keys an amount box takes: digits, the control keys and one decimal separator.

#include "platform/core/ansistring.h"

// Clears the key (to 0) when the box holding `tekst` must not take it.
void ZnakIznosa(const String &tekst, char16_t &Key);
