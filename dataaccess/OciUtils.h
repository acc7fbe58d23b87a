#pragma once
// Small helpers the whole layer uses.

#include "platform/core/ansistring.h"

class Variant;

// "a.b.c.d.e" → ((((a·100 + b)·100 + c)·100 + d)·100 + e); missing groups count 0.
// A group that is not a number raises the platform's conversion error.
int VersionToNumber(const String &text);

// The LIKE pattern match of the expression engine: `anyString` matches any run of
// characters, `anyChar` one character, and `escape` takes the next mask character literally.
bool MatchMask(const String &value, const String &mask, bool ignoreCase, char16_t anyString, char16_t anyChar,
               char16_t escape);

// 1-based start of the last occurrence of `sub` in `text`; 0 when there is none.
int LastPos(const String &text, const String &sub);

// Variant comparison that tolerates what a round trip through the client loses: dates within
// one second, floats within 1e-10; values of different types are never equal.
bool VariantsEqual(const Variant &a, const Variant &b);
