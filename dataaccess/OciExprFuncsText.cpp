// The text functions of the expression engine.

#include "dataaccess/OciExprRoutines.h"

#include "platform/core/codepage.h"
#include "platform/core/text.h"

#include <string>

namespace OciExprRoutines {

namespace {

// Computes the text functions, writing each answer to the result Variant and turning arguments
// into text through VarToStr where text is needed. Positions are 1-based for the caller and in
// String, while the searches run on 0-based UTF-16 strings, so the routines shift by one between
// the two. The trims share trimSet, and LPad and RPad share padding.
String str(const Variant &v) { return VarToStr(v); }

// InitCap and Soundex subtract 32 to change case, and soundexCode indexes its table by the letter;
// both hold only for plain A to Z.
bool isAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Drops the characters of set from the chosen ends of s.
String trimSet(const Args &a, bool left, bool right)
{
    const std::u16string s = str(a[0]).utf16();
    const std::u16string set = Given(a, 1) ? str(a[1]).utf16() : u" ";
    size_t begin = 0, end = s.size();
    // The begin < end tests stop both scans on an empty text or one made up wholly of trimmed
    // characters, which gives an empty result.
    if (left)
        while (begin < end && set.find(s[begin]) != std::u16string::npos)
            ++begin;
    if (right)
        while (end > begin && set.find(s[end - 1]) != std::u16string::npos)
            --end;
    return String(s.substr(begin, end - begin));
}

// The fill that brings s to the length in argument 1: the pad (default one blank) repeated.
String padding(const Args &a)
{
    const int count = WholeArg(a[1]) - str(a[0]).Length();
    // A text already long enough gets no fill and is not cut, so LPad and RPad return it whole.
    if (count <= 0)
        return String();
    String pad = Given(a, 2) ? str(a[2]) : String(" ");
    // The pad doubles until it is long enough and is then cut: "ab" for 5 places grows to
    // "abababab" and yields "ababa".
    while (pad.Length() < count)
        pad += pad;
    return Copy(pad, 1, count);
}

// Soundex letter codes, '0' for the vowels and H, W, Y.
char16_t soundexCode(char16_t upper)
{
    static const char codes[] = "01230120022455012623010202";  // A..Z
    return char16_t(codes[upper - u'A']);
}

}  // namespace

void Upper(const Args &a, TOCIExpression *, Variant &r) { r = AnsiUpperCase(str(a[0])); }

void Lower(const Args &a, TOCIExpression *, Variant &r) { r = AnsiLowerCase(str(a[0])); }

void Substr(const Args &a, TOCIExpression *, Variant &r)
{
    const String s = str(a[0]);
    int from = WholeArg(a[1]);
    // A negative start counts from the end: -2 in "abcdef" becomes -2 + 7 = 5, giving "ef".
    if (from < 0)
        from += s.Length() + 1;
    if (from < 1)
        from = 1;
    int count = s.Length();
    if (a.size() > 2) {
        // A third argument that fails Given or is not positive gives Null, whereas leaving it out
        // takes the rest of the text.
        if (!Given(a, 2) || (count = WholeArg(a[2])) <= 0) {
            r = Null;
            return;
        }
    }
    r = Copy(s, from, count);
}

void Trim(const Args &a, TOCIExpression *, Variant &r) { r = trimSet(a, true, true); }

void TrimLeft(const Args &a, TOCIExpression *, Variant &r) { r = trimSet(a, true, false); }

void TrimRight(const Args &a, TOCIExpression *, Variant &r) { r = trimSet(a, false, true); }

void Chr(const Args &a, TOCIExpression *, Variant &r)
{
    const int code = WholeArg(a[0]);
    // Codes up to 255 are the system's code page; above it the character itself.
    r = code >= 0 && code <= 255 ? FromCp1250(std::string(1, char(code))) : String(1, char16_t(code));
}

void Concat(const Args &a, TOCIExpression *, Variant &r)
{
    // A blank side counts as nothing, and the other is passed on with its own type rather than as
    // text.
    if (OCIVarIsBlank(a[0]))
        r = a[1];
    else if (OCIVarIsBlank(a[1]))
        r = a[0];
    else
        r = OCIVarAdd(a[0], a[1]);
}

void InitCap(const Args &a, TOCIExpression *, Variant &r)
{
    String s = str(a[0]);
    bool wordStart = true;
    for (int i = 1; i <= s.Length(); ++i) {
        const char16_t c = s[i];
        if (isAsciiLetter(c) && wordStart)
            s[i] = c >= u'a' ? char16_t(c - 32) : c;
        // Only the first letter of a word changes and the rest keep their case: "o'neil" becomes
        // "O'Neil", "mcDOW" becomes "McDOW".
        wordStart = !isAsciiLetter(c);
    }
    r = s;
}

void LPad(const Args &a, TOCIExpression *, Variant &r) { r = padding(a) + str(a[0]); }

void RPad(const Args &a, TOCIExpression *, Variant &r) { r = str(a[0]) + padding(a); }

void Replace(const Args &a, TOCIExpression *, Variant &r)
{
    // An empty search text would match at every position and keep the loop below running.
    if (!Given(a, 1)) {
        r = a[0];
        return;
    }
    std::u16string s = str(a[0]).utf16();
    const std::u16string find = str(a[1]).utf16();
    const std::u16string with = a.size() > 2 ? str(a[2]).utf16() : std::u16string();
    // The search resumes behind the inserted text, so replacing "a" with "aa" in "aa" ends at
    // "aaaa" instead of matching its own output.
    for (size_t at = s.find(find); at != std::u16string::npos; at = s.find(find, at + with.size()))
        s.replace(at, find.size(), with);
    r = String(s);
}

void Soundex(const Args &a, TOCIExpression *, Variant &r)
{
    // The leading :: is needed because this namespace has its own Trim with another signature.
    const String s = ::Trim(str(a[0]));
    String out;
    char16_t previous = 0;
    for (int i = 1; i <= s.Length() && out.Length() < 4; ++i) {
        if (!isAsciiLetter(s[i]))
            continue;
        const char16_t upper = s[i] >= u'a' ? char16_t(s[i] - 32) : s[i];
        const char16_t code = soundexCode(upper);
        if (out.IsEmpty())
            out += upper;
        else if (code != u'0' && code != previous)
            out += code;
        // Vowels update this too, so two letters with the same code both count when a vowel parts
        // them; characters that are not letters leave it alone.
        previous = code;
    }
    while (!out.IsEmpty() && out.Length() < 4)
        out += u'0';
    r = out;
}

void Translate(const Args &a, TOCIExpression *, Variant &r)
{
    const std::u16string from = str(a[1]).utf16();
    const std::u16string to = str(a[2]).utf16();
    const String text = str(a[0]);
    std::u16string out;
    for (char16_t c : text.utf16()) {
        // The position in from picks the replacement, and a character with no partner in to is
        // dropped: "a-b" with from "ab-" and to "xy" gives "xy".
        const size_t k = from.find(c);
        if (k == std::u16string::npos)
            out += c;
        else if (k < to.size())
            out += to[k];
    }
    r = String(out);
}

void Ascii(const Args &a, TOCIExpression *, Variant &r)
{
    // Reads character 1, so the text must not be empty.
    const char16_t c = str(a[0])[1];
    // The cast to unsigned char keeps codes from 128 up positive.
    r = InCp1250(c) ? int(static_cast<unsigned char>(ToCp1250(String(1, c))[0])) : int(c);
}

void InStr(const Args &a, TOCIExpression *, Variant &r)
{
    if ((a.size() > 2 && !Given(a, 2)) || (a.size() > 3 && (!Given(a, 3) || WholeArg(a[3]) <= 0))) {
        r = Null;
        return;
    }
    const std::u16string s = str(a[0]).utf16();
    const std::u16string sub = str(a[1]).utf16();
    int start = a.size() > 2 ? WholeArg(a[2]) : 1;
    int n = a.size() > 3 ? WholeArg(a[3]) : 1;
    const int length = int(s.size()), subLength = int(sub.size());
    size_t found = std::u16string::npos;
    if (start > 0) {
        for (size_t from = size_t(start - 1); n > 0 && from <= s.size(); --n) {
            found = s.find(sub, from);
            if (found == std::u16string::npos)
                break;
            // Moving on by one character lets matches overlap: the second "aa" in "aaa" is at 2.
            from = found + 1;
        }
    } else if (start < 0) {
        // From the end backwards: each occurrence ends at or before the current point.
        int end = start + length + 1;  // 1-based position of the last character allowed
        for (; n > 0 && end - subLength >= 0; --n) {
            found = s.rfind(sub, size_t(end - subLength));
            if (found == std::u16string::npos)
                break;
            // The 0-based index equals the 1-based position of the character just before the
            // match, so backward matches do not overlap. In "abcabc", "bc" from -1 is found at 5,
            // then at 2.
            end = int(found);
        }
    }
    // n reaches 0 only when every requested occurrence was found; a start of 0 enters neither
    // branch and gives 0 as well.
    r = n == 0 && found != std::u16string::npos ? int(found) + 1 : 0;
}

void Length(const Args &a, TOCIExpression *, Variant &r) { r = str(a[0]).Length(); }

}  // namespace OciExprRoutines
