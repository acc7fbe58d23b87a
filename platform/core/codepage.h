#pragma once
// Code page 1250 (the system's files: log, report files, imports, exports) to and from
// String, through the C library's iconv. Characters that code page 1250 lacks are written
// as their nearest transliteration or "?".

#include "platform/core/ansistring.h"

#include <cstddef>
#include <string>
#include <string_view>

String FromCp1250(std::string_view bytes);
std::string ToCp1250(const String &s);
// UTF-8 text (the database's) written in code page 1250 into `out`, at most `room` bytes, as
// ToCp1250 writes it; returns the bytes written.
size_t Utf8ToCp1250(std::string_view utf8, char *out, size_t room);
// What FromCp1250 reads back from Utf8ToCp1250's bytes, without the bytes in between where
// every character has its byte.
String Utf8ThroughCp1250(std::string_view utf8, size_t room);
// Whether the character has a place in code page 1250.
bool InCp1250(char16_t ch);
