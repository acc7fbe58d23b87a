#include "tests/spelling/words.h"

#include <cstdint>

namespace spelling {

namespace {

std::u32string decode(const std::string &s)
{
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        char32_t cp = extra ? c & (0x3F >> extra) : c;
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += 1 + extra;
    }
    return out;
}

std::string encode(const std::u32string &s)
{
    std::string out;
    for (const char32_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The Latin letters of Latin-1 and Latin Extended-A cover the languages of the program's texts.
bool isLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7);
}

bool isUpper(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        return true;
    if (c >= 0xC0 && c <= 0xDE)
        return c != 0xD7;
    // In Latin Extended-A a capital comes before its small letter, from an even place but in
    // two runs from an odd one (Ĺ to ň, Ź to ž).
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149 && c != 0x17F)
        return ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) ? c % 2 == 1 : c % 2 == 0;
    return false;
}

char32_t toLower(char32_t c)
{
    if (!isUpper(c))
        return c;
    return c < 0x100 ? c + 0x20 : c + 1;
}

bool isDigitOrUnderscore(char32_t c) { return (c >= '0' && c <= '9') || c == '_'; }

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A word cut short ends in a full stop within a sentence ("Djev. prezime", "Poč.perioda",
// "(bos.)"); the full stop that ends a sentence or the text ends a word like any other.
bool abbreviation(const std::u32string &s, size_t end)
{
    if (end >= s.size() || s[end] != '.')
        return false;
    size_t next = end + 1;
    if (next < s.size() && !isSpace(s[next]))
        return true;
    while (next < s.size() && isSpace(s[next]))
        ++next;
    return next < s.size() && !isUpper(s[next]);
}

}  // namespace

std::string lowerCase(const std::string &word)
{
    std::u32string s = decode(word);
    for (char32_t &c : s)
        c = toLower(c);
    return encode(s);
}

bool plainLatin(const std::string &word)
{
    for (const char c : word)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

std::vector<std::string> wordsOf(const std::string &text)
{
    std::u32string s;
    const std::u32string t = decode(text);
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '&')
            continue;
        // "(U)zlazno": a letter in parentheses marks the key of the word it begins
        if (t[i] == '(' && i + 3 < t.size() && t[i + 2] == ')' && isLetter(t[i + 1]) && isLetter(t[i + 3])) {
            s += t[i + 1];
            i += 2;
            continue;
        }
        s += t[i];
    }
    std::vector<std::string> words;
    for (size_t i = 0; i < s.size();) {
        if (!isLetter(s[i]) && !isDigitOrUnderscore(s[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        bool name = false;
        size_t capitals = 0;
        while (end < s.size() && (isLetter(s[end]) || isDigitOrUnderscore(s[end]))) {
            name = name || isDigitOrUnderscore(s[end]);
            capitals += isUpper(s[end]);
            ++end;
        }
        const size_t length = end - i;
        const bool oneCase = capitals == 0 || capitals == length || (capitals == 1 && isUpper(s[i]));
        if (!name && oneCase && length >= 3 && !abbreviation(s, end))
            words.push_back(encode(s.substr(i, length)));
        i = end;
    }
    return words;
}

std::vector<std::string> readings(const std::string &word, const std::vector<std::string> &letters, size_t limit)
{
    // the word as a row of places, each with what it may be read as
    std::vector<std::vector<std::u32string>> places;
    const std::u32string w = decode(word);
    for (size_t i = 0; i < w.size();) {
        std::vector<std::u32string> options{w.substr(i, 1)};
        size_t width = 1;
        for (const std::string &rule : letters) {
            const std::u32string r = decode(rule);
            const size_t eq = r.find(U'=');
            if (eq != std::u32string::npos) {
                if (w.compare(i, eq, r, 0, eq) == 0) {
                    options = {r.substr(0, eq), r.substr(eq + 1)};
                    width = eq;
                    break;
                }
            } else if (r[0] == w[i]) {
                for (size_t k = 1; k < r.size(); ++k)
                    options.push_back(r.substr(k, 1));
            }
        }
        places.push_back(options);
        i += width;
    }
    std::vector<std::u32string> all{U""};
    for (const auto &options : places) {
        std::vector<std::u32string> next;
        for (const auto &start : all)
            for (const auto &o : options)
                if (next.size() <= limit)
                    next.push_back(start + o);
        all.swap(next);
    }
    std::vector<std::string> out;
    for (size_t k = 1; k < all.size() && out.size() < limit; ++k)
        out.push_back(encode(all[k]));
    return out;
}

}  // namespace spelling
