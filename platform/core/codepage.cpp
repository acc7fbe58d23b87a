#include "platform/core/codepage.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <vector>

namespace {

// One conversion through iconv; the descriptor is opened per call, so calls are thread-safe.
// An input unit (of unitSize bytes) that cannot be converted becomes `replacement`.
std::string convert(const char *to, const char *from, const char *data, size_t size, size_t unitSize,
                    const std::string &replacement)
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
            out += replacement;
            const size_t step = std::min(unitSize, inLeft);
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
            const std::string u = convert("UTF-16LE", "CP1250", &byte, 1, 1, std::string());
            t[b] = u.size() == 2 ? char16_t(uint8_t(u[0]) | uint8_t(u[1]) << 8) : 0;
        }
        return t;
    }();
    return table;
}

// Each character's byte in the code page; 0 for a character it lacks (and for NUL).
const std::vector<unsigned char> &encodeTable()
{
    static const std::vector<unsigned char> table = [] {
        std::vector<unsigned char> t(0x10000, 0);
        const auto &decode = decodeTable();
        for (int b = 1; b < 256; ++b)
            if (decode[b])
                t[decode[b]] = static_cast<unsigned char>(b);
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
    // Text whose every character has its byte needs no iconv; the rest is transliterated.
    const std::u16string &u = s.utf16();
    const auto &table = encodeTable();
    std::string out(u.size(), '\0');
    for (size_t i = 0; i < u.size(); ++i)
        if (!(out[i] = static_cast<char>(table[u[i]])))
            return convert("CP1250//TRANSLIT", "UTF-16LE", reinterpret_cast<const char *>(u.data()),
                           u.size() * 2, 2, "?");
    return out;
}

bool InCp1250(char16_t ch)
{
    return encodeTable()[ch] != 0;
}
