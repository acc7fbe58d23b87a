#pragma once
// Texts cross the client interface as UTF-8 bytes.

#include "platform/core/ansistring.h"

#include <algorithm>
#include <string>
#include <string_view>

inline std::string ToOCIText(const String &text) { return text.toUtf8(); }

inline String FromOCIText(const char *bytes, size_t length) { return String(std::string(bytes, length)); }

// The client describes a text column's size in characters, and a text crosses as UTF-8: n
// characters get room for 2n bytes, which every letter of the Latin and Cyrillic scripts fits.
// A text of signs of three bytes and more (– „ € ...) fits as long as its plain letters make up
// for them; one that does not is refused, never cut. More room would hold more of every row a
// browse keeps in memory.
inline constexpr int OCICharBytes = 2;

// Whether the UTF-8 byte begins a character (rather than continuing one).
inline bool OCITextBegins(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The characters of UTF-8 text: the bytes that begin one.
inline int OCITextLength(std::string_view utf8) { return int(std::count_if(utf8.begin(), utf8.end(), OCITextBegins)); }

// The bytes of the first `characters` characters of UTF-8 text.
inline size_t OCITextPrefix(std::string_view utf8, size_t characters)
{
    size_t at = 0;
    for (size_t begun = 0; at < utf8.size(); ++at)
        if (OCITextBegins(utf8[at]) && begun++ == characters)
            break;
    return at;
}
