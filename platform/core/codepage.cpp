#include "platform/core/codepage.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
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

String FromCp1250(std::string_view bytes)
{
    const auto &table = decodeTable();
    std::u16string out(bytes.size(), u'?');
    for (size_t i = 0; i < bytes.size(); ++i)
        if (const char16_t c = table[static_cast<unsigned char>(bytes[i])])
            out[i] = c;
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
            return convert("CP1250//TRANSLIT", "UTF-16LE", reinterpret_cast<const char *>(u.data()), u.size() * 2, 2,
                           "?");
    return out;
}

namespace {

// The character of two or three bytes at utf8[i] when it is well formed, with i moved past
// it; 0x110000 for anything else (NUL included), which no code page holds.
char32_t multiByteChar(std::string_view utf8, size_t &i)
{
    auto follows = [&](size_t k) { return k < utf8.size() && (static_cast<unsigned char>(utf8[k]) & 0xC0) == 0x80; };
    auto bits = [&](size_t k) { return char32_t(static_cast<unsigned char>(utf8[k]) & 0x3F); };
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if ((lead & 0xE0) == 0xC0 && follows(i + 1)) {
        const char32_t ch = (char32_t(lead & 0x1F) << 6) | bits(i + 1);
        i += 2;
        return ch < 0x80 ? 0x110000 : ch;
    }
    if ((lead & 0xF0) == 0xE0 && follows(i + 1) && follows(i + 2)) {
        const char32_t ch = (char32_t(lead & 0x0F) << 12) | (bits(i + 1) << 6) | bits(i + 2);
        i += 3;
        return ch < 0x800 || (ch >= 0xD800 && ch < 0xE000) ? 0x110000 : ch;
    }
    return 0x110000;
}

bool isAscii(unsigned char c) { return c > 0 && c < 0x80; }  // the same in both, NUL aside

}  // namespace

size_t Utf8ToCp1250(std::string_view utf8, char *out, size_t room)
{
    // Characters of one to three bytes that have their byte in the code page are written
    // directly; anything else (a letter to transliterate, a malformed sequence) sends the
    // whole text the long way.
    const auto &table = encodeTable();
    size_t n = 0;
    for (size_t i = 0; i < utf8.size() && n < room;) {
        if (isAscii(static_cast<unsigned char>(utf8[i]))) {
            out[n++] = utf8[i++];
            continue;
        }
        const char32_t ch = multiByteChar(utf8, i);
        const unsigned char byte = ch < table.size() ? table[ch] : 0;
        if (!byte) {
            const std::string bytes = ToCp1250(String(std::string(utf8)));
            n = std::min(bytes.size(), room);
            std::copy_n(bytes.data(), n, out);
            return n;
        }
        out[n++] = static_cast<char>(byte);
    }
    return n;
}

String Utf8ThroughCp1250(std::string_view utf8, size_t room)
{
    // A character with its byte in the code page comes back as itself; only a text with one
    // that has none (or a malformed one) needs the bytes.
    const auto &table = encodeTable();
    std::u16string text(std::min(utf8.size(), room), u'\0');  // one byte at least per character
    size_t n = 0;
    for (size_t i = 0; i < utf8.size() && n < room;) {
        if (isAscii(static_cast<unsigned char>(utf8[i]))) {
            text[n++] = char16_t(static_cast<unsigned char>(utf8[i++]));
            continue;
        }
        const char32_t ch = multiByteChar(utf8, i);
        if (ch >= table.size() || !table[ch]) {
            std::string bytes(room, '\0');
            bytes.resize(Utf8ToCp1250(utf8, bytes.data(), room));
            return FromCp1250(std::string_view(bytes.data(), strnlen(bytes.data(), bytes.size())));
        }
        text[n++] = char16_t(ch);
    }
    text.resize(n);
    return String(std::move(text));
}

bool InCp1250(char16_t ch) { return encodeTable()[ch] != 0; }
