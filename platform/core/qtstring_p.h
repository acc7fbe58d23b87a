#pragma once
// Conversions between String and QString, for platform code only (subsystems never see Qt).

#include "platform/core/ansistring.h"

#include <QString>

inline QString toQString(const String &s) { return QString::fromUtf16(s.utf16().data(), qsizetype(s.utf16().size())); }

inline String fromQString(const QString &q)
{
    return String(std::u16string(reinterpret_cast<const char16_t *>(q.utf16()), size_t(q.size())));
}
