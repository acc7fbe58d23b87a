#pragma once
// Texts cross the client interface as UTF-8 bytes.

#include "platform/core/ansistring.h"

#include <string>

inline std::string ToOCIText(const String &text) { return text.toUtf8(); }

inline String FromOCIText(const char *bytes, size_t length) { return String(std::string(bytes, length)); }
