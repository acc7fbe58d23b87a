#include "platform/core/codepage.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <mutex>
#include <stdexcept>

namespace {

// One conversion through iconv; the descriptor is opened per call, so calls are thread-safe.
std::string convert(const char *to, const char *from, const char *data, size_t size)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    std::string out;
    char buffer[4096];
    char *in = const_cast<char *>(data);
    size_t inLeft = size;
    while (inLeft > 0) {
        char *o = buffer;
        size_t outLeft = sizeof buffer;
        const size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
        out.append(buffer, size_t(o - buffer));
        if (r == size_t(-1) && errno != E2BIG) {
            // A character with no mapping even by transliteration: write "?" for it.
            out += from[0] == 'U' ? std::string("?") : std::string("?\0", 2);
            const size_t step = from[0] == 'U' ? 2 : 1;
            in += step;
            inLeft -= step;
        }
    }
    iconv_close(cd);
    return out;
}

// Every character of the code page, decoded once through iconv.
const std::array<char16_t, 256> &decodeTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const std::string u = convert("UTF-16LE", "CP1250", &byte, 1);
            t[b] = u.size() == 2 ? char16_t(uint8_t(u[0]) | uint8_t(u[1]) << 8) : 0;
        }
        return t;
    }();
    return table;
}

}  // namespace

String FromCp1250(const std::string &bytes)
{
    const auto &table = decodeTable();
    std::u16string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes)
        out += table[b] ? table[b] : u'?';
    return String(std::move(out));
}

std::string ToCp1250(const String &s)
{
    const std::u16string &u = s.utf16();
    return convert("CP1250//TRANSLIT", "UTF-16LE", reinterpret_cast<const char *>(u.data()),
                   u.size() * 2);
}

bool InCp1250(char16_t ch)
{
    if (ch < 0x80)
        return true;
    const auto &table = decodeTable();
    for (char16_t c : table)
        if (c == ch)
            return true;
    return false;
}
