#pragma once
// Code page 1250 (the system's files: log, report files, imports, exports) to and from
// String, through the C library's iconv. Characters that code page 1250 lacks are written
// as their nearest transliteration or "?".

#include "platform/core/ansistring.h"

#include <string>

String FromCp1250(const std::string &bytes);
std::string ToCp1250(const String &s);
// Whether the character has a place in code page 1250.
bool InCp1250(char16_t ch);
