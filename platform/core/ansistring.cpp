#include "platform/core/ansistring.h"

#include <QString>

#include <cstring>
#include <ostream>

namespace {

// Most texts that cross to the database are plain ASCII (codes, amounts, dates): those are
// widened or narrowed unit by unit; anything else goes through Qt's converter. The checks OR
// every unit together so that the compiler can vectorise them.
bool isAscii(const char *bytes, size_t n)
{
    unsigned char any = 0;
    for (size_t i = 0; i < n; ++i)
        any |= static_cast<unsigned char>(bytes[i]);
    return any < 0x80;
}

bool isAscii(const char16_t *units, size_t n)
{
    char16_t any = 0;
    for (size_t i = 0; i < n; ++i)
        any |= units[i];
    return any < 0x80;
}

void assignUtf8(std::u16string &out, const char *bytes, size_t n)
{
    if (isAscii(bytes, n)) {
        out.resize(n);
        for (size_t i = 0; i < n; ++i)
            out[i] = static_cast<unsigned char>(bytes[i]);
        return;
    }
    const QString q = QString::fromUtf8(bytes, qsizetype(n));
    out.assign(reinterpret_cast<const char16_t *>(q.utf16()), size_t(q.size()));
}

}  // namespace

String::String(const char *utf8)
{
    if (utf8)
        assignUtf8(s_, utf8, std::strlen(utf8));
}

String::String(const std::string &utf8) { assignUtf8(s_, utf8.data(), utf8.size()); }

std::string String::toUtf8() const
{
    if (isAscii(s_.data(), s_.size())) {
        std::string out(s_.size(), '\0');
        for (size_t i = 0; i < s_.size(); ++i)
            out[i] = static_cast<char>(s_[i]);
        return out;
    }
    return QString::fromUtf16(s_.data(), qsizetype(s_.size())).toStdString();
}

std::ostream &operator<<(std::ostream &out, const String &s) { return out << s.toUtf8(); }
