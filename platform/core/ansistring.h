#pragma once
// String: the platform's string type. Held as UTF-16 so that one character of the system's
// code page is one element: Length, Copy, Pos and 1-based indexing count what the code expects.
// Source literals are UTF-8 and convert implicitly.

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

class String {
public:
    String() = default;
    String(const char *utf8);
    String(const std::string &utf8);
    explicit String(std::u16string utf16) : s_(std::move(utf16)) {}
    String(const char16_t *utf16) : s_(utf16 ? utf16 : u"") {}
    String(int count, char16_t ch) : s_(count > 0 ? size_t(count) : 0, ch) {}

    std::string toUtf8() const;
    const std::u16string &utf16() const { return s_; }
    std::u16string &utf16() { return s_; }

    int Length() const { return int(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    void SetLength(int n) { s_.resize(n > 0 ? size_t(n) : 0, u' '); }

    // 1-based, as the platform indexes strings.
    char16_t operator[](int i) const { return s_[size_t(i - 1)]; }
    char16_t &operator[](int i) { return s_[size_t(i - 1)]; }

    String &operator+=(const String &o)
    {
        s_ += o.s_;
        return *this;
    }
    String &operator+=(char16_t c)
    {
        s_ += c;
        return *this;
    }

    friend String operator+(String a, const String &b)
    {
        a.s_ += b.s_;
        return a;
    }
    friend String operator+(String a, char16_t c)
    {
        a.s_ += c;
        return a;
    }
    friend bool operator==(const String &a, const String &b) { return a.s_ == b.s_; }
    friend std::strong_ordering operator<=>(const String &a, const String &b) { return a.s_ <=> b.s_; }

private:
    std::u16string s_;
};

// The platform's own name for its string type.
using AnsiString = String;

// Writes the text as UTF-8.
std::ostream &operator<<(std::ostream &out, const String &s);

template <>
struct std::hash<String> {
    size_t operator()(const String &s) const noexcept { return std::hash<std::u16string>()(s.utf16()); }
};
