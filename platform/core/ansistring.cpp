#include "platform/core/ansistring.h"

#include <QString>

#include <ostream>

String::String(const char *utf8)
{
    if (utf8) {
        const QString q = QString::fromUtf8(utf8);
        s_.assign(reinterpret_cast<const char16_t *>(q.utf16()), size_t(q.size()));
    }
}

String::String(const std::string &utf8)
{
    const QString q = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    s_.assign(reinterpret_cast<const char16_t *>(q.utf16()), size_t(q.size()));
}

std::string String::toUtf8() const
{
    return QString::fromUtf16(s_.data(), qsizetype(s_.size())).toStdString();
}

std::ostream &operator<<(std::ostream &out, const String &s)
{
    return out << s.toUtf8();
}
