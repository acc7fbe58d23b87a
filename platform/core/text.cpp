// String routines: pieces, case, comparison, quoting, integers.

#include "platform/core/text.h"

#include "platform/core/codepage.h"
#include "platform/core/convert.h"

#include <QChar>
#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cstdio>

// --- characters and pieces ------------------------------------------------------------------

int Length(const String &s) { return s.Length(); }

String Copy(const String &s, int index, int count)
{
    const int len = s.Length();
    if (index < 1) {  // the characters before the first one count against count
        // Copy("abc", 0, 2) has one position before the text, so count drops to 1 and the result
        // is "a".
        count += index - 1;
        index = 1;
    }
    if (count <= 0 || index > len)
        return String();
    // Cutting count to what is left lets a caller pass a huge count for "up to the end", and
    // avoids adding index and count, which could overflow.
    count = std::min(count, len - index + 1);
    return String(s.utf16().substr(size_t(index - 1), size_t(count)));
}

int Pos(const String &sub, const String &s)
{
    // find reports an empty pattern at offset 0, which would come out as position 1, so it is
    // ruled out first.
    if (sub.IsEmpty())
        return 0;
    const size_t at = s.utf16().find(sub.utf16());
    return at == std::u16string::npos ? 0 : int(at) + 1;
}

void Delete(String &s, int index, int count)
{
    // Unlike Copy, an index below 1 deletes nothing instead of using up part of count. The upper
    // bound matters too, because erase throws when its start lies past the end; a count that is
    // too long is simply cut by erase.
    if (index < 1 || index > s.Length() || count <= 0)
        return;
    s.utf16().erase(size_t(index - 1), size_t(count));
}

void Insert(const String &sub, String &s, int index)
{
    // Any index is accepted: values below 1 insert at the front, values past the end append.
    index = std::clamp(index, 1, s.Length() + 1);
    s.utf16().insert(size_t(index - 1), sub.utf16());
}

String StringOfChar(char16_t ch, int count) { return String(count, ch); }

String TrimLeft(const String &s)
{
    const auto &u = s.utf16();
    size_t i = 0;
    while (i < u.size() && u[i] <= u' ')
        ++i;
    // For a text of blanks only, i equals the size here and substr gives an empty string rather
    // than throwing.
    return String(u.substr(i));
}

String TrimRight(const String &s)
{
    const auto &u = s.utf16();
    size_t n = u.size();
    while (n > 0 && u[n - 1] <= u' ')
        --n;
    return String(u.substr(0, n));
}

String Trim(const String &s) { return TrimLeft(TrimRight(s)); }

// --- case and comparison ------------------------------------------------------------------

namespace {

// Maps one UTF-16 unit to one unit, so the result always has the length of s. StringReplace
// depends on this when it applies offsets found in folded text to the original.
template <typename Map>
String mapChars(const String &s, Map map)
{
    std::u16string u = s.utf16();
    for (char16_t &c : u)
        c = map(c);
    return String(std::move(u));
}

char16_t asciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// The case partner of a letter, kept only when the code page has it (µ and ß stay as they are).
char16_t cp1250Upper(char16_t c)
{
    if (c < 0x80)
        return asciiUpper(c);
    const char16_t u = QChar::toUpper(c);
    return u != c && InCp1250(u) ? u : c;
}

char16_t cp1250Lower(char16_t c)
{
    if (c < 0x80)
        return asciiLower(c);
    const char16_t l = QChar::toLower(c);
    return l != c && InCp1250(l) ? l : c;
}

int sign(int v) { return (v > 0) - (v < 0); }

// The system's language order (č after c, š after s), as the platform's locale compare.
const QCollator &collator(Qt::CaseSensitivity cs)
{
    // Both collators belong to the calling thread and are built on its first call, whichever case
    // rule is asked for. The returned reference must therefore not be handed to another thread.
    thread_local QCollator sensitive = [] {
        QCollator c(QLocale(QLocale::Bosnian, QLocale::BosniaAndHerzegowina));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    thread_local QCollator insensitive = [] {
        QCollator c(QLocale(QLocale::Bosnian, QLocale::BosniaAndHerzegowina));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return cs == Qt::CaseSensitive ? sensitive : insensitive;
}

int collate(const String &a, const String &b, Qt::CaseSensitivity cs)
{
    const QStringView va(a.utf16().data(), qsizetype(a.utf16().size()));
    const QStringView vb(b.utf16().data(), qsizetype(b.utf16().size()));
    const int r = collator(cs).compare(va, vb);
    // The collator can call two different texts equal, so a zero is not final. The ordinal
    // comparison below breaks the tie; in the case-insensitive form it works on upper-cased texts,
    // so "a" and "A" still give 0.
    if (r != 0)
        return sign(r);
    // Only texts equal under the chosen case rule compare equal.
    return cs == Qt::CaseSensitive ? sign(a.utf16().compare(b.utf16()))
                                   : sign(AnsiUpperCase(a).utf16().compare(AnsiUpperCase(b).utf16()));
}

}  // namespace

String UpperCase(const String &s) { return mapChars(s, asciiUpper); }
String LowerCase(const String &s) { return mapChars(s, asciiLower); }
String AnsiUpperCase(const String &s) { return mapChars(s, cp1250Upper); }
String AnsiLowerCase(const String &s) { return mapChars(s, cp1250Lower); }

int CompareStr(const String &a, const String &b) { return sign(a.utf16().compare(b.utf16())); }

// Only a-z are folded before the ordinal comparison, so "č" and "Č" remain different here, while
// AnsiCompareText treats them as equal.
int CompareText(const String &a, const String &b) { return CompareStr(UpperCase(a), UpperCase(b)); }

int AnsiCompareStr(const String &a, const String &b) { return collate(a, b, Qt::CaseSensitive); }

int AnsiCompareText(const String &a, const String &b) { return collate(a, b, Qt::CaseInsensitive); }

bool SameText(const String &a, const String &b) { return CompareText(a, b) == 0; }

bool AnsiSameText(const String &a, const String &b) { return AnsiUpperCase(a) == AnsiUpperCase(b); }

// --- quoting and replacing ------------------------------------------------------------------

String AnsiQuotedStr(const String &s, char16_t quote)
{
    std::u16string out(1, quote);
    for (char16_t c : s.utf16()) {
        out += c;
        if (c == quote)
            out += c;
    }
    out += quote;
    return String(std::move(out));
}

String QuotedStr(const String &s) { return AnsiQuotedStr(s, u'\''); }

// Undoes AnsiQuotedStr. A text that does not open with the quote, or whose closing quote is
// absent, comes back unchanged, quotes included.
String AnsiDequotedStr(const String &s, char16_t quote)
{
    const auto &u = s.utf16();
    if (u.empty() || u.front() != quote)
        return s;
    std::u16string out;
    size_t i = 1;
    for (; i < u.size(); ++i) {
        // A doubled quote stands for one: the index skips to the second and that one is appended.
        // A single quote closes the text, and whatever follows it is not copied.
        if (u[i] == quote) {
            if (i + 1 < u.size() && u[i + 1] == quote)
                ++i;
            else
                break;
        }
        out += u[i];
    }
    // i stops short of the end only when the loop broke off at a closing quote.
    return i < u.size() ? String(std::move(out)) : s;
}

String StringReplace(const String &s, const String &oldPattern, const String &newPattern, TReplaceFlags flags)
{
    if (oldPattern.IsEmpty())
        return s;
    const bool ignoreCase = flags & rfIgnoreCase;
    const std::u16string &src = s.utf16();
    // Matches are looked up in hay but copied from src, so the unreplaced parts keep their case.
    // This works because folding leaves every character at its offset.
    const std::u16string hay = ignoreCase ? AnsiUpperCase(s).utf16() : src;
    const std::u16string needle = ignoreCase ? AnsiUpperCase(oldPattern).utf16() : oldPattern.utf16();
    std::u16string out;
    size_t from = 0;
    for (;;) {
        const size_t at = hay.find(needle, from);
        if (at == std::u16string::npos)
            break;
        out.append(src, from, at - from);
        out += newPattern.utf16();
        // The search resumes behind the match in the source, so inserted text is never searched
        // again and matches do not overlap: replacing all "aa" in "aaa" by "b" gives "ba".
        from = at + needle.size();
        if (!(flags & rfReplaceAll))
            break;
    }
    out.append(src, from, std::u16string::npos);
    return String(std::move(out));
}

// --- integers ------------------------------------------------------------------------------

String IntToStr(Int64 v) { return String(std::to_string(v)); }

String IntToHex(Int64 v, int digits)
{
    char buf[32];
    // digits is a minimum width: 255 with 4 digits gives "00FF", while -1 gives all sixteen digits
    // of its two's complement form. The clamp also keeps out negative widths, which printf reads
    // as left alignment.
    std::snprintf(buf, sizeof buf, "%0*llX", std::clamp(digits, 0, 16), static_cast<unsigned long long>(v));
    return String(buf);
}

bool TryStrToInt64(const String &s, Int64 &v)
{
    const auto &u = s.utf16();
    size_t i = 0;
    while (i < u.size() && u[i] == u' ')
        ++i;
    bool negative = false;
    if (i < u.size() && (u[i] == u'-' || u[i] == u'+'))
        negative = u[i++] == u'-';
    int base = 10;
    if (i < u.size() && u[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < u.size() && u[i] == u'0' && (u[i + 1] == u'x' || u[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // An empty text, or a sign or prefix with no digits after it, is not a number.
    if (i == u.size())
        return false;
    unsigned long long acc = 0;
    // The negative range reaches one further, since -9223372036854775808 has no positive
    // counterpart in Int64.
    const unsigned long long limit = negative ? 9223372036854775808ull : 9223372036854775807ull;
    for (; i < u.size(); ++i) {
        const char16_t c = u[i];
        int d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else
            return false;
        // Tests before multiplying, so that acc cannot overflow. With the positive limit and acc
        // at 922337203685477580, a next digit 7 gives a quotient equal to acc and passes; 8 gives
        // one less and is refused.
        if (acc > (limit - unsigned(d)) / unsigned(base))
            return false;
        acc = acc * unsigned(base) + unsigned(d);
    }
    // Negating in unsigned arithmetic also covers the lowest Int64, where negating a signed value
    // would overflow.
    v = negative ? Int64(0 - acc) : Int64(acc);
    return true;
}

bool TryStrToInt(const String &s, int &v)
{
    Int64 w;
    // w has a value only after a successful parse, so the range tests must stay behind the call. v
    // is left untouched on failure.
    if (!TryStrToInt64(s, w) || w < INT_MIN || w > INT_MAX)
        return false;
    v = int(w);
    return true;
}

Int64 StrToInt64(const String &s) { return convertOrRaise<Int64>(s, TryStrToInt64, PlatformText::InvalidInteger); }

int StrToInt(const String &s) { return convertOrRaise<int>(s, TryStrToInt, PlatformText::InvalidInteger); }

// def also stands in for numbers that are well formed but do not fit an int.
int StrToIntDef(const String &s, int def)
{
    int v;
    return TryStrToInt(s, v) ? v : def;
}
