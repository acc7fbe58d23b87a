#pragma once
// Texts cross the client interface as UTF-8 bytes.

#include "platform/core/ansistring.h"

#include <algorithm>
#include <string>
#include <string_view>

inline std::string ToOCIText(const String &text) { return text.toUtf8(); }

inline String FromOCIText(const char *bytes, size_t length) { return String(std::string(bytes, length)); }

// The client describes a text column's size in characters; a character takes up to four bytes
// of UTF-8, so a text of n characters needs room for 4n bytes.
inline constexpr int OCICharBytes = 4;

// The characters of UTF-8 text: the bytes that begin one.
inline int OCITextLength(std::string_view utf8)
{
    const auto begins = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    return int(std::count_if(utf8.begin(), utf8.end(), begins));
}
